// Undo and redo: replaying the changes the operations recorded.

#include "database.h"

#include <stdexcept>
#include <type_traits>

namespace {

// A record that went out of a chain comes back in where it was, since the
// chain is sorted and its name is free again; a failure means the history
// no longer matches the data.
void musiVojst(bool vosiel) {
    if (!vosiel)
        throw std::logic_error("undo history does not match the database");
}

} // namespace

// Each change is its own inverse. prepni swaps the state in the database with the state stored in
// the change, so the same call serves both undo and redo. Afterwards the change holds the state it
// replaced.
void TDatabaza::prepni(TZmena& zmena) {
    // This is set before anything moves, so the remembered stock marks count as stale even if a
    // swap below throws.
    znackyZasobStare_ = true;
    std::visit(
        [this](auto& z) {
            using T = std::decay_t<decltype(z)>;
            if constexpr (std::is_same_v<T, TZmenaPritomnostiPotraviny>) {
                // A record held in Mimo is out of its chain and goes back in. An empty Mimo means
                // the record is in the chain and is taken out into Mimo.
                if (z.Mimo) {
                    // The record is inserted while Mimo still owns it. If Vloz fails and musiVojst
                    // throws, the record stays with the change and is not lost.
                    musiVojst(potraviny_.Vloz(z.Mimo.get()));
                    // In the chain it belongs to the database again, even if
                    // registering its category fails below.
                    TPotravina& p = *z.Mimo.release();
                    dajKategoriuPotraviny(p);
                } else {
                    z.Mimo = vyberPotravinu(z.Potravina);
                }
            } else if constexpr (std::is_same_v<T, TZmenaPritomnostiJedla>) {
                if (z.Mimo) {
                    musiVojst(jedla_.Vloz(z.Mimo.get()));
                    TJedlo& j = *z.Mimo.release();
                    dajKategoriuJedla(j);
                } else {
                    z.Mimo = vyberJedlo(z.Jedlo);
                }
            } else if constexpr (std::is_same_v<T, TZmenaPotraviny>) {
                TPotravina& p = *z.Potravina;
                switch (z.Pole) {
                case TZmenaPotraviny::TPole::Kategoria:
                    vymenKategoriuPotraviny(p, z.Text);
                    break;
                case TZmenaPotraviny::TPole::Mnozstvo:
                    std::swap(p.Mnozstvo, z.Mnozstvo);
                    break;
                case TZmenaPotraviny::TPole::JednotkaMn:
                    p.JednotkaMn.swap(z.Text);
                    break;
                case TZmenaPotraviny::TPole::Obrazok:
                    p.Obrazok.swap(z.Text);
                    break;
                }
            } else if constexpr (std::is_same_v<T, TZmenaJedla>) {
                TJedlo& j = *z.Jedlo;
                switch (z.Pole) {
                case TZmenaJedla::TPole::Kategoria:
                    vymenKategoriuJedla(j, z.Text);
                    break;
                case TZmenaJedla::TPole::Obrazok:
                    j.Obrazok.swap(z.Text);
                    break;
                case TZmenaJedla::TPole::Postup:
                    j.Postup.swap(z.Text);
                    break;
                case TZmenaJedla::TPole::Porcie:
                    std::swap(j.Porcie, z.Porcie);
                    break;
                case TZmenaJedla::TPole::NaposledyVarene:
                    std::swap(j.NaposledyVarene, z.NaposledyVarene);
                    break;
                case TZmenaJedla::TPole::Potraviny: {
                    // The meal's ingredient list and the list held by the change trade places. The
                    // change's pointer takes the meal's list, and the meal gets the other one.
                    TPotravina* ine = z.Potraviny.release();
                    z.Potraviny.reset(j.Potraviny);
                    j.Potraviny = ine;
                    break;
                }
                }
            } else if constexpr (std::is_same_v<T, TZmenaNazvuDatabazy>) {
                Nazov.swap(z.Nazov);
            } else if constexpr (std::is_same_v<T, TZmenaPoradiaOddeleni>) {
                poradieOddeleni_.swap(z.Poradie);
            } else if constexpr (std::is_same_v<T, TZmenaPlanuTyzdna>) {
                planTyzdna_.swap(z.Plan);
            } else {
                static_assert(std::is_same_v<T, TZmenaChoduPlanu>);
                // Only the Hotovo flag of course Chod on day Den is swapped.
                std::swap(planTyzdna_->Dni[z.Den][static_cast<std::size_t>(z.Chod)].Hotovo, z.Hotovo);
            }
        },
        zmena);
}

bool TDatabaza::Spat() {
    TKrokHistorie* krok = historia_.VezmiSpat();
    if (!krok)
        return false;
    try {
        // Changes are reversed newest first, so each one is undone on the state it was recorded
        // against. For example, a record that was added and then edited loses the edit before it
        // leaves the chain.
        for (auto z = krok->Zmeny.rbegin(); z != krok->Zmeny.rend(); ++z)
            prepni(*z);
    } catch (...) {
        // Half a step is no state any step was recorded on.
        historia_.Vymaz();
        Ulozena = false;
        throw;
    }
    // The data counts as saved again exactly when the history is back at the point OznacUlozenu
    // marked clean.
    Ulozena = historia_.JeCista();
    return true;
}

bool TDatabaza::Znova() {
    TKrokHistorie* krok = historia_.VezmiZnova();
    if (!krok)
        return false;
    try {
        // Redo replays the changes in the order they were recorded.
        for (TZmena& z : krok->Zmeny)
            prepni(z);
    } catch (...) {
        historia_.Vymaz();
        Ulozena = false;
        throw;
    }
    Ulozena = historia_.JeCista();
    return true;
}

void TDatabaza::OznacUlozenu() {
    Ulozena = true;
    // The current history point becomes the clean point that JeCista reports.
    historia_.OznacCistu();
}

void TDatabaza::OznacNeulozenu() {
    Ulozena = false;
    // No point is clean any more, so no undo or redo can report the data as saved.
    historia_.ZabudniCistu();
}

TDatabaza::TSkupinaZmien::TSkupinaZmien(TDatabaza& databaza, std::string popis) : skupina_(databaza.historia_) {
    skupina_.Popis(std::move(popis));
}

TDatabaza::TBezHistorie::TBezHistorie(TDatabaza& databaza) : historia_(databaza.historia_) {
    // Older steps are cleared first. Changes made while recording is paused are not recorded, so
    // replaying an older step over them would no longer match the data.
    historia_.Vymaz();
    historia_.Pozastav();
}

TDatabaza::TBezHistorie::~TBezHistorie() {
    // Recording resumes on the emptied history.
    historia_.Pokracuj();
}
