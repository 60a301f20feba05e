// The program wired once for either front-end, over a window in memory.
#include "platform/runtime/Exceptions.h"
#include "shell/Session.h"
#include "tests/support/FakeMainWindowView.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedResultDialog.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/office/FakeWord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace velmora {
namespace {

using testing::ScriptedDialogs;
using Message = ScriptedDialogs::Message;

constexpr WindowId kMain = 20, kWord = 30;
constexpr const char* kPhrase1234 = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";
const Message kNoWordDocument{"Нет загруженного документа MS Word.", "Ошибка", MessageIcon::Error};

std::string FileContent(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SessionTest : public ::testing::Test {
protected:
    SessionTest()
    {
        view.windowId = kMain;
        resultDialog.readEdit1 = [this] { return view.edit1; };
    }

    // The session over the window in memory; the maker notes what it is given.
    void MakeSession()
    {
        session = std::make_unique<Session>(SessionParts{state, dialogs, clipboard, windows, &beepServices},
                                            [this](MainWindowHandlers& given) {
                                                ++windowsMade;
                                                rateWhenWindowMade = state.NDSRate;
                                                handlers = &given;
                                                return SessionWindow{view, resultDialog};
                                            });
    }

    // The exit status of the "w" mode, or -1 when it left by the silent abort.
    int RunWordModeIfAsked(std::string_view arguments)
    {
        try {
            session->RunWordModeIfAsked(arguments);
        } catch (const testing::ProcessExit& exit) {
            return exit.status;
        } catch (const EAbort&) {
            return -1;
        }
        return -2;
    }

    testing::TempDirectory directory;
    testing::RecordingClipboard clipboard;
    testing::FakeWord word{&clipboard};
    UMainState state;
    ScriptedDialogs dialogs;
    testing::FakeMainWindowView view;
    testing::ScriptedResultDialog resultDialog;
    RecordingWindowServices windows{{{kMain, "Orlinex Velmora"}, {kWord, "Microsoft Word"}}};
    RecordingWindowServices beepServices;
    int windowsMade = 0;
    float rateWhenWindowMade = -1.0f;
    MainWindowHandlers* handlers = nullptr;
    std::unique_ptr<Session> session;
};

TEST_F(SessionTest, MakesTheWindowOnceAndThenReadsTheSettings)
{
    std::ofstream(directory.Path() / "Saved.dat") << "12.5";
    const float rateBefore = state.NDSRate;

    MakeSession();

    EXPECT_EQ(windowsMade, 1);
    EXPECT_FLOAT_EQ(rateWhenWindowMade, rateBefore);
    EXPECT_FLOAT_EQ(state.NDSRate, 12.5f);
    EXPECT_TRUE(dialogs.messages.empty());
}

// What the window forwards reaches the logic, which works on that window
// with the result dialog the maker gave and the beep of the window services.
TEST_F(SessionTest, TheHandlersTheWindowGetsAreThoseOfItsLogic)
{
    MakeSession();
    ASSERT_NE(handlers, nullptr);

    view.edit1 = "1234,5";
    EXPECT_TRUE(handlers->ConvertInMode(ConversionMode::AmountInWords));
    EXPECT_EQ(resultDialog.shown, std::vector<std::string>{kPhrase1234});
    EXPECT_EQ(resultDialog.edit1WhileOpen, kPhrase1234);
    EXPECT_EQ(view.edit1, "1234");

    EXPECT_EQ(handlers->FilterTypedText("1x"), "1");
    EXPECT_EQ(beepServices.beeps, 1);
    EXPECT_EQ(view.beeps, 0);

    handlers->StayOnTop(true);
    EXPECT_TRUE(view.stayOnTop);
    EXPECT_EQ(view.toolButton1Image, kOnTopOnImage);

    view.edit2 = "500";
    handlers->PageShown(0);
    EXPECT_EQ(view.edit1, "500");
    EXPECT_EQ(view.focused, AmountField::Edit1);

    dialogs.answers = {ScriptedDialogs::Ok("7")};
    handlers->EditVatRate();
    EXPECT_FLOAT_EQ(state.NDSRate, 7.0f);
    EXPECT_EQ(FileContent(directory.Path() / "Saved.dat"), "<missing>");
    handlers->SaveOnClose();
    EXPECT_EQ(FileContent(directory.Path() / "Saved.dat"), "7");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SessionTest, ResultCode1DeliversIntoTheRunningWordProcessor)
{
    word.before = "Сумма: ";
    MakeSession();
    resultDialog.code = kResultToWord;
    view.edit1 = "1234,5";

    handlers->ConvertInMode(ConversionMode::AmountInWords);

    EXPECT_EQ(word.Document(), std::string("Сумма: ") + kPhrase1234);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(view.edit1, "1234");
}

TEST_F(SessionTest, ResultCode1WithoutAWordProcessorShowsItsError)
{
    word.running = false;
    MakeSession();
    resultDialog.code = kResultToWord;
    view.edit1 = "1234,5";

    handlers->ConvertInMode(ConversionMode::AmountInWords);

    EXPECT_EQ(dialogs.messages, std::vector<Message>{kNoWordDocument});
    EXPECT_EQ(view.edit1, "1234");
}

TEST_F(SessionTest, TheWordModeRunsOnlyWhenTheArgumentsBeginWithALowerCaseW)
{
    word.before = "Сумма: ";
    word.selected = "1 234,5";
    word.after = " по договору";
    MakeSession();

    EXPECT_EQ(RunWordModeIfAsked("W"), -2);
    EXPECT_EQ(word.Document(), "Сумма: 1 234,5 по договору");

    EXPECT_EQ(RunWordModeIfAsked("w"), 0);
    EXPECT_EQ(word.Document(), std::string("Сумма: ") + kPhrase1234 + " по договору");
    EXPECT_EQ(resultDialog.shows, 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace velmora
