#pragma once

#include "Exceptions.h"

#include <cstdint>
#include <string>

namespace velmora {

// The base of the automation errors.
class EOleError : public Exception {
public:
    using Exception::Exception;
};

// An automation call that failed with a result code; the text is the
// system's description of the code.
class EOleSysError : public EOleError {
public:
    EOleSysError(const std::string& message, int32_t errorCode) : EOleError(message), m_errorCode(errorCode) {}
    int32_t ErrorCode() const { return m_errorCode; }

private:
    int32_t m_errorCode;
};

// A failure reported by the automation server or found by the caller's
// checks (a missing object is E_FAIL). Derived from EOleSysError, so a
// handler of the system error catches it too.
class EOleException : public EOleSysError {
public:
    using EOleSysError::EOleSysError;
};

}  // namespace velmora
