#pragma once

#include "record_text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TPamatTextov;
class ZoznamKategorii;

// Records are plain objects chained by pointers. A record's name never
// changes after creation (a rename replaces the record), so its folded form
// is computed once and the database can index it. Ingredients of meals are
// the exception: a database holds about five of them per meal, and they keep
// no folded name (SkladanyNazovPolozky folds one when it is needed).
//
// Text fields are TText (record_text.h): one pointer each, lent from the
// file a record was read from until the record is edited, so a food or an
// ingredient takes 64 bytes, a meal 72, and a record never edited allocates
// no text.

// One category name of the food or meal kind.
class TKategoria {
public:
    explicit TKategoria(std::string Nazov);
    TKategoria(const TKategoria&) = delete;
    TKategoria& operator=(const TKategoria&) = delete;

    TKategoria* Dalsi = nullptr;
    const std::string Nazov;

    const std::string& SkladanyNazov() const { return skladany_; }

    // The name lent from `pamat`, copied there the first time it is asked
    // for. The records read from a file all lend their category from this one
    // copy: a walk that reads the categories of 100,000 records then reads
    // a few dozen texts that stay in the caches, instead of one place in the
    // file per record. The copy lives as long as `pamat`, even if the node
    // goes.
    TText PozicanyNazov(TPamatTextov& pamat);

private:
    friend class ZoznamKategorii;
    std::string skladany_;
    const char* pozicany_ = nullptr;
    // Records of the chain whose category is this node's name, byte for byte.
    int32_t pouzitia_ = 0;
};

// A food in stock, or one ingredient of a meal.
class TPotravina final {
public:
    // From blocks of the class's own (record_blocks.h).
    static void* operator new(std::size_t velkost);
    static void operator delete(void* zaznam) noexcept;

    TPotravina(std::string Nazov, std::string Kategoria, int32_t Mnozstvo, std::string JednotkaMn, std::string Obrazok);
    // The texts as they are, own or lent; the folded name is placed in
    // `pamat`, which lives as long as the record.
    TPotravina(TText Nazov, TText Kategoria, int32_t Mnozstvo, TText JednotkaMn, TText Obrazok, TPamatTextov& pamat);
    // With the folded name given, for a caller that has folded it already
    // (SkladajDo, folding.h).
    TPotravina(TText Nazov, TText Kategoria, int32_t Mnozstvo, TText JednotkaMn, TText Obrazok, TText Skladany);
    // An ingredient as the parser makes it: no category, no picture, and no
    // folded name kept.
    struct TPolozkaJedla {};
    TPotravina(TPolozkaJedla, std::string_view Nazov, int32_t Mnozstvo, std::string_view JednotkaMn);
    TPotravina(TPolozkaJedla, TText Nazov, int32_t Mnozstvo, TText JednotkaMn);
    TPotravina(const TPotravina&) = delete;
    TPotravina& operator=(const TPotravina&) = delete;
    ~TPotravina();

    TPotravina* Predosly = nullptr;
    TPotravina* Dalsi = nullptr;
    const TText Nazov;
    TText Kategoria;
    int32_t Mnozstvo;
    bool Zobrazit = true;
    TText JednotkaMn;
    TText Obrazok;

    // The folded name; empty for an ingredient made by the parser.
    std::string_view SkladanyNazov() const { return skladany_; }

private:
    TText skladany_;
};

// A unit text: one of the seven units lent from constants, any other text
// its own.
TText TextJednotky(std::string_view jednotka);
// The unit at place `poradie` of JednotkyMnozstva, lent.
TText TextJednotkyNaPoradi(std::size_t poradie);

// The folded name of any TPotravina, a food's or an ingredient's: the one it
// keeps, or its name folded into `pomocny`.
std::string_view SkladanyNazovPolozky(const TPotravina& potravina, std::string& pomocny);

// A meal; it owns its ingredient list.
class TJedlo final {
public:
    static void* operator new(std::size_t velkost);
    static void operator delete(void* zaznam) noexcept;

    TJedlo(std::string Nazov, std::string Kategoria, std::string_view PotravinyText, std::string Obrazok);
    // The texts as they are, with an ingredient list already made, which the
    // meal takes over; the folded name is placed in `pamat`.
    TJedlo(TText Nazov, TText Kategoria, TPotravina* Potraviny, TText Obrazok, TPamatTextov& pamat);
    ~TJedlo();
    TJedlo(const TJedlo&) = delete;
    TJedlo& operator=(const TJedlo&) = delete;

    TJedlo* Predosly = nullptr;
    TJedlo* Dalsi = nullptr;
    const TText Nazov;
    TText Kategoria;
    // First ingredient, in the order they were written; owned by the meal.
    TPotravina* Potraviny = nullptr;
    TText Obrazok;
    // The method, any number of lines; empty when not given. Changed only
    // through TDatabaza::UpravRecept (recipe_limits.h gives its limits).
    TText Postup;
    // How many people the ingredients feed, 1 to 99; 0 when not given.
    uint8_t Porcie = 0;
    bool Zobrazit = true;
    // Whether the stock covered the meal when last asked (low bit), and in
    // which generation of the database's stock marks (the rest); 0 when never
    // asked. Only stock_check.cpp reads or writes it. It fills bytes the
    // fields around it leave unused, so a meal takes no more memory for it.
    mutable uint16_t ZnackaZasob = 0;
    // The day the meal was last cooked, as YYYYMMDD; 0 when never. Changed
    // only through TDatabaza::NastavNaposledyVarene.
    int32_t NaposledyVarene = 0;

    std::string_view SkladanyNazov() const { return skladany_; }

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
    TText skladany_;
};
