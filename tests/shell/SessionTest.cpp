// The program wired once for either front-end, over a window in memory.
#include "platform/runtime/Exceptions.h"
#include "shell/Session.h"
#include "tests/support/FakeMainWindowView.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/RecordingWordProcessor.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedResultDialog.h"
#include "tests/support/TempDirectory.h"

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

// Gives "<missing>" for a file that cannot be opened, so a test can tell an absent file from an
// empty one, which gives "".
std::string FileContent(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Holds the parts a Session is given but does not build it. The session reads the settings while
// it is being constructed, so a test that needs a "Saved.dat" has to write it before it calls
// MakeSession.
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
        session = std::make_unique<Session>(
            SessionParts{state, dialogs, clipboard, windows, &beepServices, word, spreadsheet},
            [this](MainWindowHandlers& given) {
                ++windowsMade;
                rateWhenWindowMade = state.NDSRate;
                // Stands in for a real window forwarding its events: the tests call the logic
                // through this pointer, which is null until MakeSession has run.
                handlers = &given;
                return SessionWindow{view, resultDialog};
            });
    }

    testing::TempDirectory directory;
    testing::RecordingClipboard clipboard;
    testing::RecordingWordProcessor word;
    testing::RecordingSpreadsheet spreadsheet;
    UMainState state;
    ScriptedDialogs dialogs;
    testing::FakeMainWindowView view;
    testing::ScriptedResultDialog resultDialog;
    RecordingWindowServices windows{{{kMain, "Orlinex Velmora"}, {kWord, "Microsoft Word"}}};
    // Separate from windows, so that a beep counted here shows which of the two services was
    // asked.
    RecordingWindowServices beepServices;
    int windowsMade = 0;
    float rateWhenWindowMade = -1.0f;
    MainWindowHandlers* handlers = nullptr;
    // Declared last and so destroyed first, while the state, the view and the doubles it was given
    // still exist.
    std::unique_ptr<Session> session;
};

TEST_F(SessionTest, MakesTheWindowOnceAndThenReadsTheSettings)
{
    std::ofstream(directory.Path() / "Saved.dat") << "12.5";
    const float rateBefore = state.NDSRate;

    MakeSession();

    EXPECT_EQ(windowsMade, 1);
    // The maker still saw the initial rate, and 12.5 came afterwards. Reading the file before
    // making the window would already show 12.5 here.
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

    // Edit1 goes through three values: "1234,5" is converted, the phrase replaces it while the
    // dialog is open, and the whole rubles "1234" remain.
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

    // Showing page 0 brings the amount of Edit2 over to Edit1, replacing the "1234" left by the
    // conversion, and puts the focus there.
    view.edit2 = "500";
    handlers->PageShown(0);
    EXPECT_EQ(view.edit1, "500");
    EXPECT_EQ(view.focused, AmountField::Edit1);

    dialogs.answers = {ScriptedDialogs::Ok("7")};
    handlers->EditVatRate();
    EXPECT_FLOAT_EQ(state.NDSRate, 7.0f);
    // The new rate is only in the state until the close: the file is absent before SaveOnClose and
    // holds "7" after it. Its absence at the start raises no message either.
    EXPECT_EQ(FileContent(directory.Path() / "Saved.dat"), "<missing>");
    handlers->SaveOnClose();
    EXPECT_EQ(FileContent(directory.Path() / "Saved.dat"), "7");
    EXPECT_TRUE(dialogs.messages.empty());
}

using Calls = std::vector<std::string>;

// Result codes 1 and 3 deliver the phrase over the links the session is given.
TEST_F(SessionTest, ResultCodes1And3DeliverOverTheLinksItIsGiven)
{
    MakeSession();
    view.edit1 = "1234,5";
    resultDialog.code = kResultToWord;
    handlers->ConvertInMode(ConversionMode::AmountInWords);
    // Set again because the first conversion left "1234" in Edit1; converting that would lose the
    // 50 kopecks and give another phrase.
    view.edit1 = "1234,5";
    resultDialog.code = kResultToExcel;
    handlers->ConvertInMode(ConversionMode::AmountInWords);

    EXPECT_EQ(word.calls, (Calls{"Attach", "MakeTypingReplaceSelection", "TypeText", "AskToQuitAndRelease"}));
    EXPECT_EQ(word.texts, Calls{kPhrase1234});
    EXPECT_EQ(spreadsheet.calls, (Calls{"Attach", "DocumentWindow", "WriteActiveCell", "AskToQuitAndRelease"}));
    EXPECT_EQ(spreadsheet.texts, Calls{kPhrase1234});
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(view.edit1, "1234");
}

TEST_F(SessionTest, ResultCode1WithoutAWordProcessorShowsItsError)
{
    word.attachFailure = AttachFailure::NotRunning;
    MakeSession();
    resultDialog.code = kResultToWord;
    view.edit1 = "1234,5";

    handlers->ConvertInMode(ConversionMode::AmountInWords);

    EXPECT_EQ(dialogs.messages, std::vector<Message>{kNoWordDocument});
    // The failed attach ends the delivery: nothing is typed and no quit is asked for, though Edit1
    // still gets the whole rubles.
    EXPECT_EQ(word.calls, Calls{"Attach"});
    EXPECT_EQ(view.edit1, "1234");
}

}  // namespace
}  // namespace velmora
