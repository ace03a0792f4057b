#include "records.h"

#include "folding.h"
#include "ingredients.h"
#include "record_blocks.h"

#include <limits>
#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer every record comes from the heap, where the
// sanitizer watches the bounds and the lifetime of each.
constexpr bool ZBlokov = false;
#else
constexpr bool ZBlokov = true;
#endif

constinit TBlokyZaznamov blokyPotravin(sizeof(TPotravina), alignof(TPotravina));
constinit TBlokyZaznamov blokyJedal(sizeof(TJedlo), alignof(TJedlo));

void* vezmi(TBlokyZaznamov& bloky, std::size_t velkost) {
    return ZBlokov ? bloky.Vezmi() : ::operator new(velkost);
}

void vrat(TBlokyZaznamov& bloky, void* zaznam) noexcept {
    if (ZBlokov)
        bloky.Vrat(zaznam);
    else
        ::operator delete(zaznam);
}

// The folded name in a block of its own, folded straight into it; nullptr
// for an empty one.
char* skladaj(std::string_view nazov, uint32_t& dlzka) {
    if (nazov.size() > std::numeric_limits<uint32_t>::max())
        throw std::bad_alloc();
    dlzka = 0;
    if (nazov.empty())
        return nullptr;
    char* blok = new char[nazov.size()];
    dlzka = static_cast<uint32_t>(SkladajDo(nazov, blok));
    return blok;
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

TKategoria::TKategoria(std::string nazov) : Nazov(std::move(nazov)), skladany_(BezDiakritiky(Nazov)) {}

TPotravina::TPotravina(std::string nazov, std::string kategoria, int32_t mnozstvo, std::string jednotka,
                       std::string obrazok)
    : Nazov(std::move(nazov)), Kategoria(std::move(kategoria)), Mnozstvo(mnozstvo), JednotkaMn(std::move(jednotka)),
      Obrazok(std::move(obrazok)) {
    skladany_ = skladaj(Nazov, dlzkaSkladaneho_);
}

TPotravina::TPotravina(TPolozkaJedla, std::string nazov, int32_t mnozstvo, std::string jednotka)
    : Nazov(std::move(nazov)), Mnozstvo(mnozstvo), JednotkaMn(std::move(jednotka)) {}

TPotravina::~TPotravina() {
    delete[] skladany_;
}

std::string_view SkladanyNazovPolozky(const TPotravina& potravina, std::string& pomocny) {
    if (potravina.SkladanyNazov().size() > 0 || potravina.Nazov.empty())
        return potravina.SkladanyNazov();
    SkladajDo(potravina.Nazov, pomocny);
    return pomocny;
}

TJedlo::TJedlo(std::string nazov, std::string kategoria, std::string_view potravinyText, std::string obrazok)
    : Nazov(std::move(nazov)), Kategoria(std::move(kategoria)), Obrazok(std::move(obrazok)) {
    skladany_ = skladaj(Nazov, dlzkaSkladaneho_);
    try {
        Potraviny = NacitajZoznamPotravin(potravinyText);
    } catch (...) {
        delete[] skladany_;
        throw;
    }
}

TJedlo::~TJedlo() {
    UvolniPotraviny();
    delete[] skladany_;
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
