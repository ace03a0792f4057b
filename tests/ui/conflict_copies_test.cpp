// Conflict copies a sync program left beside the database: asked about at
// the open and after a save, compared record by record, put off
// or put among the versions.

#include "core/database.h"
#include "storage/database_file.h"
#include "storage/version_folder.h"
#include "ui/exchange/PorovnanieUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/modal_steps.h"
#include "ui/platform/text_conversion.h"
#include "ui/program_fixture.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The copy lies in the same folder as domov.dat, and its name begins with the database's base name
// and ends with ".dat".
const QString nazovKopie = QStringLiteral("domov.sync-conflict-20261217-180531-ABCDEFG.dat");
// SetUp sets this as the copy's modification time; the question shows it in local time.
constexpr std::time_t casKopie = 1797508800;

// Each test starts with the sample saved as domov.dat and a copy that holds one more food, so
// comparing them yields a single differing record.
class ConflictCopyTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Spusti();
        UlozUkazkovuDatabazu(CestaUtf8(QStringLiteral("domov.dat")));
        // The other computer's copy: the sample with a food of its own.
        TDatabaza ina(true, true, false, "Domov");
        ASSERT_TRUE(NacitajZoSuboru(ina, CestaUtf8(QStringLiteral("domov.dat"))));
        ASSERT_TRUE(ina.PridajPotravinu("Syr", "mliečne", 3, "ks", ""));
        ASSERT_TRUE(UlozDoSuboru(ina, Utf8(kopia)));
        // UTIME_OMIT leaves the access time alone; the modification time becomes casKopie seconds
        // and 0 nanoseconds.
        const struct timespec casy[2] = {{0, UTIME_OMIT}, {casKopie, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, Utf8(kopia).c_str(), casy, 0), 0);
        // These bytes are kept to prove later that the copy was moved or left, never rewritten.
        obsahKopie = Obsah(kopia);
    }

    // The open, and the answer to the question about the copy (-1: Escape).
    void OtvorDomov(std::optional<int> volba = std::nullopt) {
        // The file pick and the answer are queued before the menu action runs. By button order, 0
        // compares, 1 puts off and 2 discards. With no value, no answer is queued.
        dialogy.VyberSubor(Cesta(QStringLiteral("domov.dat")));
        if (volba && *volba < 0)
            dialogy.ZrusVolbu();
        else if (volba)
            dialogy.OdpovedzVolbou(*volba);
        Vykonaj("DatabazaOtvoritItem");
    }
    QStringList Verzie() const {
        // Only files count, so the versions are the files in domov.dat's version folder.
        return QDir(ZUtf8(PriecinokVerzii(CestaUtf8(QStringLiteral("domov.dat"))))).entryList(QDir::Files);
    }

    const QString kopia = Cesta(nazovKopie);
    QByteArray obsahKopie;
};

TEST_F(ConflictCopyTest, TheOpenAsksAndLaterPutsItOffUntilTheNextOpen) {
    // Escape counts as "Later" (priZruseni is 1), so the sample opens with its 6 foods and the
    // copy stays.
    OtvorDomov(-1);
    ASSERT_EQ(dialogy.Volby().size(), 1u);
    const auto otazka = dialogy.Volby().back();
    EXPECT_EQ(otazka.nadpis, QStringLiteral("Konfliktná kópia databázy"));
    EXPECT_EQ(
        otazka.text,
        QStringLiteral("Vedľa databázy je jej kópia, ktorú synchronizácia odložila pri súbežnej zmene: %1, "
                       "uložená %2. Porovnať a zlúčiť ju teraz?")
            .arg(nazovKopie, QDateTime::fromSecsSinceEpoch(casKopie).toString(QStringLiteral("d. M. yyyy H:mm"))));
    EXPECT_EQ(otazka.tlacidla,
              (QStringList{QStringLiteral("&Porovnať"), QStringLiteral("&Neskôr"), QStringLiteral("&Zahodiť kópiu")}));
    EXPECT_EQ(otazka.priZruseni, 1);
    EXPECT_EQ(Hlavne().Databaza()->PocetPotravin(), 6);
    EXPECT_TRUE(QFileInfo::exists(kopia));

    // Not at the saves that follow…
    ZmenDatabazu();
    // After "Later", the save does not ask again; the question returns only at the next open.
    Vykonaj("DatabazaUlozitItem");
    EXPECT_EQ(dialogy.Volby().size(), 1u);
    // …but at the next open.
    OtvorDomov(1);
    EXPECT_EQ(dialogy.Volby().size(), 2u);
    EXPECT_EQ(Obsah(kopia), obsahKopie);
}

TEST_F(ConflictCopyTest, ASaveFindsACopyThatCameAfterTheOpen) {
    // With the copy moved aside, the open finds none; moving it back afterwards tests that the
    // save checks again.
    ASSERT_TRUE(QFile::rename(kopia, Cesta(QStringLiteral("inde.dat"))));
    OtvorDomov();
    EXPECT_TRUE(dialogy.Volby().empty());
    ASSERT_TRUE(QFile::rename(Cesta(QStringLiteral("inde.dat")), kopia));
    ZmenDatabazu();
    // Answer 2, "Zahodiť kópiu", still moves the file into the version folder rather than deleting
    // it.
    dialogy.OdpovedzVolbou(2);
    Vykonaj("DatabazaUlozitItem");
    ASSERT_EQ(dialogy.Volby().size(), 1u);
    // Put away, never deleted.
    EXPECT_FALSE(QFileInfo::exists(kopia));
    const QStringList verzie = Verzie();
    EXPECT_EQ(verzie.size(), 2) << "the save's own version and the copy";
    bool najdena = false;
    for (const QString& v : verzie)
        najdena = najdena || Obsah(ZUtf8(PriecinokVerzii(CestaUtf8(QStringLiteral("domov.dat")))) + QLatin1Char('/') +
                                   v) == obsahKopie;
    EXPECT_TRUE(najdena);
}

TEST_F(ConflictCopyTest, CompareTakesTheTickedRecordsAsOneStepThenPutsItAway) {
    bool kopiaPocasPorovnania = false;
    int riadkov = 0;
    // This runs inside the compare window. It notes whether the copy still exists and how many
    // rows differ, ticks column 3 of the first row and accepts with Return.
    TKrokyDialogov kroky({[&](QDialog& dialog) {
        auto& okno = dynamic_cast<TPorovnanieForm&>(dialog);
        kopiaPocasPorovnania = QFileInfo::exists(kopia);
        // Only the record the copy has and the database has not.
        riadkov = okno.RozdielyTable->rowCount();
        okno.RozdielyTable->item(0, 3)->setCheckState(Qt::Checked);
        QTest::keyClick(&okno, Qt::Key_Return);
    }});
    OtvorDomov(0);
    EXPECT_TRUE(kroky.VsetkyVykonane());
    // The copy must stay in place while the records are compared, and is moved only after they are
    // taken.
    EXPECT_TRUE(kopiaPocasPorovnania) << "moved before the records were taken";
    EXPECT_EQ(riadkov, 1);
    const TDatabaza& db = *Hlavne().Databaza();
    EXPECT_NE(db.NajdiPotravinu("syr"), nullptr);
    // The sample's 6 foods plus Syr make 7.
    EXPECT_EQ(db.PocetPotravin(), 7);
    EXPECT_FALSE(QFileInfo::exists(kopia));
    ASSERT_EQ(Verzie().size(), 1);
    EXPECT_EQ(Obsah(ZUtf8(PriecinokVerzii(CestaUtf8(QStringLiteral("domov.dat")))) + QLatin1Char('/') + Verzie()[0]),
              obsahKopie);
    // The merge is a single undo step, so undoing it gives back 6 foods and a database that counts
    // as saved, since nothing else changed after the open.
    EXPECT_EQ(db.PopisSpat(), "zlúčenie s konfliktnou kópiou");
    Vykonaj("ZaznamySpatItem");
    EXPECT_EQ(db.PocetPotravin(), 6);
    EXPECT_TRUE(db.Ulozena);
}

// Escape closes the compare without merging, so the copy, the 6 foods and the saved state all stay
// as they were.
TEST_F(ConflictCopyTest, CancelledCompareLeavesTheCopy) {
    TKrokyDialogov kroky({[&](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }});
    OtvorDomov(0);
    EXPECT_TRUE(kroky.VsetkyVykonane());
    EXPECT_TRUE(QFileInfo::exists(kopia));
    EXPECT_EQ(Obsah(kopia), obsahKopie);
    EXPECT_EQ(Hlavne().Databaza()->PocetPotravin(), 6);
    EXPECT_TRUE(Hlavne().Databaza()->Ulozena);
}

} // namespace
