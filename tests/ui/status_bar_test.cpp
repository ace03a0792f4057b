// Mouse releases over the status bar: the file information over panel 0 and
// the rename box over panel 1, each within its exact bounds.

#include "core/database.h"
#include "storage/database_size.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/text_conversion.h"
#include "ui/program_fixture.h"
#include "ui/program_messages.h"
#include "ui/widgets/status_bar.h"

#include <QTest>

namespace {

using StatusBarTest = ProgramTest;

// What a release at a given point should bring up: nothing, the file information message, or the
// rename input box.
enum class TOdozva { Nic, Informacia, Premenovanie };

// One case: the x of the release in the status bar (y is always 10), the button released, and the
// expected response.
struct TKlik {
    int x;
    Qt::MouseButton tlacidlo;
    TOdozva odozva;
};

class StatusBarClick : public ProgramTest, public testing::WithParamInterface<TKlik> {};

// The cases fence both panels: x 0 and 120 give nothing, 1 to 119 open the information, 121 to 219
// the rename box, and 220 and beyond nothing again. The right and middle buttons show that the
// button released makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Positions, StatusBarClick,
    testing::Values(TKlik{0, Qt::LeftButton, TOdozva::Nic}, TKlik{1, Qt::LeftButton, TOdozva::Informacia},
                    TKlik{10, Qt::RightButton, TOdozva::Informacia}, TKlik{119, Qt::LeftButton, TOdozva::Informacia},
                    TKlik{120, Qt::LeftButton, TOdozva::Nic}, TKlik{121, Qt::LeftButton, TOdozva::Premenovanie},
                    TKlik{150, Qt::MiddleButton, TOdozva::Premenovanie},
                    TKlik{219, Qt::LeftButton, TOdozva::Premenovanie}, TKlik{220, Qt::LeftButton, TOdozva::Nic},
                    TKlik{400, Qt::LeftButton, TOdozva::Nic}),
    [](const testing::TestParamInfo<TKlik>& info) {
        // Test names must be unique and alphanumeric, so x=10 with the right button gives
        // X10OtherButton; each x in the list differs, so the suffix never has to tell two cases
        // apart.
        return "X" + std::to_string(info.param.x) + (info.param.tlacidlo == Qt::LeftButton ? "" : "OtherButton");
    });

TEST_P(StatusBarClick, OpensWhatLiesUnderTheRelease) {
    Spusti();
    OtvorUkazku();
    const TKlik& k = GetParam();
    // The answer is scripted before the click because the dialog comes up during the click itself;
    // cancelling the rename box leaves the name as it was.
    if (k.odozva == TOdozva::Informacia)
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    if (k.odozva == TOdozva::Premenovanie)
        dialogy.ZrusVstup();
    QTest::mouseClick(StavovyRiadok(), k.tlacidlo, Qt::NoModifier, QPoint(k.x, 10));

    // The test database's folder with the trailing slash the message shows; both %1 placeholders,
    // the path and the image root, take it.
    const QString priecinok = this->priecinok.path() + QLatin1Char('/');
    switch (k.odozva) {
    case TOdozva::Nic:
        EXPECT_EQ(dialogy.Zobrazene().size(), 1u) << "a dialog came up";
        break;
    case TOdozva::Informacia:
        EXPECT_EQ(dialogy.Spravy(), (std::vector{Oznam(QStringLiteral("Názov súboru s databázou: \"domov.dat\"\n"
                                                                      "Cesta k tomuto súboru: \"%1\"\n"
                                                                      "Koreňový adresár obrázkov: \"%1domov_obr/\"")
                                                           .arg(priecinok))}));
        break;
    case TOdozva::Premenovanie: {
        // The last dialog shown must be the input box; get_if gives null if it was a message, and
        // the assertion stops the case before that null is used.
        const auto* vstup = std::get_if<TSkriptovaneDialogy::TZobrazenyVstup>(&dialogy.Zobrazene().back());
        ASSERT_NE(vstup, nullptr);
        EXPECT_EQ(vstup->nadpis, NadpisNazvu);
        EXPECT_EQ(vstup->vyzva, VyzvaNazvu);
        EXPECT_EQ(vstup->predvolenyText, QStringLiteral("Domov"));
        // Cancel gives back the name it was given: nothing changes.
        EXPECT_EQ(Hlavne().Databaza()->Nazov, "Domov");
        // A cancelled rename leaves the database marked as saved.
        EXPECT_TRUE(Hlavne().Databaza()->Ulozena);
        // Panel 1 shows the name after a leading space.
        EXPECT_EQ(Panely()[1], QStringLiteral(" Domov"));
        break;
    }
    }
}

// Without a database neither panel answers a click; once a new database exists, a click over panel
// 0 brings up one dialog.
TEST_F(StatusBarTest, DoesNothingWithoutADatabaseAndShowsNoFileOfANewOne) {
    Spusti();
    QTest::mouseClick(StavovyRiadok(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseClick(StavovyRiadok(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
    EXPECT_TRUE(dialogy.Zobrazene().empty());
    NovaDatabaza();
    QTest::mouseClick(StavovyRiadok(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(dialogy.Zobrazene().size(), 1u);
}

// popis names the case and is all that PrintTo writes; varovanie says whether the short-name
// warning comes up and is answered, and nazov is the name the database holds afterwards.
struct TPremenovanie {
    const char* popis;
    QString text;
    bool varovanie;
    const char* nazov;
    friend void PrintTo(const TPremenovanie& p, std::ostream* os) { *os << p.popis; }
};

class Rename : public ProgramTest, public testing::WithParamInterface<TPremenovanie> {};

// Two letters are refused with a warning, an emptied field and the same name change nothing and
// show no message, and three letters, accented or not, become the new name.
INSTANTIATE_TEST_SUITE_P(Names, Rename,
                         testing::Values(TPremenovanie{"TwoLetters", QStringLiteral("ab"), true, "Domov"},
                                         TPremenovanie{"EmptiedField", QString(), false, "Domov"},
                                         TPremenovanie{"SameName", QStringLiteral("Domov"), false, "Domov"},
                                         TPremenovanie{"ThreeLetters", QStringLiteral("abc"), false, "abc"},
                                         TPremenovanie{"ThreeAccentedLetters", QStringLiteral("čťž"), false, "čťž"}),
                         [](const testing::TestParamInfo<TPremenovanie>& info) {
                             return std::string(info.param.popis);
                         });

TEST_P(Rename, ChangesTheNameOnlyToThreeCharactersOrMore) {
    Spusti();
    OtvorUkazku();
    dialogy.OdpovedzText(GetParam().text);
    if (GetParam().varovanie)
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    // x=121 is the first point over panel 1.
    QTest::mouseClick(StavovyRiadok(), Qt::LeftButton, Qt::NoModifier, QPoint(121, 10));
    EXPECT_EQ(dialogy.Spravy(), GetParam().varovanie ? std::vector{Varovanie(KratkyNazov)}
                                                     : std::vector<TSkriptovaneDialogy::TZobrazenaSprava>{});
    const TDatabaza& db = *Hlavne().Databaza();
    EXPECT_EQ(db.Nazov, GetParam().nazov);
    EXPECT_EQ(Panely()[1], QLatin1Char(' ') + QString::fromUtf8(GetParam().nazov));
    // Only a new name is a change.
    const bool zmenena = db.Nazov != "Domov";
    // For example, abc leaves Ulozena false and panel 0 reads " domov.dat*", while Domov keeps it
    // true and shows no asterisk.
    EXPECT_EQ(db.Ulozena, !zmenena);
    EXPECT_EQ(Panely()[0], zmenena ? QStringLiteral(" domov.dat*") : QStringLiteral(" domov.dat"));
}

TEST_F(StatusBarTest, RenameIsAChangeThatTheSizeAndTheExitQuestionSee) {
    Spusti();
    OtvorUkazku();
    // The size panel before the rename, to show that the new name changes it.
    const QString velkost = Panely()[2];
    dialogy.OdpovedzText(QStringLiteral("Domov na chalupe"));
    QTest::mouseClick(StavovyRiadok(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
    EXPECT_NE(Panely()[2], velkost);
    EXPECT_EQ(Panely()[2], QStringLiteral(" veľkosť: ") + ZUtf8(VelkostDatabazy(*Hlavne().Databaza())));

    // Answering Ano to the question asked on exit writes the file, so reading it back finds the
    // new name.
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    Vykonaj("DatabazaKoniecItem");
    EXPECT_EQ(dialogy.Spravy(), (std::vector{OtazkaSoZrusenim(OtazkaPriKonci)}));
    const auto ulozena = PrecitajDatabazu(Cesta(QStringLiteral("domov.dat")));
    ASSERT_NE(ulozena, nullptr);
    EXPECT_EQ(ulozena->Nazov, "Domov na chalupe");
}

} // namespace
