// Adding, editing and removing records: the only ways records enter, change
// in and leave a database.

#include "database.h"
#include "folding.h"
#include "ingredients.h"

#include <memory>

namespace {

// Registers a non-empty category; its node's name is the text the record
// must carry (the existing form when one folds alike).
TKategoria* registruj(ZoznamKategorii& zoznam, const std::string& kategoria) {
    return kategoria.empty() ? nullptr : zoznam.Registruj(kategoria);
}

const std::string& textKategorie(const TKategoria* uzol) {
    static const std::string ziadna;
    return uzol ? uzol->Nazov : ziadna;
}

// Gives a record a category text: the registered form when one folds alike.
template <typename T> void dajKategoriu(ZoznamKategorii& zoznam, T& zaznam, const std::string& kategoria) {
    TKategoria* uzol = registruj(zoznam, kategoria);
    zaznam.Kategoria = textKategorie(uzol);
    ZoznamKategorii::Pouzi(uzol);
}

// Moves a record to another category text, dropping the old node when no
// record uses it any more. Returns whether anything changed.
template <typename T> bool zmenKategoriu(ZoznamKategorii& zoznam, T& zaznam, const std::string& kategoria) {
    if (kategoria == zaznam.Kategoria)
        return false;
    zoznam.Uvolni(zaznam.Kategoria);
    dajKategoriu(zoznam, zaznam, kategoria);
    return true;
}

// Owns an ingredient list until a meal takes it.
struct UvolniZoznam {
    void operator()(TPotravina* prva) const { UvolniZoznamPotravin(prva); }
};
using VlastnenyZoznam = std::unique_ptr<TPotravina, UvolniZoznam>;

} // namespace

// The adds test everything before they change anything, so a refused add
// leaves the database exactly as it was: no category registered for a record
// that is not there, no foods added for a meal that is not there, and the
// saved flag untouched. Linking the record in is the name test itself; the
// category and the foods follow only once it is in.

bool TDatabaza::PridajPotravinu(const std::string& nazov, const std::string& kategoria, int32_t mnozstvo,
                                const std::string& jednotka, const std::string& obrazok) {
    auto potravina = std::make_unique<TPotravina>(nazov, "", mnozstvo, jednotka, obrazok);
    if (!potraviny_.Vloz(potravina.get()))
        return false;
    dajKategoriu(kategoriePotravin_, *potravina.release(), kategoria);
    Ulozena = false;
    return true;
}

bool TDatabaza::PridajJedlo(const std::string& nazov, const std::string& kategoria, const std::string& potravinyText,
                            const std::string& obrazok, bool pridatPotraviny) {
    auto jedlo = std::make_unique<TJedlo>(nazov, "", potravinyText, obrazok);
    if (!jedlo->Potraviny || !jedla_.Vloz(jedlo.get()))
        return false;
    TJedlo& vlozene = *jedlo.release();
    dajKategoriu(kategorieJedal_, vlozene, kategoria);
    if (pridatPotraviny && AutoPotraviny)
        pridajIngrediencieAkoPotraviny(vlozene.Potraviny);
    Ulozena = false;
    return true;
}

void TDatabaza::pridajIngrediencieAkoPotraviny(const TPotravina* prva) {
    for (const TPotravina* p = prva; p; p = p->Dalsi)
        PridajPotravinu(p->Nazov, "", 0, p->JednotkaMn, "");
}

bool TDatabaza::UpravPotravinu(int32_t n, const std::string& nazov, const std::string& kategoria, int32_t mnozstvo,
                               const std::string& jednotka, const std::string& obrazok) {
    TPotravina* p = ZobrazenaPotravina(n);
    return !p || UpravPotravinu(*p, nazov, kategoria, mnozstvo, jednotka, obrazok);
}

bool TDatabaza::UpravPotravinu(TPotravina& potravina, const std::string& nazov, const std::string& kategoria,
                               int32_t mnozstvo, const std::string& jednotka, const std::string& obrazok) {
    TPotravina* p = &potravina;
    const bool premenovat = nazov != p->Nazov;
    // A rename removes the food before adding it again; when the add would be
    // refused the food would be lost, so such an edit is refused as a whole.
    if (premenovat) {
        const TPotravina* ina = potraviny_.Najdi(BezDiakritiky(nazov));
        if (ina && ina != p)
            return false;
    }
    if (zmenKategoriu(kategoriePotravin_, *p, kategoria))
        Ulozena = false;
    if (premenovat) {
        // Copies: the arguments may be the record's own fields, freed below.
        const std::string n2 = nazov, k2 = kategoria, j2 = jednotka, o2 = obrazok;
        odstranPotravinu(p);
        PridajPotravinu(n2, k2, mnozstvo, j2, o2);
        Ulozena = false;
        return true;
    }
    if (p->Mnozstvo != mnozstvo) {
        p->Mnozstvo = mnozstvo;
        Ulozena = false;
    }
    if (p->JednotkaMn != jednotka) {
        p->JednotkaMn = jednotka;
        Ulozena = false;
    }
    if (p->Obrazok != obrazok) {
        p->Obrazok = obrazok;
        Ulozena = false;
    }
    return true;
}

bool TDatabaza::UpravJedlo(int32_t n, const std::string& nazov, const std::string& kategoria,
                           const std::string& potravinyText, const std::string& obrazok) {
    TJedlo* j = ZobrazeneJedlo(n);
    return !j || UpravJedlo(*j, nazov, kategoria, potravinyText, obrazok);
}

bool TDatabaza::UpravJedlo(TJedlo& jedlo, const std::string& nazov, const std::string& kategoria,
                           const std::string& potravinyText, const std::string& obrazok) {
    TJedlo* j = &jedlo;
    const bool premenovat = nazov != j->Nazov;
    // A refused edit leaves the meal exactly as it was, so both refusals come
    // before any change: a rename onto another meal's name (the add would
    // refuse it after the meal had been removed), and a new ingredient text
    // that yields no ingredient.
    if (premenovat) {
        const TJedlo* ine = jedla_.Najdi(BezDiakritiky(nazov));
        if (ine && ine != j)
            return false;
    }
    VlastnenyZoznam nove;
    if (premenovat || j->PotravinyAkoText() != potravinyText) {
        nove.reset(NacitajZoznamPotravin(potravinyText));
        if (!nove)
            return false;
    }
    if (zmenKategoriu(kategorieJedal_, *j, kategoria))
        Ulozena = false;
    if (premenovat) {
        const std::string n2 = nazov, k2 = kategoria, t2 = potravinyText, o2 = obrazok;
        odstranJedlo(j);
        PridajJedlo(n2, k2, t2, o2, true);
        Ulozena = false;
        return true;
    }
    if (nove) {
        j->UvolniPotraviny();
        j->Potraviny = nove.release();
        if (AutoPotraviny)
            pridajIngrediencieAkoPotraviny(j->Potraviny);
        Ulozena = false;
    }
    if (j->Obrazok != obrazok) {
        j->Obrazok = obrazok;
        Ulozena = false;
    }
    return true;
}

void TDatabaza::odstranPotravinu(TPotravina* p) {
    std::unique_ptr<TPotravina> vybrana(potraviny_.Vyber(p));
    kategoriePotravin_.Uvolni(vybrana->Kategoria);
}

void TDatabaza::odstranJedlo(TJedlo* j) {
    std::unique_ptr<TJedlo> vybrane(jedla_.Vyber(j));
    kategorieJedal_.Uvolni(vybrane->Kategoria);
}

namespace {

// Walks the visible records in list order and hands those whose flag is set
// to the deleter; the next record is taken before the current one goes.
template <typename T, typename Odstran>
void odstranVybrane(T* zaciatok, bool vzostupne, const std::vector<bool>& vyber, Odstran odstran) {
    size_t i = 0;
    for (T* z = zaciatok; z;) {
        T* dalsi = DalsiVPoradi(z, vzostupne);
        if (z->Zobrazit) {
            if (i < vyber.size() && vyber[i])
                odstran(z);
            ++i;
        }
        z = dalsi;
    }
}

} // namespace

void TDatabaza::OdstranPotraviny(const std::vector<bool>& vyber) {
    odstranVybrane(PotravinyVzostupne ? PrvaPotravina() : PoslednaPotravina(), PotravinyVzostupne, vyber,
                   [this](TPotravina* p) { odstranPotravinu(p); });
    Ulozena = false;
}

void TDatabaza::OdstranJedla(const std::vector<bool>& vyber) {
    odstranVybrane(JedlaVzostupne ? PrveJedlo() : PosledneJedlo(), JedlaVzostupne, vyber,
                   [this](TJedlo* j) { odstranJedlo(j); });
    Ulozena = false;
}
