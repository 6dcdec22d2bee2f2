#pragma once
// Errors the program raises. Each carries the exact message the user sees, in UTF-8; the
// platform's error box shows it. Floating-point division by zero, invalid operations and
// overflow are errors here, never infinities or NaNs, so the arithmetic helpers below check
// every result that could leave the double range.
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace core {

// Everything the errors below say, each message written once here. A text that is not a number
// is named in quotes before kNotANumber; the others are said as they are, and kMessages holds
// them: with the texts named so, the program's whole list of messages.
inline constexpr char kNotANumber[] = " は浮動小数点数ではありません";
inline constexpr char kZeroDivideMessage[] = "0 による浮動小数点数除算";
inline constexpr char kInvalidOpMessage[] = "不正な浮動小数点数演算命令";
inline constexpr char kOverflowMessage[] = "浮動小数点数のオーバーフロー";
inline constexpr char kIntOverflowMessage[] = "整数のオーバーフロー";
inline constexpr char kRangeErrorMessage[] = "範囲チェックエラー";
inline constexpr const char* kMessages[] = {kZeroDivideMessage, kInvalidOpMessage, kOverflowMessage,
                                            kIntOverflowMessage, kRangeErrorMessage};

class EError : public std::exception {
public:
    explicit EError(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Text that is not a number, named in the message as it was given.
class EConvertError : public EError {
public:
    explicit EConvertError(const std::string& text);
};

class EZeroDivide : public EError {
public:
    EZeroDivide();
};

class EInvalidOp : public EError {
public:
    EInvalidOp();
};

class EOverflow : public EError {
public:
    EOverflow();
};

class EIntOverflow : public EError {
public:
    EIntOverflow();
};

class ERangeError : public EError {
public:
    ERangeError();
};

// The message as the error box shows it: "." appended when its last character sorts after ".".
std::string ErrorBoxText(std::string message);

// A result that has left the double range raises EOverflow, a NaN raises EInvalidOp.
double FChk(double value);
double FAdd(double a, double b);
double FSub(double a, double b);
double FMul(double a, double b);
// Division by zero raises EZeroDivide, 0/0 raises EInvalidOp.
double FDiv(double a, double b);
// Integer subtraction that raises EIntOverflow instead of wrapping.
std::int32_t ISub(std::int32_t a, std::int32_t b);
// Narrowing that raises ERangeError when the value does not fit.
std::uint8_t ToByte(long long value);

}  // namespace core
