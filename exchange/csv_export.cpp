/*
 * Writes the foods and the meals as CSV text. It walks the database's record chains from first to
 * last and writes one row per record. Each text field goes through pridajText, which decides on an
 * apostrophe guard and passes the field to PridajPoleCsv for quoting. Numbers are written
 * directly.
 */
#include "exchange/csv_export.h"

#include "core/database.h"
#include "exchange/csv_table.h"

#include <charconv>
#include <string_view>

namespace {

constexpr char oddelovac = ';';
constexpr std::string_view koniecRiadku = "\r\n";

void pridajText(std::string& ciel, std::string_view text) {
    // Most texts need neither the apostrophe nor quotes: no copy for them.
    const char prvy = text.empty() ? '\0' : text.front();
    // The apostrophe is in the list because only OchranVzorec can look past a run of apostrophes
    // to see whether a formula character follows. Such a text then gets one more apostrophe, which
    // the importer's BezOchranyVzorca removes.
    if (prvy == '=' || prvy == '+' || prvy == '-' || prvy == '@' || prvy == '\t' || prvy == '\r' || prvy == '\'')
        PridajPoleCsv(ciel, OchranVzorec(text), oddelovac);
    else
        PridajPoleCsv(ciel, text, oddelovac);
}

void pridajCislo(std::string& ciel, long long cislo) {
    // 24 bytes hold any long long with its sign, so to_chars always fits and its error is not
    // read.
    char buf[24];
    const auto [koniec, chyba] = std::to_chars(buf, buf + sizeof buf, cislo);
    ciel.append(buf, koniec);
}

} // namespace

std::string PotravinyDoCsv(const TDatabaza& databaza) {
    // The UTF-8 byte-order mark comes first, then the header row.
    std::string v = "\xEF\xBB\xBF"
                    "Názov;Kategória;Množstvo;Jednotka;Obrázok\r\n";
    // The size is a guess of about 32 bytes per food row.
    v.reserve(v.size() + static_cast<std::size_t>(databaza.PocetPotravin()) * 32);
    for (const TPotravina* p = databaza.PrvaPotravina(); p; p = p->Dalsi) {
        pridajText(v, p->Nazov);
        v += oddelovac;
        pridajText(v, p->Kategoria);
        v += oddelovac;
        pridajCislo(v, p->Mnozstvo);
        v += oddelovac;
        pridajText(v, p->JednotkaMn);
        v += oddelovac;
        pridajText(v, p->Obrazok);
        v.append(koniecRiadku);
    }
    return v;
}

std::string JedlaDoCsv(const TDatabaza& databaza) {
    std::string v = "\xEF\xBB\xBF"
                    "Názov;Kategória;Potraviny;Porcie;Postup;Obrázok\r\n";
    for (const TJedlo* j = databaza.PrveJedlo(); j; j = j->Dalsi) {
        pridajText(v, j->Nazov);
        v += oddelovac;
        pridajText(v, j->Kategoria);
        v += oddelovac;
        pridajText(v, j->PotravinyAkoText());
        v += oddelovac;
        // Zero or negative portions leave the field empty between its separators.
        if (j->Porcie > 0)
            pridajCislo(v, j->Porcie);
        v += oddelovac;
        pridajText(v, j->Postup);
        v += oddelovac;
        pridajText(v, j->Obrazok);
        v.append(koniecRiadku);
    }
    return v;
}
