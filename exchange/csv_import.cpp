/*
 * Reads a spreadsheet's CSV table into checked rows and then previews or performs their import.
 * PrecitajTabulku removes a byte-order mark, rejects text that is not UTF-8, and takes the
 * separator from the first line. It then picks column positions and the table's kind from the
 * header and reads each later record into a food or meal row. Row texts are stored in the table's
 * TPamatTextov, and unreadable rows become TChybaRiadku entries. vykonaj serves both the preview
 * (no database to change, counts only) and the real import, which ImportujTabulku wraps in one
 * TSkupinaZmien.
 */
#include "exchange/csv_import.h"

#include "core/database.h"
#include "core/folding.h"
#include "core/ingredients.h"
#include "core/input_rules.h"
#include "core/recipe_limits.h"
#include "core/typed_text.h"
#include "core/unit_spellings.h"
#include "exchange/csv_table.h"
#include "exchange/exchange_texts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <unordered_map>

namespace {

// The enum indexes both mena and TStlpce, and PocetStlpcov sizes them.
enum TStlpec { Nazov, Kategoria, Mnozstvo, Jednotka, Obrazok, Potraviny, Porcie, Postup, PocetStlpcov };

// Folded header names of each column, Slovak and English.
constexpr std::array<std::array<std::string_view, 2>, PocetStlpcov> mena = {{
    {"nazov", "name"},
    {"kategoria", "category"},
    {"mnozstvo", "quantity"},
    {"jednotka", "unit"},
    {"obrazok", "picture"},
    {"potraviny", "ingredients"},
    {"porcie", "servings"},
    {"postup", "method"},
}};

// The largest size_t marks a column the header lacks; it can never be a real field index.
constexpr std::size_t ziadny = static_cast<std::size_t>(-1);
using TStlpce = std::array<std::size_t, PocetStlpcov>;

TStlpce najdiStlpce(const std::vector<std::string>& hlavicka) {
    TStlpce stlpce;
    stlpce.fill(ziadny);
    for (std::size_t i = 0; i < hlavicka.size(); ++i) {
        // Header cells are trimmed and folded before comparing, so " Názov " matches "nazov".
        const std::string nazov = BezDiakritiky(OrezBiele(hlavicka[i]));
        for (std::size_t s = 0; s < PocetStlpcov; ++s)
            if (stlpce[s] == ziadny && (nazov == mena[s][0] || nazov == mena[s][1]))
                stlpce[s] = i;
    }
    return stlpce;
}

std::string_view pole(const std::vector<std::string>& polia, const TStlpce& stlpce, TStlpec s) {
    const std::size_t i = stlpce[s];
    // A missing column or a short row gives an empty field. The returned view points into polia
    // and is valid only until the reader fills polia with the next record.
    return i < polia.size() ? BezOchranyVzorca(polia[i]) : std::string_view();
}

// The text without blank and control bytes at either end, as OrezBiele
// trims, without a copy.
std::string_view orezane(std::string_view text) {
    // Bytes of a multi-byte UTF-8 letter are 0x80 or above, so only ASCII blanks and controls are
    // trimmed.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

// A short text of a row: without blanks at either end, composed, kept by
// the table.
std::string_view kratky(const std::vector<std::string>& polia, const TStlpce& stlpce, TStlpec s, TPamatTextov& texty) {
    return PripravNapisanyText(orezane(pole(polia, stlpce, s)), texty);
}

std::string_view skladany(std::string_view nazov, TPamatTextov& texty) {
    char* miesto = texty.Miesto(nazov.size());
    // The folded name is written straight into room in the table's texts, starting a uint32_t's
    // size into the place. Uzavri turns the place and the end SkladajDo returns into the kept
    // view.
    return texty.Uzavri(miesto, SkladajDo(nazov, miesto + sizeof(uint32_t)));
}

std::string riadok(std::size_t cislo) {
    // Numbers come from TCitacCsv::Cislo, which counts records from 1 with the header as record 1.
    // The first data row is therefore "Riadok 2", and a quoted field with line breaks still counts
    // as one row.
    return "Riadok " + std::to_string(cislo) + ": ";
}

bool jeDesatinne(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    const std::size_t ciarka = text.find_first_of(",.");
    // The text must have one comma or dot with digits on both sides, after an optional sign. "0,5"
    // passes; ",5", "5," and "1,2,3" fail.
    if (ciarka == 0 || ciarka == std::string_view::npos || ciarka + 1 == text.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != ciarka && (text[i] < '0' || text[i] > '9'))
            return false;
    return true;
}

bool suCislice(std::string_view text) {
    // This tells a too-large whole number from text: "99999999999" is all digits even though
    // NacitajMnozstvo refused it.
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The quantity and unit of a food row, or why they cannot be read.
std::optional<std::string> citajMnozstvo(std::size_t cislo, std::string_view mnozstvo, TPotravinaZTabulky& p) {
    // An empty quantity reads as 0 and is not an error.
    if (mnozstvo.empty()) {
        p.Mnozstvo = 0;
        return std::nullopt;
    }
    if (const std::optional<int32_t> cele = NacitajMnozstvo(mnozstvo)) {
        p.Mnozstvo = *cele;
        return std::nullopt;
    }
    // A decimal quantity is tried only after the whole-number read fails, and it needs p.Jednotka
    // already set, because the conversion may move it to a smaller unit.
    if (const std::optional<TCeleMnozstvo> prevedene = PrevedDesatinneMnozstvo(mnozstvo, p.Jednotka)) {
        p.Mnozstvo = prevedene->Mnozstvo;
        p.Jednotka = prevedene->Jednotka;
        return std::nullopt;
    }
    const std::string text(mnozstvo);
    // The error message is chosen in order: a decimal that cannot be made whole, then a too-large
    // whole number, then text that is not a number.
    if (jeDesatinne(mnozstvo))
        return riadok(cislo) + "množstvo „" + text + " " + std::string(p.Jednotka) + "“ nie je celé číslo.";
    if (suCislice(mnozstvo))
        return riadok(cislo) + "množstvo „" + text + "“ je príliš veľké.";
    return riadok(cislo) + "množstvo „" + text + "“ nie je číslo.";
}

std::optional<std::string> citajPotravinu(std::size_t cislo, const std::vector<std::string>& polia,
                                          const TStlpce& stlpce, TPamatTextov& texty, TPotravinaZTabulky& p) {
    // The row number is set first, so the duplicate check can name this row later.
    p.Riadok = cislo;
    p.Nazov = kratky(polia, stlpce, Nazov, texty);
    if (p.Nazov.empty())
        return riadok(cislo) + "chýba názov.";
    p.SkladanyNazov = skladany(p.Nazov, texty);
    p.Kategoria = kratky(polia, stlpce, Kategoria, texty);
    // The unit is a temporary string. A known spelling takes the view JednotkaZoZapisu gives, and
    // only an unknown one is stored in the table's texts.
    const std::string jednotka = PripravNapisanyText(orezane(pole(polia, stlpce, Jednotka)));
    if (jednotka.empty())
        return riadok(cislo) + "chýba jednotka.";
    const std::optional<std::string_view> znama = JednotkaZoZapisu(jednotka);
    p.Jednotka = znama ? *znama : std::string_view(texty.Uloz(jednotka));
    p.Obrazok = texty.Uloz(orezane(pole(polia, stlpce, Obrazok)));
    // citajMnozstvo runs last because it reads p.Jednotka, which is set just above.
    return citajMnozstvo(cislo, orezane(pole(polia, stlpce, Mnozstvo)), p);
}

std::optional<std::string> citajJedlo(std::size_t cislo, const std::vector<std::string>& polia, const TStlpce& stlpce,
                                      TPamatTextov& texty, TJedloZTabulky& j) {
    j.Riadok = cislo;
    j.Nazov = kratky(polia, stlpce, Nazov, texty);
    if (j.Nazov.empty())
        return riadok(cislo) + "chýba názov.";
    j.SkladanyNazov = skladany(j.Nazov, texty);
    j.Kategoria = kratky(polia, stlpce, Kategoria, texty);
    // The ingredients field is not trimmed here. The first unreadable item fails the whole row and
    // is named in the message, and an empty list fails it too.
    const TNapisanePotraviny potraviny = PrecitajNapisanePotraviny(PripravNapisanyText(pole(polia, stlpce, Potraviny)));
    if (!potraviny.Neprecitane.empty())
        return riadok(cislo) + "potraviny „" + potraviny.Neprecitane.front() + "“ sa nedajú prečítať.";
    if (potraviny.Precitane.empty())
        return riadok(cislo) + "chýbajú potraviny.";
    j.Potraviny = texty.Uloz(potraviny.Precitane);
    const std::string porcie = OrezBiele(pole(polia, stlpce, Porcie));
    // Empty portions leave j.Porcie at 0. Any given value must read as a whole number no greater
    // than NajviacPorcii.
    if (!porcie.empty()) {
        const std::optional<int32_t> cislaPorcii = NacitajMnozstvo(porcie);
        if (!cislaPorcii || *cislaPorcii < 0 || *cislaPorcii > NajviacPorcii)
            return riadok(cislo) + "porcie „" + porcie + "“ nie sú celé číslo od 0 do 99.";
        j.Porcie = *cislaPorcii;
    }
    const std::string_view postup = pole(polia, stlpce, Postup);
    // The method keeps its own spacing and line breaks. It is stored only when something other
    // than blanks is left after trimming, and stays empty otherwise.
    if (!orezane(postup).empty())
        j.Postup = texty.Uloz(postup);
    if (!JeReceptPlatny(j.Porcie, j.Postup))
        return riadok(cislo) + "postup je dlhší ako 1 MB.";
    j.Obrazok = texty.Uloz(orezane(pole(polia, stlpce, Obrazok)));
    return std::nullopt;
}

// A later row of a name that folds like an earlier row's is not read; the
// rows that could not be read stay in the order of their numbers.
template <typename TZaznam> void vynechajOpakovane(std::vector<TZaznam>& zaznamy, std::vector<TChybaRiadku>& chyby) {
    // A table in the order of its names, as the exports write it, has no
    // two alike when each name folds greater than the one before.
    bool vzostupne = true;
    // The check stops at the first name that is not greater than the one before it. An ascending
    // run such as "a", "b", "c" returns at once with no hashing.
    for (std::size_t i = 1; i < zaznamy.size() && vzostupne; ++i)
        vzostupne = zaznamy[i - 1].SkladanyNazov < zaznamy[i].SkladanyNazov;
    if (vzostupne)
        return;
    std::vector<char> opakovany(zaznamy.size(), 0);
    bool nejaky = false;
    {
        // The map lives only in this block, so it is freed before the rows are copied.
        std::unordered_map<std::string_view, std::size_t> videne;
        videne.reserve(zaznamy.size());
        for (std::size_t i = 0; i < zaznamy.size(); ++i) {
            const TZaznam& z = zaznamy[i];
            // emplace keeps the first row's number. If rows 3 and 7 fold alike, row 7 is dropped
            // with "už je v riadku 3", and a third copy would also point to row 3.
            const auto [miesto, nove] = videne.emplace(z.SkladanyNazov, z.Riadok);
            if (nove)
                continue;
            opakovany[i] = 1;
            nejaky = true;
            chyby.push_back({z.Riadok, riadok(z.Riadok) + "názov „" + std::string(z.Nazov) + "“ už je v riadku " +
                                           std::to_string(miesto->second) + "."});
        }
    }
    if (!nejaky)
        return;
    // Duplicate errors are added after all read errors, so sorting by row number merges the two
    // kinds into one row order.
    std::stable_sort(chyby.begin(), chyby.end(),
                     [](const TChybaRiadku& a, const TChybaRiadku& b) { return a.Riadok < b.Riadok; });
    std::vector<TZaznam> jedinecne;
    jedinecne.reserve(zaznamy.size());
    // Kept rows stay in table order. The flags have the same index as zaznamy, so the rows are
    // removed only after every name has been seen.
    for (std::size_t i = 0; i < zaznamy.size(); ++i)
        if (!opakovany[i])
            jedinecne.push_back(std::move(zaznamy[i]));
    zaznamy = std::move(jedinecne);
}

bool jePrazdny(const std::vector<std::string>& polia) {
    // A row with only blank fields, or no fields at all, is skipped without an error.
    for (const std::string& p : polia)
        if (!orezane(p).empty())
            return false;
    return true;
}

// Adds or replaces one record, or only counts what it would do.
template <typename TZaznam, typename TUloz>
void importujZaznam(const TZaznam& zaznam, bool existuje, bool nahradit, TImport& import, std::size_t TImport::*pridane,
                    std::size_t TImport::*nahradene, TUloz uloz) {
    // An existing name is counted as kept unless nahradit is set. Otherwise the member pointer
    // picks the added or replaced counter, and uloz may do nothing, as it does in the preview.
    if (existuje && !nahradit) {
        ++import.Ponechane;
        return;
    }
    ++(import.*(existuje ? nahradene : pridane));
    uloz(zaznam, existuje);
}

TImport vykonaj(TDatabaza* databaza, const TDatabaza& citana, const TTabulkaNaImport& tabulka, bool nahradit) {
    TImport import;
    import.Chyby = tabulka.Chyby;
    import.Chyba = tabulka.Chyba;
    if (databaza) {
        // The name indexes grow once, not step by step on the way.
        databaza->RezervujPotraviny(static_cast<int32_t>(tabulka.Potraviny.size()));
        databaza->RezervujJedla(static_cast<int32_t>(tabulka.Jedla.size()));
    }
    // The foods are looked up a group at a time, which lets the lookups wait
    // on memory together; the rows' names are unlike each other, so what one
    // row does never changes whether another's name is ours.
    constexpr std::size_t Skupina = 64;
    // The group buffers are reused for each group, and only the first n entries are passed on.
    std::array<std::string_view, Skupina> mena;
    std::array<TPotravina*, Skupina> nase;
    for (std::size_t zaciatok = 0; zaciatok < tabulka.Potraviny.size(); zaciatok += Skupina) {
        // The last group may be shorter: 150 foods give groups of 64, 64 and 22.
        const std::size_t n = std::min(Skupina, tabulka.Potraviny.size() - zaciatok);
        for (std::size_t i = 0; i < n; ++i)
            mena[i] = tabulka.Potraviny[zaciatok + i].SkladanyNazov;
        // Lookups use citana, which is the same database in a real import. A whole group is looked
        // up before any of its rows is stored.
        citana.NajdiPotraviny(std::span(mena.data(), n), std::span(nase.data(), n));
        for (std::size_t i = 0; i < n; ++i)
            importujZaznam(tabulka.Potraviny[zaciatok + i], nase[i] != nullptr, nahradit, import,
                           &TImport::PridanePotraviny, &TImport::NahradenePotraviny,
                           [&](const TPotravinaZTabulky& p, bool existuje) {
                               if (!databaza)
                                   return;
                               // The changeable record is looked up again in databaza by the
                               // folded name; the pointer from citana is to a const database.
                               if (existuje)
                                   databaza->UpravPotravinu(*databaza->NajdiPotravinu(p.SkladanyNazov),
                                                            std::string(p.Nazov), std::string(p.Kategoria), p.Mnozstvo,
                                                            std::string(p.Jednotka), std::string(p.Obrazok));
                               else
                                   databaza->PridajDovezenuPotravinu(p.Nazov, p.SkladanyNazov, p.Kategoria, p.Mnozstvo,
                                                                     p.Jednotka, p.Obrazok);
                           });
    }
    // Meals are looked up one at a time, each just before its own row is stored.
    for (const TJedloZTabulky& j : tabulka.Jedla)
        importujZaznam(
            j, citana.NajdiJedlo(j.SkladanyNazov) != nullptr, nahradit, import, &TImport::PridaneJedla,
            &TImport::NahradeneJedla, [&](const TJedloZTabulky& j, bool existuje) {
                if (!databaza)
                    return;
                const std::string nazov(j.Nazov), kategoria(j.Kategoria), potraviny(j.Potraviny), obrazok(j.Obrazok);
                if (existuje)
                    databaza->UpravJedlo(*databaza->NajdiJedlo(j.SkladanyNazov), nazov, kategoria, potraviny, obrazok);
                else
                    databaza->PridajJedlo(nazov, kategoria, potraviny, obrazok, true);
                // The recipe is set in a separate step once the meal exists under its folded name;
                // if the lookup finds nothing, the recipe is skipped.
                if (TJedlo* ulozene = databaza->NajdiJedlo(j.SkladanyNazov))
                    databaza->UpravRecept(*ulozene, j.Porcie, j.Postup);
            });
    return import;
}

} // namespace

TTabulkaNaImport PrecitajTabulku(std::string_view bajty) {
    TTabulkaNaImport tabulka;
    // The mark is removed before the UTF-8 check and the separator search, so neither sees it.
    bajty = BezZnackyPoradia(bajty);
    if (!JeTextUtf8(bajty)) {
        tabulka.Chyba = TextNieJeTabulka;
        return tabulka;
    }
    // The separator is chosen by counting candidates on the header line only.
    TCitacCsv citac(bajty, NajdiOddelovac(bajty));
    std::vector<std::string> polia;
    bool neuzavrete = false;
    if (citac.Dalsi(polia, neuzavrete) == TCitacCsv::TStav::PrilisDlhy) {
        tabulka.Chyba = TextPrilisDlhyRiadok(citac.Cislo());
        return tabulka;
    }
    const TStlpce stlpce = najdiStlpce(polia);
    // Meals are tested first, so a header with name, ingredients and unit is read as a meal table.
    if (stlpce[Nazov] != ziadny && stlpce[Potraviny] != ziadny)
        tabulka.Druh = TDruhTabulky::Jedla;
    else if (stlpce[Nazov] != ziadny && stlpce[Jednotka] != ziadny)
        tabulka.Druh = TDruhTabulky::Potraviny;
    else {
        tabulka.Chyba = TextNeznamaHlavicka;
        return tabulka;
    }
    // A row per line at most, but for line breaks within quotes.
    const auto riadkov = static_cast<std::size_t>(std::count(bajty.begin(), bajty.end(), '\n'));
    if (tabulka.Druh == TDruhTabulky::Potraviny)
        tabulka.Potraviny.reserve(riadkov);
    else
        tabulka.Jedla.reserve(riadkov);
    for (;;) {
        const TCitacCsv::TStav stav = citac.Dalsi(polia, neuzavrete);
        if (stav == TCitacCsv::TStav::Koniec)
            break;
        const std::size_t cislo = citac.Cislo();
        if (stav == TCitacCsv::TStav::PrilisDlhy) {
            // One too-long row discards every row read so far. The table is replaced whole, so the
            // rows go together with their texts.
            tabulka = TTabulkaNaImport();
            tabulka.Chyba = TextPrilisDlhyRiadok(cislo);
            return tabulka;
        }
        if (jePrazdny(polia))
            continue;
        std::optional<std::string> chyba;
        // An unclosed quote takes the rest of the file into one field. That record is reported
        // instead of being read.
        if (neuzavrete) {
            chyba = riadok(cislo) + "úvodzovky poľa sa do konca súboru neuzavreli.";
        } else if (tabulka.Druh == TDruhTabulky::Potraviny) {
            TPotravinaZTabulky p;
            chyba = citajPotravinu(cislo, polia, stlpce, *tabulka.Texty, p);
            if (!chyba)
                tabulka.Potraviny.push_back(std::move(p));
        } else {
            TJedloZTabulky j;
            chyba = citajJedlo(cislo, polia, stlpce, *tabulka.Texty, j);
            if (!chyba)
                tabulka.Jedla.push_back(std::move(j));
        }
        if (chyba)
            tabulka.Chyby.push_back({cislo, std::move(*chyba)});
    }
    // Only one of the two vectors has rows; the empty one returns at once.
    vynechajOpakovane(tabulka.Potraviny, tabulka.Chyby);
    vynechajOpakovane(tabulka.Jedla, tabulka.Chyby);
    return tabulka;
}

TImport NahladImportu(const TDatabaza& databaza, const TTabulkaNaImport& tabulka, bool nahradit) {
    // With no database to change, vykonaj only looks names up and counts.
    return vykonaj(nullptr, databaza, tabulka, nahradit);
}

TImport ImportujTabulku(TDatabaza& databaza, const TTabulkaNaImport& tabulka, bool nahradit) {
    // The change group lives until the function returns, so every change vykonaj makes falls into
    // it.
    TDatabaza::TSkupinaZmien skupina(databaza, tabulka.Druh == TDruhTabulky::Jedla ? PopisImportuJedalZTabulky()
                                                                                   : PopisImportuPotravinZTabulky());
    return vykonaj(&databaza, databaza, tabulka, nahradit);
}

TImport ImportujCsv(TDatabaza& databaza, std::string_view bajty, bool nahradit) {
    const TTabulkaNaImport tabulka = PrecitajTabulku(bajty);
    // A table-wide error imports nothing and returns only the reason.
    if (!tabulka.Chyba.empty()) {
        TImport import;
        import.Chyba = tabulka.Chyba;
        return import;
    }
    // Rows that could not be read do not stop the others; they come back in the result's Chyby.
    return ImportujTabulku(databaza, tabulka, nahradit);
}
