// Buying and cooking for a count of people: the meal plan's count box, the
// shopping list and the buying that follow it, the count kept in the
// settings file, and the question for portions before cooking.

#include "records_fixture.h"

#include "core/database.h"
#include "core/folding.h"
#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/plan/NakupnyZoznamUnit.h"
#include "ui/plan/shopping_list_view.h"
#include "ui/platform/text_conversion.h"
#include "ui/widgets/list_box.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <string>
#include <vector>

namespace {

class PeopleCountTest : public ZaznamyTest {
protected:
    TJedListokForm& Plan() const { return *JedListokForm(); }
    QSpinBox& Pocet() const { return *Plan().PocetOsobSpinBox; }

    void OtvorPlan() {
        Vykonaj("AkcieJedListokItem");
        ASSERT_TRUE(Plan().isVisible());
    }

    // A meal of these ingredients written for `porcie` portions.
    void JedloNaPorcie(const std::string& nazov, const std::string& potraviny, int porcie) {
        Jedlo(nazov, "", potraviny);
        ASSERT_TRUE(Db().UpravRecept(*Db().NajdiJedlo(BezDiakritiky(nazov)), porcie, ""));
    }

    // The number box that asks for the portions of a meal.
    static TSkriptovaneDialogy::TZobrazenyCiselnyVstup PocetPorcii(int predvolene, const char* jedlo = nullptr) {
        QString vyzva = QStringLiteral("Počet porcií:");
        if (jedlo)
            vyzva.prepend(QStringLiteral("Jedlo „%1“\n").arg(QString::fromUtf8(jedlo)));
        return {QStringLiteral("Uvariť jedlo"), vyzva, predvolene, 1, 99};
    }
    std::vector<TSkriptovaneDialogy::TZobrazenyCiselnyVstup> CiselneVstupy() const {
        std::vector<TSkriptovaneDialogy::TZobrazenyCiselnyVstup> vstupy;
        for (const auto& z : dialogy.Zobrazene())
            if (const auto* v = std::get_if<TSkriptovaneDialogy::TZobrazenyCiselnyVstup>(&z))
                vstupy.push_back(*v);
        return vstupy;
    }
    static void Ocakavaj(const std::vector<TSkriptovaneDialogy::TZobrazenyCiselnyVstup>& vstupy,
                         const std::vector<TSkriptovaneDialogy::TZobrazenyCiselnyVstup>& ocakavane) {
        ASSERT_EQ(vstupy.size(), ocakavane.size());
        for (size_t i = 0; i < vstupy.size(); ++i) {
            EXPECT_EQ(vstupy[i].nadpis, ocakavane[i].nadpis);
            EXPECT_EQ(vstupy[i].vyzva, ocakavane[i].vyzva);
            EXPECT_EQ(vstupy[i].predvolene, ocakavane[i].predvolene);
            EXPECT_EQ(vstupy[i].najmenej, ocakavane[i].najmenej);
            EXPECT_EQ(vstupy[i].najviac, ocakavane[i].najviac);
        }
    }

    TZoznamBox& Jedla() const { return *Zoznam("JedlaListBox"); }
    std::string Spat() const { return Utf8(Akcia("ZaznamySpatItem")->text()); }
};

TEST_F(PeopleCountTest, TheCountBoxStandsUnderTheSlotsAndReadsByRecipesAtZero) {
    OtvorPlan();
    QSpinBox& pocet = Pocet();
    EXPECT_EQ(pocet.objectName(), QStringLiteral("PocetOsobSpinBox"));
    EXPECT_EQ(Plan().PocetOsobLabel->text(), QStringLiteral("Počet osôb:"));
    EXPECT_EQ(Plan().PocetOsobLabel->buddy(), &pocet);
    EXPECT_EQ(pocet.minimum(), 0);
    EXPECT_EQ(pocet.maximum(), 20);
    EXPECT_EQ(pocet.value(), 0);
    EXPECT_EQ(pocet.text(), QStringLiteral("podľa receptov"));
    pocet.setValue(6);
    EXPECT_EQ(pocet.text(), QStringLiteral("6"));

    // In the group, in a row of its own below the choice of no repeats, and
    // clear of every other control of the group.
    ASSERT_EQ(pocet.parentWidget(), Plan().BezOpakovaniaCheckBox->parentWidget());
    EXPECT_EQ(pocet.parentWidget()->parentWidget(), Plan().GenerovanieGroupBox);
    EXPECT_GT(pocet.geometry().top(), Plan().BezOpakovaniaCheckBox->geometry().bottom());
    EXPECT_EQ(Plan().PocetOsobLabel->x(), Plan().BezOpakovaniaCheckBox->x());
    EXPECT_LT(pocet.geometry().bottom(), pocet.parentWidget()->height());
    for (QWidget* iny : pocet.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (iny != &pocet && iny->isVisibleTo(&Plan())) {
            EXPECT_FALSE(iny->geometry().intersects(pocet.geometry())) << iny->objectName().toStdString();
        }
    }
    EXPECT_FALSE(Plan().PocetOsobLabel->geometry().intersects(pocet.geometry()));
}

TEST_F(PeopleCountTest, TheListAndTheBuyingFollowTheCount) {
    Potravina("Múka", "", 2, "kg");
    Potravina("Mlieko", "", 2, "dl");
    JedloNaPorcie("Palacinky", "Múka 25 dag, Mlieko 1 l, Vajcia 2 ks", 4);
    OtvorPlan();
    Plan().Memo1->setPlainText(QStringLiteral("Raňajky: Palacinky\nVečera: Palacinky"));
    Pocet().setValue(6);
    Plan().NakupnyZoznamButton->click();
    TNakupnyZoznamForm& zoznam = *Plan().NakupnyZoznamForm;
    // 1 l for 4 is 15 dl for 6, twice; 2 eggs are 3.
    const QString text = QStringLiteral("Nákupný zoznam pre 6 osôb\n\nMlieko 2,8 l\nVajcia 6 ks\n");
    EXPECT_EQ(zoznam.ZoznamMemo->toPlainText(), text);

    // The saved text opens with the heading too.
    dialogy.VyberSubor(Cesta(QStringLiteral("nakup")));
    zoznam.UlozitButtonClick();
    EXPECT_EQ(Obsah(Cesta(QStringLiteral("nakup.txt"))),
              QByteArray("Nákupný zoznam pre 6 osôb\r\n\r\nMlieko 2,8 l\r\nVajcia 6 ks\r\n"));

    // Changing the count asks for another list; the open one keeps its own.
    Pocet().setValue(1);
    EXPECT_EQ(zoznam.ZoznamMemo->toPlainText(), text);
    Plan().NakupnyZoznamButton->click();
    EXPECT_EQ(zoznam.ZoznamMemo->toPlainText(),
              QStringLiteral("Nákupný zoznam pre 1 osobu\n\nMlieko 3 dl\nVajcia 2 ks\n"));
    Pocet().setValue(3);
    Plan().NakupnyZoznamButton->click();
    EXPECT_EQ(zoznam.ZoznamMemo->toPlainText(),
              QStringLiteral("Nákupný zoznam pre 3 osoby\n\nMlieko 1,3 l\nVajcia 4 ks\n"));

    // "Nakúpené" buys what the list showed.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    zoznam.NakupeneButton->click();
    EXPECT_EQ(zoznam.ZoznamMemo->toPlainText(),
              QStringLiteral("Nákupný zoznam pre 3 osoby\n\nVšetko potrebné je doma.\n"));
    EXPECT_EQ(Polozky(*Zoznam("PotravinyListBox")),
              (std::vector<std::string>{"Mlieko | 15 dl", "Múka | 2 kg", "Vajcia | 4 ks"}));

    // At 0 the meals are bought as written, and no heading.
    Pocet().setValue(0);
    EXPECT_EQ(Pocet().text(), QStringLiteral("podľa receptov"));
    Plan().NakupnyZoznamButton->click();
    EXPECT_EQ(zoznam.ZoznamMemo->toPlainText(), QStringLiteral("Mlieko 5 dl\n"));
}

TEST_F(PeopleCountTest, CookingAsksForThePortionsOfAMealThatGivesThem) {
    Potravina("Maslo", "", 25, "dag");
    JedloNaPorcie("Chlieb s maslom", "Maslo 5 dag", 2);
    Vyber(Jedla(), {0});
    dialogy.OdpovedzCislom(4);
    Vykonaj("AkcieUvaritJedloItem");

    Ocakavaj(CiselneVstupy(), {PocetPorcii(2)});
    EXPECT_EQ(dialogy.Zobrazene().size(), 1u);
    EXPECT_EQ(Polozky(*Zoznam("PotravinyListBox")), (std::vector<std::string>{"Maslo | 15 dag"}));
    EXPECT_EQ(Spat(), "&Späť: varenie jedla Chlieb s maslom (4 porcie)");
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("Uvarené: Chlieb s maslom – zásoby sa zmenili (Ctrl+Z vráti)."));
    dialogy.SkontrolujAVycisti();

    // The plan's count comes preset when it is set; Escape cooks nothing.
    Pocet().setValue(6);
    Vyber(Jedla(), {0});
    dialogy.ZrusCiselnyVstup();
    Vykonaj("AkcieUvaritJedloItem");
    Ocakavaj(CiselneVstupy(), {PocetPorcii(6)});
    EXPECT_EQ(dialogy.Zobrazene().size(), 1u) << "nothing asked after Escape";
    EXPECT_EQ(Polozky(*Zoznam("PotravinyListBox")), (std::vector<std::string>{"Maslo | 15 dag"}));
    EXPECT_EQ(Spat(), "&Späť: varenie jedla Chlieb s maslom (4 porcie)") << "no new step";
}

TEST_F(PeopleCountTest, SeveralMealsAskOnceForEachThatGivesPortionsBeforeCooking) {
    Potravina("Maslo", "", 25, "dag");
    Potravina("Mrkva", "", 4, "ks");
    Potravina("Mlieko", "", 0, "l");
    Potravina("Múka", "", 2, "kg");
    JedloNaPorcie("Chlieb s maslom", "Maslo 5 dag", 1);
    Jedlo("Mrkvový šalát", "", "Mrkva 3 ks");
    JedloNaPorcie("Palacinky", "Múka 1 kg, Mlieko 1 l", 4);
    ASSERT_EQ(ZaznamyTest::Polozky(Jedla()),
              (std::vector<std::string>{"Chlieb s maslom", "Mrkvový šalát", "Palacinky !!!"}));
    Vyber(Jedla(), {0, 1, 2});
    const std::vector<std::string> zasoby = Polozky(*Zoznam("PotravinyListBox"));
    const std::string spat = Spat();

    // Escape at the second count: nothing cooked, though the first was given.
    dialogy.OdpovedzCislom(2);
    dialogy.ZrusCiselnyVstup();
    Vykonaj("AkcieUvaritJedloItem");
    Ocakavaj(CiselneVstupy(), {PocetPorcii(1, "Chlieb s maslom"), PocetPorcii(4, "Palacinky")});
    EXPECT_EQ(dialogy.Zobrazene().size(), 2u);
    EXPECT_EQ(Polozky(*Zoznam("PotravinyListBox")), zasoby);
    EXPECT_EQ(Spat(), spat) << "no step";
    dialogy.SkontrolujAVycisti();

    // The butter for 6 is 30 dag, more than the 25 at home: the scaled needs
    // are what the question weighs and names. The pancakes for 2 need 5 dl
    // of milk, and are asked about last.
    Vyber(Jedla(), {0, 1, 2});
    dialogy.OdpovedzCislom(6);
    dialogy.OdpovedzCislom(2);
    dialogy.OdpovedzVolbou(0); // Áno
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    Vykonaj("AkcieUvaritJedloItem");
    Ocakavaj(CiselneVstupy(), {PocetPorcii(1, "Chlieb s maslom"), PocetPorcii(4, "Palacinky")});
    ASSERT_EQ(dialogy.Volby().size(), 1u);
    EXPECT_EQ(dialogy.Volby()[0].text,
              QStringLiteral("Na jedlo „Chlieb s maslom“ nie je doma dosť potravín.\nMaslo: treba 30 dag, doma 25 dag"
                             "\n\nUvariť ho aj tak? Chýbajúce potraviny budú mať v zásobách 0."));
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    EXPECT_EQ(dialogy.Spravy()[0].text,
              QStringLiteral("Na jedlo „Palacinky“ nie je doma dosť potravín.\nMlieko: treba 5 dl, doma 0 l"
                             "\n\nUvariť ho aj tak? Chýbajúce potraviny budú mať v zásobách 0."));
    EXPECT_EQ(Polozky(*Zoznam("PotravinyListBox")),
              (std::vector<std::string>{"Maslo | 0 dag !!!", "Mlieko | 0 l !!!", "Mrkva | 1 ks", "Múka | 150 dag"}));
    EXPECT_EQ(Spat(), "&Späť: varenie 3 jedál");
}

// The count is kept between runs in the settings file, as a line of its own
// written only when it is set.
using PeopleCountSettingsTest = ProgramTest;

TEST_F(PeopleCountSettingsTest, TheCountIsKeptOnlyWhenItIsSet) {
    const QByteArray sest = "auto_ukladanie_pri_zatvarani = 0;\r\n"
                            "vypis_x = 1;\r\n"
                            "auto_pridavanie_potravin = 1;\r\n"
                            "vypis_mnozstvo = 1;\r\n"
                            "poz_x = 155;\r\n"
                            "poz_y = 129;\r\n";
    Spusti();
    JedListokForm()->PocetOsobSpinBox->setValue(6);
    Hlavne().move(155, 129);
    Vykonaj("DatabazaKoniecItem");
    EXPECT_EQ(Obsah(SuborNastaveni()), sest + "pocet_osob = 6;\r\n");
    okna.reset();

    Spusti();
    EXPECT_EQ(JedListokForm()->PocetOsobSpinBox->value(), 6);
    JedListokForm()->PocetOsobSpinBox->setValue(0);
    Hlavne().move(155, 129);
    Vykonaj("DatabazaKoniecItem");
    EXPECT_EQ(Obsah(SuborNastaveni()), sest);
    okna.reset();

    // A count out of the box's range is no count.
    Zapis(SuborNastaveni(), sest + "pocet_osob = 21;\r\n");
    Spusti();
    EXPECT_EQ(JedListokForm()->PocetOsobSpinBox->value(), 0);
}

} // namespace
