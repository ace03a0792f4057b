// The program started on 1024 x 768 at scale 2: every window's frame lies on
// the screen, title bar first, and only the main window, too large for it,
// scrolls its client area between its menu and its status bar.

#include "modal_steps.h"
#include "records_fixture.h"

#include "core/database.h"
#include "storage/database_file.h"

#include "ui/editors/JedloUnit.h"
#include "ui/editors/PotravinaUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/plan/NakupnyZoznamUnit.h"
#include "ui/platform/display_scale.h"
#include "ui/platform/text_conversion.h"
#include "ui/recipe/ReceptUnit.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/widgets/notice.h"
#include "ui/widgets/status_bar.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

namespace {

const QRect plocha(0, 0, 512, 384);

QScrollArea* Posuvnik(const QWidget& okno) {
    return okno.findChild<QScrollArea*>(okno.objectName() + QStringLiteral("Posuvnik"));
}

// The whole frame on the screen, once the window is on it and its frame is
// known.
void OcakavajNaObrazovke(const QWidget& okno) {
    QTRY_VERIFY2(plocha.contains(okno.frameGeometry()), qPrintable(okno.objectName()));
}

using ScaledScreenTest = ProgramTest;

TEST_F(ScaledScreenTest, TheScreenIsSmall) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), plocha);
    EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
}

// The start multiplied the environment's scale by the display size of the
// settings file; every window is its designed size times the two.
TEST_F(ScaledScreenTest, TheDisplaySizeMultipliesTheEnvironmentsScale) {
    EXPECT_EQ(MierkaPriStarte(), 125);
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    Spusti();
    Hlavne().NastaveniaProgramuItemClick();
    TNastaveniaForm& nastavenia = Nastavenia();
    EXPECT_EQ(nastavenia.Mierka(), 125);
    EXPECT_FALSE(nastavenia.ZmenaMierkyLabel->isVisible());
    OcakavajNaObrazovke(nastavenia);
    EXPECT_EQ(nastavenia.size() * nastavenia.devicePixelRatio(), QSize(374, TNastaveniaForm::Vyska) * 2);
    EXPECT_EQ(nastavenia.VypisxCheckBox->font().pixelSize() * nastavenia.devicePixelRatio(), 11 * 2);
}

TEST_F(ScaledScreenTest, MainWindowStartsOnTheScreenWithMenuAndStatusBarInView) {
    // Centred, and from a position the settings kept from a larger screen.
    for (const QByteArray& nastavenia : {QByteArray(), QByteArray("poz_x = 700;\r\npoz_y = 500;\r\n")}) {
        SCOPED_TRACE(nastavenia.toStdString());
        Zapis(SuborNastaveni(), nastavenia);
        Spusti();
        TMainForm& h = Hlavne();
        OcakavajNaObrazovke(h);
        EXPECT_EQ(h.frameGeometry().topLeft(), plocha.topLeft());
        QScrollArea* posuvnik = Posuvnik(h);
        ASSERT_NE(posuvnik, nullptr);
        EXPECT_TRUE(posuvnik->isVisible());
        EXPECT_EQ(posuvnik->widget()->size(), QSize(608, 499));
        EXPECT_TRUE(h.menuBar()->isVisible());
        const TStavovyRiadok* riadok = StavovyRiadok();
        EXPECT_TRUE(riadok->isVisible());
        EXPECT_EQ(riadok->mapTo(&h, QPoint(0, riadok->height())).y(), h.height());
        okna.reset();
    }
}

// The notice stays in view above the status bar, however the client area is
// scrolled.
TEST_F(ScaledScreenTest, NoticeShowsJustAboveTheStatusBar) {
    Spusti();
    TMainForm& h = Hlavne();
    OcakavajNaObrazovke(h);
    h.UkazOznamenie(QStringLiteral("Vyberte jedlo, ktoré chcete uvariť."));
    const TOznamenie* oznamenie = Oznamenie();
    ASSERT_TRUE(oznamenie->isVisible());
    EXPECT_EQ(oznamenie->parentWidget(), &h);
    const int riadok = StavovyRiadok()->mapTo(&h, QPoint(0, 0)).y();
    EXPECT_LT(oznamenie->geometry().bottom(), riadok);
    EXPECT_GE(oznamenie->geometry().bottom(), riadok - 8);
    EXPECT_GE(oznamenie->geometry().top(), h.menuBar()->geometry().bottom());
    EXPECT_LE(oznamenie->geometry().right(), h.width() - 1);
}

TEST_F(ScaledScreenTest, EveryOtherWindowOpensOnTheScreenWithScrollBarsOnlyWhereNeeded) {
    Spusti();
    NovaDatabaza();
    TMainForm& h = Hlavne();
    ASSERT_TRUE(h.Databaza()->PridajJedlo("Palacinky", "", "Múka 20 dag", "", false));
    h.ObnovPoZmene();
    KlikniNaPolozku(Zoznam("JedlaListBox"), 0, false);
    h.ZaznamyJedlaReceptItemClick();
    h.PridatJedloButtonClick();
    h.PridatPotravinuButtonClick();
    h.AkcieHladatPotravinuItemClick();
    h.NastaveniaProgramuItemClick();
    h.OprogrameItemClick();
    h.AkcieJedListokItemClick();
    JedListokForm()->Memo1->setPlainText(QStringLiteral("1. deň\nObed: Guláš"));
    JedListokForm()->NakupnyZoznamButtonClick();
    const QSize jedListok = JedListokForm()->size();
    EXPECT_LT(jedListok.height(), 478) << "shrunk to the screen";
    EXPECT_GE(jedListok.width(), JedListokForm()->minimumWidth());
    const struct {
        const char* meno;
        // The client area as made; none for a window the user sizes.
        QSize navrhnuta;
    } ocakavane[] = {{"JedloForm", {TJedloForm::PlnaSirka, TJedloForm::Vyska}},
                     {"PotravinaForm", {TPotravinaForm::PlnaSirka, TPotravinaForm::Vyska}},
                     {"HladatForm", {241, 131}},
                     {"NastaveniaForm", {374, TNastaveniaForm::Vyska}},
                     {"OprogrameForm", {260, 118}},
                     {"ReceptForm", {TReceptForm::Sirka, TReceptForm::Vyska}},
                     {"JedListokForm", {}},
                     {"NakupnyZoznamForm", {}}};
    for (const auto& o : ocakavane) {
        SCOPED_TRACE(o.meno);
        const auto* okno = h.findChild<QWidget*>(QString::fromLatin1(o.meno));
        ASSERT_NE(okno, nullptr);
        EXPECT_TRUE(okno->isVisible());
        OcakavajNaObrazovke(*okno);
        // Scroll bars only where the window as made does not fit.
        const QSize ram = o.navrhnuta + okno->frameGeometry().size() - okno->size();
        const bool vojde = o.navrhnuta.isEmpty() || (ram.width() <= plocha.width() && ram.height() <= plocha.height());
        EXPECT_EQ(Posuvnik(*okno) == nullptr, vojde);
        if (vojde && !o.navrhnuta.isEmpty()) {
            EXPECT_EQ(okno->size(), o.navrhnuta);
        }
    }
}

// The windows over another state of the database, with their rows of buttons
// at the bottom: made wider than the screen at this scale, they are fitted
// to it as they open.
TEST_F(ScaledScreenTest, WindowsOverAnotherStateOfTheDatabaseOpenOnTheScreen) {
    Spusti();
    OtvorUkazku();
    TMainForm& h = Hlavne();
    const std::string ina = CestaUtf8(QStringLiteral("ina.dat"));
    {
        TDatabaza db(true, true, false, "Iná");
        ASSERT_TRUE(NacitajZoSuboru(db, CestaUtf8(QStringLiteral("domov.dat"))));
        ASSERT_TRUE(db.PridajPotravinu("Vajcia", "chladnička", 10, "ks", ""));
        ASSERT_TRUE(UlozDoSuboru(db, ina));
    }
    const auto naObrazovke = [&](const char* meno) {
        SCOPED_TRACE(meno);
        auto* okno = h.findChild<QWidget*>(QString::fromLatin1(meno));
        ASSERT_NE(okno, nullptr);
        OcakavajNaObrazovke(*okno);
        for (const QPushButton* b : okno->findChildren<QPushButton*>()) {
            if (b->isVisibleTo(okno)) {
                EXPECT_TRUE(plocha.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << b->text().toStdString();
            }
        }
        okno->close();
    };
    Vykonaj("DatabazaObnovitVerziuItem");
    naObrazovke("ObnovitVerziuForm");
    dialogy.VyberSubor(ZUtf8(ina));
    Vykonaj("DatabazaImportovatZDatabazyItem");
    naObrazovke("ImportZDatabazyForm");

    TKrokyDialogov kroky({[&](QDialog& dialog) {
        EXPECT_TRUE(plocha.contains(dialog.frameGeometry()))
            << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height();
        dialog.reject();
    }});
    h.porovnajAZlucSKopiou(ina);
    EXPECT_TRUE(kroky.VsetkyVykonane());
}

} // namespace
