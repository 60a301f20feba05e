// velmora-convert for the Windows build, without the settings file.
#include "tools/ConvertCommand.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    velmora::ConvertCommandIo io{stdin, stdout, stderr, [] { return 18.0f; }};
    const int status = velmora::RunConvertCommand(arguments, io);
    return std::fflush(stdout) == 0 ? status : 2;
}
