#pragma once

// The history side of an operation that changes the stock in one step, on a
// database that equalled its file before: the saved flag and the undo step
// follow whether anything changed, the step carries its description, undo
// gives back exactly the state before (the file's) and redo the state after.

#include "database_snapshot.h"

#include "core/database.h"

#include <gtest/gtest.h>

#include <string>

inline void OverJedenKrok(TDatabaza& d, bool zmenene, const std::string& popis, const TObrazDatabazy& pred,
                          const TObrazDatabazy& po) {
    EXPECT_EQ(d.Ulozena, !zmenene);
    EXPECT_EQ(d.MozeSpat(), zmenene);
    if (!zmenene)
        return;
    EXPECT_EQ(d.PopisSpat(), popis);
    ASSERT_TRUE(d.Spat());
    EXPECT_EQ(Obraz(d), pred);
    EXPECT_TRUE(DatabazaSuhlasi(d));
    EXPECT_TRUE(d.Ulozena) << "back where the file is";
    EXPECT_FALSE(d.MozeSpat()) << "one call, one step";
    ASSERT_TRUE(d.Znova());
    EXPECT_EQ(Obraz(d), po);
}
