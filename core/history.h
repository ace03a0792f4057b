#pragma once

#include "ingredients.h"
#include "records.h"
#include "week_plan.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The undo history of one database: the steps that can be taken back, the
// steps that can be redone, and where the data equals the database's file.
//
// A step holds only what its operation touched: the records it took out of
// a chain or put into one, and the other value of each field it replaced.
// Taking a record out does not free it; the step keeps the record itself, so
// undo puts back the very object, with every field, and redo takes it out
// again. A step therefore costs what it changed, never a copy of the
// database.
//
// Every change is one swap: a change holds the state that is not in the
// database, and applying it exchanges that with the database's. Undo applies
// a step's changes last to first, redo first to last, each to exactly the
// state it was recorded on, so both give the data back byte for byte.

// A food went into the chain or came out of it. While it is out, the change
// owns it.
struct TZmenaPritomnostiPotraviny {
    TPotravina* Potravina;
    std::unique_ptr<TPotravina> Mimo;
};

struct TZmenaPritomnostiJedla {
    TJedlo* Jedlo;
    std::unique_ptr<TJedlo> Mimo;
};

// A field of a food in the chain; the change holds the field's other value.
struct TZmenaPotraviny {
    enum class TPole : uint8_t { Kategoria, Mnozstvo, JednotkaMn, Obrazok };
    TPotravina* Potravina;
    TPole Pole;
    int32_t Mnozstvo = 0;
    TText Text{};
};

// A field of a meal in the chain; the other ingredient list is owned here.
struct TZmenaJedla {
    enum class TPole : uint8_t { Kategoria, Obrazok, Potraviny, Postup, Porcie, NaposledyVarene };
    TJedlo* Jedlo;
    TPole Pole;
    TText Text{};
    TVlastnenyZoznamPotravin Potraviny{};
    uint8_t Porcie = 0;
    int32_t NaposledyVarene = 0;
};

struct TZmenaNazvuDatabazy {
    std::string Nazov;
};

// The household's order of the shop's sections; the change holds the other
// order.
struct TZmenaPoradiaOddeleni {
    std::vector<std::string> Poradie;
};

// The kept week as a whole: kept, replaced, removed, its slots renamed; the
// change holds the other plan.
struct TZmenaPlanuTyzdna {
    std::optional<TPlanTyzdna> Plan;
};

// One slot of the kept week ticked or unticked; the change holds its other
// flag.
struct TZmenaChoduPlanu {
    std::size_t Den;
    int Chod;
    bool Hotovo;
};

using TZmena = std::variant<TZmenaPritomnostiPotraviny, TZmenaPritomnostiJedla, TZmenaPotraviny, TZmenaJedla,
                            TZmenaNazvuDatabazy, TZmenaPoradiaOddeleni, TZmenaPlanuTyzdna, TZmenaChoduPlanu>;

// What one call of an operation changed, with its description for the menu.
struct TKrokHistorie {
    std::string Popis;
    std::vector<TZmena> Zmeny;
};

class THistoria {
public:
    // The steps kept; the oldest beyond them are dropped.
    static constexpr std::size_t NajviacKrokov = 100;

    THistoria();
    THistoria(const THistoria&) = delete;
    THistoria& operator=(const THistoria&) = delete;

    bool MozeSpat() const { return !otvorena() && pozicia_ > 0; }
    bool MozeZnova() const { return !otvorena() && pozicia_ < kroky_.size(); }
    // Empty when there is no such step.
    std::string PopisSpat() const;
    std::string PopisZnova() const;

    // The step to take back, and the history's position moved before it;
    // nullptr when there is none.
    TKrokHistorie* VezmiSpat();
    // The step to redo, and the position moved after it; nullptr when none.
    TKrokHistorie* VezmiZnova();

    // The data now equals the database's file.
    void OznacCistu() { cista_ = pozicia_; }
    // No position equals the file any more.
    void ZabudniCistu() { cista_.reset(); }
    // Whether the data equals the database's file: never after the position
    // that equals it was dropped, or when there has been no file.
    bool JeCista() const { return cista_ == pozicia_; }

    // Drops every step; the data has no file state to come back to unless it
    // is marked again.
    void Vymaz();

    // Groups: the changes recorded between the first start and its matching
    // end make one step. The outermost group gives the description.
    void Zacni() { ++hlbka_; }
    // Ends a group; the outermost end stores its step when it changed
    // anything. Never fails: when the step cannot be stored, the history
    // is emptied, since its steps would no longer match the data.
    void Ukonci() noexcept;
    // Whether changes are being recorded into the outermost open group, so
    // that an operation only then builds its description.
    bool Zaznamenava() const { return hlbka_ > 0 && pozastavene_ == 0; }
    bool JeVonkajsia() const { return hlbka_ == 1 && pozastavene_ == 0; }
    void NastavPopis(std::string popis) { otvoreny_.Popis = std::move(popis); }

    // Room for one more change, taken before a change of the data, so that
    // recording it afterwards cannot fail.
    void Rezervuj();
    // Records a change of the data made just now; while nothing is recorded
    // the change is dropped (and a record it holds is freed).
    void Zaznamenaj(TZmena zmena) noexcept;

    // While paused, nothing is recorded.
    void Pozastav() { ++pozastavene_; }
    void Pokracuj() { --pozastavene_; }

private:
    bool otvorena() const { return hlbka_ > 0; }

    std::vector<TKrokHistorie> kroky_;
    // Steps before it can be taken back, the others redone.
    std::size_t pozicia_ = 0;
    // The position at which the data equals the file.
    std::optional<std::size_t> cista_;
    TKrokHistorie otvoreny_;
    int hlbka_ = 0;
    int pozastavene_ = 0;
    // A change of the open group could not be recorded.
    bool stratena_ = false;
};

// Groups the changes of one operation for its life. Only the outermost group
// names the step, so an operation builds its description only when Nazyva()
// says so: the adds of a file being read build none.
class TSkupinaHistorie {
public:
    explicit TSkupinaHistorie(THistoria& historia) : historia_(historia) {
        historia_.Zacni();
        nazyva_ = historia_.JeVonkajsia();
    }
    ~TSkupinaHistorie() { historia_.Ukonci(); }
    TSkupinaHistorie(const TSkupinaHistorie&) = delete;
    TSkupinaHistorie& operator=(const TSkupinaHistorie&) = delete;

    bool Nazyva() const { return nazyva_; }
    void Popis(std::string popis) {
        if (nazyva_)
            historia_.NastavPopis(std::move(popis));
    }

private:
    THistoria& historia_;
    bool nazyva_;
};
