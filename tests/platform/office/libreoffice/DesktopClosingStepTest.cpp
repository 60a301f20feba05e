// The spreadsheet delivery's closing step against a real office with windows,
// under the tests' own X server and window manager, with a window of
// another program on the screen and a text document open beside the
// spreadsheet.
#include "DesktopOffice.h"
#include "TestEndpoint.h"
#include "TestLinks.h"
#include "WindowStack.h"
#include "delivery/ExcelDelivery.h"
#include "platform/window_services/x11/X11WindowServices.h"
#include "shell/ModuleState.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/ScriptedDialogs.h"

// Before Xlib, whose macros break it.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::Bystander;
using testing::DesktopOffice;

// The window manager's stacking, bottom first.
std::vector<unsigned long> Stacking()
{
    std::vector<unsigned long> order;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return order;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False),
                       0, 4096, False, XA_WINDOW, &type, &format, &count, &after, &data);
    if (data) {
        const auto* windows = reinterpret_cast<const Window*>(data);
        order.assign(windows, windows + count);
        XFree(data);
    }
    XCloseDisplay(display);
    return order;
}

bool IsStackedBelow(unsigned long lower, unsigned long upper)
{
    const auto order = Stacking();
    const auto a = std::find(order.begin(), order.end(), lower);
    const auto b = std::find(order.begin(), order.end(), upper);
    return a != order.end() && b != order.end() && a < b;
}

template <typename Condition>
bool WaitFor(Condition condition, std::chrono::seconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

TEST(DesktopDelivery, SpreadsheetDeliveryClosesOnlyTheSpreadsheetsWindow)
{
    DesktopOffice office;
    Bystander other(DesktopOffice::UniqueName("Терминал"));
    Bystander ours(DesktopOffice::UniqueName("Orlinex Velmora"));
    office.Control().NewTextDocument("Договор");
    office.Control().NewSpreadsheet();
    office.Control().SelectCells("B2");
    const auto processes = office.OfficeProcesses();

    testing::RecordingClipboard clipboard;
    X11WindowServices windows;
    const libreoffice::OfficeLinks links = testing::TestLinks(
        clipboard,
        testing::TestEndpoint(DesktopOffice::UniqueName("velmora"), "file://" + office.Folder() + "/profile"),
        [&windows, &ours] { return testing::ProcessesOfWindowsBelow(windows, ours.Window()); });
    testing::ScriptedDialogs dialogs;
    Spreadsheet& Excel1 = *links.spreadsheet;
    UMainState state;
    state.ResultText = "100,00 руб. (Сто рублей, 00 коп.)";
    // The quit request asks whether to save the written spreadsheet, and the
    // user cancels: its window is still open for the closing step, whose close
    // request brings the question again; this time the user lets it go.
    auto answer = std::async(std::launch::async, [&] {
        if (!office.AnswerSaveQuestion("Cancel", 60))
            return false;
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (office.Control().SpreadsheetOpen() && std::chrono::steady_clock::now() < deadline)
            office.AnswerSaveQuestion("Don’t Save", 2);
        return !office.Control().SpreadsheetOpen();
    });

    EXPECT_EQ(DeliverToExcel({dialogs, Excel1, windows, ours.Window()}, state.ResultText), DeliveryResult::Completed);

    EXPECT_TRUE(answer.get()) << "the spreadsheet's window got no close request after the quit was cancelled";
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(WaitFor([&] { return !office.Control().SpreadsheetOpen(); }, 30s));
    EXPECT_TRUE(office.Control().TextDocumentOpen());
    EXPECT_TRUE(other.Running());
    EXPECT_TRUE(ours.Running());
    EXPECT_TRUE(WaitFor([&] { return IsStackedBelow(ours.Window(), other.Window()); }, 10s));
    EXPECT_TRUE(office.NewOfficeProcesses(processes).empty());
}

}  // namespace
}  // namespace velmora
