// Both programs' start on a front-end of doubles: which way the arguments
// send it, what it opens and in which order, and how each way ends.
#include "shell/RunProgram.h"

#include "platform/automation/OutgoingCalls.h"
#include "tests/support/FakeMainWindowView.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/RecordingWordProcessor.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedResultDialog.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace velmora {
namespace {

using testing::ScriptedDialogs;
using Message = ScriptedDialogs::Message;
using Steps = std::vector<std::string>;

constexpr WindowId kMain = 20, kWordModeWindow = 21, kWord = 30;
constexpr const char* kPhrase1234 = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";

class CountingRunner : public automation::OutgoingCallRunner {
public:
    void Run(const std::function<void()>& call) override
    {
        ++runs;
        call();
    }
    int runs = 0;
};

// A front-end that records what the run asks of it, in order.
class RecordingFrontEnd : public FrontEnd {
public:
    explicit RecordingFrontEnd(Steps& steps) : m_steps(steps) {}

    UserDialogs& Dialogs() override { return dialogs; }
    Clipboard& ProgramClipboard() override { return clipboard; }
    automation::OutgoingCallRunner& OutgoingCalls() override { return outgoingCalls; }
    WindowServices& Windows() override { return windows; }
    WindowServices* BeepServices() override { return nullptr; }

    SessionWindow MakeMainWindow(MainWindowHandlers& given) override
    {
        m_steps.push_back("MakeMainWindow");
        handlers = &given;
        view.windowId = kMain;
        return SessionWindow{view, resultDialog};
    }
    std::unique_ptr<OfficeLinks> OpenOfficeLinks(std::function<WindowId()> walkStart) override
    {
        m_steps.push_back("OpenOfficeLinks");
        officeWalkStart = std::move(walkStart);
        return std::make_unique<Links>(*this);
    }
    void RunEventLoop() override
    {
        m_steps.push_back("RunEventLoop");
        if (eventLoop)
            eventLoop();
    }
    void PrepareForWordMode() override { m_steps.push_back("PrepareForWordMode"); }
    WindowId WordModeWindow() override { return kWordModeWindow; }
    void EndAtOnce(int status) override { m_steps.push_back("EndAtOnce " + std::to_string(status)); }
    void ShowGeneralError(const std::string& text) override { m_steps.push_back("ShowGeneralError " + text); }
    int EndOfRun() override
    {
        m_steps.push_back("EndOfRun");
        return endStatus;
    }

    ScriptedDialogs dialogs;
    testing::RecordingClipboard clipboard;
    CountingRunner outgoingCalls;
    RecordingWindowServices windows{{{kWordModeWindow, ""}, {kMain, "Orlinex Velmora"}, {kWord, "Microsoft Word"}}};
    testing::FakeMainWindowView view;
    testing::ScriptedResultDialog resultDialog;
    testing::RecordingWordProcessor word;
    testing::RecordingSpreadsheet spreadsheet;
    MainWindowHandlers* handlers = nullptr;
    std::function<WindowId()> officeWalkStart;
    std::function<void()> eventLoop;
    int endStatus = 0;

private:
    class Links : public OfficeLinks {
    public:
        explicit Links(RecordingFrontEnd& frontEnd) : m_frontEnd(frontEnd) {}
        ~Links() override { m_frontEnd.m_steps.push_back("CloseOfficeLinks"); }
        WordProcessor& WordProcessorLink() override { return m_frontEnd.word; }
        Spreadsheet& SpreadsheetLink() override { return m_frontEnd.spreadsheet; }

    private:
        RecordingFrontEnd& m_frontEnd;
    };

    Steps& m_steps;
};

class ProgramRunTest : public ::testing::Test {
protected:
    int Run(std::string_view arguments) { return RunProgram(frontEnd, arguments); }

    void WriteSavedRate(const char* text) { std::ofstream(directory.Path() / "Saved.dat") << text; }

    testing::TempDirectory directory;
    Steps steps;
    RecordingFrontEnd frontEnd{steps};
};

// The "w" mode builds no window: the amount is converted in the
// word processor, the walk starts from the front-end's own window, and the
// process ends at once with status 0, the links still open; "Saved.dat" is
// not written.
TEST_F(ProgramRunTest, TheWordModeConvertsInTheWordProcessorWithoutAWindowAndEndsAtOnce)
{
    WriteSavedRate("abc");
    frontEnd.word.effects["CutSelection"] = [this] { frontEnd.clipboard.SetText("1 234,5"); };

    EXPECT_EQ(Run("w"), 0);

    EXPECT_EQ(steps, (Steps{"PrepareForWordMode", "OpenOfficeLinks", "EndAtOnce 0", "CloseOfficeLinks"}));
    EXPECT_EQ(frontEnd.word.calls,
              (Steps{"Attach", "CutSelection", "MakeTypingReplaceSelection", "TypeText", "AskToQuitAndRelease"}));
    EXPECT_EQ(frontEnd.word.texts, Steps{kPhrase1234});
    EXPECT_TRUE(frontEnd.dialogs.messages.empty());
    EXPECT_EQ(frontEnd.windows.closed, std::vector<WindowId>{kWord});
    ASSERT_TRUE(frontEnd.officeWalkStart);
    EXPECT_EQ(frontEnd.officeWalkStart(), kWordModeWindow);
    EXPECT_EQ(frontEnd.handlers, nullptr);
    std::ifstream saved(directory.Path() / "Saved.dat");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "abc");
}

// Without a word processor the mode's box comes first, then the general
// error display says the run was aborted, and the run comes back with the
// front-end's exit status.
TEST_F(ProgramRunTest, TheWordModeWithoutAWordProcessorShowsBothBoxesAndComesBack)
{
    frontEnd.word.attachFailure = AttachFailure::NotRunning;
    frontEnd.endStatus = 5;

    EXPECT_EQ(Run("w"), 5);

    EXPECT_EQ(frontEnd.dialogs.messages,
              (std::vector<Message>{{"Нет загруженного документа MS Word.", "Ошибка", MessageIcon::Error}}));
    EXPECT_EQ(steps, (Steps{"PrepareForWordMode", "OpenOfficeLinks", "ShowGeneralError Operation aborted",
                            "CloseOfficeLinks", "EndOfRun"}));
    EXPECT_EQ(frontEnd.word.calls, Steps{"Attach"});
    EXPECT_TRUE(frontEnd.windows.closed.empty());
}

// Any other arguments open the window: the links first (they outlive the
// session), the window with the rate read, the event loop; the links look
// for an office below the main window, and the window's conversion
// delivers over them.
TEST_F(ProgramRunTest, OtherArgumentsRunTheMainWindowOverTheOfficeLinks)
{
    WriteSavedRate("7");
    frontEnd.resultDialog.code = 1;
    frontEnd.eventLoop = [this] {
        EXPECT_EQ(frontEnd.officeWalkStart(), kMain);
        frontEnd.view.edit2 = "100";
        frontEnd.handlers->ConvertInMode(ConversionMode::PriceWithoutVat);
    };

    for (const char* arguments : {"", "W", "x w"}) {
        SCOPED_TRACE(arguments);
        steps.clear();
        frontEnd.word.calls.clear();
        frontEnd.word.texts.clear();

        EXPECT_EQ(Run(arguments), 0);

        EXPECT_EQ(steps,
                  (Steps{"OpenOfficeLinks", "MakeMainWindow", "RunEventLoop", "CloseOfficeLinks", "EndOfRun"}));
        EXPECT_EQ(frontEnd.word.texts,
                  Steps{"100,00 руб., НДС- 7,00 руб., итого 107,00 руб. (Сто семь рублей, 00 коп.)"});
    }
    EXPECT_TRUE(frontEnd.dialogs.messages.empty());
}

// An error that leaves the run reaches the general error display; the run
// still ends through the front-end, and the outgoing calls are the
// front-end's only while the program runs.
TEST_F(ProgramRunTest, AnErrorThatLeavesTheRunIsShownAndTheRunEndsThroughTheFrontEnd)
{
    frontEnd.eventLoop = [] {
        automation::RunOutgoingCall([] {});
        throw std::runtime_error("Сбой");
    };
    frontEnd.endStatus = 1;

    EXPECT_EQ(Run(""), 1);
    automation::RunOutgoingCall([] {});

    EXPECT_EQ(frontEnd.outgoingCalls.runs, 1);
    EXPECT_EQ(steps, (Steps{"OpenOfficeLinks", "MakeMainWindow", "RunEventLoop", "CloseOfficeLinks",
                            "ShowGeneralError Сбой", "EndOfRun"}));
}

}  // namespace
}  // namespace velmora
