#pragma once

#include "category_list.h"
#include "chain.h"
#include "file_stamp.h"
#include "history.h"
#include "records.h"
#include "text_arena.h"
#include "visible_records.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One open database: the food and meal chains, sorted by folded name, their
// category lists, the list-order flags, copies of three display settings, the
// saved flag, the name and the location of its file. It owns every record.
//
// The chains change only through the operations below, which keep the chains
// sorted, the folded-name indexes and the category lists in step, and record
// every change they make as one undo step per call.
class TDatabaza {
public:
    TDatabaza(bool Vypisx, bool VypisMnozstvo, bool AutoPotraviny, std::string Nazov);
    TDatabaza(const TDatabaza&) = delete;
    TDatabaza& operator=(const TDatabaza&) = delete;
    ~TDatabaza() = default;

    TPotravina* PrvaPotravina() const { return potraviny_.Prvy(); }
    TPotravina* PoslednaPotravina() const { return potraviny_.Posledny(); }
    TJedlo* PrveJedlo() const { return jedla_.Prvy(); }
    TJedlo* PosledneJedlo() const { return jedla_.Posledny(); }
    int32_t PocetPotravin() const { return potraviny_.Pocet(); }
    int32_t PocetJedal() const { return jedla_.Pocet(); }
    TKategoria* KategoriePotravin() const { return kategoriePotravin_.Prva(); }
    TKategoria* KategorieJedal() const { return kategorieJedal_.Prva(); }

    bool PotravinyVzostupne = true;
    bool JedlaVzostupne = true;
    bool Vypisx;
    bool VypisMnozstvo;
    bool AutoPotraviny;
    // Whether the data equals the database's file. Every change an operation
    // below records clears it, and nothing else does; OznacUlozenu, undo and
    // redo set it.
    bool Ulozena = false;
    std::string Nazov;
    std::string CestaKSuboru;
    std::string KorenovyAdresarObrazkov;
    std::string NazovSuboru;
    // The file as it was when last read or written; none while the database
    // has no file, or when the file could not be looked at then.
    std::optional<TOdtlacokSuboru> OdtlacokSuboru;
    // The file holds records that the reading left out or read only in part;
    // the first save over it keeps a copy of it before it replaces it.
    bool SuborMaNenacitane = false;

    // Frees every record and category, forgets the order of sections and
    // empties the undo history; flags, name and file texts stay.
    void Vycisti();

    // The category lists alone, as the operations below keep them; a call
    // from outside them makes no undo step.
    void PridajKategoriuPotravin(const std::string& Nazov, std::string& Existujuca);
    void PridajKategoriuJedal(const std::string& Nazov, std::string& Existujuca);
    void OdstranKategoriuPotravin(const std::string& Nazov);
    void OdstranKategoriuJedal(const std::string& Nazov);

    // The visible records in list order (A-Z or Z-A by the order flag), as
    // the list boxes show them.
    TZobrazeneZaznamy<TPotravina> ZobrazenePotraviny() const {
        return {potraviny_.Prvy(), potraviny_.Posledny(), PotravinyVzostupne};
    }
    TZobrazeneZaznamy<TJedlo> ZobrazeneJedla() const { return {jedla_.Prvy(), jedla_.Posledny(), JedlaVzostupne}; }
    // The n-th visible record in list order, counted from 0, or nullptr.
    TPotravina* ZobrazenaPotravina(int32_t n) const;
    TJedlo* ZobrazeneJedlo(int32_t n) const;

    // The record whose folded name equals an already folded text, or nullptr.
    TPotravina* NajdiPotravinu(std::string_view skladanyNazov) const { return potraviny_.Najdi(skladanyNazov); }
    TJedlo* NajdiJedlo(std::string_view skladanyNazov) const { return jedla_.Najdi(skladanyNazov); }
    // The foods of several folded names at once, each as NajdiPotravinu
    // finds it, faster than one by one.
    void NajdiPotraviny(std::span<const std::string_view> skladaneNazvy, std::span<TPotravina*> potraviny) const {
        potraviny_.NajdiViacero(skladaneNazvy, potraviny);
    }

    // Room in the name indexes for this many more records, for a caller that
    // knows how many it is about to add.
    void RezervujPotraviny(int32_t pocet) { potraviny_.Rezervuj(pocet); }
    void RezervujJedla(int32_t pocet) { jedla_.Rezervuj(pocet); }

    // False when a food of the same folded name exists; a refused add changes
    // nothing, not even the category list.
    bool PridajPotravinu(const std::string& Nazov, const std::string& Kategoria, int32_t Mnozstvo,
                         const std::string& JednotkaMn, const std::string& Obrazok);
    // The same for a food an import brings among many, its name folded
    // already (SkladajDo, folding.h): its texts are placed in the room the
    // records read from a file lend theirs from, instead of a block each.
    // That room is freed only with every record (Vycisti), so the texts of a
    // food whose add is undone stay there until then.
    bool PridajDovezenuPotravinu(std::string_view Nazov, std::string_view SkladanyNazov, std::string_view Kategoria,
                                 int32_t Mnozstvo, std::string_view JednotkaMn, std::string_view Obrazok);
    // False when the ingredient text yields no ingredient or a meal of the
    // same folded name exists; a refused add changes nothing: no category is
    // registered and no ingredient becomes a food.
    bool PridajJedlo(const std::string& Nazov, const std::string& Kategoria, const std::string& PotravinyText,
                     const std::string& Obrazok, bool PridatPotraviny);
    // False when a rename is refused because another food's name folds like
    // the new one; the food then stays exactly as it was.
    bool UpravPotravinu(int32_t n, const std::string& Nazov, const std::string& Kategoria, int32_t Mnozstvo,
                        const std::string& JednotkaMn, const std::string& Obrazok);
    // False when the new ingredient text yields no ingredient, or a rename is
    // refused because another meal's name folds like the new one; the meal
    // then stays exactly as it was.
    bool UpravJedlo(int32_t n, const std::string& Nazov, const std::string& Kategoria, const std::string& PotravinyText,
                    const std::string& Obrazok);
    // The same for a record of this database, visible or not: an editor keeps
    // the record it opened while the lists change under it.
    bool UpravPotravinu(TPotravina& potravina, const std::string& Nazov, const std::string& Kategoria, int32_t Mnozstvo,
                        const std::string& JednotkaMn, const std::string& Obrazok);
    bool UpravJedlo(TJedlo& jedlo, const std::string& Nazov, const std::string& Kategoria,
                    const std::string& PotravinyText, const std::string& Obrazok);
    // Sets a meal's portions and method (recipe_limits.h). False, with
    // nothing changed, when `porcie` is outside 0-99 or the method is too
    // long; true with no step when both are as they were.
    bool UpravRecept(TJedlo& jedlo, int Porcie, std::string_view Postup);
    // Records the day a meal of this database was cooked (YYYYMMDD, 0 for
    // never); the same day again changes nothing.
    void NastavNaposledyVarene(const TJedlo& jedlo, int32_t Den);
    // Delete the visible records whose flag is set; flag i is the i-th visible
    // record in list order as it was before the call.
    void OdstranPotraviny(const std::vector<bool>& Vyber);
    void OdstranJedla(const std::vector<bool>& Vyber);
    // Deletes one record of this database, visible or not.
    void OdstranPotravinu(TPotravina& potravina);
    void OdstranJedlo(TJedlo& jedlo);
    // Gives the database another name; a name equal to the present one
    // changes nothing.
    void PremenujDatabazu(const std::string& Nazov);

    // The household's order of the sections of its shop: food categories as
    // their texts, first to last (shop_sections.h reads it). It may name
    // categories no food has any more, which keep their place in case they
    // return. Empty until an order is set.
    const std::vector<std::string>& PoradieOddeleni() const { return poradieOddeleni_; }
    // An order equal to the present one changes nothing.
    void NastavPoradieOddeleni(std::vector<std::string> Poradie);
    // The order as the file gives it; the reader checks it, and it makes no
    // step.
    void NastavPoradieOddeleniZoSuboru(std::vector<std::string> Poradie) { poradieOddeleni_ = std::move(Poradie); }

    // The week the household keeps (week_plan.h); none until a plan is kept.
    const std::optional<TPlanTyzdna>& PlanTyzdna() const { return planTyzdna_; }
    // Keeps a plan in place of the present one, or none; a plan equal to the
    // present one changes nothing.
    void NastavPlanTyzdna(std::optional<TPlanTyzdna> Plan);
    // Ticks or unticks slot `Chod` of day `Den` (both counted from 0) of the
    // kept plan; a slot that is not there, or is so already, changes nothing.
    void OznacChodPlanu(std::size_t Den, int Chod, bool Hotovo);
    // The plan as the file gives it; the reader checks it, and it makes no
    // step.
    void NastavPlanTyzdnaZoSuboru(TPlanTyzdna Plan) { planTyzdna_ = std::move(Plan); }

    // For the reader of a file: keeps the file's bytes, which the records
    // read from them lend their texts from (TText::Pozicany), until Vycisti.
    // Returns where the kept bytes start.
    char* PonechajBajtySuboru(std::string Bajty);
    // The adds above for a record read from the kept bytes: the texts as the
    // file holds them, and for a meal its ingredient text with its byte
    // count, which is read in place (NacitajZoznamPotravinNaMieste).
    bool PridajPotravinuZoSuboru(TText Nazov, TText Kategoria, int32_t Mnozstvo, TText JednotkaMn, TText Obrazok);
    // What became of a meal read from a file.
    enum class TJedloZoSuboru {
        Cele,
        // Added without some of what its ingredient text says: an item that
        // gave no ingredient, or a quantity that is no whole number.
        Skratene,
        // Refused: its name folds like a meal's already added, or its text
        // gives no ingredient.
        Odmietnute,
    };
    // `TextPotravin`, when given, gets the ingredient text of a meal that did
    // not come in whole, for telling the user what was left out: the bytes as
    // the file holds them, or, for a refused meal whose text was read whole
    // (and so moved in place), the canonical text, which says the same.
    TJedloZoSuboru PridajJedloZoSuboru(TText Nazov, TText Kategoria, char* PotravinySPoctom, std::size_t DlzkaPotravin,
                                       TText Obrazok, std::string* TextPotravin = nullptr);
    // A meal's recipe as the file gives it, lent like the other texts; the
    // reader checks it first, and it makes no step.
    static void NastavReceptZoSuboru(TJedlo& jedlo, uint8_t Porcie, TText Postup) {
        jedlo.Porcie = Porcie;
        jedlo.Postup = std::move(Postup);
    }

    // The day a meal was last cooked as the file gives it; no step.
    static void NastavNaposledyVareneZoSuboru(TJedlo& jedlo, int32_t Den) { jedlo.NaposledyVarene = Den; }

    // What the file held after its meals that this program does not know:
    // the sections of its extra data, each a 4-byte tag and the bytes as
    // they were read. They are written back unchanged after the sections
    // this program writes, so that a later version's data survives an edit
    // here. Emptied with the records.
    struct TNeznamaSekcia {
        std::string Znacka;
        std::string Obsah;
    };
    std::vector<TNeznamaSekcia> NeznameSekcie;
    // The file last read held extra data that could not be read: the records
    // opened without it, and the next save writes what the database holds.
    bool PoskodeneDoplnky = false;

    // Undo and redo. Each call of an operation above that changed the data is
    // one step; a call that changed nothing makes none. Undo gives back the
    // data exactly as it was before its step (every field of every record,
    // the order of both chains, both category lists, the name), redo exactly
    // as it was after it; a new change drops the steps that could have been
    // redone. The records' visible flags, the list orders and the setting
    // copies are views, not data: no step touches them. After either call
    // Ulozena says whether the data equals what the database's file holds.
    // False when there is no step to take back or redo.
    bool Spat();
    bool Znova();
    bool MozeSpat() const { return historia_.MozeSpat(); }
    bool MozeZnova() const { return historia_.MozeZnova(); }
    // What the step that Spat or Znova would take back or redo did, for the
    // menu ("odstránenie 3 jedál"); empty when there is none.
    std::string PopisSpat() const { return historia_.PopisSpat(); }
    std::string PopisZnova() const { return historia_.PopisZnova(); }

    // The data now equals the database's file: it was just read from it or
    // written to it. Sets Ulozena; undo and redo set it again exactly when
    // they come back to this state.
    void OznacUlozenu();
    // The data is not what the database's file holds (it came from
    // elsewhere, an earlier version of the file), and no undo or redo comes
    // back to what the file holds: only a save does.
    void OznacNeulozenu();

    // Makes the operations called during its life one step with this
    // description, however many records they change. Groups nest: an inner
    // one adds to the outer one's step, and the outermost description names
    // the step. A group in which nothing changed makes no step.
    class TSkupinaZmien {
    public:
        TSkupinaZmien(TDatabaza& databaza, std::string Popis);
        TSkupinaZmien(const TSkupinaZmien&) = delete;
        TSkupinaZmien& operator=(const TSkupinaZmien&) = delete;
        // Names the step anew, for a group whose extent is known only at
        // its end.
        void Popis(std::string popis) { skupina_.Popis(std::move(popis)); }

    private:
        TSkupinaHistorie skupina_;
    };

    // The generation in which a meal's stock mark (TJedlo::ZnackaZasob)
    // counts: a change of the data starts a new one when marks are next
    // asked for, so a mark made before it is never believed. 0 once this
    // run has used up the generations a mark can hold: marks are then no
    // longer kept, and every check is made anew.
    uint16_t GeneraciaZnaciekZasob() const;
    static constexpr uint16_t NajvyssiaGeneraciaZnaciek = 0x7FFF;

    // For content that is a starting point rather than a change, as a file
    // being read: the history is emptied, and nothing the operations do
    // during its life is recorded.
    class TBezHistorie {
    public:
        explicit TBezHistorie(TDatabaza& databaza);
        ~TBezHistorie();
        TBezHistorie(const TBezHistorie&) = delete;
        TBezHistorie& operator=(const TBezHistorie&) = delete;

    private:
        THistoria& historia_;
    };

private:
    // The one way the operations tell a change of the data they have just
    // made: it goes into the open undo step, and the data no longer equals
    // the file. An operation that records nothing leaves Ulozena as it was.
    void zaznamenaj(TZmena zmena) noexcept;

    void pridajIngrediencieAkoPotraviny(const TPotravina* prva);
    void odstranPotravinu(TPotravina* p);
    void odstranJedlo(TJedlo* j);
    // A renamed meal's slots in the kept plan follow it.
    void premenujVPlane(std::string_view stary, const std::string& novy);

    // The changes themselves, recorded by the operations and replayed by undo
    // and redo. Linking a record in registers its category; taking one out
    // gives the category up.
    // `zoSuboru`: a record the reader adds, which lends its category from
    // the category's one copy (TKategoria::PozicanyNazov).
    bool vlozPotravinu(TPotravina* p, bool zoSuboru = false);
    bool vlozJedlo(TJedlo* j, bool zoSuboru = false);
    void dajKategoriuPotraviny(TPotravina& p, bool zoSuboru = false);
    void dajKategoriuJedla(TJedlo& j, bool zoSuboru = false);
    std::unique_ptr<TPotravina> vyberPotravinu(TPotravina* p);
    std::unique_ptr<TJedlo> vyberJedlo(TJedlo* j);
    // Moves the record to the category `ina` and leaves its former one there.
    void vymenKategoriuPotraviny(TPotravina& p, TText& ina);
    void vymenKategoriuJedla(TJedlo& j, TText& ina);
    // Applies a recorded change: puts the database's state and the change's
    // in each other's place.
    void prepni(TZmena& zmena);

    // Declared before the records, so they go after every record that lends
    // a text from them.
    std::string bajtySuboru_;
    TPamatTextov pamatTextov_;
    Retazec<TPotravina> potraviny_;
    Retazec<TJedlo> jedla_;
    ZoznamKategorii kategoriePotravin_;
    ZoznamKategorii kategorieJedal_;
    std::vector<std::string> poradieOddeleni_;
    std::optional<TPlanTyzdna> planTyzdna_;
    THistoria historia_;
    // Set by every change of the data; the next ask for the marks' generation
    // moves it on. Moving it on only then, not at each change, keeps a file
    // of many records from using the generations up while it is read.
    mutable bool znackyZasobStare_ = false;
    mutable uint16_t generaciaZnaciekZasob_ = 1;
};
