// The three-way merge of a database's base, mine and theirs: each rule as a
// row of a table, the database's own data, one undo step, and randomised
// databases for what must hold whatever the edits.

#include "core/database.h"
#include "core/database_snapshot.h"
#include "core/one_step_check.h"
#include "exchange/database_merge.h"
#include "exchange/exchange_texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using TZmena = std::function<void(TDatabaza&)>;

// Shared starting state of all three sides: two foods, one meal with a recipe, and a section
// order. The meal's Mlieko is no food, and zhrn shows only Cukor and Múka.
void zaklad(TDatabaza& d) {
    d.PridajPotravinu("Múka", "Pečivo", 3, "kg", "");
    d.PridajPotravinu("Cukor", "Pečivo", 1, "kg", "");
    d.PridajJedlo("Palacinky", "Sladké", "Múka 20 dag, Mlieko 5 dl", "", false);
    d.UpravRecept(*d.NajdiJedlo("palacinky"), 4, "Upiecť.");
    d.NastavPoradieOddeleni({"Pečivo", "Nápoje"});
}

// Changes only the quantity of Múka; every other field stays as in the base, so the quantity is
// the one difference.
TZmena muka(int32_t mnozstvo) {
    return [=](TDatabaza& d) { d.UpravPotravinu(*d.NajdiPotravinu("muka"), "Múka", "Pečivo", mnozstvo, "kg", ""); };
}
const TZmena bezZmeny = [](TDatabaza&) {};
// Deletes Múka on the side it runs on.
const TZmena bezMuky = [](TDatabaza& d) { d.OdstranPotravinu(*d.NajdiPotravinu("muka")); };
TZmena pridaj(const char* nazov, int32_t mnozstvo) {
    // A new food with no category and unit ks.
    return [=](TDatabaza& d) { d.PridajPotravinu(nazov, "", mnozstvo, "ks", ""); };
}
TZmena postup(const char* text) {
    // Changes the method of the meal and keeps its four portions.
    return [=](TDatabaza& d) { d.UpravRecept(*d.NajdiJedlo("palacinky"), 4, text); };
}
TZmena varene(int32_t den) {
    // The last-cooked day number, of which the tests expect the larger to survive a merge.
    return [=](TDatabaza& d) { d.NastavNaposledyVarene(*d.NajdiJedlo("palacinky"), den); };
}
TZmena oddelenia(std::vector<std::string> poradie) {
    // The lambda captures the order by value, so it outlives the argument.
    return [=](TDatabaza& d) { d.NastavPoradieOddeleni(poradie); };
}
// A one-day week from `den` with the meal for lunch, the slots `uvarene`
// cooked.
TZmena tyzden(int32_t den, std::vector<int> uvarene = {}) {
    // The meal goes into slots 0 and 2 of the only day. zhrn prints four marks per day, so each
    // day has four slots. Cooked slots are marked after the plan is set.
    return [=](TDatabaza& d) {
        TPlanTyzdna plan;
        plan.PrvyDen = den;
        plan.Dni.resize(1);
        plan.Dni[0][0].Jedlo = "Palacinky";
        plan.Dni[0][2].Jedlo = "Palacinky";
        d.NastavPlanTyzdna(plan);
        for (const int chod : uvarene)
            d.OznacChodPlanu(0, chod, true);
    };
}

// The foods as "name quantity", the meal's method and day, the order, the
// kept week's first day and its cooked slots.
std::string zhrn(const TDatabaza& d) {
    // Foods come out in list order; the expected strings show that order is by name, e.g. Cukor,
    // Maslo, Múka, Vajcia. The plan part appears only when a week is kept, x for a cooked slot and
    // - otherwise.
    std::string s;
    for (const TPotravina* p = d.PrvaPotravina(); p; p = p->Dalsi)
        s += std::string(p->Nazov) + " " + std::to_string(p->Mnozstvo) + "; ";
    for (const TJedlo* j = d.PrveJedlo(); j; j = j->Dalsi)
        s += std::string(j->Nazov) + ": " + std::string(j->Postup) + " " + std::to_string(j->NaposledyVarene) + "; ";
    for (const std::string& o : d.PoradieOddeleni())
        s += o + " ";
    if (const auto& plan = d.PlanTyzdna()) {
        s += "| " + std::to_string(plan->PrvyDen) + ":";
        for (const auto& den : plan->Dni)
            for (const TChodPlanu& chod : den)
                s += chod.Hotovo ? " x" : " -";
    }
    return s;
}

class DatabaseMerge : public testing::Test {
protected:
    // The three states, mine marked as just saved so that the merge's step
    // is the only one.
    void priprav(const TZmena& moja, const TZmena& ich) {
        // All three get the same base without history, so no base record counts as an edit step.
        for (TDatabaza* d : {&zakladna_, &moja_, &ich_}) {
            TDatabaza::TBezHistorie bez(*d);
            zaklad(*d);
        }
        {
            TDatabaza::TBezHistorie bez(moja_);
            moja(moja_);
        }
        // Their edits keep their history; only mine is checked for undo steps.
        ich(ich_);
        moja_.OznacUlozenu();
    }

    // Each case reuses the three databases after clearing them.
    TDatabaza zakladna_{false, false, false, "Kuchyňa"};
    TDatabaza moja_{false, false, false, "Kuchyňa"};
    TDatabaza ich_{false, false, false, "Kuchyňa"};
};

struct TPripad {
    const char* Popis;
    TZmena Moja, Ich;
    // The number of questions the plan must raise, foods and meals together.
    std::size_t Konflikty;
    // Mine after the merge, conflicts kept mine, and with theirs taken.
    std::string Vysledok, SIchKonfliktami;
};

TEST_F(DatabaseMerge, FollowsEachRuleRecordByRecord) {
    // The summary of the base itself, expected when nothing changed.
    const std::string povodny = "Cukor 1; Múka 3; Palacinky: Upiecť. 0; Pečivo Nápoje ";
    const std::vector<TPripad> pripady = {
        {"nothing changed", bezZmeny, bezZmeny, 0, povodny, povodny},
        {"mine changed only", muka(5), bezZmeny, 0, "Cukor 1; Múka 5; Palacinky: Upiecť. 0; Pečivo Nápoje ", ""},
        {"theirs changed only", bezZmeny, muka(7), 0, "Cukor 1; Múka 7; Palacinky: Upiecť. 0; Pečivo Nápoje ", ""},
        {"both alike", muka(5), muka(5), 0, "Cukor 1; Múka 5; Palacinky: Upiecť. 0; Pečivo Nápoje ", ""},
        {"both differently", muka(5), muka(7), 1, "Cukor 1; Múka 5; Palacinky: Upiecť. 0; Pečivo Nápoje ",
         "Cukor 1; Múka 7; Palacinky: Upiecť. 0; Pečivo Nápoje "},
        {"mine deleted, theirs unchanged", bezMuky, bezZmeny, 0, "Cukor 1; Palacinky: Upiecť. 0; Pečivo Nápoje ", ""},
        {"theirs deleted, mine unchanged", bezZmeny, bezMuky, 0, "Cukor 1; Palacinky: Upiecť. 0; Pečivo Nápoje ", ""},
        {"both deleted", bezMuky, bezMuky, 0, "Cukor 1; Palacinky: Upiecť. 0; Pečivo Nápoje ", ""},
        {"mine deleted, theirs changed", bezMuky, muka(7), 1, "Cukor 1; Palacinky: Upiecť. 0; Pečivo Nápoje ",
         "Cukor 1; Múka 7; Palacinky: Upiecť. 0; Pečivo Nápoje "},
        {"theirs deleted, mine changed", muka(5), bezMuky, 1, "Cukor 1; Múka 5; Palacinky: Upiecť. 0; Pečivo Nápoje ",
         "Cukor 1; Palacinky: Upiecť. 0; Pečivo Nápoje "},
        {"each added its own", pridaj("Vajcia", 6), pridaj("Maslo", 1), 0,
         "Cukor 1; Maslo 1; Múka 3; Vajcia 6; Palacinky: Upiecť. 0; Pečivo Nápoje ", ""},
        {"both added one differently", pridaj("Vajcia", 6), pridaj("VAJCIA", 10), 1,
         "Cukor 1; Múka 3; Vajcia 6; Palacinky: Upiecť. 0; Pečivo Nápoje ",
         "Cukor 1; Múka 3; VAJCIA 10; Palacinky: Upiecť. 0; Pečivo Nápoje "},
        {"theirs changed the method", bezZmeny, postup("Upiecť na masle."), 0,
         "Cukor 1; Múka 3; Palacinky: Upiecť na masle. 0; Pečivo Nápoje ", ""},
        {"the later day cooked, theirs", varene(20261201), varene(20261210), 0,
         "Cukor 1; Múka 3; Palacinky: Upiecť. 20261210; Pečivo Nápoje ", ""},
        {"the later day cooked, mine", varene(20261215), varene(20261210), 0,
         "Cukor 1; Múka 3; Palacinky: Upiecť. 20261215; Pečivo Nápoje ", ""},
        {"theirs ordered the sections", bezZmeny, oddelenia({"Nápoje", "Pečivo"}), 0,
         "Cukor 1; Múka 3; Palacinky: Upiecť. 0; Nápoje Pečivo ", ""},
        {"both ordered the sections", oddelenia({"Pečivo"}), oddelenia({"Nápoje", "Pečivo"}), 0,
         "Cukor 1; Múka 3; Palacinky: Upiecť. 0; Pečivo ", ""},
        {"theirs kept a week", bezZmeny, tyzden(20261221), 0,
         "Cukor 1; Múka 3; Palacinky: Upiecť. 0; Pečivo Nápoje | 20261221: - - - -", ""},
        {"both kept other weeks", tyzden(20261221), tyzden(20261228, {0}), 0,
         "Cukor 1; Múka 3; Palacinky: Upiecť. 0; Pečivo Nápoje | 20261221: - - - -", ""},
        {"one week cooked on both computers", tyzden(20261221, {0}), tyzden(20261221, {2}), 0,
         "Cukor 1; Múka 3; Palacinky: Upiecť. 0; Pečivo Nápoje | 20261221: x - x -", ""},
    };
    // Each case runs with every conflict resolved as mine (false) and, if a result is given, as
    // theirs (true).
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Popis);
        for (const bool ich : {false, true}) {
            // An empty theirs result means the case has no conflict to resolve, so the second run
            // would only repeat the first.
            if (ich && p.SIchKonfliktami.empty())
                continue;
            // Clearing all three first keeps one case's records out of the next.
            zakladna_.Vycisti();
            moja_.Vycisti();
            ich_.Vycisti();
            priprav(p.Moja, p.Ich);
            const TObrazDatabazy pred = Obraz(moja_);
            const TPlanZlucenia plan = NaplanujZlucenie(&zakladna_, moja_, ich_);
            EXPECT_EQ(plan.KonfliktyPotravin.size() + plan.KonfliktyJedal.size(), p.Konflikty);
            // One choice per expected conflict, all alike, passed both as the food choices and as
            // the meal choices.
            const std::vector<bool> vsetky(p.Konflikty, ich);
            Zluc(moja_, &zakladna_, ich_, plan, vsetky, vsetky, PopisZluceniaSInymPocitacom);
            EXPECT_EQ(zhrn(moja_), ich ? p.SIchKonfliktami : p.Vysledok);
            // The merged database must pass its own consistency check.
            EXPECT_TRUE(DatabazaSuhlasi(moja_));
            // An undo step is expected only when the merge changed mine.
            OverJedenKrok(moja_, !(Obraz(moja_) == pred), std::string(PopisZluceniaSInymPocitacom), pred, Obraz(moja_));
        }
    }
}

TEST_F(DatabaseMerge, WithoutABaseKeepsWhatEitherSideHasAndAsksAboutTheRest) {
    // Mine deleted Múka. Theirs changed Múka to 7, added Vajcia, and changed Cukor to 2.
    priprav(bezMuky, [](TDatabaza& d) {
        muka(7)(d);
        pridaj("Vajcia", 6)(d);
        d.UpravPotravinu(*d.NajdiPotravinu("cukor"), "Cukor", "Pečivo", 2, "kg", "");
    });
    // With no base, a deletion cannot be told from an addition, so a record on one side only is
    // taken.
    const TPlanZlucenia plan = NaplanujZlucenie(nullptr, moja_, ich_);
    // Múka and Vajcia are only theirs: taken. Cukor differs: asked.
    ASSERT_EQ(plan.KonfliktyPotravin.size(), 1U);
    // Nasa is mine's Cukor, which holds 1.
    EXPECT_EQ(std::string_view(plan.KonfliktyPotravin[0].Nasa->Nazov), "Cukor");
    // Empty choice lists leave the Cukor conflict as mine, so Cukor 1 stays.
    Zluc(moja_, nullptr, ich_, plan, {}, {}, PopisZluceniaSInymPocitacom);
    EXPECT_EQ(zhrn(moja_), "Cukor 1; Múka 7; Vajcia 6; Palacinky: Upiecť. 0; Pečivo Nápoje ");
}

// Small databases of a few names that fold alike, edited at random.
struct TNahodne {
    std::mt19937 gen;
    // Uniform in 0 to n-1; n must be at least 1.
    int cislo(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); }
    std::string nazov() {
        // Pairs such as Múka and muka, and Soľ and sol, differ only in case or diacritics, so
        // random adds collide with existing names.
        static const char* const nazvy[] = {"Múka", "muka", "Cukor", "Soľ", "sol", "Vajcia", "Maslo", "Ryža"};
        return nazvy[cislo(8)];
    }
    // At most five foods with quantities 0 to 3, and at most two meals, each with one named
    // ingredient of 1 kg.
    void napln(TDatabaza& d) {
        for (int i = cislo(6); i > 0; --i)
            d.PridajPotravinu(nazov(), "", cislo(4), "kg", "");
        for (int i = cislo(3); i > 0; --i)
            d.PridajJedlo(nazov() + " s omáčkou", "", nazov() + " 1 kg", "", false);
    }
    // At most three edits. Kind 0 adds a food, 1 removes the first, 2 gives the last a new
    // quantity under the same name, and any other kind sets the first meal's portions and clears
    // its method. A remove or a quantity change with no food falls through to the meal edit, and
    // with no meal as well nothing happens.
    void uprav(TDatabaza& d) {
        for (int i = cislo(4); i > 0; --i) {
            const int druh = cislo(4);
            if (druh == 0)
                d.PridajPotravinu(nazov(), "", cislo(4), "kg", "");
            else if (druh == 1 && d.PrvaPotravina())
                d.OdstranPotravinu(*d.PrvaPotravina());
            else if (druh == 2 && d.PoslednaPotravina())
                d.UpravPotravinu(*d.PoslednaPotravina(), std::string(d.PoslednaPotravina()->Nazov), "", cislo(4), "kg",
                                 "");
            else if (d.PrveJedlo())
                d.UpravRecept(*d.PrveJedlo(), cislo(3), "");
        }
    }
};

// The set of folded names along a record list, so case and diacritic variants count as one.
template <typename T> std::set<std::string> nazvy(const T* prvy) {
    std::set<std::string> s;
    for (; prvy; prvy = prvy->Dalsi)
        s.insert(std::string(prvy->SkladanyNazov()));
    return s;
}

TEST(DatabaseMergeProperty, AnUnchangedSideGivesTheOtherAndNothingKeptIsLost) {
    for (unsigned seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        // The same seed builds the same base three times.
        auto postav = [&](int upravy) {
            auto d = std::make_unique<TDatabaza>(false, false, false, "K");
            TNahodne n{std::mt19937(seed)};
            n.napln(*d);
            TNahodne u{std::mt19937(seed * 7919 + static_cast<unsigned>(upravy))};
            if (upravy)
                u.uprav(*d);
            return d;
        };
        const auto b = postav(0);
        {
            // Mine unchanged: the merge gives theirs.
            auto m = postav(0);
            const auto t = postav(1);
            // With mine unchanged, the merged foods and meals must equal theirs; the other parts
            // of the snapshot are not compared.
            Zluc(*m, b.get(), *t, NaplanujZlucenie(b.get(), *m, *t), {}, {}, "z");
            EXPECT_EQ(Obraz(*m).Potraviny, Obraz(*t).Potraviny);
            EXPECT_EQ(Obraz(*m).Jedla, Obraz(*t).Jedla);
        }
        {
            // Theirs unchanged: mine stays as it is.
            auto m = postav(1);
            const TObrazDatabazy pred = Obraz(*m);
            const auto t = postav(0);
            Zluc(*m, b.get(), *t, NaplanujZlucenie(b.get(), *m, *t), {}, {}, "z");
            // With theirs unchanged, the whole snapshot of mine must stay as it was.
            EXPECT_EQ(Obraz(*m), pred);
        }
        for (const bool ich : {false, true}) {
            // Both changed: what both sides hold, and what one side added,
            // is there, as one side or the other has it.
            auto m = postav(1);
            const auto t = postav(2);
            // Names mine held before the merge, used to tell shared records from theirs-only ones.
            const std::set<std::string> mojePotraviny = nazvy(m->PrvaPotravina()), mojeJedla = nazvy(m->PrveJedlo());
            const TPlanZlucenia plan = NaplanujZlucenie(b.get(), *m, *t);
            // A fresh copy of mine before the merge, because Zluc changes m in place.
            const auto m2 = postav(1);
            Zluc(*m, b.get(), *t, plan, std::vector<bool>(plan.KonfliktyPotravin.size(), ich),
                 std::vector<bool>(plan.KonfliktyJedal.size(), ich), "z");
            EXPECT_TRUE(DatabazaSuhlasi(*m));
            for (const TPotravina* p = t->PrvaPotravina(); p; p = p->Dalsi)
                if (mojePotraviny.count(std::string(p->SkladanyNazov())) || !b->NajdiPotravinu(p->SkladanyNazov())) {
                    EXPECT_TRUE(m->NajdiPotravinu(p->SkladanyNazov())) << p->Nazov;
                }
            for (const TPotravina* p = m2->PrvaPotravina(); p; p = p->Dalsi)
                if (!b->NajdiPotravinu(p->SkladanyNazov())) {
                    EXPECT_TRUE(m->NajdiPotravinu(p->SkladanyNazov())) << p->Nazov;
                }
            for (const TJedlo* j = t->PrveJedlo(); j; j = j->Dalsi)
                if (mojeJedla.count(std::string(j->SkladanyNazov())) || !b->NajdiJedlo(j->SkladanyNazov())) {
                    EXPECT_TRUE(m->NajdiJedlo(j->SkladanyNazov())) << j->Nazov;
                }
            // Every merged food must equal mine's or theirs' record of that name, never a mix of
            // the two.
            for (const TPotravina* p = m->PrvaPotravina(); p; p = p->Dalsi) {
                const TPotravina* moja = m2->NajdiPotravinu(p->SkladanyNazov());
                const TPotravina* jeho = t->NajdiPotravinu(p->SkladanyNazov());
                EXPECT_TRUE((moja && RovnakePotraviny(*p, *moja)) || (jeho && RovnakePotraviny(*p, *jeho))) << p->Nazov;
            }
        }
    }
}

} // namespace
