// Names typed in the editors reach the data in the composed form and without
// direction controls; stored names keep theirs, and the lists show them so
// that nothing after a name is reordered.

#include "records_fixture.h"

#include "core/database.h"
#include "core/folding.h"
#include "ui/editors/JedloUnit.h"
#include "ui/editors/PotravinaUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using TypedNamesTest = ZaznamyTest;

// "Múka" with a combining acute accent after the u, as some keyboards and
// pastes give it, and the right-to-left override that drags what follows.
const QString MukaRozlozena = QStringLiteral("Mu\u0301ka");
const QString RLO = QStringLiteral("\u202E");

TEST_F(TypedNamesTest, ADecomposedNameIsTheSameFoodAsTheComposedOne) {
    Potravina("Múka", "suroviny", 1, "kg");
    Hlavne().PridatPotravinuButtonClick();
    TPotravinaForm& e = *PotravinaForm();
    e.NazovEdit->setText(MukaRozlozena);
    e.MnozstvoEdit->setText(QStringLiteral("2"));
    e.JednotkaMnComboBox->setCurrentIndex(0);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    e.OkButtonClick();
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    EXPECT_EQ(dialogy.Spravy()[0].text, QStringLiteral("Potravina s takýmto názvom sa už v databáze nachádza!"));
    EXPECT_EQ(Db().PocetPotravin(), 1);
    e.close();
}

TEST_F(TypedNamesTest, AMealsNameCategoryAndFoodsLoseTheirDirectionControlsAndCompose) {
    Potravina("Múka", "suroviny", 1, "kg");
    Hlavne().PridatJedloButtonClick();
    TJedloForm& e = *JedloForm();
    e.NazovEdit->setText(QStringLiteral("Knedl") + RLO + QStringLiteral("i\u0301k"));
    e.KategoriaComboBox->setEditText(QStringLiteral("\u2067prílohy\u2069"));
    e.PotravinyMemo->setPlainText(MukaRozlozena + QStringLiteral(" 20 dkg\nMlieko") + RLO + QStringLiteral(" 2 dl"));
    e.OkButtonClick();
    EXPECT_TRUE(dialogy.Zobrazene().empty());
    ASSERT_FALSE(e.isVisible());

    const TJedlo* knedlik = Db().NajdiJedlo(BezDiakritiky("Knedlík"));
    ASSERT_NE(knedlik, nullptr);
    EXPECT_EQ(knedlik->Nazov, "Knedlík");
    EXPECT_EQ(knedlik->Kategoria, "prílohy");
    EXPECT_EQ(knedlik->PotravinyAkoText(), "Múka 20 dag, Mlieko 2 dl");
    // The flour needed is the flour at home: no second "Múka" came with it.
    EXPECT_EQ(Polozky(*Zoznam("PotravinyListBox")), (std::vector<std::string>{"Mlieko | 0 dl !!!", "Múka | 1 kg"}));
}

// A name stored with an override (from a file written elsewhere) shows in the
// list without it, so the quantity stays after the name.
TEST_F(TypedNamesTest, AStoredNameCannotReorderWhatFollowsItInTheList) {
    Potravina("Mlieko\u202Eko", "", 21, "l");
    EXPECT_EQ(Polozky(*Zoznam("PotravinyListBox")), (std::vector<std::string>{"Mliekoko | 21 l"}));
    EXPECT_EQ(Db().PrvaPotravina()->Nazov, "Mlieko\u202Eko");
}

} // namespace
