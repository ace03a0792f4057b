// Adding, editing and removing records: the only ways records enter, change
// in and leave a database. Each call records what it changed as one undo
// step (history.h), and every change it records, and only such a change,
// makes the database unsaved (zaznamenaj).

#include "database.h"
#include "folding.h"
#include "history_texts.h"
#include "ingredients.h"
#include "recipe_limits.h"

#include <memory>

namespace {

// Registers a non-empty category; its node's name is the text the record
// must carry (the existing form when one folds alike).
TKategoria* registruj(ZoznamKategorii& zoznam, std::string_view kategoria) {
    return kategoria.empty() ? nullptr : zoznam.Registruj(kategoria);
}

const std::string& textKategorie(const TKategoria* uzol) {
    static const std::string ziadna;
    return uzol ? uzol->Nazov : ziadna;
}

// Gives a record a category text: the registered form when one folds alike.
// The text may be the record's own category, which is kept when it is that
// form already. A record the reader adds (`zdielana`) lends it from the
// category's one copy in the text room instead.
template <typename T>
void dajKategoriu(ZoznamKategorii& zoznam, T& zaznam, std::string_view kategoria, TPamatTextov* zdielana = nullptr) {
    TKategoria* uzol = registruj(zoznam, kategoria);
    if (uzol && zdielana)
        zaznam.Kategoria = uzol->PozicanyNazov(*zdielana);
    else if (const std::string& text = textKategorie(uzol); zaznam.Kategoria != text)
        zaznam.Kategoria = text;
    ZoznamKategorii::Pouzi(uzol);
}

// A category change as the edits make it: nothing when the text is the
// record's, else the move, recorded when the record's text really changed
// (another form of a category that other records keep gives the same text).
template <typename T, typename Zmena, typename Zaznamenaj>
void upravKategoriu(ZoznamKategorii& zoznam, THistoria& historia, T& zaznam, const std::string& kategoria, Zmena zmena,
                    Zaznamenaj zaznamenaj) {
    if (kategoria == zaznam.Kategoria)
        return;
    historia.Rezervuj();
    zoznam.Uvolni(zaznam.Kategoria);
    TText povodna = std::move(zaznam.Kategoria);
    dajKategoriu(zoznam, zaznam, kategoria);
    if (zaznam.Kategoria != povodna) {
        zmena.Text = std::move(povodna);
        zaznamenaj(std::move(zmena));
    }
}

// Replaces a text field, recording its old value; nothing when it was equal.
template <typename Zmena, typename Zaznamenaj>
void upravText(THistoria& historia, TText& pole, TText text, Zmena zmena, Zaznamenaj zaznamenaj) {
    if (pole == text)
        return;
    zmena.Text = std::move(text);
    historia.Rezervuj();
    pole.swap(zmena.Text);
    zaznamenaj(std::move(zmena));
}

} // namespace

void TDatabaza::zaznamenaj(TZmena zmena) noexcept {
    historia_.Zaznamenaj(std::move(zmena));
    Ulozena = false;
    znackyZasobStare_ = true;
}

void TDatabaza::dajKategoriuPotraviny(TPotravina& p, bool zoSuboru) {
    dajKategoriu(kategoriePotravin_, p, p.Kategoria, zoSuboru ? &pamatTextov_ : nullptr);
}

void TDatabaza::dajKategoriuJedla(TJedlo& j, bool zoSuboru) {
    dajKategoriu(kategorieJedal_, j, j.Kategoria, zoSuboru ? &pamatTextov_ : nullptr);
}

bool TDatabaza::vlozPotravinu(TPotravina* p, bool zoSuboru) {
    if (!potraviny_.Vloz(p))
        return false;
    dajKategoriuPotraviny(*p, zoSuboru);
    return true;
}

bool TDatabaza::vlozJedlo(TJedlo* j, bool zoSuboru) {
    if (!jedla_.Vloz(j))
        return false;
    dajKategoriuJedla(*j, zoSuboru);
    return true;
}

namespace {

// Moves a record to the category `ina` and leaves its former text there, as
// it was: a text lent from the file stays lent, both ways.
template <typename T> void vymenKategoriu(ZoznamKategorii& zoznam, T& zaznam, TText& ina) {
    zoznam.Uvolni(zaznam.Kategoria);
    TKategoria* uzol = registruj(zoznam, ina);
    // The record carries the registered form, which `ina` mostly is already.
    if (const std::string& text = textKategorie(uzol); ina != text)
        ina = text;
    zaznam.Kategoria.swap(ina);
    ZoznamKategorii::Pouzi(uzol);
}

} // namespace

void TDatabaza::vymenKategoriuPotraviny(TPotravina& p, TText& ina) {
    vymenKategoriu(kategoriePotravin_, p, ina);
}

void TDatabaza::vymenKategoriuJedla(TJedlo& j, TText& ina) {
    vymenKategoriu(kategorieJedal_, j, ina);
}

std::unique_ptr<TPotravina> TDatabaza::vyberPotravinu(TPotravina* p) {
    std::unique_ptr<TPotravina> vybrana(potraviny_.Vyber(p));
    kategoriePotravin_.Uvolni(vybrana->Kategoria);
    return vybrana;
}

std::unique_ptr<TJedlo> TDatabaza::vyberJedlo(TJedlo* j) {
    std::unique_ptr<TJedlo> vybrane(jedla_.Vyber(j));
    kategorieJedal_.Uvolni(vybrane->Kategoria);
    return vybrane;
}

// The adds test everything before they change anything, so a refused add
// leaves the database exactly as it was: no category registered for a record
// that is not there, no foods added for a meal that is not there, and no
// change recorded. Linking the record in is the name test itself; the
// category and the foods follow only once it is in.

bool TDatabaza::PridajPotravinu(const std::string& nazov, const std::string& kategoria, int32_t mnozstvo,
                                const std::string& jednotka, const std::string& obrazok) {
    TSkupinaHistorie skupina(historia_);
    if (skupina.Nazyva())
        skupina.Popis(PopisPridaniaPotraviny(nazov));
    historia_.Rezervuj();
    auto potravina = std::make_unique<TPotravina>(nazov, kategoria, mnozstvo, jednotka, obrazok);
    if (!vlozPotravinu(potravina.get()))
        return false;
    zaznamenaj(TZmenaPritomnostiPotraviny{potravina.release(), nullptr});
    return true;
}

bool TDatabaza::PridajJedlo(const std::string& nazov, const std::string& kategoria, const std::string& potravinyText,
                            const std::string& obrazok, bool pridatPotraviny) {
    TSkupinaHistorie skupina(historia_);
    if (skupina.Nazyva())
        skupina.Popis(PopisPridaniaJedla(nazov));
    historia_.Rezervuj();
    auto jedlo = std::make_unique<TJedlo>(nazov, kategoria, potravinyText, obrazok);
    if (!jedlo->Potraviny || !vlozJedlo(jedlo.get()))
        return false;
    TJedlo& vlozene = *jedlo.release();
    zaznamenaj(TZmenaPritomnostiJedla{&vlozene, nullptr});
    if (pridatPotraviny && AutoPotraviny)
        pridajIngrediencieAkoPotraviny(vlozene.Potraviny);
    return true;
}

bool TDatabaza::PridajPotravinuZoSuboru(TText nazov, TText kategoria, int32_t mnozstvo, TText jednotka, TText obrazok) {
    TSkupinaHistorie skupina(historia_);
    if (skupina.Nazyva())
        skupina.Popis(PopisPridaniaPotraviny(nazov));
    historia_.Rezervuj();
    auto potravina = std::make_unique<TPotravina>(std::move(nazov), std::move(kategoria), mnozstvo, std::move(jednotka),
                                                  std::move(obrazok), pamatTextov_);
    if (!vlozPotravinu(potravina.get(), true))
        return false;
    zaznamenaj(TZmenaPritomnostiPotraviny{potravina.release(), nullptr});
    return true;
}

bool TDatabaza::PridajDovezenuPotravinu(std::string_view nazov, std::string_view skladany, std::string_view kategoria,
                                        int32_t mnozstvo, std::string_view jednotka, std::string_view obrazok) {
    TSkupinaHistorie skupina(historia_);
    if (skupina.Nazyva())
        skupina.Popis(PopisPridaniaPotraviny(nazov));
    historia_.Rezervuj();
    auto potravina = std::make_unique<TPotravina>(pamatTextov_.Uloz(nazov), TText(), mnozstvo, TextJednotky(jednotka),
                                                  pamatTextov_.Uloz(obrazok), pamatTextov_.Uloz(skladany));
    if (!potraviny_.Vloz(potravina.get()))
        return false;
    // The category comes as the reader's does: lent from its one copy.
    dajKategoriu(kategoriePotravin_, *potravina, kategoria, &pamatTextov_);
    zaznamenaj(TZmenaPritomnostiPotraviny{potravina.release(), nullptr});
    return true;
}

TDatabaza::TJedloZoSuboru TDatabaza::PridajJedloZoSuboru(TText nazov, TText kategoria, char* potravinySPoctom,
                                                         std::size_t dlzkaPotravin, TText obrazok,
                                                         std::string* textPotravin) {
    TSkupinaHistorie skupina(historia_);
    if (skupina.Nazyva())
        skupina.Popis(PopisPridaniaJedla(nazov));
    historia_.Rezervuj();
    bool vynechane = false;
    auto jedlo = std::make_unique<TJedlo>(std::move(nazov), std::move(kategoria),
                                          NacitajZoznamPotravinNaMieste(potravinySPoctom, dlzkaPotravin, vynechane),
                                          std::move(obrazok), pamatTextov_);
    // A meal in the chain belongs to the database before anything below can
    // throw.
    TJedlo* const pridane = jedlo->Potraviny && vlozJedlo(jedlo.get(), true) ? jedlo.release() : nullptr;
    if (pridane)
        zaznamenaj(TZmenaPritomnostiJedla{pridane, nullptr});
    if (textPotravin && (vynechane || !pridane)) {
        // Only a text read whole in the program's own form has been moved.
        const TPotravina* precitane = pridane ? pridane->Potraviny : jedlo->Potraviny;
        if (vynechane || !precitane)
            textPotravin->assign(potravinySPoctom + sizeof(uint32_t), dlzkaPotravin);
        else
            *textPotravin = ZoznamPotravinAkoText(precitane);
    }
    if (!pridane)
        return TJedloZoSuboru::Odmietnute;
    return vynechane ? TJedloZoSuboru::Skratene : TJedloZoSuboru::Cele;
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
    TSkupinaHistorie skupina(historia_);
    if (skupina.Nazyva())
        skupina.Popis(PopisUpravyPotraviny(nazov));
    using TPole = TZmenaPotraviny::TPole;
    const auto zaznamenajZmenu = [this]<typename Zmena>(Zmena zmena) { zaznamenaj(std::move(zmena)); };
    upravKategoriu(kategoriePotravin_, historia_, *p, kategoria,
                   TZmenaPotraviny{.Potravina = p, .Pole = TPole::Kategoria}, zaznamenajZmenu);
    if (premenovat) {
        // Copies: the arguments may be the record's own fields, which go out
        // of the chain with it.
        const std::string n2 = nazov, k2 = kategoria, j2 = jednotka, o2 = obrazok;
        odstranPotravinu(p);
        PridajPotravinu(n2, k2, mnozstvo, j2, o2);
        return true;
    }
    if (p->Mnozstvo != mnozstvo) {
        historia_.Rezervuj();
        const int32_t povodne = p->Mnozstvo;
        p->Mnozstvo = mnozstvo;
        zaznamenaj(TZmenaPotraviny{.Potravina = p, .Pole = TPole::Mnozstvo, .Mnozstvo = povodne});
    }
    upravText(historia_, p->JednotkaMn, TextJednotky(jednotka),
              TZmenaPotraviny{.Potravina = p, .Pole = TPole::JednotkaMn}, zaznamenajZmenu);
    upravText(historia_, p->Obrazok, TText(obrazok), TZmenaPotraviny{.Potravina = p, .Pole = TPole::Obrazok},
              zaznamenajZmenu);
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
    TVlastnenyZoznamPotravin nove;
    if (premenovat || j->PotravinyAkoText() != potravinyText) {
        nove.reset(NacitajZoznamPotravin(potravinyText));
        if (!nove)
            return false;
    }
    TSkupinaHistorie skupina(historia_);
    if (skupina.Nazyva())
        skupina.Popis(PopisUpravyJedla(nazov));
    using TPole = TZmenaJedla::TPole;
    const auto zaznamenajZmenu = [this]<typename Zmena>(Zmena zmena) { zaznamenaj(std::move(zmena)); };
    upravKategoriu(kategorieJedal_, historia_, *j, kategoria, TZmenaJedla{.Jedlo = j, .Pole = TPole::Kategoria},
                   zaznamenajZmenu);
    if (premenovat) {
        const std::string n2 = nazov, k2 = kategoria, t2 = potravinyText, o2 = obrazok;
        // The new record carries the recipe over: it comes and goes with the
        // record, so the step needs no change of its own for it.
        const uint8_t porcie = j->Porcie;
        const int32_t naposledyVarene = j->NaposledyVarene;
        TText postup = j->Postup;
        const std::string stary = j->Nazov;
        odstranJedlo(j);
        PridajJedlo(n2, k2, t2, o2, true);
        if (TJedlo* nove = jedla_.Najdi(BezDiakritiky(n2))) {
            nove->Porcie = porcie;
            nove->Postup = std::move(postup);
            nove->NaposledyVarene = naposledyVarene;
        }
        premenujVPlane(stary, n2);
        return true;
    }
    if (nove) {
        // A text written otherwise than the meal's own form may still give
        // the same list: the list is rebuilt all the same, but the data is
        // as it was, so there is nothing to take back and the database stays
        // as saved as it was.
        const bool ina = ZoznamPotravinAkoText(nove.get()) != j->PotravinyAkoText();
        historia_.Rezervuj();
        TVlastnenyZoznamPotravin stary(j->Potraviny);
        j->Potraviny = nove.release();
        if (ina)
            zaznamenaj(TZmenaJedla{j, TPole::Potraviny, {}, std::move(stary)});
        if (AutoPotraviny)
            pridajIngrediencieAkoPotraviny(j->Potraviny);
    }
    upravText(historia_, j->Obrazok, TText(obrazok), TZmenaJedla{.Jedlo = j, .Pole = TPole::Obrazok}, zaznamenajZmenu);
    return true;
}

bool TDatabaza::UpravRecept(TJedlo& jedlo, int porcie, std::string_view postup) {
    if (!JeReceptPlatny(porcie, postup))
        return false;
    const auto nove = static_cast<uint8_t>(porcie);
    if (jedlo.Porcie == nove && jedlo.Postup == postup)
        return true;
    TSkupinaHistorie skupina(historia_);
    if (skupina.Nazyva())
        skupina.Popis(PopisUpravyReceptu(jedlo.Nazov));
    using TPole = TZmenaJedla::TPole;
    if (jedlo.Porcie != nove) {
        historia_.Rezervuj();
        const uint8_t povodne = jedlo.Porcie;
        jedlo.Porcie = nove;
        zaznamenaj(TZmenaJedla{.Jedlo = &jedlo, .Pole = TPole::Porcie, .Porcie = povodne});
    }
    upravText(historia_, jedlo.Postup, TText(postup), TZmenaJedla{.Jedlo = &jedlo, .Pole = TPole::Postup},
              [this](TZmenaJedla zmena) { zaznamenaj(std::move(zmena)); });
    return true;
}

void TDatabaza::NastavNaposledyVarene(const TJedlo& jedlo, int32_t den) {
    // The record is one of this database's: its chain entry is the mutable
    // one.
    TJedlo* j = jedla_.Najdi(jedlo.SkladanyNazov());
    if (!j || j->NaposledyVarene == den)
        return;
    TSkupinaHistorie skupina(historia_);
    if (skupina.Nazyva())
        skupina.Popis(PopisVareniaJedal(1, j->Nazov));
    historia_.Rezervuj();
    const int32_t povodny = j->NaposledyVarene;
    j->NaposledyVarene = den;
    zaznamenaj(TZmenaJedla{.Jedlo = j, .Pole = TZmenaJedla::TPole::NaposledyVarene, .NaposledyVarene = povodny});
}

void TDatabaza::premenujVPlane(std::string_view stary, const std::string& novy) {
    if (!planTyzdna_)
        return;
    const std::string skladany = BezDiakritiky(stary);
    std::optional<TPlanTyzdna> plan;
    for (std::size_t d = 0; d < planTyzdna_->Dni.size(); ++d)
        for (std::size_t c = 0; c < ChodovDna; ++c) {
            const TChodPlanu& chod = planTyzdna_->Dni[d][c];
            if (chod.Jedlo.empty() || BezDiakritiky(chod.Jedlo) != skladany)
                continue;
            if (!plan)
                plan = planTyzdna_;
            plan->Dni[d][c].Jedlo = novy;
        }
    if (!plan)
        return;
    TZmenaPlanuTyzdna zmena{std::move(plan)};
    historia_.Rezervuj();
    planTyzdna_.swap(zmena.Plan);
    zaznamenaj(std::move(zmena));
}

void TDatabaza::odstranPotravinu(TPotravina* p) {
    historia_.Rezervuj();
    zaznamenaj(TZmenaPritomnostiPotraviny{p, vyberPotravinu(p)});
}

void TDatabaza::odstranJedlo(TJedlo* j) {
    historia_.Rezervuj();
    zaznamenaj(TZmenaPritomnostiJedla{j, vyberJedlo(j)});
}

namespace {

// Takes out the selected records, each while the walk stands on it, where it
// is in the caches. Returns how many went, and the name of the first one when
// asked for.
template <typename T, typename Odstran>
int64_t odstranVybrane(TZobrazeneZaznamy<T> zobrazene, const std::vector<bool>& vyber, std::string* prvy,
                       Odstran odstran) {
    int64_t pocet = 0;
    PreVybrane(zobrazene, vyber, [&](T* z) {
        if (prvy && pocet == 0)
            *prvy = z->Nazov;
        odstran(z);
        ++pocet;
    });
    return pocet;
}

} // namespace

void TDatabaza::OdstranPotraviny(const std::vector<bool>& vyber) {
    TSkupinaHistorie skupina(historia_);
    std::string prva;
    const int64_t pocet = odstranVybrane(ZobrazenePotraviny(), vyber, skupina.Nazyva() ? &prva : nullptr,
                                         [this](TPotravina* p) { odstranPotravinu(p); });
    if (skupina.Nazyva() && pocet > 0)
        skupina.Popis(PopisOdstraneniaPotravin(pocet, prva));
}

void TDatabaza::OdstranJedla(const std::vector<bool>& vyber) {
    TSkupinaHistorie skupina(historia_);
    std::string prve;
    const int64_t pocet = odstranVybrane(ZobrazeneJedla(), vyber, skupina.Nazyva() ? &prve : nullptr,
                                         [this](TJedlo* j) { odstranJedlo(j); });
    if (skupina.Nazyva() && pocet > 0)
        skupina.Popis(PopisOdstraneniaJedal(pocet, prve));
}

void TDatabaza::OdstranPotravinu(TPotravina& potravina) {
    TSkupinaHistorie skupina(historia_);
    if (skupina.Nazyva())
        skupina.Popis(PopisOdstraneniaPotravin(1, potravina.Nazov));
    odstranPotravinu(&potravina);
}

void TDatabaza::OdstranJedlo(TJedlo& jedlo) {
    TSkupinaHistorie skupina(historia_);
    if (skupina.Nazyva())
        skupina.Popis(PopisOdstraneniaJedal(1, jedlo.Nazov));
    odstranJedlo(&jedlo);
}

void TDatabaza::PremenujDatabazu(const std::string& nazov) {
    if (nazov == Nazov)
        return;
    TSkupinaHistorie skupina(historia_);
    skupina.Popis(PopisPremenovaniaDatabazy());
    TZmenaNazvuDatabazy zmena{nazov};
    historia_.Rezervuj();
    Nazov.swap(zmena.Nazov);
    zaznamenaj(std::move(zmena));
}

void TDatabaza::NastavPlanTyzdna(std::optional<TPlanTyzdna> plan) {
    if (plan == planTyzdna_)
        return;
    TSkupinaHistorie skupina(historia_);
    skupina.Popis(PopisPlanuTyzdna());
    TZmenaPlanuTyzdna zmena{std::move(plan)};
    historia_.Rezervuj();
    planTyzdna_.swap(zmena.Plan);
    zaznamenaj(std::move(zmena));
}

void TDatabaza::OznacChodPlanu(std::size_t den, int chod, bool hotovo) {
    if (!planTyzdna_ || den >= planTyzdna_->Dni.size() || chod < 0 || chod >= ChodovDna)
        return;
    bool& priznak = planTyzdna_->Dni[den][static_cast<std::size_t>(chod)].Hotovo;
    if (priznak == hotovo)
        return;
    TSkupinaHistorie skupina(historia_);
    skupina.Popis(PopisPlanuTyzdna());
    historia_.Rezervuj();
    priznak = hotovo;
    zaznamenaj(TZmenaChoduPlanu{den, chod, !hotovo});
}

void TDatabaza::NastavPoradieOddeleni(std::vector<std::string> poradie) {
    if (poradie == poradieOddeleni_)
        return;
    TSkupinaHistorie skupina(historia_);
    skupina.Popis(PopisPoradiaOddeleni());
    TZmenaPoradiaOddeleni zmena{std::move(poradie)};
    historia_.Rezervuj();
    poradieOddeleni_.swap(zmena.Poradie);
    zaznamenaj(std::move(zmena));
}
