// The open database read again when another computer wrote its file, as
// long as nothing here is unsaved; never after our own save.

#include "core/database.h"
#include "storage/database_file.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/text_conversion.h"
#include "ui/program_fixture.h"
#include "ui/program_messages.h"
#include "ui/widgets/notice.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTest>

namespace {

const QString znova = QStringLiteral("Databáza bola zmenená na inom počítači a načítala sa znova.");

class ReloadTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Spusti();
        OtvorUkazku();
        Oznamenie()->NastavTrvanie(60000);
    }
    // Another computer adds a food and saves, its own way: a new file renamed
    // over the old one.
    void InyPocitacUlozi() {
        TDatabaza ina(true, true, false, "x");
        ASSERT_TRUE(NacitajZoSuboru(ina, CestaUtf8(QStringLiteral("domov.dat"))));
        ASSERT_TRUE(ina.PridajPotravinu("Syr " + std::to_string(++pridanych_), "mliečne", 3, "ks", ""));
        ASSERT_TRUE(UlozDoSuboru(ina, CestaUtf8(QStringLiteral("domov.dat"))));
    }
    void Aktivuj() {
        QEvent aktivacia(QEvent::ActivationChange);
        Hlavne().activateWindow();
        QCoreApplication::sendEvent(&Hlavne(), &aktivacia);
        Hlavne().skontrolujZmenuNaDisku();
    }
    const TDatabaza& Db() const { return *Hlavne().Databaza(); }

private:
    int pridanych_ = 0;
};

TEST_F(ReloadTest, AnUnchangedDatabaseIsReadAgainWhenItsFileChanges) {
    // Something to undo that the new reading must forget.
    ZmenDatabazu();
    Vykonaj("ZaznamySpatItem");
    ASSERT_TRUE(Db().Ulozena);
    const auto panely = Panely();
    InyPocitacUlozi();
    // The watch tells without the user doing anything.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Db().PocetPotravin() == 7; }, 5000));
    EXPECT_EQ(ZobrazeneOznamenie(), znova);
    EXPECT_TRUE(Db().Ulozena);
    EXPECT_FALSE(Db().MozeSpat());
    EXPECT_FALSE(Db().MozeZnova());
    EXPECT_FALSE(Akcia("ZaznamyZnovaItem")->isEnabled());
    EXPECT_EQ(Panely()[0], panely[0]);
    EXPECT_EQ(Panely()[1], panely[1]);
    EXPECT_EQ(Panely()[3], QStringLiteral(" jedlá: 4, potraviny: 7"));
    EXPECT_TRUE(dialogy.Zobrazene().size() == 1u) << "only the open's file dialog";

    // The watch goes on after the rename replaced the file.
    Oznamenie()->Ukaz(QStringLiteral("iné"));
    InyPocitacUlozi();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Db().PocetPotravin() == 8; }, 5000));
}

// What was read again is the base of the next merge: a food the other
// computer then deletes goes, and is not taken for one added here.
TEST_F(ReloadTest, TheReadingIsTheBaseOfTheNextMerge) {
    InyPocitacUlozi();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Db().PocetPotravin() == 7; }, 5000));
    ZmenDatabazu();
    {
        TDatabaza ina(true, true, false, "x");
        ASSERT_TRUE(NacitajZoSuboru(ina, CestaUtf8(QStringLiteral("domov.dat"))));
        ina.OdstranPotravinu(*ina.NajdiPotravinu("syr 1"));
        ASSERT_TRUE(UlozDoSuboru(ina, CestaUtf8(QStringLiteral("domov.dat"))));
    }
    dialogy.OdpovedzVolbou(TlacidloZmeny::Zlucit);
    Vykonaj("DatabazaUlozitItem");
    ASSERT_EQ(dialogy.Volby().size(), 1U);
    EXPECT_FALSE(Db().NajdiPotravinu("syr 1"));
    const auto subor = PrecitajDatabazu(Cesta(QStringLiteral("domov.dat")));
    ASSERT_NE(subor, nullptr);
    EXPECT_FALSE(subor->NajdiPotravinu("syr 1"));
}

// A program that writes the file in place may be caught halfway: what the
// user sees stays, and the whole file, once there, is read.
TEST_F(ReloadTest, AFileCaughtHalfWrittenTakesNothingAway) {
    const QString subor = Cesta(QStringLiteral("domov.dat"));
    const QByteArray cely = Obsah(subor);
    Oznamenie()->Ukaz(QStringLiteral("iné"));
    {
        QFile f(subor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(cely.left(cely.size() / 2));
    }
    QTest::qWait(400);
    Aktivuj();
    EXPECT_EQ(Db().PocetPotravin(), 6);
    EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")).size(), 6U);
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("iné"));
    {
        QFile f(subor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(cely);
    }
    InyPocitacUlozi();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Db().PocetPotravin() == 7; }, 5000));
}

TEST_F(ReloadTest, OurOwnSaveAndUnsavedChangesAreLeftAlone) {
    ZmenDatabazu();
    Oznamenie()->Ukaz(QStringLiteral("iné"));
    Vykonaj("DatabazaUlozitItem");
    QTest::qWait(400);
    Aktivuj();
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("iné"));
    EXPECT_EQ(Db().PocetPotravin(), 5);
    EXPECT_TRUE(Db().MozeSpat()) << "our own save keeps the history";

    ZmenDatabazu();
    Oznamenie()->Ukaz(QStringLiteral("iné"));
    InyPocitacUlozi();
    QTest::qWait(400);
    Aktivuj();
    EXPECT_EQ(Db().PocetPotravin(), 4);
    EXPECT_FALSE(Db().Ulozena);
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("iné"));
}

} // namespace
