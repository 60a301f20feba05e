// Two offices of the user on one display, each on a profile of its own and
// each with a text document: an attachment lands in the office whose window
// is nearest the front (the one the user is in, or worked in last), never in
// the other, and follows the user when the other comes to the front.
#include "DesktopOffice.h"
#include "TestLinks.h"
#include "platform/window_services/x11/X11WindowServices.h"
#include "tests/support/RecordingClipboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace velmora {
namespace {

using testing::DesktopOffice;

// A main window that is not on the screen: every window is below it.
constexpr WindowId kMain = 20;

std::vector<uint64_t> ProcessesFrontToBack(WindowServices& windows)
{
    std::vector<uint64_t> processes;
    for (WindowId window = windows.NextWindowBelow(kMain); window != 0; window = windows.NextWindowBelow(window)) {
        if (const uint64_t process = windows.ProcessOf(window))
            processes.push_back(process);
    }
    return processes;
}

// Attaches anew, as each delivery does, and types the text at the selection;
// lets go without the quit request.
bool TypeIntoTheCurrentTextDocument(const std::function<libreoffice::OfficeLinks()>& makeLinks,
                                    const std::string& text)
{
    const libreoffice::OfficeLinks links = makeLinks();
    WordProcessor& word = *links.wordProcessor;
    return word.Attach() == AttachFailure::None && word.TypeText(text).Succeeded();
}

TEST(DesktopTwoOffices, AttachmentLandsInTheOfficeInFront)
{
    DesktopOffice first;
    DesktopOffice second;
    X11WindowServices windows;
    testing::RecordingClipboard clipboard;
    const pid_t sessions[2] = {first.Session(), second.Session()};
    const auto links = [&] {
        return testing::TestLinks(clipboard,
                                  {DesktopOffice::UniqueName("velmora"),
                                   [sessions](const libreoffice::OfficeProcess& running) {
                                       return getsid(running.pid) == sessions[0] ||
                                              getsid(running.pid) == sessions[1];
                                   }},
                                  [&windows] { return ProcessesFrontToBack(windows); });
    };

    first.Control().NewTextDocument("один");
    second.Control().NewTextDocument("два");
    EXPECT_TRUE(TypeIntoTheCurrentTextDocument(links, "+"));
    EXPECT_EQ(second.Control().DocumentText(), "два+");
    EXPECT_EQ(first.Control().DocumentText(), "один");

    first.Control().NewTextDocument("три");
    EXPECT_TRUE(TypeIntoTheCurrentTextDocument(links, "+"));
    EXPECT_EQ(first.Control().DocumentText(), "три+");
    EXPECT_EQ(second.Control().DocumentText(), "два+");
}

}  // namespace
}  // namespace velmora
