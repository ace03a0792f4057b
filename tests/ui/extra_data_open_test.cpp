// Opening a database whose extra data is damaged: the foods and meals open
// as always, and one warning says the methods and portions are lost.

#include "program_fixture.h"

#include "core/database.h"
#include "core/folding.h"
#include "storage/database_file.h"
#include "ui/main/MainUnit.h"

#include <QFile>

#include <string>

namespace {

using ExtraDataOpenTest = ProgramTest;

// The sample database with a recipe, and its bytes.
QByteArray SReceptom(const QString& cesta) {
    TDatabaza db(true, true, true, "Domov");
    EXPECT_TRUE(NacitajZoSuboru(db, cesta.toStdString()));
    db.UpravRecept(*db.PrveJedlo(), 4, "Varit.");
    EXPECT_TRUE(UlozDoSuboru(db, cesta.toStdString()));
    QFile subor(cesta);
    EXPECT_TRUE(subor.open(QIODevice::ReadOnly));
    return subor.readAll();
}

TEST_F(ExtraDataOpenTest, ADamagedBlockOpensTheRecordsAndWarnsOnce) {
    Spusti();
    const QString cesta = Cesta(QStringLiteral("domov.dat"));
    UlozUkazkovuDatabazu(cesta.toStdString());
    QByteArray obsah = SReceptom(cesta);
    // The portions of the one entry, the last 4 bytes before its method's
    // count of 6 and its 6 bytes.
    obsah[obsah.size() - 14] = char(100);
    Zapis(cesta, obsah);

    Otvor(cesta, TOdpovedSpravy::Ok);
    ASSERT_NE(Hlavne().Databaza(), nullptr);
    EXPECT_EQ(dialogy.Spravy(),
              (std::vector{TSkriptovaneDialogy::TZobrazenaSprava{
                  QStringLiteral("Otvoriť databázu"),
                  QStringLiteral("Doplnkové údaje databázy (postupy a porcie) sa nepodarilo prečítať. Jedlá a "
                                 "potraviny sú v poriadku."),
                  TIkonaSpravy::Varovanie, TTlacidlaSpravy::Ok}}));
    EXPECT_EQ(Polozky(Zoznam("JedlaListBox")), UkazkaJedla);
    EXPECT_EQ(Hlavne().Databaza()->PrveJedlo()->Porcie, 0);
    EXPECT_TRUE(Hlavne().Databaza()->Ulozena);
    dialogy.SkontrolujAVycisti();

    // The next save writes what the database holds; the file then opens
    // without a word.
    Hlavne().Databaza()->Ulozena = false;
    Vykonaj("DatabazaUlozitItem");
    Otvor(cesta);
    EXPECT_TRUE(dialogy.Spravy().empty());
}

TEST_F(ExtraDataOpenTest, AGoodBlockOpensWithItsRecipesAndNoWord) {
    Spusti();
    const QString cesta = Cesta(QStringLiteral("domov.dat"));
    UlozUkazkovuDatabazu(cesta.toStdString());
    SReceptom(cesta);
    Otvor(cesta);
    ASSERT_NE(Hlavne().Databaza(), nullptr);
    EXPECT_TRUE(dialogy.Spravy().empty());
    EXPECT_EQ(Hlavne().Databaza()->PrveJedlo()->Porcie, 4);
    EXPECT_EQ(Hlavne().Databaza()->PrveJedlo()->Postup, "Varit.");
}

} // namespace
