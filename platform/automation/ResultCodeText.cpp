#include "ResultCodeText.h"

#include <array>
#include <cstdio>
#include <utility>

namespace velmora::automation {

namespace {

// The texts the system gives for the codes the link meets.
constexpr std::array<std::pair<HResult, const char*>, 17> kDescriptions{{
    {kOk, "The operation completed successfully"},
    {kNotImplemented, "Not implemented"},
    {kNoInterface, "No such interface supported"},
    {kPointer, "Invalid pointer"},
    {kFail, "Unspecified error"},
    {kUnexpected, "Catastrophic failure"},
    {kMemberNotFound, "Member not found"},
    {kParamNotFound, "Parameter not found"},
    {kTypeMismatch, "Type mismatch"},
    {kUnknownName, "Unknown name"},
    {kDispException, "Exception occurred"},
    {kBadParamCount, "Invalid number of parameters"},
    {kDisconnected, "The object invoked has disconnected from its clients"},
    {kUnavailable, "Operation unavailable"},
    {kCallRejected, "Call was rejected by callee"},
    {kAccessDenied, "Access is denied"},
    {kReadOnly, "Access Denied"},
}};

}  // namespace

std::string ResultCodeDescription(HResult code)
{
    for (const auto& [known, text] : kDescriptions) {
        if (known == code)
            return text;
    }
    return {};
}

std::string ResultCodeNumbers(HResult code)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "0x%08X (%d)", static_cast<unsigned>(code), static_cast<int>(code));
    return buffer;
}

std::string ResultCodeText(HResult code)
{
    std::string description = ResultCodeDescription(code);
    return description.empty() ? ResultCodeNumbers(code) : description;
}

EOleSysError OleSysErrorFor(HResult code)
{
    return EOleSysError(ResultCodeText(code), code);
}

}  // namespace velmora::automation
