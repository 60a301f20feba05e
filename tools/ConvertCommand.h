#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

// The streams and the stored rate the command works with; main() passes the
// process's own, tests their files.
struct ConvertCommandIo {
    std::FILE* in;
    std::FILE* out;
    std::FILE* err;
    // The rate used when no --rate is given.
    std::function<float()> storedRate;
};

// The longest amount text the command converts, in bytes; a longer line or
// argument is refused as invalid, and of a line no more than this is held.
inline constexpr size_t kLongestAmountText = 65536;

// Runs velmora-convert with the arguments after the program name. Standard
// input is read through its descriptor when it has one. Returns the exit
// status: 0 all converted, 1 some amount refused, 2 a usage error, a read
// error or a failed write on either stream (said on the error stream).
int RunConvertCommand(const std::vector<std::string>& arguments, const ConvertCommandIo& io);

}  // namespace velmora
