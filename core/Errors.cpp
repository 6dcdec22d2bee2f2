/*
 * Turns results that would otherwise become infinity, NaN or a wrapped integer into exceptions
 * carrying the user's message; the floating-point helpers all finish in FChk.
 */
#include "core/Errors.h"

#include <cmath>

namespace core {

EConvertError::EConvertError(const std::string& text) : EError("'" + text + "'" + kNotANumber) {}
EZeroDivide::EZeroDivide() : EError(kZeroDivideMessage) {}
EInvalidOp::EInvalidOp() : EError(kInvalidOpMessage) {}
EOverflow::EOverflow() : EError(kOverflowMessage) {}
EIntOverflow::EIntOverflow() : EError(kIntOverflowMessage) {}
ERangeError::ERangeError() : EError(kRangeErrorMessage) {}

double FChk(double value) {
    if (std::isnan(value)) throw EInvalidOp();
    if (std::isinf(value)) throw EOverflow();
    return value;
}

double FAdd(double a, double b) { return FChk(a + b); }
double FSub(double a, double b) { return FChk(a - b); }
double FMul(double a, double b) { return FChk(a * b); }

double FDiv(double a, double b) {
    // Tested before dividing, since FChk would report the infinity from 1/0 as an overflow; -0.0
    // compares equal and is caught too.
    if (b == 0.0) {
        if (a == 0.0 || std::isnan(a)) throw EInvalidOp();
        throw EZeroDivide();
    }
    return FChk(a / b);
}

std::int32_t ISub(std::int32_t a, std::int32_t b) {
    std::int32_t r;
    // True when the exact difference does not fit, as for INT32_MIN - 1; r then holds the wrapped
    // value.
    if (__builtin_sub_overflow(a, b, &r)) throw EIntOverflow();
    return r;
}

std::uint8_t ToByte(long long value) {
    if (value < 0 || value > 255) throw ERangeError();
    return static_cast<std::uint8_t>(value);
}

// In UTF-8 every byte of a character beyond ASCII is above '.', the last one too.
std::string ErrorBoxText(std::string message) {
    // Where char is signed, bytes from 0x80 up would compare as negative without the cast.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

}  // namespace core
