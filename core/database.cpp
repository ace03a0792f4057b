/*
 * Holds the database's simpler operations: construction, clearing, the category pass-throughs, the
 * stock-mark generation and finding the n-th visible record by walking the list view.
 */
#include "database.h"

TDatabaza::TDatabaza(bool vypisx, bool vypisMnozstvo, bool autoPotraviny, std::string nazov)
    : Vypisx(vypisx), VypisMnozstvo(vypisMnozstvo), AutoPotraviny(autoPotraviny), Nazov(std::move(nazov)) {}

void TDatabaza::Vycisti() {
    // The steps refer to the records that go now.
    historia_.Vymaz();
    kategoriePotravin_.Vycisti();
    kategorieJedal_.Vycisti();
    potraviny_.Vycisti();
    jedla_.Vycisti();
    // No record lends a text from them any more.
    pamatTextov_.Vycisti();
    bajtySuboru_ = std::string();
    NeznameSekcie.clear();
    poradieOddeleni_.clear();
    planTyzdna_.reset();
    // Clearing changes the data, so the next ask for the generation moves it on.
    znackyZasobStare_ = true;
}

uint16_t TDatabaza::GeneraciaZnaciekZasob() const {
    // The generation advances at most once per ask, however many changes came before. For example,
    // 1 becomes 2; at 0x7FFF it becomes 0, and 0 never advances again.
    if (znackyZasobStare_) {
        znackyZasobStare_ = false;
        if (generaciaZnaciekZasob_ != 0)
            generaciaZnaciekZasob_ =
                generaciaZnaciekZasob_ == NajvyssiaGeneraciaZnaciek ? 0 : generaciaZnaciekZasob_ + 1;
    }
    return generaciaZnaciekZasob_;
}

char* TDatabaza::PonechajBajtySuboru(std::string bajty) {
    bajtySuboru_ = std::move(bajty);
    // The pointer stays valid until `bajtySuboru_` is replaced, by `Vycisti` or by the next call.
    return bajtySuboru_.data();
}

void TDatabaza::PridajKategoriuPotravin(const std::string& nazov, std::string& existujuca) {
    // `existujuca` gets the name of a node that folds alike, or an empty text when the name was
    // new.
    existujuca = kategoriePotravin_.Pridaj(nazov);
}

void TDatabaza::PridajKategoriuJedal(const std::string& nazov, std::string& existujuca) {
    existujuca = kategorieJedal_.Pridaj(nazov);
}

void TDatabaza::OdstranKategoriuPotravin(const std::string& nazov) {
    kategoriePotravin_.OdstranNepouzitu(nazov);
}

void TDatabaza::OdstranKategoriuJedal(const std::string& nazov) {
    kategorieJedal_.OdstranNepouzitu(nazov);
}

namespace {

// Walks the visible records in list order and counts `n` down; `n` equal to 2 gives the third one.
// A negative `n`, or one past the end, gives nullptr.
template <typename T> T* nty(TZobrazeneZaznamy<T> zobrazene, int32_t n) {
    if (n < 0)
        return nullptr;
    for (T* z : zobrazene)
        if (n-- == 0)
            return z;
    return nullptr;
}

} // namespace

TPotravina* TDatabaza::ZobrazenaPotravina(int32_t n) const {
    return nty(ZobrazenePotraviny(), n);
}

TJedlo* TDatabaza::ZobrazeneJedlo(int32_t n) const {
    return nty(ZobrazeneJedla(), n);
}
