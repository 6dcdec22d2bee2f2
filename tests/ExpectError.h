#pragma once
// EXPECT_ERROR(statement, ErrorClass, "message"): the statement raises exactly ErrorClass
// with exactly that message. A failure is reported at the caller's line and names what was
// raised instead: nothing, another class (with its message), or something foreign.
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace pondrel_test {

inline std::string ClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? name.get() : type.name();
}

template <class Error>
struct RaisesError {
    const char* statement;
    const char* message;

    template <class Work>
    testing::AssertionResult operator()(const char*, Work&& work) const {
        const std::string wanted = ClassName(typeid(Error)) + " \"" + message + "\"";
        try {
            work();
        } catch (const core::EError& e) {
            const std::string got = ClassName(typeid(e)) + " \"" + e.Message() + "\"";
            if (typeid(e) == typeid(Error) && e.Message() == message)
                return testing::AssertionSuccess();
            return testing::AssertionFailure() << statement << "\n  raised:   " << got << "\n  expected: " << wanted;
        } catch (const std::exception& e) {
            return testing::AssertionFailure() << statement << "\n  raised:   " << ClassName(typeid(e)) << " \""
                                               << e.what() << "\"\n  expected: " << wanted;
        } catch (...) {
            return testing::AssertionFailure() << statement << "\n  raised:   something that is no std::exception"
                                               << "\n  expected: " << wanted;
        }
        return testing::AssertionFailure() << statement << "\n  raised:   nothing\n  expected: " << wanted;
    }
};

}  // namespace pondrel_test

// Braces, not parentheses: clang 14 makes no aggregate from parentheses.
#define EXPECT_ERROR(statement, error, message) \
    EXPECT_PRED_FORMAT1((::pondrel_test::RaisesError<error>{#statement, message}), [&] { statement; })
