// Deliveries that the office refuses as it refuses the user's typing, into a
// real office with windows: a cell being edited, a locked cell of a
// protected sheet, a read-only document. Each raises the refusal with its
// message for the general error display, and the document is as before.
#include "DesktopOffice.h"
#include "TestLinks.h"
#include "delivery/DeliveryRefusal.h"
#include "delivery/ExcelDelivery.h"
#include "delivery/WordDelivery.h"
#include "shell/ModuleState.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/ScriptedDialogs.h"
#include "texts/OfficeTexts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>
#include <unistd.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::DesktopOffice;
using testing::TestOffice;

constexpr WindowId kMain = 20;
const char* const kPhrase = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";

template <typename Condition>
bool WaitFor(Condition condition, std::chrono::seconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

// Real key presses into the window, through the X server's test extension.
bool TypeInto(unsigned long window, const std::string& keys)
{
    const std::string command = "xdotool windowactivate --sync " + std::to_string(window) + " " + keys;
    return std::system(command.c_str()) == 0;
}

enum class Target { Spreadsheet, TextDocument };

struct RefusalCase {
    const char* name;
    Target target;
    // Opens the document, unmodified, and makes it refuse.
    std::function<void(DesktopOffice&)> arrange;
    const char* message;
    // What the document holds afterwards (and what the user then does).
    std::function<void(DesktopOffice&)> afterwards;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class DesktopRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DesktopRefusal, IsReportedAndTheDocumentStaysAsItWas)
{
    const RefusalCase& param = GetParam();
    DesktopOffice office;
    // A document of the other kind keeps the office running when the quit
    // closes the one delivered into.
    if (param.target == Target::Spreadsheet)
        office.Control().NewTextDocument("Договор");
    else
        office.Control().NewSpreadsheet();
    param.arrange(office);

    testing::RecordingClipboard clipboard;
    const pid_t session = office.Session();
    const libreoffice::OfficeLinks links = testing::TestLinks(
        clipboard, {DesktopOffice::UniqueName("velmora"),
                    [session](const libreoffice::OfficeProcess& running) { return getsid(running.pid) == session; }});
    testing::ScriptedDialogs dialogs;
    RecordingWindowServices windows{{{kMain, "Velmora"}}};
    UMainState state;
    state.ResultText = kPhrase;
    WordProcessor& Word1 = *links.wordProcessor;
    Spreadsheet& Excel1 = *links.spreadsheet;
    // On a thread of its own, so that an unexpected save question of the quit
    // cannot hang the test.
    auto delivery = std::async(std::launch::async, [&]() -> std::string {
        try {
            if (param.target == Target::Spreadsheet)
                DeliverToExcel({dialogs, Excel1, windows, kMain}, state.ResultText);
            else
                DeliverToWord({dialogs, Word1, windows, kMain}, state.ResultText);
        } catch (const EDeliveryRefused& refusal) {
            return refusal.what();
        }
        return "not refused";
    });
    if (delivery.wait_for(60s) != std::future_status::ready) {
        office.AnswerSaveQuestion("Don’t Save", 30);
        FAIL() << "the delivery waited on the office";
    }

    EXPECT_EQ(delivery.get(), param.message);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(windows.closeRequests.empty());
    param.afterwards(office);
}

const std::string kStored = "Сумма: сто руб.";

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopRefusal,
    ::testing::Values(
        // The edit goes on as the user left it; committed, it holds the
        // user's text, not the phrase. The spreadsheet stays open.
        RefusalCase{"CellBeingEdited", Target::Spreadsheet,
                    [](DesktopOffice& office) {
                        office.Control().NewSpreadsheet();
                        office.Control().SelectCells("B2");
                        ASSERT_TRUE(TypeInto(office.Control().SpreadsheetWindow(), "key F2 type 12"));
                        ASSERT_TRUE(WaitFor([&] { return office.Control().CellEditorShown(); }, 30s));
                    },
                    kCellBeingEditedMessage,
                    [](DesktopOffice& office) {
                        EXPECT_TRUE(office.Control().SpreadsheetOpen());
                        EXPECT_TRUE(office.Control().CellEditorShown());
                        ASSERT_TRUE(TypeInto(office.Control().SpreadsheetWindow(), "key Return"));
                        EXPECT_TRUE(WaitFor([&] { return office.Control().CellText("B2") == "12"; }, 30s))
                            << office.Control().CellText("B2");
                    }},
        RefusalCase{"LockedCellOfAProtectedSheet", Target::Spreadsheet,
                    [](DesktopOffice& office) {
                        office.Control().NewSpreadsheet();
                        office.Control().ProtectFirstSheet();
                        // Stored, so that closing it asks nothing.
                        office.Control().StoreLastDocument(office.FileUrl("table.ods"));
                        office.Control().SelectCells("B2");
                    },
                    kProtectedCellMessage,
                    [](DesktopOffice& office) {
                        EXPECT_EQ(office.Control().CellText("B2"), "");
                        EXPECT_TRUE(office.Control().TextDocumentOpen());
                    }},
        RefusalCase{"ReadOnlySpreadsheet", Target::Spreadsheet,
                    [](DesktopOffice& office) {
                        office.Control().NewSpreadsheet();
                        const std::string file = office.FileUrl("table.ods");
                        office.Control().StoreLastDocument(file);
                        office.Control().OpenReadOnly(file);
                        office.Control().SelectCells("B2");
                    },
                    kReadOnlyDocumentMessage,
                    [](DesktopOffice& office) {
                        EXPECT_EQ(office.Control().CellText("B2"), "");
                        EXPECT_TRUE(office.Control().TextDocumentOpen());
                    }},
        RefusalCase{"ReadOnlyTextDocument", Target::TextDocument,
                    [](DesktopOffice& office) {
                        office.Control().NewTextDocument(kStored);
                        const std::string file = office.FileUrl("letter.odt");
                        office.Control().StoreLastDocument(file);
                        office.Control().OpenReadOnly(file);
                        office.Control().SelectText(7, 3);
                    },
                    kReadOnlyDocumentMessage,
                    [](DesktopOffice& office) {
                        EXPECT_EQ(office.Control().DocumentText(), kStored);
                        EXPECT_TRUE(office.Control().SpreadsheetOpen());
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
