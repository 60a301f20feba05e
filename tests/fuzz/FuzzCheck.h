#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velmora::fuzz {

// Reports a property that does not hold and aborts, which libFuzzer records
// as a finding together with the input.
[[noreturn]] inline void Fail(const char* condition, const char* file, int line, const std::string& detail)
{
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n  %s\n", file, line, condition, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace velmora::fuzz

// detail is evaluated only when the condition fails.
#define FUZZ_CHECK(condition, detail)                                                                                \
    do {                                                                                                             \
        if (!(condition))                                                                                            \
            ::velmora::fuzz::Fail(#condition, __FILE__, __LINE__, (detail));                                         \
    } while (false)
