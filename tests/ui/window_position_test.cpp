// Where a window stands when asked for a corner anywhere in the 32-bit range,
// on two screens side by side of different heights.

#include "ui/window_frame.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr qint64 najmenej = std::numeric_limits<int>::min();
constexpr qint64 najviac = std::numeric_limits<int>::max();

const QList<QRect> dveObrazovky = {QRect(0, 0, 1000, 800), QRect(1000, 0, 1280, 1024)};
const QSize ram(600, 500);

struct TPoziadavka {
    const char* popis;
    qint64 x, y;
    QList<QRect> plochy;
    QPoint kde;
    friend void PrintTo(const TPoziadavka& p, std::ostream* os) { *os << p.popis; }
};

class WindowPosition : public testing::TestWithParam<TPoziadavka> {};

INSTANTIATE_TEST_SUITE_P(Corners, WindowPosition,
                         testing::Values(
                             // Part of the frame on a screen: kept as asked, even over an edge.
                             TPoziadavka{"OnTheFirstScreen", 155, 129, dveObrazovky, {155, 129}},
                             TPoziadavka{"OverTheLeftEdge", -40, 10, dveObrazovky, {-40, 10}},
                             TPoziadavka{"AcrossBothScreens", 700, 100, dveObrazovky, {700, 100}},
                             TPoziadavka{"BelowTheShorterScreenOnTheTaller", 1500, 900, dveObrazovky, {1500, 900}},
                             // Off every screen: onto the nearest, as far in as it fits.
                             TPoziadavka{"BelowTheShorterScreen", 100, 900, dveObrazovky, {100, 300}},
                             TPoziadavka{"FarRight", 99999, 10, dveObrazovky, {1680, 10}},
                             TPoziadavka{"LargestX", najviac, 10, dveObrazovky, {1680, 10}},
                             TPoziadavka{"SmallestX", najmenej, 10, dveObrazovky, {0, 10}},
                             TPoziadavka{"LargestBoth", najviac, najviac, dveObrazovky, {1680, 524}},
                             TPoziadavka{"SmallestBoth", najmenej, najmenej, dveObrazovky, {0, 0}},
                             TPoziadavka{"LargestXSmallestY", najviac, najmenej, dveObrazovky, {1680, 0}},
                             TPoziadavka{"SmallestXLargestY", najmenej, najviac, dveObrazovky, {0, 300}},
                             // A frame larger than the screen: its corner at the screen's.
                             TPoziadavka{"LargerThanTheScreen", najviac, najviac, {QRect(0, 0, 500, 400)}, {0, 0}},
                             // No screen to go by: only the range is kept.
                             TPoziadavka{"NoScreen", najviac, najmenej, {}, {int(najviac - 600), int(najmenej)}}),
                         [](const testing::TestParamInfo<TPoziadavka>& info) { return std::string(info.param.popis); });

TEST_P(WindowPosition, KeepsAVisibleCornerAndBringsBackOneOffEveryScreen) {
    const TPoziadavka& p = GetParam();
    EXPECT_EQ(PolohaNaPlochach(p.x, p.y, ram, p.plochy), p.kde);
}

} // namespace
