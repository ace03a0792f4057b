#pragma once

// Helpers shared by the storage tests: a scratch folder per test, raw file
// access, a builder for hand-made database files and a sample database.

#include "core/database.h"
#include "storage/database_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

// A moment of local time, as the names of versions show it.
inline std::time_t MiestnyCas(int rok, int mesiac, int den, int hodina, int minuta, int sekunda) {
    std::tm t{};
    t.tm_year = rok - 1900;
    t.tm_mon = mesiac - 1;
    t.tm_mday = den;
    t.tm_hour = hodina;
    t.tm_min = minuta;
    t.tm_sec = sekunda;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// A fresh folder under the system's temporary folder, removed with its
// content when the test ends.
class DocasnyPriecinok {
public:
    DocasnyPriecinok() {
        std::string vzor = (std::filesystem::temp_directory_path() / "zelvora-test-XXXXXX").string();
        cesta_ = ::mkdtemp(vzor.data());
    }
    ~DocasnyPriecinok() {
        std::error_code ec;
        std::filesystem::remove_all(cesta_, ec);
    }
    DocasnyPriecinok(const DocasnyPriecinok&) = delete;
    DocasnyPriecinok& operator=(const DocasnyPriecinok&) = delete;

    std::string operator/(std::string_view meno) const { return (cesta_ / meno).string(); }
    const std::filesystem::path& Cesta() const { return cesta_; }

    // The names of the entries in the folder, to spot leftover files.
    std::set<std::string> Obsah() const {
        std::set<std::string> mena;
        for (const auto& polozka : std::filesystem::directory_iterator(cesta_))
            mena.insert(polozka.path().filename().string());
        return mena;
    }

private:
    std::filesystem::path cesta_;
};

inline std::string PrecitajBajty(const std::string& cesta) {
    std::ifstream f(cesta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void ZapisBajty(const std::string& cesta, std::string_view bajty) {
    std::ofstream f(cesta, std::ios::binary | std::ios::trunc);
    f.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
}

inline std::span<const uint8_t> AkoBajty(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Builds database files field by field, including ones the writer never makes.
class Subor {
public:
    Subor& Bajty(std::string_view b) {
        obsah_ += b;
        return *this;
    }
    Subor& Cislo(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            obsah_ += static_cast<char>((u >> (8 * i)) & 0xFF);
        return *this;
    }
    Subor& Text(std::string_view t) { return Cislo(static_cast<int32_t>(t.size())).Bajty(t); }
    Subor& Hlavicka(std::string_view nazov) { return Bajty("ZV").Cislo(32).Text(nazov); }
    Subor& Potravina(std::string_view nazov, std::string_view kategoria, int32_t mnozstvo, std::string_view jednotka,
                     std::string_view obrazok) {
        return Text(nazov).Text(kategoria).Cislo(mnozstvo).Text(jednotka).Text(obrazok);
    }
    Subor& Jedlo(std::string_view nazov, std::string_view kategoria, std::string_view potraviny,
                 std::string_view obrazok) {
        return Text(nazov).Text(kategoria).Text(potraviny).Text(obrazok);
    }
    const std::string& Obsah() const { return obsah_; }

private:
    std::string obsah_;
};

// The bytes a save of `db` writes; not being able to make them fails the test.
inline std::string ZapisaneBajty(const TDatabaza& db) {
    auto obsah = VytvorObsahSuboru(db);
    EXPECT_TRUE(obsah.has_value());
    return obsah.value_or("");
}

// The block of extra data after the last meal, made of `sekcie`: each a tag
// and its content.
inline std::string BlokDoplnkov(const std::vector<std::pair<std::string, std::string>>& sekcie) {
    Subor s;
    s.Bajty("ZVEX").Cislo(1).Cislo(static_cast<int32_t>(sekcie.size()));
    for (const auto& [znacka, obsah] : sekcie)
        s.Bajty(znacka).Text(obsah);
    return s.Obsah();
}

// A database that touches every field: accents, empty optional texts, a
// negative quantity, long texts, shared categories and several ingredients.
inline void NaplnUkazku(TDatabaza& db) {
    db.Nazov = "Domáca kuchyňa";
    db.PridajPotravinu("Šunka", "Mäso", 250, "g", "maso/sunka.jpg");
    db.PridajPotravinu("mlieko", "", -3, "l", "");
    db.PridajPotravinu("Chlieb", "Pečivo", 0, "ks", "pecivo\\chlieb.png");
    db.PridajPotravinu("Údená klobása", "mäso", 2147483647, "kg", "");
    db.PridajPotravinu(std::string(70000, 'x'), std::string(3000, 'k'), -2147483647 - 1, "dag", std::string(5000, 'p'));
    db.PridajJedlo("Praženica", "Raňajky", "Vajcia 3 ks, Maslo 20 g, Chlieb 1 ks", "ranajky/prazenica.jpg", false);
    db.PridajJedlo("čaj", "", "Voda 5 dl", "", false);
    db.PridajJedlo("Guláš", "Obed", "Hovädzie 500 g, Cibuľa 2 ks, Paprika 10 g, Voda 1 l", "", false);
}

// A few records of each kind, small enough to cut or damage at every byte.
inline void NaplnMalu(TDatabaza& db) {
    db.Nazov = "Chata";
    db.PridajPotravinu("Múka", "Sypké", 1, "kg", "muka.png");
    db.PridajPotravinu("soľ", "", -7, "g", "");
    db.PridajJedlo("Palacinky", "Sladké", "Múka 200 g, Mlieko 3 dl", "p.jpg", false);
    db.PridajJedlo("Chlieb s maslom", "", "Chlieb 1 ks, Maslo 10 g", "", false);
}

// Everything the file stores or rebuilds, one line per record or category,
// so that two databases compare in one assertion with a readable difference.
inline std::string Popis(const TDatabaza& db) {
    std::string v = "nazov " + db.Nazov + "\n";
    for (const TPotravina* p = db.PrvaPotravina(); p; p = p->Dalsi)
        v += "potravina " + p->Nazov + " | " + p->Kategoria + " | " + std::to_string(p->Mnozstvo) + " | " +
             p->JednotkaMn + " | " + p->Obrazok + (p->Zobrazit ? "" : " | skryta") + "\n";
    for (const TJedlo* j = db.PrveJedlo(); j; j = j->Dalsi)
        v += "jedlo " + j->Nazov + " | " + j->Kategoria + " | " + j->PotravinyAkoText() + " | " + j->Obrazok +
             (j->Zobrazit ? "" : " | skryte") +
             (j->Porcie || !j->Postup.empty()
                  ? " | porcie " + std::to_string(j->Porcie) + " | postup " + std::string(j->Postup)
                  : std::string()) +
             (j->NaposledyVarene ? " | varene " + std::to_string(j->NaposledyVarene) : std::string()) + "\n";
    for (const TKategoria* k = db.KategoriePotravin(); k; k = k->Dalsi)
        v += "kategoria potravin " + k->Nazov + "\n";
    for (const TKategoria* k = db.KategorieJedal(); k; k = k->Dalsi)
        v += "kategoria jedal " + k->Nazov + "\n";
    if (const auto& plan = db.PlanTyzdna()) {
        v += "plan od " + std::to_string(plan->PrvyDen) + "\n";
        for (const auto& den : plan->Dni)
            for (const TChodPlanu& chod : den)
                v += "chod " + chod.Jedlo + (chod.Hotovo ? " | hotovo" : "") + "\n";
    }
    return v;
}

inline bool JePrazdna(const TDatabaza& db) {
    return !db.PrvaPotravina() && !db.PoslednaPotravina() && !db.PrveJedlo() && !db.PosledneJedlo() &&
           db.PocetPotravin() == 0 && db.PocetJedal() == 0 && !db.KategoriePotravin() && !db.KategorieJedal();
}

// File texts of a database saved elsewhere and changed since: what a failed
// open or save must leave as it was.
inline void NastavStaryStav(TDatabaza& db) {
    db.NazovSuboru = "stara.dat";
    db.CestaKSuboru = "/inde/";
    db.KorenovyAdresarObrazkov = "/inde/stara_obr/";
    db.Ulozena = false;
}

inline void OcakavajStaryStav(const TDatabaza& db) {
    EXPECT_EQ(db.NazovSuboru, "stara.dat");
    EXPECT_EQ(db.CestaKSuboru, "/inde/");
    EXPECT_EQ(db.KorenovyAdresarObrazkov, "/inde/stara_obr/");
    EXPECT_FALSE(db.Ulozena);
}

} // namespace test
