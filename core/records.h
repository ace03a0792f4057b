#pragma once

#include <cstdint>
#include <string>

class ZoznamKategorii;

// Records are plain objects chained by pointers. A record's name never
// changes after creation (a rename replaces the record), so its folded form
// is computed once and the database can index it.

// One category name of the food or meal kind.
class TKategoria {
public:
    explicit TKategoria(std::string Nazov);
    TKategoria(const TKategoria&) = delete;
    TKategoria& operator=(const TKategoria&) = delete;

    TKategoria* Dalsi = nullptr;
    const std::string Nazov;

    const std::string& SkladanyNazov() const { return skladany_; }

private:
    friend class ZoznamKategorii;
    std::string skladany_;
    // Records of the chain whose category is this node's name, byte for byte.
    int32_t pouzitia_ = 0;
};

// A food in stock, or one ingredient of a meal.
class TPotravina {
public:
    TPotravina(std::string Nazov, std::string Kategoria, int32_t Mnozstvo, std::string JednotkaMn, std::string Obrazok);
    TPotravina(const TPotravina&) = delete;
    TPotravina& operator=(const TPotravina&) = delete;

    TPotravina* Predosly = nullptr;
    TPotravina* Dalsi = nullptr;
    const std::string Nazov;
    std::string Kategoria;
    int32_t Mnozstvo;
    std::string JednotkaMn;
    std::string Obrazok;
    bool Zobrazit = true;

    const std::string& SkladanyNazov() const { return skladany_; }

private:
    std::string skladany_;
};

// A meal; it owns its ingredient list.
class TJedlo {
public:
    TJedlo(std::string Nazov, std::string Kategoria, const std::string& PotravinyText, std::string Obrazok);
    ~TJedlo();
    TJedlo(const TJedlo&) = delete;
    TJedlo& operator=(const TJedlo&) = delete;

    TJedlo* Predosly = nullptr;
    TJedlo* Dalsi = nullptr;
    const std::string Nazov;
    std::string Kategoria;
    // First ingredient, in the order they were written; owned by the meal.
    TPotravina* Potraviny = nullptr;
    std::string Obrazok;
    bool Zobrazit = true;

    const std::string& SkladanyNazov() const { return skladany_; }

    // Parses an ingredient text into a new list that the caller owns
    // (nullptr when the text yields no ingredient).
    TPotravina* NacitajPotravinyJedla(const std::string& PotravinyText) const;
    // The canonical text of the meal's list: "name qty unit" joined by ", ".
    std::string PotravinyAkoText() const;
    size_t DlzkaPotravinyAkoText() const;
    // Frees the whole list.
    void UvolniPotraviny();
    // Whether an ingredient's folded name equals the folded argument.
    bool ObsahujePotravinu(const std::string& Nazov) const;

private:
    std::string skladany_;
};
