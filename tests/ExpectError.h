#pragma once
// Checks an error's type and its exact message together.
#include "platform/Errors.h"

#include <gtest/gtest.h>

template <class Error, class Work>
void ExpectError(Work work, const char* message) {
    try {
        work();
        ADD_FAILURE() << "no error, expected " << message;
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(message));
    }
}
