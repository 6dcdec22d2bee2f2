// The number reader and "%5.2f" (core/NumberText.h) against the reference (Reference.h): which
// texts are numbers, the double each reads as, and "%5.2f" of any double, rounded from its exact
// value in integers; and the shortest decimal the program takes as a double's value, against the
// C++ library's (std::to_chars). The input is the text; its first eight bytes are a double too.
#include "Reference.h"
#include "core/Errors.h"
#include "core/NumberText.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace {

using namespace pondrel_fuzz;

std::string Double(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// "%5.2f" as core/NumberText.h states it: the value to 18 significant digits, ties to even, then
// to hundredths, half away from zero; zero without a sign; right-aligned to five characters.
std::string Format52(double x) {
    if (std::isnan(x)) return "  NAN";
    if (std::isinf(x)) return x > 0 ? "  INF" : " -INF";
    cpp_int hundredths = 0;
    if (x != 0) {
        const Rational a = Exact(std::fabs(x));
        long long k = static_cast<long long>(std::floor(std::log10(std::fabs(x))));  // 10^k <= a < 10^(k+1)
        while (PowerOfTen(k) > a) --k;
        while (PowerOfTen(k + 1) <= a) ++k;
        const Rational scaled = a * PowerOfTen(17 - k);
        cpp_int digits = numerator(scaled) / denominator(scaled);
        const Rational rest = scaled - Rational(digits);
        if (rest > Rational(1, 2) || (rest == Rational(1, 2) && digits % 2 == 1)) ++digits;
        const Rational h = Rational(digits) * PowerOfTen(k - 15);
        hundredths = numerator(h) / denominator(h);
        if (h - Rational(hundredths) >= Rational(1, 2)) ++hundredths;
    }
    std::string text = hundredths.str();
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    text.insert(text.size() - 2, ".");
    if (x < 0 && hundredths != 0) text.insert(0, "-");
    if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
    return text;
}

// The significant digits of a decimal's text: its mantissa's digits without the zeros before
// and after them.
std::string Significant(const std::string& text) {
    std::string digits;
    for (const char c : text.substr(0, text.find_first_of("eE")))
        if (c >= '0' && c <= '9') digits += c;
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return {};
    return digits.substr(first, digits.find_last_not_of('0') - first + 1);
}

void CheckDouble(double x) {
    Expect(core::FormatFloat52(x) == Format52(x),
           Double(x) + ": \"%5.2f\" gave " + Shown(core::FormatFloat52(x)) + ", not " + Shown(Format52(x)));
    if (!std::isfinite(x)) return;
    const core::TDecimal decimal = core::ShortestDecimal(x);
    const std::string ours = decimal.Digits + "e" + std::to_string(decimal.Exponent);
    char text[64];
    const std::string library(text, std::to_chars(text, text + sizeof text, x, std::chars_format::scientific).ptr);
    Expect(pondrel_test::DecimalValue(ours) == pondrel_test::DecimalValue(library) &&
               Significant(ours) == Significant(library),
           Double(x) + ": the shortest decimal is " + ours + ", the library's " + library);
    Expect(core::StrToFloat(ours) == x, Double(x) + ": its shortest decimal " + ours + " does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto written = ReadWritten(text);
    try {
        const double x = core::StrToFloat(text);
        Expect(written.has_value(), Shown(text) + " read as " + Double(x) + ", though it is not a number");
        if (const auto why = NotNearest(*written, x)) Fail(Shown(text) + " read as " + Double(x) + ": " + *why);
        CheckDouble(x);
    } catch (const core::EConvertError& e) {
        Expect(!written, Shown(text) + " refused, though it is a number");
        Expect(e.Message() == "'" + text + "'" + core::kNotANumber, Shown(text) + " refused as " + Shown(e.Message()));
    }
    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        CheckDouble(x);
    }
    return 0;
}
