/*
 * Checks the whole-number division, remainder, truncation and 32-bit bit operations that the
 * reference codec computes with. A zero divisor is checked with death tests, which expect the exit
 * status from fatal_exit.h and FatalRuntimeError's message on standard error.
 */
#include "tests/support/numeric.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tests/support/fatal_exit.h"

namespace korimbo {
namespace {

TEST(IntegerDivide, DropsTheFractionTowardZero)
{
    EXPECT_EQ(IntegerDivide(7, 4), 1);
    EXPECT_EQ(IntegerDivide(-7, 4), -1);
    EXPECT_EQ(IntegerDivide(8, 4), 2);
    // 2147483647 / 4 is 536870911.75, and dropping the fraction leaves 536870911.
    EXPECT_EQ(IntegerDivide(2147483647.0, 4), 536870911);
    // The quotient is a double before its fraction goes: exactly it is just below 3, as a double
    // it is 3. (x87 arithmetic, which keeps more bits, would give 2.)
    EXPECT_EQ(IntegerDivide(1940.3062814008379, 646.768760466946), 3);
}

TEST(Remainder, TakesTheSignOfTheDividend)
{
    EXPECT_EQ(Remainder(7, 4), 3);
    EXPECT_EQ(Remainder(-7, 4), -3);
    EXPECT_EQ(Remainder(6, 3), 0);
    // 2147483647 = 3 × 715827882 + 1.
    EXPECT_EQ(Remainder(2147483647.0, 3), 1);
}

TEST(ZeroDivisor, IsFatal)
{
    // EXPECT_EXIT runs the call in a child process and matches the pattern against that process's
    // standard error.
    EXPECT_EXIT(IntegerDivide(1, 0.0), testing::ExitedWithCode(test::kFatalExitCode),
                "运行时出错!\n\n错误信息：不能整除于零\n");
    // -0.0 compares equal to 0.0, so it takes the same fatal path.
    EXPECT_EXIT(IntegerDivide(1, -0.0), testing::ExitedWithCode(test::kFatalExitCode), "不能整除于零");
    EXPECT_EXIT(Remainder(1, 0.0), testing::ExitedWithCode(test::kFatalExitCode),
                "运行时出错!\n\n错误信息：不能求余数于零\n");
}

TEST(TruncateToInt, RoundsTowardZeroAndKeepsLow32Bits)
{
    EXPECT_EQ(TruncateToInt(2.9), 2);
    EXPECT_EQ(TruncateToInt(-2.9), -2);
    // 4294967297 is 2^32 + 1, so after the 64-bit conversion the low 32 bits hold 1.
    EXPECT_EQ(TruncateToInt(4294967297.0), 1);
    EXPECT_EQ(TruncateToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    // 1e300 is beyond ±2^63, so the range guard returns 0.
    EXPECT_EQ(TruncateToInt(1e300), 0);
}

TEST(Bits, ShiftsTakeTheirCountModulo32)
{
    EXPECT_EQ(ShiftRight(-8, 1), -4);
    // 33 & 31 is 1, so this is a shift by one.
    EXPECT_EQ(ShiftLeft(1, 33), 2);
    EXPECT_EQ(ShiftLeft(1, 31), std::numeric_limits<std::int32_t>::min());
    // 3 is binary 11; shifted 31 places, its lower 1 becomes the top bit.
    EXPECT_EQ(ShiftLeft(3, 31), std::numeric_limits<std::int32_t>::min()); // the top bit is lost
    EXPECT_EQ(ShiftRight(255, 2), 63);
    // 40 & 31 is 8, and a right shift of -1 that fills with the sign bit stays -1.
    EXPECT_EQ(ShiftRight(-1, 40), -1);
    EXPECT_EQ(BitAnd(255, 63), 63);
    EXPECT_EQ(BitOr(192, 3), 195);
}

} // namespace
} // namespace korimbo
