#include "storage/database_reader.h"

#include "core/database.h"
#include "storage/database_format.h"

#include <string>

namespace {

// Reads fields front to back and refuses anything that would run past the
// end; nothing is allocated before its length is checked against the bytes
// that remain.
class TCitac {
public:
    explicit TCitac(std::span<const uint8_t> bajty) : bajty_(bajty) {}

    std::size_t Zostava() const { return bajty_.size() - pozicia_; }

    bool Znacka(std::string_view znacka) {
        if (Zostava() < znacka.size())
            return false;
        for (char c : znacka)
            if (bajty_[pozicia_++] != static_cast<uint8_t>(c))
                return false;
        return true;
    }

    bool Cislo(int32_t& hodnota) {
        if (Zostava() < 4)
            return false;
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i)
            u |= static_cast<uint32_t>(bajty_[pozicia_ + i]) << (8 * i);
        pozicia_ += 4;
        hodnota = static_cast<int32_t>(u);
        return true;
    }

    bool Text(std::string& text) {
        int32_t dlzka = 0;
        if (!Cislo(dlzka) || dlzka < 0 || static_cast<std::size_t>(dlzka) > Zostava())
            return false;
        text.assign(reinterpret_cast<const char*>(bajty_.data() + pozicia_), static_cast<std::size_t>(dlzka));
        pozicia_ += static_cast<std::size_t>(dlzka);
        return true;
    }

    // A count of entries, each needing at least `najmensiZaznam` bytes.
    bool Pocet(int32_t& pocet, std::size_t najmensiZaznam) {
        return Cislo(pocet) && pocet >= 0 && static_cast<std::size_t>(pocet) <= Zostava() / najmensiZaznam;
    }

private:
    std::span<const uint8_t> bajty_;
    std::size_t pozicia_ = 0;
};

bool citajPotraviny(TCitac& c, TDatabaza& db) {
    int32_t pocet = 0;
    if (!c.Pocet(pocet, NajmensiZaznamPotraviny))
        return false;
    // The count is at most what the bytes left can hold.
    db.RezervujPotraviny(pocet);
    std::string nazov, kategoria, jednotka, obrazok;
    int32_t mnozstvo = 0;
    for (int32_t i = 0; i < pocet; ++i) {
        if (!c.Text(nazov) || !c.Text(kategoria) || !c.Cislo(mnozstvo) || !c.Text(jednotka) || !c.Text(obrazok))
            return false;
        // A food whose name folds like one already read is dropped, and its
        // category with it unless another food has it.
        db.PridajPotravinu(nazov, kategoria, mnozstvo, jednotka, obrazok);
    }
    return true;
}

bool citajJedla(TCitac& c, TDatabaza& db) {
    int32_t pocet = 0;
    if (!c.Pocet(pocet, NajmensiZaznamJedla))
        return false;
    db.RezervujJedla(pocet);
    std::string nazov, kategoria, potraviny, obrazok;
    for (int32_t i = 0; i < pocet; ++i) {
        if (!c.Text(nazov) || !c.Text(kategoria) || !c.Text(potraviny) || !c.Text(obrazok))
            return false;
        // Reading must not invent foods, whatever the option says; a meal
        // that is a duplicate or has no ingredient is dropped, its category
        // with it unless another meal has it.
        db.PridajJedlo(nazov, kategoria, potraviny, obrazok, false);
    }
    return true;
}

} // namespace

bool NacitajZBajtov(TDatabaza& db, std::span<const uint8_t> bajty) {
    const bool ulozena = db.Ulozena;
    db.Vycisti();
    // The records read are where the history starts, not changes to undo.
    const TDatabaza::TBezHistorie bezHistorie(db);
    TCitac c(bajty);
    int32_t format = 0;
    std::string nazov;
    // The name is kept aside until the whole file has been read, so a damaged
    // file leaves the database's name as a failed header check does.
    const auto zlyhanie = [&] {
        db.Vycisti();
        db.Ulozena = ulozena;
    };
    try {
        if (!(c.Znacka(ZnackaSuboru) && c.Cislo(format) && format == CisloFormatu && c.Text(nazov) &&
              citajPotraviny(c, db) && citajJedla(c, db))) {
            zlyhanie();
            return false;
        }
    } catch (...) {
        // Out of memory halfway leaves no half-read database behind either.
        zlyhanie();
        throw;
    }
    db.Nazov = std::move(nazov);
    db.OznacUlozenu();
    return true;
}
