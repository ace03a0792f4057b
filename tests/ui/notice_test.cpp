// The notice: a line over the bottom of a window that says what a command did
// and fades by itself, and where the main window shows it.

#include "ui/main/MainUnit.h"
#include "ui/program_fixture.h"
#include "ui/widgets/list_box.h"
#include "ui/widgets/notice.h"
#include "ui/widgets/status_bar.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace {

// A window on screen with a notice over its bottom.
struct OknoSOznamenim {
    OknoSOznamenim(QSize velkost, int spodnyOkraj) : oznamenie(&okno, spodnyOkraj) {
        okno.resize(velkost);
        okno.show();
    }
    QWidget okno;
    TOznamenie oznamenie;
};

TEST(Notice, ShowsItsTextThenFadesAndHidesByItself) {
    OknoSOznamenim o({600, 500}, 30);
    TOznamenie& oznamenie = o.oznamenie;
    EXPECT_EQ(oznamenie.objectName(), QStringLiteral("OznamenieLabel"));
    EXPECT_FALSE(oznamenie.isVisible());

    oznamenie.NastavTrvanie(200);
    oznamenie.Ukaz(QStringLiteral("Odstránené: Maslo (Ctrl+Z vráti)."));
    EXPECT_TRUE(oznamenie.isVisible());
    EXPECT_EQ(oznamenie.text(), QStringLiteral("Odstránené: Maslo (Ctrl+Z vráti)."));
    // Over the window's bottom, its lower edge 30 pixels above it, and no
    // stop for the mouse or the keyboard.
    EXPECT_EQ(oznamenie.geometry().bottom() + 1, 500 - 30);
    EXPECT_GE(oznamenie.x(), 0);
    EXPECT_LE(oznamenie.geometry().right(), 599);
    EXPECT_TRUE(oznamenie.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(oznamenie.focusPolicy(), Qt::NoFocus);

    QTRY_VERIFY_WITH_TIMEOUT(!oznamenie.isVisible(), 5000);

    // It comes back for the next notice, with its time started anew.
    oznamenie.Ukaz(QStringLiteral("Uvarené: Palacinky – zásoby sa zmenili (Ctrl+Z vráti)."));
    EXPECT_TRUE(oznamenie.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!oznamenie.isVisible(), 5000);
}

TEST(Notice, ANewNoticeReplacesTheOneShownAndStaysItsWholeTime) {
    OknoSOznamenim o({600, 500}, 0);
    TOznamenie& oznamenie = o.oznamenie;
    oznamenie.NastavTrvanie(1000);
    oznamenie.Ukaz(QStringLiteral("prvé"));
    QTest::qWait(700);
    oznamenie.Ukaz(QStringLiteral("druhé"));
    // The first notice's time is over; the second still has its own.
    QTest::qWait(500);
    EXPECT_TRUE(oznamenie.isVisible());
    EXPECT_EQ(oznamenie.text(), QStringLiteral("druhé"));
    QTRY_VERIFY_WITH_TIMEOUT(!oznamenie.isVisible(), 5000);
}

TEST(Notice, ALongTextIsCutToTheLineAndKeptWhole) {
    OknoSOznamenim o({300, 200}, 0);
    TOznamenie& oznamenie = o.oznamenie;
    const QString dlhy = QStringLiteral("Odstránené: ") + QString(500, QLatin1Char('m'));
    oznamenie.Ukaz(dlhy);
    EXPECT_EQ(oznamenie.CelyText(), dlhy);
    EXPECT_TRUE(oznamenie.text().endsWith(QChar(0x2026))) << oznamenie.text().toStdString();
    EXPECT_LE(oznamenie.fontMetrics().horizontalAdvance(oznamenie.text()), oznamenie.contentsRect().width());
    EXPECT_EQ(oznamenie.textFormat(), Qt::PlainText);
}

using NoticeInMainWindow = ProgramTest;

// Between the lists' buttons and the status bar, whose four panels stay.
TEST_F(NoticeInMainWindow, LiesOverTheBottomClearOfTheStatusBar) {
    Spusti();
    OtvorUkazku();
    Hlavne().UkazOznamenie(QStringLiteral("Vyberte jedlo, ktoré chcete uvariť."));
    ASSERT_EQ(ZobrazeneOznamenie(), QStringLiteral("Vyberte jedlo, ktoré chcete uvariť."));
    // Everything in the main window's coordinates.
    auto ram = [&](const QWidget* w) { return QRect(w->mapTo(&Hlavne(), QPoint(0, 0)), w->size()); };
    const QRect oznamenie = ram(Oznamenie());
    EXPECT_LT(oznamenie.bottom(), ram(StavovyRiadok()).top());
    EXPECT_GE(oznamenie.bottom(), ram(StavovyRiadok()).top() - 8);
    EXPECT_GT(oznamenie.top(), ram(Zoznam("JedlaListBox")).top());
    EXPECT_GE(oznamenie.left(), 0);
    EXPECT_LE(oznamenie.right(), Hlavne().width() - 1);
    EXPECT_EQ(StavovyRiadok()->findChildren<QWidget*>().size(), 4);
    // The window takes its clicks as before: a click where the notice lies
    // reaches the button under it.
    QPushButton* odstranit = Tlacidlo("OdstranitJedloButton");
    const QPoint stred = odstranit->mapTo(&Hlavne(), odstranit->rect().center());
    if (oznamenie.contains(stred)) {
        EXPECT_EQ(Hlavne().childAt(stred), odstranit);
    }
}

} // namespace
