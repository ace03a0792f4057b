// The saved flag under undo and redo: it says whether the data equals what
// the database's file holds.

#include "storage/database_file.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class UndoSavedState : public testing::Test {
protected:
    void SetUp() override {
        TDatabaza zdroj(true, true, true, "Chata");
        test::NaplnMalu(zdroj);
        ASSERT_TRUE(UlozDoSuboru(zdroj, cesta));
    }

    void Pridaj(const std::string& nazov) { ASSERT_TRUE(db.PridajPotravinu(nazov, "", 1, "ks", "")); }

    test::DocasnyPriecinok priecinok;
    const std::string cesta = priecinok / "chata.dat";
    TDatabaza db{true, true, true, "názov"};
};

TEST_F(UndoSavedState, FollowsTheFileThroughOpenSaveUndoRedoAndNewChanges) {
    struct TKrok {
        const char* popis;
        std::function<void()> vykonaj;
        bool ulozena;
    };
    const std::vector<TKrok> kroky = {
        {"open", [&] { ASSERT_TRUE(NacitajZoSuboru(db, cesta)); }, true},
        {"change A", [&] { Pridaj("A"); }, false},
        {"save", [&] { ASSERT_TRUE(UlozDoSuboru(db, cesta)); }, true},
        {"change B", [&] { Pridaj("B"); }, false},
        {"undo B", [&] { ASSERT_TRUE(db.Spat()); }, true},
        {"undo A, past the save", [&] { ASSERT_TRUE(db.Spat()); }, false},
        {"redo A, back to the save", [&] { ASSERT_TRUE(db.Znova()); }, true},
        {"redo B", [&] { ASSERT_TRUE(db.Znova()); }, false},
        {"undo B again", [&] { ASSERT_TRUE(db.Spat()); }, true},
        {"change C after an undo", [&] { Pridaj("C"); }, false},
        {"undo C", [&] { ASSERT_TRUE(db.Spat()); }, true},
        {"undo A", [&] { ASSERT_TRUE(db.Spat()); }, false},
        // The saved state could only have been redone; now it is gone.
        {"change D after undoing the saved state", [&] { Pridaj("D"); }, false},
        {"undo D", [&] { ASSERT_TRUE(db.Spat()); }, false},
        {"redo D", [&] { ASSERT_TRUE(db.Znova()); }, false},
        {"save again", [&] { ASSERT_TRUE(UlozDoSuboru(db, cesta)); }, true},
        {"undo D after that save", [&] { ASSERT_TRUE(db.Spat()); }, false},
        {"redo D to that save", [&] { ASSERT_TRUE(db.Znova()); }, true},
    };
    for (const TKrok& k : kroky) {
        SCOPED_TRACE(k.popis);
        k.vykonaj();
        EXPECT_EQ(db.Ulozena, k.ulozena);
    }
    // The last save kept the history.
    EXPECT_EQ(db.PopisSpat(), "pridanie potraviny D");
    EXPECT_EQ(test::Popis(db).find("potravina A "), std::string::npos);
}

TEST_F(UndoSavedState, OpeningStartsWithAnEmptyHistory) {
    ASSERT_TRUE(NacitajZoSuboru(db, cesta));
    EXPECT_FALSE(db.MozeSpat());
    Pridaj("A");
    Pridaj("B");
    ASSERT_TRUE(db.Spat());
    // The same object reads the file again, as the open command does.
    ASSERT_TRUE(NacitajZoSuboru(db, cesta));
    EXPECT_FALSE(db.MozeSpat());
    EXPECT_FALSE(db.MozeZnova());
    EXPECT_TRUE(db.Ulozena);
}

TEST_F(UndoSavedState, ADatabaseWithoutAFileIsNeverSavedByAnUndo) {
    Pridaj("A");
    ASSERT_TRUE(db.Spat());
    EXPECT_FALSE(db.Ulozena);
    ASSERT_TRUE(db.Znova());
    EXPECT_FALSE(db.Ulozena);
}

TEST_F(UndoSavedState, TheSavedStateGoesWhenItsStepIsDroppedAsTheOldest) {
    ASSERT_TRUE(NacitajZoSuboru(db, cesta));
    for (int i = 0; i <= static_cast<int>(THistoria::NajviacKrokov); ++i)
        Pridaj("Potravina " + std::to_string(i));
    while (db.Spat())
        EXPECT_FALSE(db.Ulozena);
    EXPECT_EQ(db.PocetPotravin(), 3);
}

} // namespace
