// The windows on a screen too small for them: 1024 x 768 at scale 2 leaves
// 512 x 384 pixels, in which the main window fits only with scroll bars while
// its menu and status bar stay in view; and back on a large screen, every
// window is as it was made.

#include "records_fixture.h"

#include "ui/editors/JedloUnit.h"
#include "ui/editors/PotravinaUnit.h"
#include "ui/main/MainUnit.h"
#include "ui/plan/JedListokUnit.h"
#include "ui/platform/window_frame.h"
#include "ui/search/HladatUnit.h"
#include "ui/settings/NastaveniaUnit.h"
#include "ui/settings/OprogrameUnit.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/status_bar.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

const QRect mala(0, 0, 512, 384);
const QRect velka(0, 0, 1920, 1080);

class SmallScreenTest : public ZaznamyTest {
protected:
    static QScrollArea* Posuvnik(const QWidget& okno) {
        return okno.findChild<QScrollArea*>(okno.objectName() + QStringLiteral("Posuvnik"));
    }

    // The whole frame on the area, the title bar included.
    static void OcakavajNaPloche(const QWidget& okno, const QRect& plocha) {
        EXPECT_TRUE(plocha.contains(okno.frameGeometry()))
            << okno.objectName().toStdString() << " at " << okno.frameGeometry().x() << "," << okno.frameGeometry().y()
            << " " << okno.frameGeometry().width() << "x" << okno.frameGeometry().height();
    }

    // Where a control is in the window's fixed client area.
    static QRect Miesto(const QWidget& ovladac, const QWidget& plocha) {
        return QRect(ovladac.mapTo(&plocha, QPoint(0, 0)), ovladac.size());
    }
};

TEST_F(SmallScreenTest, MainWindowScrollsItsClientAreaBetweenMenuAndStatusBar) {
    TMainForm& h = Hlavne();
    const QSize navrhnuta = h.size();
    QWidget* plocha = h.centralWidget();
    ASSERT_EQ(Posuvnik(h), nullptr) << "scroll bars on a screen that has room";

    // Centred on the small screen, the window would stick out on every side.
    PrisposobPloche(h, mala, QPoint(-52, -96));
    QScrollArea* posuvnik = Posuvnik(h);
    ASSERT_NE(posuvnik, nullptr);
    EXPECT_TRUE(posuvnik->isVisible());
    // The window system resizes a window on screen in its own time.
    QTRY_COMPARE(h.centralWidget()->geometry().bottom(), h.rect().bottom());
    OcakavajNaPloche(h, mala);
    EXPECT_EQ(h.frameGeometry().topLeft(), mala.topLeft());
    // Resizable from a least size up to the whole client area with its bars.
    EXPECT_LT(h.minimumWidth(), h.width());
    EXPECT_GE(h.maximumWidth(), navrhnuta.width());
    EXPECT_GE(h.maximumHeight(), navrhnuta.height());

    // The controls keep their places and sizes inside the scroll area.
    EXPECT_EQ(posuvnik->widget(), plocha);
    EXPECT_EQ(plocha->size(), QSize(608, 499));
    EXPECT_EQ(Miesto(*Zoznam("JedlaListBox"), *plocha), QRect(48, 88, 235, 344));
    EXPECT_EQ(Miesto(*Tlacidlo("OdstranitPotravinuButton"), *plocha), QRect(488, 440, 75, 25));
    // Tab reaches the control in the far corner, and the area scrolls to it.
    Tlacidlo("UpravitPotravinuButton")->setFocus();
    QTest::keyClick(Tlacidlo("UpravitPotravinuButton"), Qt::Key_Tab);
    EXPECT_EQ(h.focusWidget(), Tlacidlo("OdstranitPotravinuButton"));
    EXPECT_GT(posuvnik->horizontalScrollBar()->value(), 0);
    EXPECT_GT(posuvnik->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(posuvnik->viewport()->rect().contains(
        QRect(Tlacidlo("OdstranitPotravinuButton")->mapTo(posuvnik->viewport(), QPoint(0, 0)), QSize(75, 25))));

    // The menu bar on top and the status bar at the bottom never scroll away.
    const QRect klient = h.rect();
    EXPECT_TRUE(h.menuBar()->isVisible());
    EXPECT_EQ(h.menuBar()->geometry().top(), 0);
    TStavovyRiadok* riadok = StavovyRiadok();
    EXPECT_TRUE(riadok->isVisible());
    const QRect stav(riadok->mapTo(&h, QPoint(0, 0)), riadok->size());
    EXPECT_TRUE(klient.contains(stav));
    EXPECT_EQ(stav.bottom(), klient.bottom());
    EXPECT_EQ(stav.height(), 23);
    EXPECT_GE(stav.width(), 220) << "the panels that take clicks";
    EXPECT_EQ(posuvnik->geometry().bottom() + 1, riadok->geometry().top());

    // Panel 1 still renames, at the same place along the bar.
    dialogy.OdpovedzText(QStringLiteral("Chalupa"));
    QTest::mouseClick(riadok, Qt::LeftButton, Qt::NoModifier, QPoint(121, 10));
    EXPECT_EQ(Panely()[1], QStringLiteral(" Chalupa"));

    // On a screen with room again, the window is as it was made: fixed, and
    // no bars.
    PrisposobPloche(h, velka, QPoint(100, 100));
    EXPECT_EQ(h.size(), navrhnuta);
    EXPECT_EQ(h.minimumSize(), h.maximumSize());
    QTRY_VERIFY(!posuvnik->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(!posuvnik->verticalScrollBar()->isVisible());
    EXPECT_EQ(h.frameGeometry().topLeft(), QPoint(100, 100));
}

TEST_F(SmallScreenTest, EditorScrollsAtFullWidthAndFitsAtCompactWidth) {
    TMainForm& h = Hlavne();
    h.PridatJedloButtonClick();
    TJedloForm& okno = *JedloForm();
    ASSERT_TRUE(okno.isVisible());
    okno.hide();
    EXPECT_TRUE(okno.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));

    const QRect uzka(0, 0, 400, 300);
    PrisposobPloche(okno, uzka, QPoint(0, 0));
    QScrollArea* posuvnik = Posuvnik(okno);
    ASSERT_NE(posuvnik, nullptr);
    EXPECT_LE(okno.width(), uzka.width());
    EXPECT_NE(okno.minimumSize(), okno.maximumSize());
    EXPECT_FALSE(okno.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint)) << "a frame the user can resize";

    // Opened again, fitted to the main window's screen, which has room:
    // every control where it was drawn in the scroll area it moved into, and
    // the focus in the name.
    h.PridatJedloButtonClick();
    ASSERT_TRUE(okno.isVisible());
    const QWidget& plocha = *posuvnik->widget();
    EXPECT_EQ(plocha.size(), QSize(TJedloForm::PlnaSirka, TJedloForm::Vyska));
    EXPECT_EQ(Miesto(*okno.NazovEdit, plocha), QRect(120, 16, 150, 21));
    EXPECT_EQ(Miesto(*okno.ZobrazitObrazokButton, plocha).topLeft(), QPoint(368, 216));
    EXPECT_EQ(okno.focusWidget(), okno.NazovEdit);

    // The compact width fits: fixed again, at that width.
    okno.hide();
    Jedlo("Guláš", "hlavné", "Mäso 1 kg, Cibuľa 2 ks");
    Vyber(*Zoznam("JedlaListBox"), {0});
    h.UpravitJedloButtonClick();
    ASSERT_TRUE(okno.isVisible());
    EXPECT_EQ(plocha.size(), QSize(TJedloForm::UzkaSirka, TJedloForm::Vyska));
    EXPECT_EQ(okno.size(), QSize(TJedloForm::UzkaSirka, TJedloForm::Vyska));
    EXPECT_EQ(okno.minimumSize(), okno.maximumSize());
    QTRY_VERIFY(!posuvnik->horizontalScrollBar()->isVisible());
}

TEST_F(SmallScreenTest, SmallWindowsFitAsMadeAndTheMealPlanShrinks) {
    TMainForm& h = Hlavne();
    h.NastaveniaProgramuItemClick();
    h.OprogrameItemClick();
    h.AkcieHladatJedloItemClick();
    h.PridatPotravinuButtonClick();
    for (QWidget* okno : {static_cast<QWidget*>(&Nastavenia()), static_cast<QWidget*>(OprogrameForm()),
                          static_cast<QWidget*>(HladatForm()), static_cast<QWidget*>(PotravinaForm())}) {
        SCOPED_TRACE(okno->objectName().toStdString());
        const QSize navrhnuta = okno->size();
        PrisposobPloche(*okno, mala, QPoint(400, -30));
        EXPECT_EQ(Posuvnik(*okno), nullptr);
        EXPECT_EQ(okno->size(), navrhnuta);
        EXPECT_EQ(okno->minimumSize(), okno->maximumSize());
        OcakavajNaPloche(*okno, mala);
        EXPECT_EQ(okno->frameGeometry().top(), mala.top());
        EXPECT_EQ(okno->frameGeometry().right(), mala.right());
    }

    h.AkcieJedListokItemClick();
    TJedListokForm& listok = *JedListokForm();
    PrisposobPloche(listok, mala, QPoint(-5, -47));
    EXPECT_EQ(Posuvnik(listok), nullptr) << "a resizable window only shrinks";
    OcakavajNaPloche(listok, mala);
    EXPECT_EQ(listok.frameGeometry().size(), mala.size());
    // Narrower than its least width: that width, with the title bar's left
    // end on the screen.
    PrisposobPloche(listok, QRect(0, 0, 400, 300), QPoint(-5, -47));
    EXPECT_EQ(listok.size(), listok.minimumSize().expandedTo(QSize(0, listok.height())));
    EXPECT_EQ(listok.frameGeometry().topLeft(), QPoint(0, 0));
}

} // namespace
