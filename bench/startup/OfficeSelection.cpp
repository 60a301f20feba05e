// The documents "velmora w" works on in the start-up benchmark, in an office
// with windows on the control pipe, which is kept from ending. Reads commands
// from standard input, one a line:
//   next  opens a new text document with an amount selected; prints "ready".
//   go    watches that document until the phrase stands in it (up to 20 s)
//         and prints the moment it was first seen (seconds since the epoch,
//         as bash's EPOCHREALTIME, or "none"); then answers the office's save
//         question that letting go of the office brings with "Don’t Save"
//         and prints the document's last text.
// Usage: velmora-bench-office-selection PIPE
#include "TestOffice.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace {

constexpr const char* kBefore = "Итого ";
constexpr const char* kAmount = "1 234,5";
constexpr const char* kAfter = " по договору";
constexpr const char* kPhrase = "Одна тысяча двести тридцать четыре рубля";

int Utf16Length(const std::string& utf8)
{
    int units = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80)
            units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

// Each look is one call into the office; a short pause between them leaves
// the office to the program being timed.
std::string MomentThePhraseAppears(velmora::testing::TestOffice& office)
{
    using Clock = std::chrono::system_clock;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (office.DocumentText().find(kPhrase) != std::string::npos) {
            const auto now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
            char text[32];
            std::snprintf(text, sizeof text, "%.6f", now);
            return text;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return "none";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PIPE\n", argv[0]);
        return 2;
    }
    try {
        velmora::testing::TestOffice office(argv[1]);
        office.VetoTermination();
        std::string line;
        while (std::getline(std::cin, line)) {
            if (line == "next") {
                office.NewTextDocument(std::string(kBefore) + kAmount + kAfter);
                office.SelectText(Utf16Length(kBefore), Utf16Length(kAmount));
                std::cout << "ready" << std::endl;
            } else if (line == "go") {
                std::cout << MomentThePhraseAppears(office) << std::endl;
                office.AnswerSaveQuestion("Don’t Save", 20);
                std::cout << office.DocumentText() << std::endl;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
