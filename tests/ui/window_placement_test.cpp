#include "ui/platform/window_placement.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>

// Where a window lands and how large it is on screens of every size, the
// main window's numbers throughout: a client area of 608 x 499 that may
// scroll, a menu bar of 21 above it and a status bar of 23 below, in a frame
// of 4 with a title bar of 30.

namespace {

const QSize hlavneOkno(608, 499);
const QMargins okraje = QMargins(4, 30, 4, 4) + QMargins(0, 21, 0, 23);
constexpr int posuvnik = 16;

struct TPripad {
    const char* nazov;
    QRect plocha;
    QSize obsah;
    QPoint roh;
    QRect ram;
    QSize zobrazene;
    QSize najvacsie;
    bool posuvniky;
};

void PrintTo(const TPripad& p, std::ostream* os) {
    *os << p.nazov;
}

class WindowPlacementTest : public testing::TestWithParam<TPripad> {};

TEST_P(WindowPlacementTest, SizeScrollBarsAndPosition) {
    const TPripad& p = GetParam();
    const TMiestoOkna m = UmiestniNaPlochu(p.plocha, p.obsah, okraje, posuvnik, p.roh);
    EXPECT_EQ(m.Ram, p.ram);
    EXPECT_EQ(m.Obsah, p.zobrazene);
    EXPECT_EQ(m.NajvacsiObsah, p.najvacsie);
    EXPECT_EQ(m.Posuvniky, p.posuvniky);
    // What is shown is the frame less what never scrolls.
    EXPECT_EQ(m.Ram.size(), m.Obsah.grownBy(okraje));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacementTest,
    testing::Values(
        // A large screen: the window as made, where it was wanted.
        TPripad{"FitsWhereWanted",
                {0, 0, 1920, 1080},
                hlavneOkno,
                {656, 252},
                {656, 252, 616, 577},
                hlavneOkno,
                hlavneOkno,
                false},
        TPripad{"FitsExactly", {0, 0, 616, 577}, hlavneOkno, {0, 0}, {0, 0, 616, 577}, hlavneOkno, hlavneOkno, false},
        // 1024 x 768 at scale 2: both ways too large; scroll bars around the
        // whole area, the frame on the screen from its corner.
        TPripad{"Scale2On1024x768",
                {0, 0, 512, 384},
                hlavneOkno,
                {-52, -96},
                {0, 0, 512, 384},
                {504, 306},
                {624, 515},
                true},
        // 1920 x 1080 at scale 2: too tall only; the width takes the
        // vertical bar, and no horizontal bar is needed.
        TPripad{"Scale2On1920x1080",
                {0, 0, 960, 540},
                hlavneOkno,
                {172, -18},
                {172, 0, 632, 540},
                {624, 462},
                {624, 499},
                true},
        // Too wide only, but the horizontal bar then leaves too little height.
        TPripad{"OneBarBringsTheOther",
                {0, 0, 600, 600},
                {608, 510},
                {0, 0},
                {0, 0, 600, 600},
                {592, 522},
                {624, 526},
                true},
        TPripad{"OneBarIsEnough", {0, 0, 600, 600}, {608, 400}, {0, 0}, {0, 0, 600, 494}, {592, 416}, {608, 416}, true},
        // A screen smaller than anything sensible: the window keeps a least
        // size and its title bar's left end in view.
        TPripad{
            "TinyScreen", {10, 20, 100, 60}, hlavneOkno, {300, 300}, {10, 20, 128, 158}, {120, 80}, {624, 515}, true},
        TPripad{"SmallWindowOnATinyScreen",
                {10, 20, 100, 60},
                {50, 40},
                {0, 0},
                {10, 20, 58, 118},
                {50, 40},
                {50, 40},
                false},
        // Positions: wherever wanted, the frame lies on the area as a whole.
        TPripad{"OffTheLeftAndTop",
                {0, 0, 1920, 1080},
                hlavneOkno,
                {-40, -10},
                {0, 0, 616, 577},
                hlavneOkno,
                hlavneOkno,
                false},
        TPripad{"OffTheRightAndBottom",
                {0, 0, 1920, 1080},
                hlavneOkno,
                {1800, 1000},
                {1304, 503, 616, 577},
                hlavneOkno,
                hlavneOkno,
                false},
        TPripad{"SecondScreenWithAPanel",
                {1920, 30, 1280, 994},
                hlavneOkno,
                {1900, 10},
                {1920, 30, 616, 577},
                hlavneOkno,
                hlavneOkno,
                false},
        TPripad{"LargestNumbers",
                {0, 0, 1920, 1080},
                hlavneOkno,
                {INT_MAX, INT_MAX},
                {1304, 503, 616, 577},
                hlavneOkno,
                hlavneOkno,
                false},
        TPripad{"SmallestNumbers",
                {0, 0, 1920, 1080},
                hlavneOkno,
                {INT_MIN, INT_MIN},
                {0, 0, 616, 577},
                hlavneOkno,
                hlavneOkno,
                false},
        TPripad{"LargestNumbersOnAScreenTooSmall",
                {-512, 0, 512, 384},
                hlavneOkno,
                {INT_MAX, INT_MIN},
                {-512, 0, 512, 384},
                {504, 306},
                {624, 515},
                true}));

TEST(WindowPlacement, AFrameLargerThanTheAreaKeepsItsTitleBarInView) {
    const QRect plocha(100, 50, 300, 200);
    for (const QPoint roh : {QPoint(0, 0), QPoint(500, 400), QPoint(INT_MIN, INT_MAX), QPoint(150, 60)})
        EXPECT_EQ(PolohaNaPloche(plocha, QSize(400, 260), roh), QPoint(100, 50)) << roh.x() << ", " << roh.y();
    // One direction too large, the other kept where it fits.
    EXPECT_EQ(PolohaNaPloche(plocha, QSize(400, 100), QPoint(150, 60)), QPoint(100, 60));
    EXPECT_EQ(PolohaNaPloche(plocha, QSize(100, 260), QPoint(150, 60)), QPoint(150, 50));
}

TEST(WindowPlacement, TheScreenThatHoldsMostOfTheWindowOrTheNearest) {
    // A laptop's screen and a larger one to its right, lower down.
    const std::vector<QRect> plochy = {{0, 0, 1366, 738}, {1366, 200, 1920, 1050}};
    const QSize ram(616, 577);
    const struct {
        QPoint roh;
        int plocha;
    } pripady[] = {
        {{100, 100}, 0},         {{1000, 100}, 0}, // more on the first
        {{1100, 100}, 1},                          // more on the second
        {{1500, -900}, 1},                         // above the second, on neither: the nearer
        {{-5000, 300}, 0},                         // far to the left
        {{INT_MAX, INT_MAX}, 1},                   // a number from a damaged file
        {{INT_MIN, INT_MIN}, 0}, {{INT_MAX, INT_MIN}, 1},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(NajlepsiaPlocha(plochy, p.roh, ram), p.plocha) << p.roh.x() << ", " << p.roh.y();
    EXPECT_EQ(NajlepsiaPlocha({}, QPoint(0, 0), ram), -1);
}

} // namespace
