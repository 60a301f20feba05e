#pragma once

#include <stdexcept>
#include <string>

namespace velmora {

// The framework's error classes. Every error the program reports to the user
// derives from Exception and carries the text that is shown.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A text that is not a number, or a digit group that is not made of digits.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The silent abort: unwinds without a message of its own.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

inline constexpr const char* kAbortMessage = "Operation aborted";

[[noreturn]] inline void Abort()
{
    throw EAbort(kAbortMessage);
}

}  // namespace velmora
