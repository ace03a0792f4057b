// The meal plan's choices of which meals come first: the days of meals
// cooked lately to leave out and the meals from what is at home, their
// place in the window, their way to the generator and their lines in the
// settings file; and the swap of one meal of the plan.

#include "records_fixture.h"

#include "core/cooking_day.h"
#include "core/database.h"
#include "core/folding.h"
#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <set>

namespace {

class PlanChoicesTest : public ZaznamyTest {
protected:
    TJedListokForm& Plan() const { return *JedListokForm(); }

    void OtvorPlan() {
        Vykonaj("AkcieJedListokItem");
        ASSERT_TRUE(Plan().isVisible());
    }

    // The meals of the lunch lines of a generated plan.
    std::set<QString> Obedy() const {
        std::set<QString> jedla;
        for (const QString& r : Plan().Memo1->toPlainText().split(QLatin1Char('\n')))
            if (r.startsWith(QStringLiteral("Obed: ")))
                jedla.insert(r.mid(6));
        return jedla;
    }
};

TEST_F(PlanChoicesTest, TheChoicesStandInRowsOfTheirOwnClearOfEveryOtherControl) {
    OtvorPlan();
    TJedListokForm& o = Plan();
    EXPECT_EQ(o.VynechatDniLabel->text(), QStringLiteral("Vynechať jedlá varené za posledných"));
    EXPECT_EQ(o.VynechatDniKoniecLabel->text(), QStringLiteral("dní"));
    EXPECT_EQ(o.VynechatDniLabel->buddy(), o.VynechatDniSpinBox);
    EXPECT_EQ(o.VynechatDniSpinBox->minimum(), 0);
    EXPECT_EQ(o.VynechatDniSpinBox->maximum(), 60);
    EXPECT_EQ(o.VynechatDniSpinBox->value(), 0);
    EXPECT_EQ(o.VynechatDniSpinBox->text(), QStringLiteral("vypnuté"));
    EXPECT_EQ(o.NajprvZoDomaCheckBox->text(), QStringLiteral("Najprv jedlá z toho, čo je doma"));
    EXPECT_FALSE(o.NajprvZoDomaCheckBox->isChecked());

    // Below the count of people, one row each, at the left edge of the
    // check boxes; at the drawn size and at the least one, nothing in the
    // group covers anything else, and the last row stays inside it.
    QWidget* vnutro = o.BezOpakovaniaCheckBox->parentWidget();
    EXPECT_EQ(vnutro->parentWidget(), o.GenerovanieGroupBox);
    EXPECT_GT(o.VynechatDniSpinBox->geometry().top(), o.PocetOsobSpinBox->geometry().bottom());
    EXPECT_GT(o.NajprvZoDomaCheckBox->geometry().top(), o.VynechatDniSpinBox->geometry().bottom());
    EXPECT_EQ(o.VynechatDniLabel->x(), o.BezOpakovaniaCheckBox->x());
    EXPECT_EQ(o.NajprvZoDomaCheckBox->x(), o.BezOpakovaniaCheckBox->x());
    for (const QSize velkost : {o.size(), o.minimumSize()}) {
        o.resize(velkost);
        SCOPED_TRACE(testing::Message() << velkost.width() << " x " << velkost.height());
        EXPECT_LT(o.NajprvZoDomaCheckBox->geometry().bottom(), vnutro->height());
        const QList<QWidget*> ovladace = vnutro->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* a : ovladace)
            for (QWidget* b : ovladace)
                if (a < b && a->isVisibleTo(&o) && b->isVisibleTo(&o)) {
                    EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                        << a->objectName().toStdString() << " and " << b->objectName().toStdString();
                }
    }
}

// Four lunches cooked today or within the last days, one cooked long ago,
// one never: leaving out 7 days keeps only the two; from home first gives
// the one the stock covers every day.
TEST_F(PlanChoicesTest, TheChoicesReachTheGenerator) {
    Potravina("Múka", "", 1, "kg");
    for (const char* nazov : {"Guláš", "Rezeň", "Rizoto", "Halušky", "Pirohy"})
        Jedlo(nazov, "", "Mäso 1 kg");
    Jedlo("Palacinky", "", "Múka 20 dag");
    const int32_t dnes = DnesnyDen();
    const std::pair<const char*, int32_t> uvarene[] = {{"Guláš", dnes},
                                                       {"Rezeň", PosunDen(dnes, -3)},
                                                       {"Rizoto", PosunDen(dnes, -7)},
                                                       {"Halušky", PosunDen(dnes, -6)},
                                                       {"Pirohy", PosunDen(dnes, -8)}};
    for (const auto& [nazov, den] : uvarene)
        Db().NastavNaposledyVarene(*Db().NajdiJedlo(BezDiakritiky(nazov)), den);
    OtvorPlan();
    Plan().PolievkyCheckBox->setChecked(false);
    Plan().Dni7RadioButton->setChecked(true);

    Plan().VynechatDniSpinBox->setValue(7);
    EXPECT_EQ(Plan().VynechatDniSpinBox->text(), QStringLiteral("7"));
    for (int pokus = 0; pokus < 5; ++pokus) {
        Plan().GenerovatButton->click();
        const std::set<QString> obedy = Obedy();
        EXPECT_FALSE(obedy.empty());
        for (const QString& j : obedy)
            EXPECT_TRUE(j == QStringLiteral("Pirohy") || j == QStringLiteral("Palacinky")) << j.toStdString();
    }

    Plan().VynechatDniSpinBox->setValue(0);
    Plan().NajprvZoDomaCheckBox->setChecked(true);
    Plan().GenerovatButton->click();
    EXPECT_EQ(Obedy(), std::set<QString>{QStringLiteral("Palacinky")});
}

// The swap of one meal: only the line the cursor stands on changes, the
// user's edits stay, and the button is there only on a slot line.
TEST_F(PlanChoicesTest, IneJedloSwapsTheMealOfTheCursorsLineOnly) {
    for (const char* nazov : {"Guláš", "Rezeň", "Rizoto"})
        Jedlo(nazov, "", "Mäso 1 kg");
    OtvorPlan();
    QPushButton& ine = *Plan().IneJedloButton;
    EXPECT_EQ(ine.text(), QStringLiteral("&Iné jedlo"));
    EXPECT_FALSE(ine.isEnabled()) << "no text, no line";

    const QString text = QStringLiteral("1. deň\n---------\nObed: Guláš\nVečera: Rezeň\n\nKúpiť chlieb");
    Plan().Memo1->setPlainText(text);
    const auto naRiadok = [&](int riadok) {
        QTextCursor k(Plan().Memo1->document()->findBlockByNumber(riadok));
        k.movePosition(QTextCursor::Right);
        Plan().Memo1->setTextCursor(k);
    };
    for (const int riadok : {0, 1, 4, 5}) {
        naRiadok(riadok);
        EXPECT_FALSE(ine.isEnabled()) << riadok;
        Plan().IneJedloButtonClick();
        EXPECT_EQ(Plan().Memo1->toPlainText(), text) << "a line that is no slot line stays";
    }

    // Guláš and Rezeň are in the plan: only Rizoto is left for the lunch.
    naRiadok(2);
    ASSERT_TRUE(ine.isEnabled());
    EXPECT_EQ(QKeySequence::mnemonic(ine.text()), QKeySequence(Qt::ALT | Qt::Key_I));
    ine.click();
    EXPECT_EQ(Plan().Memo1->toPlainText(),
              QStringLiteral("1. deň\n---------\nObed: Rizoto\nVečera: Rezeň\n\nKúpiť chlieb"));
    EXPECT_EQ(Plan().Memo1->textCursor().blockNumber(), 2);
    // The text's own undo takes the swap back.
    Plan().Memo1->undo();
    EXPECT_EQ(Plan().Memo1->toPlainText(), text);

    // A dinner the user typed is a slot line too; every meal is in the plan
    // now, so any of the three may come.
    Plan().Memo1->setPlainText(QStringLiteral("Obed: Guláš\nObed: Rezeň\nObed: Rizoto\nVečera: moja pizza"));
    naRiadok(3);
    ASSERT_TRUE(ine.isEnabled());
    ine.click();
    const QStringList riadky = Plan().Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(riadky.size(), 4);
    EXPECT_EQ(riadky.mid(0, 3), (QStringList{"Obed: Guláš", "Obed: Rezeň", "Obed: Rizoto"}));
    EXPECT_TRUE(riadky[3] == "Večera: Guláš" || riadky[3] == "Večera: Rezeň" || riadky[3] == "Večera: Rizoto")
        << riadky[3].toStdString();
}

using PlanChoicesSettingsTest = ProgramTest;

// Kept between runs as lines of their own, each written only when not its
// default, so that a file with both at their defaults is as before.
TEST_F(PlanChoicesSettingsTest, TheChoicesAreKeptOnlyWhenNotTheirDefaults) {
    const QByteArray sest = "auto_ukladanie_pri_zatvarani = 0;\r\n"
                            "vypis_x = 1;\r\n"
                            "auto_pridavanie_potravin = 1;\r\n"
                            "vypis_mnozstvo = 1;\r\n"
                            "poz_x = 155;\r\n"
                            "poz_y = 129;\r\n";
    Spusti();
    JedListokForm()->VynechatDniSpinBox->setValue(14);
    JedListokForm()->NajprvZoDomaCheckBox->setChecked(true);
    Hlavne().move(155, 129);
    Vykonaj("DatabazaKoniecItem");
    EXPECT_EQ(Obsah(SuborNastaveni()), sest + "vynechat_dni = 14;\r\nnajprv_z_domu = 1;\r\n");
    okna.reset();

    Spusti();
    EXPECT_EQ(JedListokForm()->VynechatDniSpinBox->value(), 14);
    EXPECT_TRUE(JedListokForm()->NajprvZoDomaCheckBox->isChecked());
    JedListokForm()->VynechatDniSpinBox->setValue(0);
    JedListokForm()->NajprvZoDomaCheckBox->setChecked(false);
    Hlavne().move(155, 129);
    Vykonaj("DatabazaKoniecItem");
    EXPECT_EQ(Obsah(SuborNastaveni()), sest);
    okna.reset();

    // Days out of the box's range are no days.
    Zapis(SuborNastaveni(), sest + "vynechat_dni = 61;\r\n");
    Spusti();
    EXPECT_EQ(JedListokForm()->VynechatDniSpinBox->value(), 0);
}

} // namespace
