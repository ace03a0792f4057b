/*
 * Checks that a database can be built and take one food.
 */
#include "core/database.h"
#include <gtest/gtest.h>
TEST(Smoke, Builds) { TDatabaza d(true, true, true, "x"); EXPECT_TRUE(d.PridajPotravinu("a","",1,"kg","")); }
