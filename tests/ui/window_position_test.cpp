// Where a window stands when asked for a corner anywhere in the 32-bit range,
// on two screens side by side of different heights: a settings file may hold
// any number.

#include "ui/platform/window_placement.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr int najmenej = std::numeric_limits<int>::min();
constexpr int najviac = std::numeric_limits<int>::max();

const std::vector<QRect> dveObrazovky = {QRect(0, 0, 1000, 800), QRect(1000, 0, 1280, 1024)};
const QSize ram(600, 500);

struct TPoziadavka {
    const char* popis;
    int x, y;
    std::vector<QRect> plochy;
    std::optional<QPoint> kde; // none: no screen to place it on
    friend void PrintTo(const TPoziadavka& p, std::ostream* os) { *os << p.popis; }
};

class WindowPosition : public testing::TestWithParam<TPoziadavka> {};

INSTANTIATE_TEST_SUITE_P(
    Corners, WindowPosition,
    testing::Values(TPoziadavka{"OnTheFirstScreen", 155, 129, dveObrazovky, QPoint(155, 129)},
                    // Part of the frame on a screen: the whole frame onto that screen.
                    TPoziadavka{"OverTheLeftEdge", -40, 10, dveObrazovky, QPoint(0, 10)},
                    TPoziadavka{"MostlyOnTheFirst", 600, 100, dveObrazovky, QPoint(400, 100)},
                    TPoziadavka{"BelowTheShorterScreenOnTheTaller", 1500, 900, dveObrazovky, QPoint(1500, 524)},
                    // Off every screen: onto the nearest, as far in as it fits.
                    TPoziadavka{"BelowTheShorterScreen", 100, 900, dveObrazovky, QPoint(100, 300)},
                    TPoziadavka{"FarRight", 99999, 10, dveObrazovky, QPoint(1680, 10)},
                    TPoziadavka{"LargestX", najviac, 10, dveObrazovky, QPoint(1680, 10)},
                    TPoziadavka{"SmallestX", najmenej, 10, dveObrazovky, QPoint(0, 10)},
                    TPoziadavka{"LargestBoth", najviac, najviac, dveObrazovky, QPoint(1680, 524)},
                    TPoziadavka{"SmallestBoth", najmenej, najmenej, dveObrazovky, QPoint(0, 0)},
                    TPoziadavka{"LargestXSmallestY", najviac, najmenej, dveObrazovky, QPoint(1680, 0)},
                    TPoziadavka{"SmallestXLargestY", najmenej, najviac, dveObrazovky, QPoint(0, 300)},
                    // A frame larger than the screen: its corner, with the title bar, at the screen's.
                    TPoziadavka{"LargerThanTheScreen", najviac, najviac, {QRect(0, 0, 500, 400)}, QPoint(0, 0)},
                    TPoziadavka{"NoScreen", najviac, najmenej, {}, std::nullopt}),
    [](const testing::TestParamInfo<TPoziadavka>& info) { return std::string(info.param.popis); });

TEST_P(WindowPosition, BringsTheWholeFrameOntoTheBestScreen) {
    const TPoziadavka& p = GetParam();
    const QPoint roh(p.x, p.y);
    const int i = NajlepsiaPlocha(p.plochy, roh, ram);
    if (!p.kde) {
        EXPECT_EQ(i, -1);
        return;
    }
    ASSERT_GE(i, 0);
    EXPECT_EQ(PolohaNaPloche(p.plochy[static_cast<size_t>(i)], ram, roh), *p.kde);
}

} // namespace
