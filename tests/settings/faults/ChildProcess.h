#pragma once

#include <functional>
#include <string>

namespace velmora::testing {

struct ChildOutcome {
    enum class Kind { Passed, Failed, Skipped } kind;
    std::string message;  // what failed, or why it was skipped
};

// The body reports what it found: "" when all held, or the failure.
using ChildBody = std::function<std::string()>;

// What a body may return to say the test cannot run here, with the reason after it.
inline constexpr const char* kSkipMarker = "SKIP: ";

// Runs body in a forked child, so that it may change what a test process must
// not (its mount namespace, its user), and hands back what it reported. The
// child is killed after timeoutSeconds.
ChildOutcome RunInChild(const ChildBody& body, unsigned timeoutSeconds);

}  // namespace velmora::testing
