// Two computers on one database file: a save that finds the file changed
// merges with Enter, shows what both changed differently in the comparison
// window, and a copy a sync program set aside is compared and taken record
// by record.

#include "core/database.h"
#include "storage/database_file.h"
#include "ui/exchange/PorovnanieUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/modal_steps.h"
#include "ui/platform/text_conversion.h"
#include "ui/program_fixture.h"
#include "ui/program_messages.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace {

class MergeOnSaveTest : public ProgramTest {
protected:
    QString Subor() const { return Cesta(QStringLiteral("domov.dat")); }

    // The other computer opens the file, changes it and saves it, as the
    // program saves: a new file renamed into the place.
    void InyPocitac(const std::function<void(TDatabaza&)>& zmena) {
        TDatabaza ina(true, true, false, "x");
        ASSERT_TRUE(NacitajZoSuboru(ina, Utf8(Subor())));
        zmena(ina);
        ASSERT_TRUE(UlozDoSuboru(ina, Utf8(Subor())));
    }

    // The comparison window's rows: "record | one side | other side | ticked".
    static std::vector<QString> Riadky(const TPorovnanieForm& okno) {
        std::vector<QString> riadky;
        const QTableWidget* t = okno.RozdielyTable;
        for (int r = 0; r < t->rowCount(); ++r)
            riadky.push_back(t->item(r, 0)->text() + " | " + t->item(r, 1)->text() + " | " + t->item(r, 2)->text() +
                             (t->item(r, 3)->checkState() == Qt::Checked ? " | x" : " | -"));
        return riadky;
    }

    static QStringList Hlavicky(const TPorovnanieForm& okno) {
        QStringList hlavicky;
        for (int s = 0; s < okno.RozdielyTable->columnCount(); ++s)
            hlavicky << okno.RozdielyTable->horizontalHeaderItem(s)->text();
        return hlavicky;
    }
};

// The household trial: B saved a new food; A, with a change of its own,
// saves and merges with Enter: both changes are in the file.
TEST_F(MergeOnSaveTest, EnterMergesTheOtherComputersChangesAndSaves) {
    Spusti();
    OtvorUkazku();
    ZmenDatabazu(); // Cibuľa deleted here
    InyPocitac([](TDatabaza& d) { d.PridajPotravinu("Vajcia", "chladnička", 10, "ks", ""); });

    dialogy.OdpovedzVolbou(TlacidloZmeny::Zlucit);
    Vykonaj("DatabazaUlozitItem");
    ASSERT_EQ(dialogy.Volby().size(), 1U);
    EXPECT_EQ(dialogy.Volby()[0].predvolene, TlacidloZmeny::Zlucit) << "Enter merges";
    EXPECT_TRUE(dialogy.Spravy().empty());

    const auto subor = PrecitajDatabazu(Subor());
    ASSERT_NE(subor, nullptr);
    EXPECT_TRUE(subor->NajdiPotravinu("vajcia"));
    EXPECT_FALSE(subor->NajdiPotravinu("cibula"));
    EXPECT_EQ(subor->PocetPotravin(), 6);
    const TDatabaza& db = *Hlavne().Databaza();
    EXPECT_TRUE(db.Ulozena);
    EXPECT_EQ(Polozky(Zoznam("PotravinyListBox")).size(), 6U) << "the list shows the merge";
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("Z iného počítača prevzaté: 1 potravina."));
    EXPECT_EQ(db.PopisSpat(), "zlúčenie so zmenami z iného počítača");

    // What was merged is the base now: the next save asks nothing.
    ZmenDatabazu();
    Vykonaj("DatabazaUlozitItem");
    EXPECT_EQ(dialogy.Volby().size(), 1U);
    EXPECT_EQ(PrecitajDatabazu(Subor())->PocetPotravin(), 5);
}

// Deleted here, changed there: the comparison window asks, mine chosen
// unless the tick says otherwise; Zrušiť stops the save.
TEST_F(MergeOnSaveTest, AConflictIsShownAndDecidedInTheComparisonWindow) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "Ok with the tick" : "Zrušiť");
        Spusti();
        OtvorUkazku();
        ZmenDatabazu();
        InyPocitac(
            [](TDatabaza& d) { d.UpravPotravinu(*d.NajdiPotravinu("cibula"), "Cibuľa", "zelenina", 5, "ks", ""); });
        const QByteArray ich = Obsah(Subor());

        std::vector<QString> riadky;
        QStringList hlavicky;
        TKrokyDialogov kroky({[&](QDialog& dialog) {
            auto& okno = dynamic_cast<TPorovnanieForm&>(dialog);
            EXPECT_EQ(okno.objectName(), QStringLiteral("PorovnanieForm"));
            EXPECT_EQ(okno.windowTitle(), QStringLiteral("Zlúčenie so zmenami z iného počítača"));
            riadky = Riadky(okno);
            hlavicky = Hlavicky(okno);
            if (ok) {
                okno.RozdielyTable->setFocus();
                QTest::keyClick(okno.RozdielyTable, Qt::Key_Space);
                QTest::mouseClick(okno.OkButton, Qt::LeftButton);
            } else {
                QTest::keyClick(&okno, Qt::Key_Escape);
            }
        }});
        dialogy.OdpovedzVolbou(TlacidloZmeny::Zlucit);
        Vykonaj("DatabazaUlozitItem");
        EXPECT_TRUE(kroky.VsetkyVykonane());
        EXPECT_EQ(riadky, (std::vector<QString>{"Cibuľa (potravina) | (nie je) | 5 ks · zelenina | -"}));
        EXPECT_EQ(hlavicky, (QStringList{"Záznam", "moje", "z iného počítača", "vziať z iného počítača"}));

        const TDatabaza& db = *Hlavne().Databaza();
        if (!ok) {
            EXPECT_EQ(Obsah(Subor()), ich) << "nothing saved";
            EXPECT_FALSE(db.Ulozena);
            EXPECT_FALSE(db.NajdiPotravinu("cibula"));
            EXPECT_NE(db.PopisSpat(), "zlúčenie so zmenami z iného počítača");
        } else {
            const auto subor = PrecitajDatabazu(Subor());
            ASSERT_NE(subor, nullptr);
            ASSERT_TRUE(subor->NajdiPotravinu("cibula"));
            EXPECT_EQ(subor->NajdiPotravinu("cibula")->Mnozstvo, 5);
            EXPECT_TRUE(db.Ulozena);
            EXPECT_EQ(db.PopisSpat(), "zlúčenie so zmenami z iného počítača");
        }
        Hlavne().Databaza()->OznacUlozenu();
        TearDown();
        SetUp();
    }
}

TEST_F(MergeOnSaveTest, ACopyIsComparedAndTheTickedRecordsTakenAsOneStep) {
    Spusti();
    OtvorUkazku();
    const std::string kopia = CestaUtf8(QStringLiteral("domov.sync-conflict-20261217-180531-ABCDEFG.dat"));
    {
        TDatabaza ina(true, true, false, "x");
        ASSERT_TRUE(NacitajZoSuboru(ina, Utf8(Subor())));
        ina.PridajPotravinu("Vajcia", "chladnička", 10, "ks", "");
        ina.UpravPotravinu(*ina.NajdiPotravinu("muka"), "Múka", "suroviny", 7, "kg", "");
        ASSERT_TRUE(UlozDoSuboru(ina, kopia));
    }
    for (const bool ok : {false, true}) {
        std::vector<QString> riadky;
        TKrokyDialogov kroky({[&](QDialog& dialog) {
            auto& okno = dynamic_cast<TPorovnanieForm&>(dialog);
            EXPECT_EQ(Hlavicky(okno), (QStringList{"Záznam", "v databáze", "v kópii", "vziať z kópie"}));
            riadky = Riadky(okno);
            if (!ok) {
                QTest::mouseClick(okno.ZrusitButton, Qt::LeftButton);
                return;
            }
            okno.RozdielyTable->item(1, 3)->setCheckState(Qt::Checked);
            QTest::keyClick(&okno, Qt::Key_Return);
        }});
        EXPECT_EQ(Hlavne().porovnajAZlucSKopiou(kopia), ok);
        EXPECT_TRUE(kroky.VsetkyVykonane());
        EXPECT_EQ(riadky, (std::vector<QString>{"Múka (potravina) | 2 kg · suroviny | 7 kg · suroviny | -",
                                                "Vajcia (potravina) | (nie je) | 10 ks · chladnička | -"}));
    }
    const TDatabaza& db = *Hlavne().Databaza();
    EXPECT_TRUE(db.NajdiPotravinu("vajcia"));
    EXPECT_EQ(db.NajdiPotravinu("muka")->Mnozstvo, 2) << "not ticked: ours stays";
    EXPECT_EQ(db.PopisSpat(), "zlúčenie s konfliktnou kópiou");
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("Z kópie prevzaté: 1 potravina."));
    Vykonaj("ZaznamySpatItem");
    EXPECT_FALSE(Hlavne().Databaza()->NajdiPotravinu("vajcia"));
    EXPECT_TRUE(Hlavne().Databaza()->Ulozena);

    // A copy with nothing else in it needs no window.
    ASSERT_TRUE(UlozDoSuboru(*PrecitajDatabazu(Subor()), kopia));
    EXPECT_TRUE(Hlavne().porovnajAZlucSKopiou(kopia));
    EXPECT_EQ(ZobrazeneOznamenie(), QStringLiteral("Kópia sa od databázy nelíši."));
}

} // namespace
