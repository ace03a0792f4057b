// "Databáza → Naposledy otvorené": the databases opened or saved last, newest
// first, kept beside the settings file; Ctrl+1 … Ctrl+5 open them as the open
// command does.

#include "ui/program_fixture.h"

#include "core/database.h"
#include "ui/main/MainUnit.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>

namespace {

class RecentDatabasesTest : public ProgramTest {
protected:
    QString SuborZoznamu() const { return Cesta(QStringLiteral("naposledy.txt")); }

    // The submenu's items as the menu shows them when it opens: each path
    // and whether it can be chosen.
    std::vector<std::pair<QString, bool>> Polozky() {
        QMenu* databaza = Menu("DatabazaItem");
        // The list is read again each time the database menu opens.
        QMetaObject::invokeMethod(databaza, "aboutToShow");
        std::vector<std::pair<QString, bool>> polozky;
        for (QAction* a : Menu("DatabazaNaposledyItem")->actions())
            if (a->isVisible())
                polozky.emplace_back(a->toolTip(), a->isEnabled());
        return polozky;
    }

    void Klaves(int cislo) {
        Hlavne().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Hlavne()));
        QTest::keyClick(&Hlavne(), static_cast<Qt::Key>(Qt::Key_0 + cislo), Qt::ControlModifier);
    }

    QString NazovOtvorenej() const {
        return Hlavne().Databaza() ? QString::fromStdString(Hlavne().Databaza()->NazovSuboru) : QString();
    }
};

TEST_F(RecentDatabasesTest, OpenedAndSavedDatabasesComeFirstFiveAtMostEachOnce) {
    Spusti();
    EXPECT_FALSE(Menu("DatabazaNaposledyItem")->isEnabled()) << "nothing opened yet";
    for (const char* meno : {"a.dat", "b.dat", "c.dat", "d.dat", "e.dat"})
        OtvorUkazku(QString::fromLatin1(meno));
    // Saved under a new name, and one opened again: first, and only once.
    dialogy.VyberSubor(Cesta(QStringLiteral("f")));
    ZmenDatabazu();
    Vykonaj("DatabazaUlozitAkoItem");
    Otvor(Cesta(QStringLiteral("c.dat")));
    const std::vector<std::pair<QString, bool>> ocakavane = {{Cesta(QStringLiteral("c.dat")), true},
                                                             {Cesta(QStringLiteral("f.dat")), true},
                                                             {Cesta(QStringLiteral("e.dat")), true},
                                                             {Cesta(QStringLiteral("d.dat")), true},
                                                             {Cesta(QStringLiteral("b.dat")), true}};
    EXPECT_TRUE(Menu("DatabazaNaposledyItem")->isEnabled());
    EXPECT_EQ(Polozky(), ocakavane);
    EXPECT_EQ(Akcia("DatabazaNaposledy1Item")->text(), QStringLiteral("&1  ") + Cesta(QStringLiteral("c.dat")));
    EXPECT_EQ(Akcia("DatabazaNaposledy5Item")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_5));
    EXPECT_EQ(Obsah(SuborZoznamu()), (QStringList{Cesta(QStringLiteral("c.dat")), Cesta(QStringLiteral("f.dat")),
                                                  Cesta(QStringLiteral("e.dat")), Cesta(QStringLiteral("d.dat")),
                                                  Cesta(QStringLiteral("b.dat")), QString()})
                                         .join(QLatin1Char('\n'))
                                         .toUtf8());

    // Ctrl+4 opens the fourth; the settings file keeps its lines.
    Klaves(4);
    EXPECT_EQ(NazovOtvorenej(), QStringLiteral("d.dat"));
    EXPECT_EQ(Polozky().front().first, Cesta(QStringLiteral("d.dat")));
    Hlavne().close();
    EXPECT_FALSE(Obsah(SuborNastaveni()).contains(".dat"));
}

TEST_F(RecentDatabasesTest, AMissingFileIsShownDisabledAndItsKeyDoesNothing) {
    UlozUkazkovuDatabazu(CestaUtf8(QStringLiteral("tu.dat")));
    UlozUkazkovuDatabazu(CestaUtf8(QStringLiteral("zmizne.dat")));
    Zapis(SuborZoznamu(), (Cesta(QStringLiteral("preč.dat")) + QLatin1Char('\n') + Cesta(QStringLiteral("tu.dat")) +
                           QLatin1Char('\n') + Cesta(QStringLiteral("zmizne.dat")) + QLatin1Char('\n'))
                              .toUtf8());
    Spusti();
    EXPECT_EQ(Polozky(), (std::vector<std::pair<QString, bool>>{{Cesta(QStringLiteral("preč.dat")), false},
                                                                {Cesta(QStringLiteral("tu.dat")), true},
                                                                {Cesta(QStringLiteral("zmizne.dat")), true}}));
    Klaves(1);
    EXPECT_EQ(Hlavne().Databaza(), nullptr);

    // A file that goes while the program runs is disabled at the menu's
    // next opening.
    ASSERT_TRUE(QFile::remove(Cesta(QStringLiteral("zmizne.dat"))));
    EXPECT_EQ(Polozky().back(), std::make_pair(Cesta(QStringLiteral("zmizne.dat")), false));
    Klaves(3);
    EXPECT_EQ(Hlavne().Databaza(), nullptr);
    Klaves(2);
    EXPECT_EQ(NazovOtvorenej(), QStringLiteral("tu.dat"));
}

TEST_F(RecentDatabasesTest, TheKeyAsksAboutUnsavedChangesAsTheOpenCommandDoes) {
    Spusti();
    OtvorUkazku(QStringLiteral("a.dat"));
    OtvorUkazku(QStringLiteral("b.dat"));
    ZmenDatabazu();
    const auto otazka = OtazkaSoZrusenim(QStringLiteral("Databáza bola zmenená, chcete ju pred zatvorením uložiť?"));

    dialogy.OdpovedzSpravu(TOdpovedSpravy::Zrusit);
    Klaves(2);
    EXPECT_EQ(dialogy.Spravy(), std::vector{otazka});
    EXPECT_EQ(NazovOtvorenej(), QStringLiteral("b.dat"));
    EXPECT_FALSE(Hlavne().Databaza()->Ulozena);
    dialogy.SkontrolujAVycisti();

    dialogy.OdpovedzSpravu(TOdpovedSpravy::Nie);
    Klaves(2);
    EXPECT_EQ(dialogy.Spravy(), std::vector{otazka});
    EXPECT_EQ(NazovOtvorenej(), QStringLiteral("a.dat"));
}

// A file in the list that is no database any more: the open command's
// message, and the list as it was.
TEST_F(RecentDatabasesTest, AFailedOpenIsReportedAndLeavesTheList) {
    Spusti();
    OtvorUkazku(QStringLiteral("a.dat"));
    OtvorUkazku(QStringLiteral("b.dat"));
    Vykonaj("DatabazaZatvoritItem");
    Zapis(Cesta(QStringLiteral("a.dat")), "toto nie je databáza");
    const QByteArray zoznam = Obsah(SuborZoznamu());

    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    Klaves(2);
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    EXPECT_EQ(dialogy.Spravy().front().ikona, TIkonaSpravy::Chyba);
    EXPECT_TRUE(dialogy.Spravy().front().text.startsWith(QStringLiteral("Nastala chyba pri čítaní databázy")));
    EXPECT_EQ(Hlavne().Databaza(), nullptr);
    EXPECT_EQ(Obsah(SuborZoznamu()), zoznam);
}

} // namespace
