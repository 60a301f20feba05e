// Runs a fuzz target over files and directories of inputs, for compilers
// without libFuzzer: the committed corpus then still guards every build.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Defined by the fuzz target this program is linked with, so one program replays one target.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::filesystem::path> InputsUnder(const std::filesystem::path& path)
{
    std::vector<std::filesystem::path> inputs;
    if (std::filesystem::is_directory(path)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
        }
        // Directory iteration has no set order; sorting makes runs repeatable.
        std::sort(inputs.begin(), inputs.end());
    } else {
        // A path that is no directory is passed on unchecked, so a missing file is reported when
        // main tries to open it.
        inputs.push_back(path);
    }
    return inputs;
}

}  // namespace

int main(int argc, char** argv)
{
    size_t runs = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& input : InputsUnder(argv[i])) {
            std::ifstream file(input, std::ios::binary);
            if (!file) {
                std::fprintf(stderr, "cannot read %s\n", input.c_str());
                return 1;
            }
            // The extra parentheses keep this from being parsed as a function declaration. An
            // empty file gives an input of size 0.
            const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++runs;
        }
    }
    std::printf("%zu inputs ran without a finding\n", runs);
    // A run without inputs fails, so an empty corpus directory does not pass for a clean replay.
    return runs == 0 ? 1 : 0;
}
