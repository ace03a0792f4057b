// The program's start as a desktop starts it: a database file named on the
// command line, and a settings file in a folder that does not exist yet.

#include "ui/program_fixture.h"

#include "core/database.h"
#include "storage/database_file.h"
#include "ui/main/MainUnit.h"
#include "ui/main/program_windows.h"
#include "ui/platform/text_conversion.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/status_bar.h"

#include <QDir>
#include <QFileInfo>

namespace {

class CommandLineTest : public ProgramTest {
protected:
    // A database named Domov in the test's folder, written as the program
    // writes it.
    QString UlozDatabazu(const QString& subor) {
        TDatabaza db(true, true, true, "Domov");
        EXPECT_TRUE(UlozDoSuboru(db, CestaUtf8(subor)));
        return Cesta(subor);
    }

    void Otvor(const QString& cesta) { OtvorSuborZPrikazovehoRiadka(*okna, cesta); }
};

TEST_F(CommandLineTest, OpensTheFileLikeTheOpenCommand) {
    const QString cesta = UlozDatabazu(QStringLiteral("domov.dat"));
    Spusti();
    Otvor(cesta);
    TMainForm& h = Hlavne();
    ASSERT_NE(h.Databaza(), nullptr);
    EXPECT_TRUE(h.Databaza()->Ulozena);
    EXPECT_EQ(StavovyRiadok()->Text(0), QStringLiteral(" domov.dat"));
    EXPECT_EQ(StavovyRiadok()->Text(1), QStringLiteral(" Domov"));
    EXPECT_TRUE(Zoznam("JedlaListBox")->isEnabled());
    EXPECT_TRUE(dialogy.Zobrazene().empty());
}

TEST_F(CommandLineTest, RelativeNameWithoutSuffixOpensTheFileInTheWorkingDirectory) {
    UlozDatabazu(QStringLiteral("domov.dat"));
    Spusti();
    const QString povodny = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(priecinok.path()));
    const QString pracovny = QDir::currentPath();
    Otvor(QStringLiteral("domov"));
    QDir::setCurrent(povodny);

    ASSERT_NE(Hlavne().Databaza(), nullptr);
    EXPECT_EQ(Hlavne().Databaza()->NazovSuboru, "domov.dat");
    // The folder is known, so saving and the file dialogs do not depend on
    // the working directory staying where it was.
    EXPECT_EQ(Hlavne().Databaza()->CestaKSuboru, Utf8(pracovny) + "/");
}

TEST_F(CommandLineTest, MissingFileGetsTheOpenCommandsMessage) {
    Spusti();
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
    // A name that looks like an option is a file's name all the same.
    Otvor(QStringLiteral("-nie.dat"));
    EXPECT_EQ(Hlavne().Databaza(), nullptr);
    const auto spravy = dialogy.Spravy();
    ASSERT_EQ(spravy.size(), 1u);
    EXPECT_EQ(spravy[0].nadpis, QStringLiteral("Zelvora"));
    EXPECT_EQ(spravy[0].text, QStringLiteral("Pokúšate sa otvoriť neexistujúci súbor!"));
    EXPECT_EQ(spravy[0].ikona, TIkonaSpravy::Chyba);
}

TEST_F(ProgramTest, SettingsFolderExistsBeforeTheFileIsWrittenAtExit) {
    // An installed program keeps its settings in the user's configuration,
    // in a folder nothing has created yet.
    const QString subor = Cesta(QStringLiteral("konfiguracia/Zelvora/nastavenia.cfg"));
    okna = std::make_unique<TOknaProgramu>(dialogy, subor);
    okna->Zobraz();
    Hlavne().close();
    EXPECT_TRUE(QFileInfo(subor).isFile());
}

} // namespace
