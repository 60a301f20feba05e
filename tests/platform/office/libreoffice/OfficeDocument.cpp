// Opens a text document in the office on a UNO pipe, with the whole text
// selected, and leaves it open. Usage: velmora-test-office-document PIPE TEXT
// (TEXT in ASCII, so that its length counts its characters).
// A test that must hold no UNO bridge of its own to the office beside the
// backend's has its document made here, in another process.
#include "TestOffice.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: velmora-test-office-document PIPE TEXT\n";
        return 2;
    }
    try {
        velmora::testing::TestOffice office(argv[1]);
        const std::string text = argv[2];
        office.NewTextDocument(text);
        office.SelectText(0, static_cast<int>(text.size()));
        office.LeaveDocumentsOpen();
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
