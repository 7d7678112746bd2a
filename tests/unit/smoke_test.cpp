/*
 * Checks that parsing without simplification groups x^2+3*x-1 as x^2+((3*x)-1), with + at the
 * root.
 */
#include "test_util.h"
TEST(Smoke, ParsesVariable) { EXPECT_EQ(test_util::PrefixForm(test_util::Parse("x^2+3*x-1", false).get()), "[+ [^ x 2] [- [* 3 x] 1]]"); }
