#include "storage/database_size.h"

#include "core/database.h"
#include "storage/database_format.h"
#include "storage/extra_block.h"

namespace {

constexpr uint64_t Cislo = 4;
constexpr int PlatneCifry = 15;

// Adds one to a string of decimal digits; false when it carries out of the
// first digit (all nines), leaving the digits all zero.
bool pripocitajJedna(std::string& cifry) {
    for (auto i = cifry.size(); i-- > 0;) {
        if (cifry[i] != '9') {
            ++cifry[i];
            return true;
        }
        cifry[i] = '0';
    }
    return false;
}

} // namespace

uint64_t VelkostSuboru(const TDatabaza& db) {
    uint64_t s = ZnackaSuboru.size() + Cislo + Cislo + db.Nazov.size();
    s += Cislo;
    for (const TPotravina* p = db.PrvaPotravina(); p; p = p->Dalsi)
        s += 5 * Cislo + p->Nazov.size() + p->Kategoria.size() + p->JednotkaMn.size() + p->Obrazok.size();
    s += Cislo;
    TObsahDoplnkov doplnky;
    for (const TJedlo* j = db.PrveJedlo(); j; j = j->Dalsi) {
        s += 4 * Cislo + j->Nazov.size() + j->Kategoria.size() + j->DlzkaPotravinyAkoText() + j->Obrazok.size();
        doplnky.Pridaj(*j);
    }
    return s + doplnky.Velkost(db);
}

std::string TextVelkosti(uint64_t bajty) {
    if (bajty < 1024)
        return std::to_string(bajty) + " B";
    // bajty / 1024 written out exactly: the whole kilobytes, then the ten
    // decimals that a remainder of r/1024 = r * 9765625 / 10^10 has. Working
    // on digits keeps the result exact and free of the locale.
    std::string cifry = std::to_string(bajty >> 10);
    std::size_t celych = cifry.size();
    const std::string zlomok = std::to_string((bajty & 1023) * 9765625);
    cifry += std::string(10 - zlomok.size(), '0') + zlomok;

    if (cifry.size() > PlatneCifry) {
        const bool nahor = cifry[PlatneCifry] >= '5';
        cifry.resize(PlatneCifry);
        if (nahor && !pripocitajJedna(cifry)) {
            cifry.insert(cifry.begin(), '1');
            ++celych;
        }
    }
    if (cifry.size() < celych)
        cifry.resize(celych, '0');

    std::string text = cifry.substr(0, celych);
    std::string desatinne = cifry.substr(celych);
    while (!desatinne.empty() && desatinne.back() == '0')
        desatinne.pop_back();
    if (!desatinne.empty())
        text += ',' + desatinne.substr(0, 2);
    return text + " kB";
}

std::string VelkostDatabazy(const TDatabaza& db) {
    return TextVelkosti(VelkostSuboru(db));
}
