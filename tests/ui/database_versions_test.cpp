// Versions of the database's file kept at each save, and the window that
// brings one back.

#include "core/database.h"
#include "storage/database_file.h"
#include "storage/database_size.h"
#include "storage/version_folder.h"
#include "storage/version_keeping.h"
#include "ui/exchange/ImportZDatabazyUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/text_conversion.h"
#include "ui/program_fixture.h"
#include "ui/program_messages.h"
#include "ui/versions/ObnovitVerziuUnit.h"
#include "ui/widgets/notice.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

class VersionsTest : public ProgramTest {
protected:
    TObnovitVerziuForm* OtvorOkno() {
        Vykonaj("DatabazaObnovitVerziuItem");
        return Hlavne().findChild<TObnovitVerziuForm*>(QStringLiteral("ObnovitVerziuForm"), Qt::FindDirectChildrenOnly);
    }
    // Every record of the version in row `riadok` of the window taken back,
    // the message after it answered.
    void VezmiVsetkoZVerzie(int riadok) {
        auto* okno = OtvorOkno();
        ASSERT_TRUE(okno);
        okno->VerzieListView->setCurrentItem(okno->VerzieListView->topLevelItem(riadok));
        QTest::mouseClick(okno->VybratZaznamyButton, Qt::LeftButton);
        auto* import = Hlavne().findChild<TImportZDatabazyForm*>(QStringLiteral("ImportZDatabazyForm"),
                                                                 Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(import);
        dialogy.OdpovedzSpravu(TOdpovedSpravy::Ok);
        QTest::mouseClick(import->OkButton, Qt::LeftButton);
    }
};

QStringList VerzieV(const QString& databaza) {
    return QDir(ZUtf8(PriecinokVerzii(Utf8(databaza)))).entryList(QDir::Files, QDir::Name);
}

TEST_F(VersionsTest, EachSaveKeepsTheFileItReplaces) {
    Spusti();
    OtvorUkazku();
    const QString cesta = Cesta(QStringLiteral("domov.dat"));
    const QByteArray povodny = Obsah(cesta);
    ZmenDatabazu();
    Vykonaj("DatabazaUlozitItem");
    const QStringList verzie = VerzieV(cesta);
    ASSERT_EQ(verzie.size(), 1);
    EXPECT_EQ(Obsah(ZUtf8(PriecinokVerzii(Utf8(cesta))) + QLatin1Char('/') + verzie.front()), povodny);
    EXPECT_FALSE(ZobrazeneOznamenie().value_or(QString()).startsWith(QStringLiteral("Uložené, ale")));
    EXPECT_TRUE(dialogy.Spravy().empty());
}

// A folder that refuses versions refuses them at every save: the user hears
// of it once a run, and the saves themselves go on.
TEST_F(VersionsTest, AVersionNotKeptIsToldOnceARun) {
    Spusti();
    OtvorUkazku();
    const QString cesta = Cesta(QStringLiteral("domov.dat"));
    Zapis(ZUtf8(PriecinokVerzii(Utf8(cesta))), "nie priečinok");
    Oznamenie()->NastavTrvanie(60000);
    ZmenDatabazu();
    Vykonaj("DatabazaUlozitItem");
    EXPECT_TRUE(Hlavne().Databaza()->Ulozena);
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("Uložené, ale predchádzajúca verzia sa neodložila: niektorá časť "
                                                   "cesty nie je priečinok."));
    ZmenDatabazu();
    Oznamenie()->Ukaz(QStringLiteral("iné"));
    Vykonaj("DatabazaUlozitItem");
    EXPECT_TRUE(Hlavne().Databaza()->Ulozena);
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("iné"));
    EXPECT_EQ(PrecitajDatabazu(cesta)->PocetPotravin(), 4);
    EXPECT_TRUE(dialogy.Spravy().empty());
}

// The sample database saved twice with one food less each time, each save
// a second after the one before: two versions, of six and of five foods, and
// the file with four.
class VersionWindowTest : public VersionsTest {
protected:
    void SetUp() override {
        VersionsTest::SetUp();
        Spusti();
        OtvorUkazku();
        Hlavne().UchovavanieVerzii().Pocitac = "kuchyna-pc";
        Hlavne().UchovavanieVerzii().Hodiny = [this] { return ++cas_; };
        sestPotravin = Obsah(cesta);
        for (int i = 0; i < 2; ++i) {
            ZmenDatabazu();
            Vykonaj("DatabazaUlozitItem");
        }
        ASSERT_EQ(VerzieV(cesta).size(), 2);
        ASSERT_EQ(Hlavne().Databaza()->PocetPotravin(), 4);
        dialogy.SkontrolujAVycisti();
    }

    static std::vector<QString> Riadok(const QTreeWidget& zoznam, int i) {
        std::vector<QString> v;
        for (int stlpec = 0; stlpec < zoznam.columnCount(); ++stlpec)
            v.push_back(zoznam.topLevelItem(i)->text(stlpec));
        return v;
    }

    const QString cesta = Cesta(QStringLiteral("domov.dat"));
    QByteArray sestPotravin;
    // Noon of 17 December 2026 in UTC: that day in every zone but the farthest.
    std::time_t cas_ = 1797508800;
};

TEST_F(VersionWindowTest, ListsTheVersionsNewestFirstAndEscapeCloses) {
    // One damaged since it was kept, the oldest.
    Zapis(ZUtf8(PriecinokVerzii(Utf8(cesta))) + QLatin1Char('/') + ZUtf8(NazovVerzie(cas_ - 100, "notebook")),
          "ZV nie celá");
    auto* okno = OtvorOkno();
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Obnoviť predchádzajúcu verziu"));
    const QTreeWidget& zoznam = *okno->VerzieListView;
    ASSERT_EQ(zoznam.topLevelItemCount(), 3);
    const QString velkostSiestich = ZUtf8(TextVelkosti(static_cast<uint64_t>(sestPotravin.size())));
    EXPECT_EQ(Riadok(zoznam, 0)[1], QStringLiteral("kuchyna-pc"));
    EXPECT_EQ(Riadok(zoznam, 0)[3], QStringLiteral("5"));
    EXPECT_EQ(Riadok(zoznam, 0)[4], QStringLiteral("4"));
    EXPECT_EQ(Riadok(zoznam, 1)[2], velkostSiestich);
    EXPECT_EQ(Riadok(zoznam, 1)[3], QStringLiteral("6"));
    EXPECT_EQ(Riadok(zoznam, 2)[1], QStringLiteral("notebook"));
    EXPECT_EQ(Riadok(zoznam, 2)[3], QStringLiteral("poškodená"));
    EXPECT_TRUE(Riadok(zoznam, 2)[4].isEmpty());
    EXPECT_EQ(Riadok(zoznam, 1)[0].section(QLatin1Char(' '), 0, 2), QStringLiteral("17. 12. 2026"));
    EXPECT_FALSE(okno->ZiadneVerzieLabel->isVisible());

    QTest::keyClick(okno->VerzieListView, Qt::Key_Escape);
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(Hlavne().Databaza()->PocetPotravin(), 4);
    EXPECT_TRUE(Hlavne().Databaza()->Ulozena);
    EXPECT_TRUE(dialogy.Zobrazene().empty());
}

// Opened in place of the database with unsaved changes: the usual question,
// then the version under the file's own name, unsaved; the save puts it back
// byte for byte and keeps the file it replaced as a version in turn.
TEST_F(VersionWindowTest, AnOpenedVersionIsPutBackByASave) {
    ZmenDatabazu();
    auto* okno = OtvorOkno();
    ASSERT_TRUE(okno);
    okno->VerzieListView->setCurrentItem(okno->VerzieListView->topLevelItem(1));
    dialogy.OdpovedzSpravu(TOdpovedSpravy::Nie);
    QTest::mouseClick(okno->OtvoritButton, Qt::LeftButton);
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    EXPECT_EQ(dialogy.Spravy().back().text, OtazkaPredZatvorenim);

    const TDatabaza& db = *Hlavne().Databaza();
    EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")), UkazkaPotraviny);
    EXPECT_FALSE(db.Ulozena);
    EXPECT_EQ(db.NazovSuboru, "domov.dat");
    EXPECT_EQ(Panely()[0], QStringLiteral(" domov.dat*"));
    EXPECT_FALSE(db.MozeSpat());
    // A change undone comes back to the version, not to the file.
    ZmenDatabazu();
    Vykonaj("ZaznamySpatItem");
    EXPECT_FALSE(db.Ulozena);

    const QByteArray styriPotraviny = Obsah(cesta);
    Vykonaj("DatabazaUlozitItem");
    EXPECT_TRUE(db.Ulozena);
    EXPECT_EQ(Obsah(cesta), sestPotravin);
    EXPECT_EQ(dialogy.Spravy().size(), 1u) << "the save asked";
    const QStringList verzie = VerzieV(cesta);
    ASSERT_EQ(verzie.size(), 3);
    EXPECT_EQ(Obsah(ZUtf8(PriecinokVerzii(Utf8(cesta))) + QLatin1Char('/') + verzie.back()), styriPotraviny);
}

// Records taken back from a version as one undo step, the database keeping
// its file and everything else.
TEST_F(VersionWindowTest, RecordsAreTakenBackFromAVersion) {
    ASSERT_NO_FATAL_FAILURE(VezmiVsetkoZVerzie(1));
    const TDatabaza& db = *Hlavne().Databaza();
    EXPECT_EQ(db.PocetPotravin(), 6);
    EXPECT_FALSE(db.Ulozena);
    EXPECT_EQ(db.NazovSuboru, "domov.dat");
    EXPECT_EQ(Akcia("ZaznamySpatItem")->text(), QStringLiteral("&Späť: import z databázy Domov"));
    Vykonaj("ZaznamySpatItem");
    EXPECT_EQ(db.PocetPotravin(), 4);
    EXPECT_TRUE(db.Ulozena);
}

// A version lies in a folder of its own, but its pictures are the
// database's: a food taken back keeps its picture.
TEST_F(VersionsTest, ARecordTakenBackFromAVersionKeepsItsPicture) {
    Spusti();
    const QString cesta = Cesta(QStringLiteral("domov.dat"));
    {
        TDatabaza db(true, true, false, "Domov");
        ASSERT_TRUE(db.PridajPotravinu("Cibuľa", "zelenina", 2, "ks", "cibula.png"));
        ASSERT_TRUE(db.PridajPotravinu("Maslo", "mliečne", 25, "dag", ""));
        ASSERT_TRUE(UlozDoSuboru(db, Utf8(cesta)));
    }
    ASSERT_TRUE(QDir().mkpath(Cesta(QStringLiteral("domov_obr"))));
    Zapis(Cesta(QStringLiteral("domov_obr/cibula.png")), "obrázok");
    Otvor(cesta);
    ZmenDatabazu();
    ASSERT_EQ(Hlavne().Databaza()->NajdiPotravinu("cibula"), nullptr);
    Vykonaj("DatabazaUlozitItem");
    ASSERT_EQ(VerzieV(cesta).size(), 1);

    ASSERT_NO_FATAL_FAILURE(VezmiVsetkoZVerzie(0));
    ASSERT_EQ(dialogy.Spravy().size(), 1u);
    EXPECT_FALSE(dialogy.Spravy().back().text.contains(QStringLiteral("Obrázky")))
        << Utf8(dialogy.Spravy().back().text);
    const TPotravina* cibula = Hlavne().Databaza()->NajdiPotravinu("cibula");
    ASSERT_NE(cibula, nullptr);
    EXPECT_EQ(cibula->Obrazok, "cibula.png");
}

TEST_F(VersionsTest, ADatabaseWithoutVersionsSaysSo) {
    Spusti();
    OtvorUkazku();
    auto* okno = OtvorOkno();
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->VerzieListView->topLevelItemCount(), 0);
    EXPECT_TRUE(okno->ZiadneVerzieLabel->isVisible());
    EXPECT_FALSE(okno->OtvoritButton->isEnabled());
    EXPECT_FALSE(okno->VybratZaznamyButton->isEnabled());
    okno->close();
}

} // namespace
