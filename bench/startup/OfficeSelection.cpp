// The documents "velmora w" works on in the start-up benchmark, in the office
// on the pipe, which is kept from ending. For every line read from standard
// input: prints the text of the document opened before ("-" for none), then
// opens a new one with an amount selected and prints "ready". At the end of
// input prints the last document's text.
// Usage: velmora-bench-office-selection PIPE
#include "TestOffice.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr const char* kBefore = "Итого ";
constexpr const char* kAmount = "1 234,5";
constexpr const char* kAfter = " по договору";

int Utf16Length(const std::string& utf8)
{
    int units = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80)
            units += c >= 0xF0 ? 2 : 1;
    }
    return units;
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
        bool opened = false;
        while (std::getline(std::cin, line)) {
            std::cout << (opened ? office.DocumentText() : "-") << std::endl;
            office.NewTextDocument(std::string(kBefore) + kAmount + kAfter);
            office.SelectText(Utf16Length(kBefore), Utf16Length(kAmount));
            opened = true;
            std::cout << "ready" << std::endl;
        }
        std::cout << (opened ? office.DocumentText() : "-") << std::endl;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
