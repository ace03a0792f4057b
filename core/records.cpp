/*
 * Allocates foods and meals from pools of their own class, or from the heap under the address
 * sanitizer, and builds their texts and folded names. A folded name is made either in a per-thread
 * scratch string or straight into a room of a TPamatTextov, which holds a 32-bit length and then
 * the bytes. The unit table uses the same layout, so units and category names can be lent through
 * TText::Pozicany. A meal owns its chain of ingredients and frees it when it is destroyed or when
 * its second constructor fails.
 */
#include "records.h"

#include "folding.h"
#include "ingredients.h"
#include "record_blocks.h"
#include "text_arena.h"

#include <array>
#include <cstring>

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer every record comes from the heap, where the
// sanitizer watches the bounds and the lifetime of each.
constexpr bool ZBlokov = false;
#else
constexpr bool ZBlokov = true;
#endif

// constinit makes both pools ready before any dynamic initializer runs, so a record made during
// static initialization already finds its pool.
constinit TBlokyZaznamov blokyPotravin(sizeof(TPotravina), alignof(TPotravina));
constinit TBlokyZaznamov blokyJedal(sizeof(TJedlo), alignof(TJedlo));

// The pool ignores velkost. Both classes are final, so their operator new is only asked for the
// size the pool was made with.
void* vezmi(TBlokyZaznamov& bloky, std::size_t velkost) {
    return ZBlokov ? bloky.Vezmi() : ::operator new(velkost);
}

void vrat(TBlokyZaznamov& bloky, void* zaznam) noexcept {
    if (ZBlokov)
        bloky.Vrat(zaznam);
    else
        ::operator delete(zaznam);
}

// The folded name, folded straight into its room (folding never lengthens a
// text), in a block of its own or in the database's room for texts.
TText skladaj(std::string_view nazov) {
    // The buffer is kept per thread, so its capacity survives between calls. The TText is built
    // from it before the next fold on this thread overwrites it.
    thread_local std::string pomocny;
    SkladajDo(nazov, pomocny);
    return TText(pomocny);
}

TText skladaj(std::string_view nazov, TPamatTextov& pamat) {
    char* miesto = pamat.Miesto(nazov.size());
    // Room for nazov.size() bytes is enough because folding never lengthens a text. The fold
    // writes after the 32-bit length slot, and Uzavri is told how many bytes it actually wrote.
    return pamat.Uzavri(miesto, SkladajDo(nazov, miesto + sizeof(uint32_t)));
}

// The seven units behind their byte counts, for every record to lend.
struct TJednotkySPoctom {
    // Each slot is a 32-bit count followed by the unit's bytes, so a unit fits only if it has at
    // most 4 bytes. For example, "dag" fills bytes 0 to 3 with the count 3 and bytes 4 to 6 with
    // its text.
    std::array<std::array<char, 8>, JednotkyMnozstva.size()> texty{};
    TJednotkySPoctom() {
        for (std::size_t i = 0; i < JednotkyMnozstva.size(); ++i) {
            const auto n = static_cast<uint32_t>(JednotkyMnozstva[i].size());
            std::memcpy(texty[i].data(), &n, sizeof n);
            std::memcpy(texty[i].data() + sizeof n, JednotkyMnozstva[i].data(), n);
        }
    }
};

// The unit's place in JednotkyMnozstva, or -1.
int poradieJednotky(std::string_view j) {
    // Branches on the length first, then on single bytes, and is case-sensitive. For example, "ml"
    // has size 2, ends in 'l' and starts with 'm', giving 5, while "ML" gives -1.
    switch (j.size()) {
    case 1:
        return j[0] == 'g' ? 2 : j[0] == 'l' ? 3 : -1;
    case 2:
        if (j[1] == 'g')
            return j[0] == 'k' ? 0 : -1;
        if (j[1] == 'l')
            return j[0] == 'd' ? 4 : j[0] == 'm' ? 5 : -1;
        return j == "ks" ? 6 : -1;
    case 3:
        return j == "dag" ? 1 : -1;
    default:
        return -1;
    }
}

} // namespace

void* TPotravina::operator new(std::size_t velkost) {
    return vezmi(blokyPotravin, velkost);
}

void TPotravina::operator delete(void* zaznam) noexcept {
    vrat(blokyPotravin, zaznam);
}

void* TJedlo::operator new(std::size_t velkost) {
    return vezmi(blokyJedal, velkost);
}

void TJedlo::operator delete(void* zaznam) noexcept {
    vrat(blokyJedal, zaznam);
}

// The initializer folds the member Nazov, not the moved-from parameter. This works only because
// Nazov is declared before skladany_.
TKategoria::TKategoria(std::string nazov) : Nazov(std::move(nazov)), skladany_(BezDiakritiky(Nazov)) {}

TText TKategoria::PozicanyNazov(TPamatTextov& pamat) {
    // The first call copies the name into pamat behind its length slot and remembers that room.
    // Later calls lend the same room and ignore the pamat they are given.
    if (!pozicany_) {
        char* miesto = pamat.Miesto(Nazov.size());
        std::memcpy(miesto + sizeof(uint32_t), Nazov.data(), Nazov.size());
        TText text = pamat.Uzavri(miesto, Nazov.size());
        pozicany_ = miesto;
        return text;
    }
    return TText::Pozicany(pozicany_);
}

namespace {

const TJednotkySPoctom& jednotkySPoctom() {
    static const TJednotkySPoctom jednotky;
    return jednotky;
}

} // namespace

TText TextJednotky(std::string_view jednotka) {
    const int i = poradieJednotky(jednotka);
    // A known unit is lent from the shared table. Any other text, such as "KG", becomes a text of
    // its own.
    return i < 0 ? TText(jednotka) : TextJednotkyNaPoradi(static_cast<std::size_t>(i));
}

TText TextJednotkyNaPoradi(std::size_t poradie) {
    return TText::Pozicany(jednotkySPoctom().texty.at(poradie).data());
}

TPotravina::TPotravina(std::string nazov, std::string kategoria, int32_t mnozstvo, std::string jednotka,
                       std::string obrazok)
    : Nazov(std::string_view(nazov)), Kategoria(std::string_view(kategoria)), Mnozstvo(mnozstvo),
      JednotkaMn(TextJednotky(jednotka)), Obrazok(std::string_view(obrazok)), skladany_(skladaj(Nazov)) {}

TPotravina::TPotravina(TText nazov, TText kategoria, int32_t mnozstvo, TText jednotka, TText obrazok,
                       TPamatTextov& pamat)
    : Nazov(std::move(nazov)), Kategoria(std::move(kategoria)), Mnozstvo(mnozstvo), JednotkaMn(std::move(jednotka)),
      Obrazok(std::move(obrazok)), skladany_(skladaj(Nazov, pamat)) {}

TPotravina::TPotravina(TText nazov, TText kategoria, int32_t mnozstvo, TText jednotka, TText obrazok, TText skladany)
    : Nazov(std::move(nazov)), Kategoria(std::move(kategoria)), Mnozstvo(mnozstvo), JednotkaMn(std::move(jednotka)),
      Obrazok(std::move(obrazok)), skladany_(std::move(skladany)) {}

TPotravina::TPotravina(TPolozkaJedla, std::string_view nazov, int32_t mnozstvo, std::string_view jednotka)
    : Nazov(nazov), Mnozstvo(mnozstvo), JednotkaMn(TextJednotky(jednotka)) {}

TPotravina::TPotravina(TPolozkaJedla, TText nazov, int32_t mnozstvo, TText jednotka)
    : Nazov(std::move(nazov)), Mnozstvo(mnozstvo), JednotkaMn(std::move(jednotka)) {}

TPotravina::~TPotravina() = default;

std::string_view SkladanyNazovPolozky(const TPotravina& potravina, std::string& pomocny) {
    // An empty kept name with an empty Nazov needs no fold. Otherwise the name is folded into
    // pomocny, and the view returned lasts only until pomocny changes, as it does on the next item
    // in ObsahujePotravinu.
    if (potravina.SkladanyNazov().size() > 0 || potravina.Nazov.empty())
        return potravina.SkladanyNazov();
    SkladajDo(potravina.Nazov, pomocny);
    return pomocny;
}

TJedlo::TJedlo(std::string nazov, std::string kategoria, std::string_view potravinyText, std::string obrazok)
    : Nazov(std::string_view(nazov)), Kategoria(std::string_view(kategoria)), Obrazok(std::string_view(obrazok)),
      skladany_(skladaj(Nazov)) {
    Potraviny = NacitajZoznamPotravin(potravinyText);
}

TJedlo::TJedlo(TText nazov, TText kategoria, TPotravina* potraviny, TText obrazok, TPamatTextov& pamat)
    : Nazov(std::move(nazov)), Kategoria(std::move(kategoria)), Potraviny(potraviny), Obrazok(std::move(obrazok)) {
    // A constructor that throws never runs the destructor. The list this meal took over is
    // therefore freed here before the exception goes on.
    try {
        skladany_ = skladaj(Nazov, pamat);
    } catch (...) {
        UvolniPotraviny();
        throw;
    }
}

TJedlo::~TJedlo() {
    UvolniPotraviny();
}

TPotravina* TJedlo::NacitajPotravinyJedla(const std::string& potravinyText) const {
    return NacitajZoznamPotravin(potravinyText);
}

std::string TJedlo::PotravinyAkoText() const {
    return ZoznamPotravinAkoText(Potraviny);
}

size_t TJedlo::DlzkaPotravinyAkoText() const {
    return DlzkaZoznamuPotravinAkoText(Potraviny);
}

void TJedlo::UvolniPotraviny() {
    UvolniZoznamPotravin(Potraviny);
    // Cleared so that the destructor, or a second call, does not free the list again.
    Potraviny = nullptr;
}

bool TJedlo::ObsahujePotravinu(const std::string& nazov) const {
    const std::string hladany = BezDiakritiky(nazov);
    std::string pomocny;
    for (const TPotravina* p = Potraviny; p; p = p->Dalsi)
        if (SkladanyNazovPolozky(*p, pomocny) == hladany)
            return true;
    return false;
}
