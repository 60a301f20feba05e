// Opening a plugin library by its absolute path only.
#include "platform/posix/plugin/PluginLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmora {
namespace {

using Entry = int (*)();

TEST(PluginLibrary, OpensByAbsolutePathAndFindsItsEntry)
{
    PluginLibrary library(VELMORA_TEST_PLUGIN);
    ASSERT_TRUE(library.IsOpen()) << library.Error();
    auto entry = reinterpret_cast<Entry>(library.Symbol("velmora_test_plugin_entry"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(), 42);
    EXPECT_EQ(library.Symbol("velmora_test_plugin_missing"), nullptr);
    EXPECT_FALSE(library.Error().empty());
}

// A name without a folder would be looked for along the search path; it is
// never opened, and neither is a file that is not there.
TEST(PluginLibrary, RefusesARelativePathAndSaysWhyForAMissingFile)
{
    const std::filesystem::path plugin = VELMORA_TEST_PLUGIN;
    for (const std::string& path : {plugin.filename().string(), std::string(), std::string("./x.so")}) {
        PluginLibrary library(path);
        EXPECT_FALSE(library.IsOpen()) << path;
        EXPECT_FALSE(library.Error().empty()) << path;
    }
    PluginLibrary missing((plugin.parent_path() / "velmora-no-such-plugin.so").string());
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_NE(missing.Error().find("velmora-no-such-plugin.so"), std::string::npos) << missing.Error();
}

TEST(PluginLibrary, PathBesideProgramStartsFromTheRunningExecutable)
{
    const std::string path = PluginLibrary::PathBesideProgram("../lib/velmora", "p.so");
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe");
    EXPECT_EQ(path, (program.parent_path().parent_path() / "lib/velmora/p.so").string());
}

}  // namespace
}  // namespace velmora
