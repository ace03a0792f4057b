// After a save or a delete refills a list, the list keeps the user's place:
// the record saved, or the one now where the deleted ones were, is selected
// and in view, and no list handler runs for that selection.

#include "records_fixture.h"

#include "core/database.h"
#include "ui/editors/JedloUnit.h"
#include "ui/editors/PotravinaUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/platform/text_conversion.h"
#include "ui/widgets/combo_box.h"
#include "ui/widgets/list_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr int pocet = 60;

class ListPlaceTest : public ZaznamyTest {
protected:
    void SetUp() override {
        ZaznamyTest::SetUp();
        Napln();
    }

    // More records than a list shows at once, so keeping the place means
    // scrolling to it.
    void Napln() {
        // Names "aa" to "fj": a name with digits would not read as an
        // ingredient.
        for (int i = 0; i < pocet; ++i) {
            const std::string pismena{static_cast<char>('a' + i / 10), static_cast<char>('a' + i % 10)};
            Potravina("Potravina " + pismena, "Bežné", 1, "ks");
            Jedlo("Jedlo " + pismena, "Bežné", "Potravina aa 1 ks");
        }
        ASSERT_EQ(ProgramTest::Zoznam("PotravinyListBox")->PocetPoloziek(), pocet);
        ASSERT_EQ(ProgramTest::Zoznam("JedlaListBox")->PocetPoloziek(), pocet);
    }

    TZoznamBox& Zoznam(bool jedla) const {
        return *(jedla ? ProgramTest::Zoznam("JedlaListBox") : ProgramTest::Zoznam("PotravinyListBox"));
    }
    TZoznamBox& Iny(bool jedla) const { return Zoznam(!jedla); }

    // Saves a record through its editor: a new one, or the one in this row
    // of its list, under a new name and category.
    void UlozEditorom(bool jedla, int32_t riadok, const QString& nazov, const QString& kategoria) {
        if (riadok >= 0)
            Vyber(Zoznam(jedla), {riadok});
        if (jedla) {
            riadok >= 0 ? Hlavne().UpravitJedloButtonClick() : Hlavne().PridatJedloButtonClick();
            TJedloForm& e = *JedloForm();
            ASSERT_TRUE(e.isVisible());
            e.NazovEdit->setText(nazov);
            e.KategoriaComboBox->setEditText(kategoria);
            e.PotravinyMemo->setPlainText(QStringLiteral("Potravina ab 2 ks"));
            e.OkButton->click();
            EXPECT_FALSE(e.isVisible());
        } else {
            riadok >= 0 ? Hlavne().UpravitPotravinuButtonClick() : Hlavne().PridatPotravinuButtonClick();
            TPotravinaForm& e = *PotravinaForm();
            ASSERT_TRUE(e.isVisible());
            e.NazovEdit->setText(nazov);
            e.KategoriaComboBox->setEditText(kategoria);
            e.MnozstvoEdit->setText(QStringLiteral("3"));
            e.JednotkaMnComboBox->setCurrentIndex(6);
            e.OkButton->click();
            EXPECT_FALSE(e.isVisible());
        }
    }

    // The name of the record that the row shows.
    std::string NazovNaRiadku(const TZoznamBox& zoznam, int32_t riadok) const {
        if (&zoznam == ProgramTest::Zoznam("PotravinyListBox")) {
            const TPotravina* p = Db().ZobrazenaPotravina(riadok);
            return p ? std::string(p->Nazov) : std::string();
        }
        const TJedlo* j = Db().ZobrazeneJedlo(riadok);
        return j ? std::string(j->Nazov) : std::string();
    }

    // The row that shows the record of this name.
    int32_t Riadok(const TZoznamBox& zoznam, const std::string& nazov) const {
        for (int32_t i = 0; i < zoznam.PocetPoloziek(); ++i)
            if (NazovNaRiadku(zoznam, i) == nazov)
                return i;
        return -1;
    }

    // The whole row lies inside the list's visible area.
    static bool JeVidno(TZoznamBox& zoznam, int32_t riadok) {
        return zoznam.viewport()->rect().contains(zoznam.visualRect(zoznam.model()->index(riadok, 0)));
    }

    // Both lists in this order and scrolled to their top, with the cross
    // toggle pressed that narrows the other list by this list's selection:
    // a list handler run by the new selection would narrow it.
    void Priprav(bool jedla, bool vzostupne) {
        for (QPushButton* za : {Tlacidlo("ZAJedlaToggleBox"), Tlacidlo("ZAPotravinyToggleBox")})
            if (za->isChecked() == vzostupne)
                za->click();
        QPushButton* krizovy = jedla ? Tlacidlo("ZobrazPotravinyToggleBox") : Tlacidlo("ZobrazJedlaToggleBox");
        if (!krizovy->isChecked())
            krizovy->click();
        ProgramTest::Zoznam("JedlaListBox")->scrollToTop();
        ProgramTest::Zoznam("PotravinyListBox")->scrollToTop();
    }

    // The other list shows every record of its kind, as the refill left it,
    // and nothing in it is selected.
    void OcakavajInyNezuzeny(bool jedla) const {
        EXPECT_EQ(Iny(jedla).PocetPoloziek(), jedla ? Db().PocetPotravin() : Db().PocetJedal());
        EXPECT_TRUE(Vybrane(Iny(jedla)).empty());
    }
};

TEST_F(ListPlaceTest, ASavedRecordIsSelectedAndInViewWithoutAListHandler) {
    for (bool jedla : {false, true}) {
        for (bool vzostupne : {true, false}) {
            for (bool uprava : {false, true}) {
                SCOPED_TRACE(std::string(jedla ? "meal" : "food") + (vzostupne ? " A-Z" : " Z-A") +
                             (uprava ? " edited" : " added"));
                Priprav(jedla, vzostupne);
                // Into the middle of the list, far from the rows in view; an
                // edit also moves the record there from near the top.
                const QString nazov = (jedla ? QStringLiteral("Jedlo cj %1") : QStringLiteral("Potravina cj %1"))
                                          .arg(vzostupne ? "az" : "za") +
                                      (uprava ? QStringLiteral(" upravené") : QString());
                UlozEditorom(jedla, uprava ? 2 : -1, nazov, QStringLiteral("Bežné"));
                TZoznamBox& zoznam = Zoznam(jedla);
                const int32_t riadok = Riadok(zoznam, Utf8(nazov));
                ASSERT_GE(riadok, pocet / 3);
                EXPECT_EQ(Vybrane(zoznam), (std::vector<int32_t>{riadok}));
                EXPECT_GT(zoznam.verticalScrollBar()->value(), 0);
                EXPECT_TRUE(JeVidno(zoznam, riadok));
                OcakavajInyNezuzeny(jedla);
                EXPECT_TRUE(dialogy.Spravy().empty());
            }
        }
    }
}

TEST_F(ListPlaceTest, ARecordTheCategoryFilterHidesLeavesNothingSelected) {
    for (bool jedla : {false, true}) {
        SCOPED_TRACE(jedla ? "meals" : "foods");
        TKategorieBox& kategorie =
            *(jedla ? Kategorie("KategorieJedalComboBox") : Kategorie("KategoriePotravinComboBox"));
        VyberKategoriu(&kategorie, "Bežné");
        Vyber(Zoznam(jedla), {5});
        UlozEditorom(jedla, -1, jedla ? QStringLiteral("Jedlo iné") : QStringLiteral("Potravina iná"),
                     QStringLiteral("Iné"));
        EXPECT_EQ(kategorie.currentText(), QStringLiteral("Bežné"));
        EXPECT_EQ(Zoznam(jedla).PocetPoloziek(), pocet);
        EXPECT_TRUE(Vybrane(Zoznam(jedla)).empty());

        // An edit that moves a record out of the chosen category likewise.
        UlozEditorom(jedla, 7, jedla ? QStringLiteral("Jedlo presunuté") : QStringLiteral("Potravina presunutá"),
                     QStringLiteral("Iné"));
        EXPECT_EQ(Zoznam(jedla).PocetPoloziek(), pocet - 1);
        EXPECT_TRUE(Vybrane(Zoznam(jedla)).empty());
    }
}

TEST_F(ListPlaceTest, ADeleteSelectsTheRecordThatFollowedTheFirstDeletedOne) {
    const struct {
        const char* popis;
        std::vector<int32_t> vyber;
        // The row of the list before the delete that is selected after it.
        int32_t povodny;
    } pripady[] = {
        {"one row", {20}, 21},
        {"rows apart: the first one's follower", {20, 22, 30}, 21},
        {"its follower deleted too", {20, 21, 22}, 23},
        {"the last rows: the new last one", {pocet - 3, pocet - 2, pocet - 1}, pocet - 4},
    };
    for (bool jedla : {false, true}) {
        for (bool vzostupne : {true, false}) {
            for (const auto& p : pripady) {
                SCOPED_TRACE(std::string(jedla ? "meals, " : "foods, ") + (vzostupne ? "A-Z, " : "Z-A, ") + p.popis);
                okna.reset();
                Spusti();
                NovaDatabaza();
                Napln();
                dialogy.SkontrolujAVycisti();
                Priprav(jedla, vzostupne);
                TZoznamBox& zoznam = Zoznam(jedla);
                const std::string nasledovnik = NazovNaRiadku(zoznam, p.povodny);
                Vyber(zoznam, p.vyber);
                jedla ? Hlavne().OdstranitJedloButtonClick() : Hlavne().OdstranitPotravinuButtonClick();
                ASSERT_EQ(zoznam.PocetPoloziek(), pocet - static_cast<int32_t>(p.vyber.size()));
                const int32_t riadok = Riadok(zoznam, nasledovnik);
                EXPECT_EQ(Vybrane(zoznam), (std::vector<int32_t>{riadok}));
                EXPECT_TRUE(JeVidno(zoznam, riadok));
                OcakavajInyNezuzeny(jedla);
            }
        }
    }
}

} // namespace
