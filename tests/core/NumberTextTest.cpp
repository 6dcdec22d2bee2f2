#include "ExpectError.h"
#include "core/Errors.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace core;

struct FormatRow {
    const char* name;
    double value;
    const char* text;
};

TEST(FormatFloat52, WritesTwoDecimalsRoundedHalfAwayFromZero) {
    const FormatRow rows[] = {
        {"zero", 0.0, " 0.00"},
        {"negative zero", -0.0, " 0.00"},
        {"two digits", 12.5, "12.50"},
        {"negative", -1.5, "-1.50"},
        {"wider than five", 100, "100.00"},
        {"half up", 0.125, " 0.13"},
        {"half away from zero below zero", -0.125, "-0.13"},
        {"negative rounding to zero has no sign", -0.004, " 0.00"},
        {"binary 1.005 is just below the half", 1.005, " 1.00"},
        {"binary 2.675 is just below the half", 2.675, " 2.67"},
        {"carry into a new digit", 99.999, "100.00"},
        {"exactly half of a hundredth", 0.005, " 0.01"},
        {"far below a hundredth", 1e-300, " 0.00"},
        {"click grid value", 4.98, " 4.98"},
        {"seven digits", -1234567.891, "-1234567.89"},
        {"eighteen digits and then zeros", 1e20, "100000000000000000000.00"},
        {"digits beyond eighteen are dropped", 123456789012345678901.0, "123456789012345684000.00"},
        // Both doubles exactly: the nineteenth digit is a tie for the eighteenth.
        {"a tie at the eighteenth digit down to even", 1000000000000000.125, "1000000000000000.12"},
        {"a tie at the eighteenth digit up to even", 1000000000000000.375, "1000000000000000.38"},
    };
    for (const auto& row : rows) EXPECT_EQ(FormatFloat52(row.value), row.text) << row.name;
}

TEST(FormatFloat52, WritesTheLargestDoubleInFull) {
    const std::string text = FormatFloat52(DBL_MAX);
    EXPECT_EQ(text.size(), 309 + 3);
    EXPECT_TRUE(text.starts_with("179769313486231571000")) << text;
    EXPECT_TRUE(text.ends_with("000.00")) << text;
}

struct ReadRow {
    const char* name;
    const char* text;
    double value;
};

TEST(StrToFloat, ReadsTheNumberGrammar) {
    const ReadRow rows[] = {
        {"plain", "1.5", 1.5},
        {"leading and trailing spaces", "  -2.25  ", -2.25},
        {"plus sign", "+3", 3},
        {"exponent", "1.5e2", 150},
        {"capital exponent with sign", "25E-1", 2.5},
        {"bare exponent letter", "1e", 1},
        {"exponent sign without digits", "1e+", 1},
        {"lone separator", ".", 0},
        {"signed lone separator", "-.", 0},
        {"fraction only", ".5", 0.5},
        {"integer then separator", "7.", 7},
        {"the written form reads back as its double", " 0.13", 0.13},
        {"beyond the double range is still a number", "1e400", HUGE_VAL},
        {"beyond the double range below zero", "-1e400", -HUGE_VAL},
    };
    for (const auto& row : rows) EXPECT_EQ(StrToFloat(row.text), row.value) << row.name;
}

TEST(StrToFloat, RejectsWhatIsNotANumberNamingTheText) {
    const char* rows[] = {"", " ", "   ", "+", "-", "1.5x", "\t1", "1\t", "1,5", "1.2.3", "e", "e5", "+e1", "--1",
                          "１", "1　", "0x10", "inf", "nan", "1 2"};
    for (const char* text : rows) {
        const std::string message = "'" + std::string(text) + "' は浮動小数点数ではありません";
        EXPECT_ERROR(StrToFloat(text), EConvertError, message.c_str());
    }
}

// The nearest double, ties to even, for inputs close to the midpoint between two doubles,
// where reading through a wider type first rounds twice. The expected values were worked out
// apart from this program and are written exactly, in hexadecimal.
TEST(StrToFloat, ReadsTheNearestDoubleTiesToEven) {
    const struct {
        const char* text;
        double value;
    } rows[] = {
        {"4.397899152676779", 0x1.19772e01f6959p+2},
        {"4.7275118549184276162e+3", 0x1.2778308ec86f1p+12},
        {"9.2574372756662287335e-23", 0x1.bfa985cc34ffbp-74},
        {"8.7373439037384380445e-14", 0x1.897eb7800d199p-44},
        {"9.9860230457831903053e-22", 0x1.2dcf1c6b26e95p-70},
        {"8.3134810039745419490e-22", 0x1.f684e333bd4c9p-71},
        {"8.9452458273628156343e-21", 0x1.51f11bf11f6ddp-67},
        {"5.8596701555811136731e-9", 0x1.92ac685445bcfp-28},
        {"4.6870691235123178087e-11", 0x1.9c4769ee2d6c1p-35},
        {"9.9669356450400093079e+10", 0x1.734c1afa2666dp+36},
        {"-7.7683135021476751113e+27", -0x1.919cc5ec762abp+92},
        {"3.6066283998801899053e-7", 0x1.83423f1f1b0fcp-22},
        {"8.3366747999009244751e-6", 0x1.17bb7dc24af84p-17},
        {"0.100000000000000005551115123125782702118158340454101562500000001", 0x1.999999999999ap-4},
        {"9007199254740993", 0x1p+53},                  // a tie: to the even neighbour below
        {"9007199254740995", 0x1.0000000000002p+53},    // a tie: to the even neighbour above
        {"1.7976931348623158e308", 0x1.fffffffffffffp+1023},
        {"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
    };
    for (const auto& row : rows) {
        const double read = StrToFloat(row.text);
        EXPECT_EQ(read, row.value) << row.text;
        EXPECT_EQ(ToDouble(read), row.value) << row.text;
    }
}

// However large its exponent, a number is a number; stored, it overflows as 1e400 does.
TEST(StrToFloat, AHugeExponentIsANumberThatOverflows) {
    for (const char* text : {"1e400", "1e5000", "1e2147483648", "-1e2147483648", "1e99999999999999999999",
                             "0.001e2147483650"})
        EXPECT_ERROR(ToDouble(StrToFloat(text)), EOverflow, "浮動小数点数のオーバーフロー")
            << text;
    for (const char* text : {"1e-400", "1e-2147483649", "-1e-99999999999999999999", "0e2147483648"})
        EXPECT_EQ(ToDouble(StrToFloat(text)), 0) << text;
}

// The decimal a stored coordinate stands for.
TEST(ShortestDecimal, IsTheShortestTextThatReadsBack) {
    const struct {
        double value;
        const char* digits;
        int exponent;
    } rows[] = {
        {0.1, "1", -1},
        {0x1.3333333333334p-2, "30000000000000004", -17},  // 0.1 + 0.2
        {7 / 50.0, "14", -2},
        {1.234, "1234", -3},
        {-250, "-25", 1},
        {0, "0", 0},
        {1e-162, "1", -162},
        {0x0.0000000000001p-1022, "5", -324},
        {0x1.fffffffffffffp+1023, "17976931348623157", 292},
        // A power of two whose nearest decimal of 16 digits, 7.291122019556397e-304, lies below it
        // past the narrower half of what reads as it; the next one up reads back.
        {0x1p-1007, "7291122019556398", -319},
        {-0x1p-1007, "-7291122019556398", -319},
    };
    for (const auto& row : rows) {
        const TDecimal decimal = ShortestDecimal(row.value);
        EXPECT_EQ(decimal.Digits, row.digits) << row.value;
        EXPECT_EQ(decimal.Exponent, row.exponent) << row.value;
    }
}

namespace {

// A folder of its own for one test, removed with everything in it however the test ends.
class TemporaryFolder {
public:
    TemporaryFolder() : path_((std::filesystem::temp_directory_path() / "pondrel-XXXXXX").string()) {
        if (!mkdtemp(path_.data())) path_.clear();
    }
    ~TemporaryFolder() {
        if (!path_.empty()) std::filesystem::remove_all(path_);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Sets LC_NUMERIC (and LOCPATH) for one test and puts both back however the test ends, so
// that no later test runs in the test's locale.
class NumericLocale {
public:
    NumericLocale() : saved_(std::setlocale(LC_NUMERIC, nullptr)), hadPath_(std::getenv("LOCPATH")) {
        if (hadPath_) savedPath_ = std::getenv("LOCPATH");
    }
    ~NumericLocale() {
        std::setlocale(LC_NUMERIC, saved_.c_str());
        if (hadPath_) setenv("LOCPATH", savedPath_.c_str(), 1);
        else unsetenv("LOCPATH");
    }
    bool Set(const char* name) { return std::setlocale(LC_NUMERIC, name) != nullptr; }

private:
    std::string saved_;
    bool hadPath_;
    std::string savedPath_;
};

}  // namespace

TEST(StrToFloat, IgnoresTheLocaleDecimalSeparator) {
    // A German locale, compiled for this test when the system has none: its decimal
    // separator is a comma.
    const TemporaryFolder folder;
    const std::string build = "localedef -i de_DE -f UTF-8 " + folder.Path() + "/de_DE.UTF-8 >/dev/null 2>&1";
    NumericLocale locale;
    if (!locale.Set("de_DE.UTF-8")) {
        if (std::system(build.c_str()) != 0) GTEST_SKIP() << "no German locale and no localedef";
        setenv("LOCPATH", folder.Path().c_str(), 1);
        ASSERT_TRUE(locale.Set("de_DE.UTF-8"));
    }
#ifdef __EMSCRIPTEN__
    // Emscripten's C library takes any locale's name but formats numbers in C's way only.
    if (*std::localeconv()->decimal_point == '.') GTEST_SKIP() << "the C library has no German number formats";
#endif
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    EXPECT_EQ(StrToFloat("1.5"), 1.5);
    EXPECT_ERROR(StrToFloat("1,5"), EConvertError, "'1,5' は浮動小数点数ではありません");
    EXPECT_EQ(FormatFloat52(-2.25), "-2.25");
    EXPECT_EQ(ShortestDecimal(-2.25).Digits, "-225");
    EXPECT_EQ(ShortestDecimal(-2.25).Exponent, -2);
}

TEST(ToDouble, RaisesOverflowBeyondTheDoubleRange) {
    EXPECT_EQ(ToDouble(1.5), 1.5);
    EXPECT_EQ(ToDouble(-DBL_MAX), -DBL_MAX);
    for (double v : {HUGE_VAL, -HUGE_VAL})
        EXPECT_ERROR(ToDouble(v), EOverflow, "浮動小数点数のオーバーフロー");
}
