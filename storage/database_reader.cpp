#include "storage/database_reader.h"

#include "core/database.h"
#include "storage/database_format.h"
#include "storage/extra_block.h"

#include <string>

namespace {

// Reads fields front to back and refuses anything that would run past the
// end; nothing is allocated before its length is checked against the bytes
// that remain.
class TCitac {
public:
    explicit TCitac(std::span<uint8_t> bajty, std::size_t od = 0) : bajty_(bajty), pozicia_(od) {}

    std::size_t Zostava() const { return bajty_.size() - pozicia_; }
    std::size_t Pozicia() const { return pozicia_; }
    std::span<uint8_t> Bajty() const { return bajty_; }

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

    // A text lent from the bytes, which the database keeps (little-endian
    // byte counts are what a lent text reads; elsewhere it is a copy).
    bool Text(TText& text) {
        uint8_t* sPoctom = nullptr;
        std::size_t dlzka = 0;
        if (!TextNaMieste(sPoctom, dlzka))
            return false;
        if constexpr (TextySuboruSaDajuPozicat)
            text = TText::Pozicany(reinterpret_cast<const char*>(sPoctom));
        else
            text = std::string_view(reinterpret_cast<const char*>(sPoctom) + 4, dlzka);
        return true;
    }

    // Where a text starts, at its byte count, and its length.
    bool TextNaMieste(uint8_t*& sPoctom, std::size_t& dlzka) {
        sPoctom = bajty_.data() + pozicia_;
        int32_t n = 0;
        if (!Cislo(n) || n < 0 || static_cast<std::size_t>(n) > Zostava())
            return false;
        dlzka = static_cast<std::size_t>(n);
        pozicia_ += dlzka;
        return true;
    }

    // The bytes not read yet.
    std::span<const char> Zvysok() const {
        return {reinterpret_cast<const char*>(bajty_.data() + pozicia_), Zostava()};
    }

    // A count of entries, each needing at least `najmensiZaznam` bytes.
    bool Pocet(int32_t& pocet, std::size_t najmensiZaznam) {
        return Cislo(pocet) && pocet >= 0 && static_cast<std::size_t>(pocet) <= Zostava() / najmensiZaznam;
    }

private:
    std::span<uint8_t> bajty_;
    std::size_t pozicia_ = 0;
};

// A food the add refused, read again from where its entry starts: its texts
// have gone with the refused record, the bytes are as they were.
void zapamatajPotravinu(const TCitac& c, std::size_t zaznam, TNenacitaneZaznamy& nenacitane) {
    if (!nenacitane.UkazeDalsi()) {
        nenacitane.Pridaj({}, {});
        return;
    }
    TCitac znova(c.Bajty(), zaznam);
    std::string nazov, kategoria, jednotka;
    int32_t mnozstvo = 0;
    const bool precitana = znova.Text(nazov) && znova.Text(kategoria) && znova.Cislo(mnozstvo) && znova.Text(jednotka);
    nenacitane.Pridaj(nazov, precitana ? std::to_string(mnozstvo) + ' ' + jednotka : std::string());
}

bool citajPotraviny(TCitac& c, TDatabaza& db, TNenacitaneZaznamy& nenacitane) {
    int32_t pocet = 0;
    if (!c.Pocet(pocet, NajmensiZaznamPotraviny))
        return false;
    // The count is at most what the bytes left can hold.
    db.RezervujPotraviny(pocet);
    for (int32_t i = 0; i < pocet; ++i) {
        const std::size_t zaznam = c.Pozicia();
        TText nazov, kategoria, jednotka, obrazok;
        int32_t mnozstvo = 0;
        if (!c.Text(nazov) || !c.Text(kategoria) || !c.Cislo(mnozstvo) || !c.Text(jednotka) || !c.Text(obrazok))
            return false;
        // A food whose name folds like one already read is dropped, and its
        // category with it unless another food has it.
        if (!db.PridajPotravinuZoSuboru(std::move(nazov), std::move(kategoria), mnozstvo, std::move(jednotka),
                                        std::move(obrazok)))
            zapamatajPotravinu(c, zaznam, nenacitane);
    }
    return true;
}

bool citajJedla(TCitac& c, TDatabaza& db, TNenacitaneZaznamy& nenacitane) {
    int32_t pocet = 0;
    if (!c.Pocet(pocet, NajmensiZaznamJedla))
        return false;
    db.RezervujJedla(pocet);
    std::string text;
    for (int32_t i = 0; i < pocet; ++i) {
        const std::size_t zaznam = c.Pozicia();
        TText nazov, kategoria, obrazok;
        uint8_t* potraviny = nullptr;
        std::size_t dlzkaPotravin = 0;
        if (!c.Text(nazov) || !c.Text(kategoria) || !c.TextNaMieste(potraviny, dlzkaPotravin) || !c.Text(obrazok))
            return false;
        // Reading must not invent foods, whatever the option says; a meal
        // that is a duplicate or has no ingredient is dropped, its category
        // with it unless another meal has it.
        const bool ukaze = nenacitane.UkazeDalsi();
        if (db.PridajJedloZoSuboru(std::move(nazov), std::move(kategoria), reinterpret_cast<char*>(potraviny),
                                   dlzkaPotravin, std::move(obrazok),
                                   ukaze ? &text : nullptr) == TDatabaza::TJedloZoSuboru::Cele)
            continue;
        // The name, read again where the entry starts, is before the bytes
        // that reading the ingredients in place moves.
        std::string nazovZnova;
        if (ukaze)
            TCitac(c.Bajty(), zaznam).Text(nazovZnova);
        nenacitane.Pridaj(nazovZnova, text);
    }
    return true;
}

} // namespace

bool NacitajZBajtov(TDatabaza& db, std::span<const uint8_t> bajty, TNenacitaneZaznamy* nenacitane) {
    return NacitajZBajtov(db, std::string(reinterpret_cast<const char*>(bajty.data()), bajty.size()), nenacitane);
}

bool NacitajZBajtov(TDatabaza& db, std::string&& bajty, TNenacitaneZaznamy* nenacitane) {
    TNenacitaneZaznamy vynechane;
    const bool ulozena = db.Ulozena;
    db.Vycisti();
    // The records read are where the history starts, not changes to undo.
    const TDatabaza::TBezHistorie bezHistorie(db);
    const std::size_t velkost = bajty.size();
    TCitac c({reinterpret_cast<uint8_t*>(db.PonechajBajtySuboru(std::move(bajty))), velkost});
    int32_t format = 0;
    std::string nazov;
    // The name is kept aside until the whole file has been read, so a damaged
    // file leaves the database's name as a failed header check does.
    const auto zlyhanie = [&] {
        db.Vycisti();
        db.Ulozena = ulozena;
        db.PoskodeneDoplnky = false;
    };
    try {
        if (!(c.Znacka(ZnackaSuboru) && c.Cislo(format) && format == CisloFormatu && c.Text(nazov) &&
              citajPotraviny(c, db, vynechane) && citajJedla(c, db, vynechane))) {
            zlyhanie();
            return false;
        }
        // What follows the meals is extra data, which never costs the
        // records read.
        db.PoskodeneDoplnky = CitajDoplnky(db, c.Zvysok()) == TDoplnkySuboru::Poskodene;
    } catch (...) {
        // Out of memory halfway leaves no half-read database behind either.
        zlyhanie();
        throw;
    }
    db.Nazov = std::move(nazov);
    db.OznacUlozenu();
    if (nenacitane)
        *nenacitane = std::move(vynechane);
    return true;
}
