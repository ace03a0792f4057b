#include "stock_check.h"

#include "database.h"
#include "ingredients.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

namespace {

// The need of one food, in the smallest unit of its family, against its stock.
struct TPotrebaPotraviny {
    const TPotravina* zasoba;
    TRodinaJednotiek rodina;
    int64_t mame, treba;
};

// Lists up to this long are checked without allocating; meals have about five
// ingredients.
constexpr size_t KratkyZoznam = 16;

// Each item adds less than 2^42 in the smallest unit, so a sum held within
// +-2^62 never overflows; a need clamped there is still beyond any stock.
constexpr int64_t HranicaSuctu = int64_t{1} << 62;

// Starts the need of a food; false when its stock unit is none of the seven.
bool zacni(const TPotravina& zasoba, TPotrebaPotraviny& potreba) {
    const auto s = RodinaJednotky(zasoba.JednotkaMn);
    if (!s)
        return false;
    potreba = {&zasoba, s->Rodina, zasoba.Mnozstvo * s->Nasobok, 0};
    return true;
}

// Adds one item to its food's need; false when its unit cannot count there.
bool pridaj(const TPotravina& polozka, TPotrebaPotraviny& potreba) {
    const auto n = RodinaJednotky(polozka.JednotkaMn);
    if (!n || n->Rodina != potreba.rodina)
        return false;
    potreba.treba = std::clamp(potreba.treba + polozka.Mnozstvo * n->Nasobok, -HranicaSuctu, HranicaSuctu);
    return true;
}

// The food an item needs: the one whose folded name is the item's.
const TPotravina* zasobaPolozky(const TDatabaza& databaza, const TPotravina& polozka, std::string& pomocny) {
    return databaza.NajdiPotravinu(SkladanyNazovPolozky(polozka, pomocny));
}

// A long list: every need summed in a map first, then compared.
bool pokryvaDlhyZoznam(const TDatabaza& databaza, const TPotravina* potraviny) {
    std::unordered_map<const TPotravina*, TPotrebaPotraviny> potreby;
    std::string pomocny;
    for (const TPotravina* p = potraviny; p; p = p->Dalsi) {
        const TPotravina* zasoba = zasobaPolozky(databaza, *p, pomocny);
        if (!zasoba)
            return false;
        auto [it, nova] = potreby.try_emplace(zasoba);
        if ((nova && !zacni(*zasoba, it->second)) || !pridaj(*p, it->second))
            return false;
    }
    return std::all_of(potreby.begin(), potreby.end(), [](const auto& z) { return z.second.mame >= z.second.treba; });
}

// Folds the names of a list's items into nazvy, using pomocne for names
// that must be folded; the number of items, or KratkyZoznam + 1 for a list
// longer than KratkyZoznam.
size_t zlozNazvy(const TPotravina* potraviny, std::string* pomocne, std::string_view* nazvy) {
    size_t polozky = 0;
    for (const TPotravina* p = potraviny; p; p = p->Dalsi) {
        if (polozky == KratkyZoznam)
            return KratkyZoznam + 1;
        nazvy[polozky] = SkladanyNazovPolozky(*p, pomocne[polozky]);
        ++polozky;
    }
    return polozky;
}

// Whether a short list is covered, given the food of each of its items in
// order (nullptr where there is none).
bool pokryvaKratkyZoznam(const TPotravina* potraviny, TPotravina* const* zasoby, size_t polozky) {
    if (std::find(zasoby, zasoby + polozky, nullptr) != zasoby + polozky)
        return false;
    TPotrebaPotraviny potreby[KratkyZoznam];
    size_t pocet = 0, i = 0;
    for (const TPotravina* p = potraviny; p; p = p->Dalsi, ++i) {
        const TPotravina* zasoba = zasoby[i];
        TPotrebaPotraviny* potreba =
            std::find_if(potreby, potreby + pocet, [&](const TPotrebaPotraviny& z) { return z.zasoba == zasoba; });
        if (potreba == potreby + pocet) {
            if (!zacni(*zasoba, *potreba))
                return false;
            ++pocet;
        }
        if (!pridaj(*p, *potreba))
            return false;
        // The need is complete at the food's last item; until then a sum
        // beyond the stock may still change (the parser makes no negative
        // quantity, but a list can hold one).
        if (potreba->treba > potreba->mame && std::find(zasoby + i + 1, zasoby + polozky, zasoba) == zasoby + polozky)
            return false;
    }
    return true;
}

// The lists of one batch share these buffers; a list takes at most
// KratkyZoznam of them, and a new one starts only while that many are left.
constexpr size_t DavkaPoloziek = 128;

std::array<std::string, DavkaPoloziek>& pomocneNazvy() {
    thread_local std::array<std::string, DavkaPoloziek> pomocne;
    return pomocne;
}

} // namespace

bool MaDostatokPotravin(const TDatabaza& databaza, const TPotravina* potraviny) {
    // The items of one food are summed: a meal that names a food twice needs
    // both quantities at once. Names that fold alike find the same food, so
    // the foods found tell whether one comes again. Every list fill checks
    // every meal, so a meal of the usual few ingredients is checked
    // without allocating: first the foods of all its items, through the
    // folded-name index (walking the food chain per ingredient would make a
    // full meal list quadratic) and all in one go, so that the memory waits of
    // the lookups overlap; no food for an item settles it. Then the needs,
    // stopping at the first food found lacking once its need is complete.
    std::string_view nazvy[KratkyZoznam];
    const size_t polozky = zlozNazvy(potraviny, pomocneNazvy().data(), nazvy);
    if (polozky > KratkyZoznam)
        return pokryvaDlhyZoznam(databaza, potraviny);
    TPotravina* zasoby[KratkyZoznam];
    databaza.NajdiPotraviny({nazvy, polozky}, {zasoby, polozky});
    return pokryvaKratkyZoznam(potraviny, zasoby, polozky);
}

void MaDostatokPotravin(const TDatabaza& databaza, std::span<const TPotravina* const> zoznamy,
                        std::span<bool> pokryte) {
    // A meal gives some five lookups, too few to overlap many memory waits;
    // the items of several meals are looked up together instead.
    auto& pomocne = pomocneNazvy();
    std::string_view nazvy[DavkaPoloziek];
    TPotravina* zasoby[DavkaPoloziek];
    // Where each list of the batch starts in the buffers, and its length.
    struct TUsek {
        size_t zoznam, zaciatok, polozky;
    } useky[DavkaPoloziek];
    size_t pocetUsekov = 0, obsadene = 0;
    auto rozhodni = [&] {
        databaza.NajdiPotraviny({nazvy, obsadene}, {zasoby, obsadene});
        for (size_t u = 0; u < pocetUsekov; ++u)
            pokryte[useky[u].zoznam] =
                pokryvaKratkyZoznam(zoznamy[useky[u].zoznam], zasoby + useky[u].zaciatok, useky[u].polozky);
        pocetUsekov = obsadene = 0;
    };
    for (size_t z = 0; z < zoznamy.size(); ++z) {
        if (obsadene + KratkyZoznam > DavkaPoloziek || pocetUsekov == DavkaPoloziek)
            rozhodni();
        const size_t polozky = zlozNazvy(zoznamy[z], pomocne.data() + obsadene, nazvy + obsadene);
        if (polozky > KratkyZoznam) {
            pokryte[z] = pokryvaDlhyZoznam(databaza, zoznamy[z]);
            continue;
        }
        useky[pocetUsekov++] = {z, obsadene, polozky};
        obsadene += polozky;
    }
    rozhodni();
}

void MozuSaUvarit(const TDatabaza& databaza, std::span<const TJedlo* const> jedla, std::span<bool> pokryte) {
    const uint16_t generacia = databaza.GeneraciaZnaciekZasob();
    // The meals without a mark of this generation are checked together, a
    // batch at a time, which overlaps their lookups' memory waits.
    constexpr size_t Davka = 64;
    size_t indexy[Davka];
    const TPotravina* zoznamy[Davka];
    bool odpovede[Davka];
    size_t pocet = 0;
    auto rozhodni = [&] {
        MaDostatokPotravin(databaza, {zoznamy, pocet}, {odpovede, pocet});
        for (size_t k = 0; k < pocet; ++k) {
            pokryte[indexy[k]] = odpovede[k];
            if (generacia != 0)
                jedla[indexy[k]]->ZnackaZasob = static_cast<uint16_t>(generacia << 1 | (odpovede[k] ? 1 : 0));
        }
        pocet = 0;
    };
    for (size_t i = 0; i < jedla.size(); ++i) {
        const uint16_t znacka = jedla[i]->ZnackaZasob;
        if (generacia != 0 && znacka >> 1 == generacia) {
            pokryte[i] = (znacka & 1) != 0;
            continue;
        }
        indexy[pocet] = i;
        zoznamy[pocet] = jedla[i]->Potraviny;
        if (++pocet == Davka)
            rozhodni();
    }
    rozhodni();
}
