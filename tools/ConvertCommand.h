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

// Runs velmora-convert with the arguments after the program name.
// Returns the exit status: 0 all converted, 1 some amount refused, 2 usage error.
int RunConvertCommand(const std::vector<std::string>& arguments, const ConvertCommandIo& io);

}  // namespace velmora
