// Files the program must leave alone: a plan or a shopping list saved over a
// read-only file, and a settings file that is a link.

#include "records_fixture.h"

#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/plan/NakupnyZoznamUnit.h"
#include "ui/settings/NastaveniaUnit.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

struct TTextoveOkno {
    const char* popis;
    // Shows the window with some text and gives its save button.
    QPushButton* (*priprav)(TMainForm& hlavne);
    friend void PrintTo(const TTextoveOkno& p, std::ostream* os) { *os << p.popis; }
};

TJedListokForm& jedalnyListok(TMainForm& hlavne) {
    return *hlavne.findChild<TJedListokForm*>(QStringLiteral("JedListokForm"));
}

QPushButton* plan(TMainForm& hlavne) {
    hlavne.findChild<QAction*>(QStringLiteral("AkcieJedListokItem"))->trigger();
    jedalnyListok(hlavne).Memo1->setPlainText(QStringLiteral("1. deň\nObed: Guláš"));
    return jedalnyListok(hlavne).UlozitButton;
}

QPushButton* nakupnyZoznam(TMainForm& hlavne) {
    plan(hlavne);
    jedalnyListok(hlavne).NakupnyZoznamButton->click();
    return jedalnyListok(hlavne).NakupnyZoznamForm->UlozitButton;
}

class ReadOnlyTextFile : public ZaznamyTest, public testing::WithParamInterface<TTextoveOkno> {};

INSTANTIATE_TEST_SUITE_P(Windows, ReadOnlyTextFile,
                         testing::Values(TTextoveOkno{"MealPlan", &plan}, TTextoveOkno{"ShoppingList", &nakupnyZoznam}),
                         [](const testing::TestParamInfo<TTextoveOkno>& info) {
                             return std::string(info.param.popis);
                         });

// Saving over a file its owner made read-only fails as any failed save does,
// and the file keeps what it held.
TEST_P(ReadOnlyTextFile, IsKeptAndTheFailureSaysWhy) {
    Jedlo("Guláš", "", "Mäso 50 dag");
    QPushButton* uloz = GetParam().priprav(Hlavne());
    const QString cesta = Cesta(QStringLiteral("chraneny.txt"));
    Zapis(cesta, "starý");
    ASSERT_TRUE(QFile::setPermissions(cesta, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    dialogy.VyberSubor(cesta);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ano);
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);

    uloz->click();

    const auto spravy = dialogy.Spravy();
    ASSERT_EQ(spravy.size(), 2u);
    const auto& chyba = spravy[1];
    EXPECT_EQ(chyba.ikona, TIkonaSpravy::Chyba);
    EXPECT_TRUE(chyba.text.startsWith(QStringLiteral("Nastala chyba pri ukladaní "))) << chyba.text.toStdString();
    EXPECT_TRUE(chyba.text.endsWith(QStringLiteral(" do súboru!\n\nSúbor: ") + cesta +
                                    QStringLiteral("\nDôvod: súbor je len na čítanie")))
        << chyba.text.toStdString();
    EXPECT_EQ(Obsah(cesta), QByteArray("starý"));
}

using SettingsLinkTest = ProgramTest;

// The settings are read through a link in the settings file's place, but at
// the end neither the link nor the file it points at is written.
TEST_F(SettingsLinkTest, IsReadAndLeftAloneAtTheEnd) {
    const QString ciel = Cesta(QStringLiteral("cudzi.txt"));
    const QByteArray obsahCiela("vypis_x = 0;\r\nčokoľvek iné\r\n");
    Zapis(ciel, obsahCiela);
    ASSERT_TRUE(QFile::link(ciel, SuborNastaveni()));
    Spusti();
    EXPECT_FALSE(Nastavenia().VypisxCheckBox->isChecked());
    Nastavenia().VypisxCheckBox->click();
    Hlavne().move(155, 129);

    Vykonaj("DatabazaKoniecItem");

    EXPECT_FALSE(Hlavne().isVisible());
    EXPECT_TRUE(QFileInfo(SuborNastaveni()).isSymLink());
    EXPECT_EQ(QFileInfo(SuborNastaveni()).symLinkTarget(), ciel);
    EXPECT_EQ(Obsah(ciel), obsahCiela);
}

} // namespace
