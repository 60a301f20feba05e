/*
 * Checks how the program reads its command line and what its help and version texts say. Each
 * parameter pairs the arguments after the program name with the expected CommandLineRequest; Read
 * turns them into an argc and argv as main would get them and hands these to ReadCommandLine. The
 * two texts are checked on their own.
 */
#include "shell/qt/HelpAndVersion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

struct CommandLineCase {
    std::vector<std::string> arguments;
    CommandLineRequest request;
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

CommandLineRequest Read(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "velmora");
    // The pointers lead into the strings of arguments, so that vector must not change after this
    // point; hence the program name goes in first.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // The closing null is not counted in argc: {"w", "--help"} gives argc 3 and four entries in
    // argv.
    argv.push_back(nullptr);
    return ReadCommandLine(static_cast<int>(arguments.size()), argv.data());
}

TEST_P(CommandLineTest, AsksForTheRequest)
{
    EXPECT_EQ(Read(GetParam().arguments), GetParam().request);
}

// The first argument decides: --help before --version gives Help, but -x before --help gives Run.
// Options match whole and by case, so -V asks for the version and -v does not.
INSTANTIATE_TEST_SUITE_P(Requests, CommandLineTest,
                         ::testing::Values(CommandLineCase{{"--help"}, CommandLineRequest::Help},
                                           CommandLineCase{{"-h"}, CommandLineRequest::Help},
                                           CommandLineCase{{"--version"}, CommandLineRequest::Version},
                                           CommandLineCase{{"-V"}, CommandLineRequest::Version},
                                           CommandLineCase{{"--help", "--version"}, CommandLineRequest::Help},
                                           // Today's rule holds for everything else: the window, or
                                           // the word-processor mode for a first character w.
                                           CommandLineCase{{}, CommandLineRequest::Run},
                                           CommandLineCase{{"w", "--help"}, CommandLineRequest::Run},
                                           CommandLineCase{{"word"}, CommandLineRequest::Run},
                                           CommandLineCase{{"W"}, CommandLineRequest::Run},
                                           CommandLineCase{{"--helpme"}, CommandLineRequest::Run},
                                           CommandLineCase{{"-x", "--help"}, CommandLineRequest::Run},
                                           CommandLineCase{{"-v"}, CommandLineRequest::Run}));

TEST(CommandLineTexts, NameTheOptionsAndTheVersion)
{
    EXPECT_NE(HelpText().find("--version"), std::string::npos);
    EXPECT_NE(HelpText().find("Использование: velmora"), std::string::npos);
    EXPECT_EQ(VersionText(), "velmora 1.6\n");
}

}  // namespace
}  // namespace velmora
