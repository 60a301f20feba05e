// Waits until an office answers on a UNO pipe. Usage: velmora-test-office-probe PIPE SECONDS
// Exit status 0 when the office's desktop answered in time, 1 otherwise.
#include "TestOffice.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: velmora-test-office-probe PIPE SECONDS\n";
        return 2;
    }
    const std::string pipe = argv[1];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    do {
        if (velmora::testing::TestOffice::Answers(pipe))
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    } while (std::chrono::steady_clock::now() < deadline);
    return 1;
}
