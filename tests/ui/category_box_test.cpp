// The category combo box as the list fills see it: a fill selects only what
// it means to, and only the user's pick announces a change.

#include "core/database.h"
#include "core/list_views.h"
#include "ui/widgets/combo_box.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class CategoryBox : public testing::TestWithParam<bool> {
protected:
    CategoryBox() : db(true, true, true, "Domov") {
        db.PridajPotravinu("Mrkva", "zelenina", 1, "ks", "");
        db.PridajPotravinu("Múka", "suroviny", 1, "kg", "");
        box.setEditable(GetParam());
    }

    TDatabaza db;
    TKategorieBox box;
};

INSTANTIATE_TEST_SUITE_P(Kinds, CategoryBox, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Editable" : "PickOnly"; });

TEST_P(CategoryBox, FillWithoutAllCategoriesSelectsNothingAndShowsNoText) {
    QSignalSpy zmeny(&box, &TKategorieBox::zmenenyVyber);
    VypisKategoriePotravin(db, box, false);
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.currentText(), QString());
    EXPECT_EQ(box.VybranyText(), "");
    EXPECT_EQ(zmeny.count(), 0);
}

TEST_P(CategoryBox, FillWithAllCategoriesSelectsItSilently) {
    QSignalSpy zmeny(&box, &TKategorieBox::zmenenyVyber);
    VypisKategoriePotravin(db, box, true);
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(box.VybranyText(), "všetko");
    EXPECT_TRUE(box.VyberText("zelenina"));
    EXPECT_EQ(box.VybranyText(), "zelenina");
    EXPECT_FALSE(box.VyberText("ovocie"));
    EXPECT_EQ(box.VybranyText(), "zelenina");
    EXPECT_EQ(zmeny.count(), 0);
    // The user's pick is the one change that is announced.
    box.setCurrentIndex(0);
    EXPECT_EQ(zmeny.count(), 1);
}

TEST_P(CategoryBox, RefillAfterASelectionKeepsNoneWhenToldNone) {
    VypisKategoriePotravin(db, box, true);
    VypisKategoriePotravin(db, box, false);
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.currentText(), QString());
}

} // namespace
