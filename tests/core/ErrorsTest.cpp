/*
 * Checks that arithmetic leaving its range raises a typed error with a fixed message, while
 * results at the very edge still come back as values. EXPECT_ERROR carries the failing cases, so
 * it is tested itself: wrong expectations are wrapped in EXPECT_NONFATAL_FAILURE, which passes
 * when the inner check fails with the quoted text. The tests share no state.
 */
#include "ExpectError.h"
#include "core/Errors.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

using namespace core;

TEST(CheckedArithmetic, RaisesInsteadOfInfinityOrNaN) {
    EXPECT_ERROR(FDiv(1, 0), EZeroDivide, "0 による浮動小数点数除算");
    // Negative zero compares equal to zero, so it counts as a zero divisor; only 0 / 0 is the
    // invalid operation.
    EXPECT_ERROR(FDiv(-1, -0.0), EZeroDivide, "0 による浮動小数点数除算");
    EXPECT_ERROR(FDiv(0, 0), EInvalidOp, "不正な浮動小数点数演算命令");
    EXPECT_ERROR(FDiv(DBL_MAX, 0.5), EOverflow, "浮動小数点数のオーバーフロー");
    EXPECT_ERROR(FMul(1e308, 50), EOverflow, "浮動小数点数のオーバーフロー");
    EXPECT_ERROR(FAdd(DBL_MAX, DBL_MAX), EOverflow, "浮動小数点数のオーバーフロー");
    EXPECT_ERROR(FSub(-DBL_MAX, DBL_MAX), EOverflow, "浮動小数点数のオーバーフロー");
    EXPECT_ERROR(ISub(INT_MIN, 1), EIntOverflow, "整数のオーバーフロー");
    EXPECT_ERROR(ISub(INT_MAX, -1), EIntOverflow, "整数のオーバーフロー");
    EXPECT_ERROR(ToByte(-1), ERangeError, "範囲チェックエラー");
    EXPECT_ERROR(ToByte(256), ERangeError, "範囲チェックエラー");
}

// The one way the tests expect an error fails on anything but the exact class and message.
TEST(ExpectError, FailsOnNothingAnotherClassOrAnotherMessage) {
    EXPECT_NONFATAL_FAILURE(EXPECT_ERROR(FDiv(1, 1), EZeroDivide, "0 による浮動小数点数除算"), "raised:   nothing");
    EXPECT_NONFATAL_FAILURE(EXPECT_ERROR(FDiv(0, 0), EZeroDivide, "0 による浮動小数点数除算"),
                            "raised:   core::EInvalidOp \"不正な浮動小数点数演算命令\"");
    // A base class is not enough: EZeroDivide raised where EError is expected must still fail.
    EXPECT_NONFATAL_FAILURE(EXPECT_ERROR(FDiv(1, 0), EError, "0 による浮動小数点数除算"),
                            "raised:   core::EZeroDivide");
    EXPECT_NONFATAL_FAILURE(EXPECT_ERROR(FDiv(1, 0), EZeroDivide, "0 による"), "expected: core::EZeroDivide \"0 による\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_ERROR(throw 1, EZeroDivide, "0 による浮動小数点数除算"), "no std::exception");
}

TEST(CheckedArithmetic, ReturnsOrdinaryResults) {
    EXPECT_EQ(FDiv(-314, 50), -6.28);
    // About 1e308, still below DBL_MAX (about 1.8e308), so no overflow may be raised.
    EXPECT_EQ(FMul(1e154, 1e154), 1e154 * 1e154);
    EXPECT_EQ(ISub(INT_MIN + 1, 1), INT_MIN);
    EXPECT_EQ(ToByte(255), 255);
}

TEST(ConvertError, NamesTheText) {
    EXPECT_EQ(EConvertError("1.5x").Message(), "'1.5x' は浮動小数点数ではありません");
}
