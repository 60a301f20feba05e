/*
 * Runs the Word command mode against a fake Word and checks the document, the boxes shown, the
 * calls made and the windows closed. A run cuts the selection to the clipboard, removes the
 * blanks, converts the text and types the phrase in its place; a refused text is put back by undo
 * or, failing that, by typing. WordModeRig joins the fakes to the mode, and a test sets up the
 * fakes before it calls Run. Calls to Word and window events share one journal, so their order can
 * be checked across both.
 */
#include "platform/office/com/ComWordProcessor.h"
#include "wordmode/WordCommandMode.h"

#include "conversion/Conversion.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/Windows1251.h"
#include "tests/support/office/FakeWord.h"
#include "texts/ConversionTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace velmora {
namespace {

using testing::FakeWord;
using testing::RecordingClipboard;
using testing::ScriptedDialogs;
using Message = ScriptedDialogs::Message;
using Strings = std::vector<std::string>;

// The rig lists the windows in this order, main window first. A run that closes one window closes
// 30, and 40 goes only when a second close follows.
constexpr WindowId kMain = 20, kWord = 30, kOtherWord = 40;

// Word with a document around the selection, and the mode, fresh for each
// run.
struct WordModeRig {
    WordModeRig()
    {
        // Window events go into Word's journal, which gives a single sequence for both. The lambda
        // holds this, so a rig must stay where it was built and not be copied.
        m_windows.onEvent = [this](const std::string& event) { m_word.journal.push_back(event); };
        // The blank after the colon and the one before the next word belong to the surroundings.
        // With nothing between them the document therefore reads with two blanks in a row.
        m_word.before = "Сумма: ";
        m_word.after = " по договору";
    }

    // 0 when the mode went to its end, -1 when it found no word processor.
    int Run() { return m_mode.Run(18.0f) == WordModeEnd::Finished ? 0 : -1; }

    size_t Count(const std::string& member) const
    {
        return std::count(m_word.journal.begin(), m_word.journal.end(), member);
    }

    // Members are built in the order declared: m_word takes the address of m_clipboard, and m_mode
    // is built from the members above it. Moving m_mode up would hand it objects not yet
    // constructed.
    RecordingClipboard m_clipboard;
    FakeWord m_word{&m_clipboard};
    ScriptedDialogs m_dialogs;
    RecordingWindowServices m_windows{
        {{kMain, "Orlinex Velmora"}, {kWord, "Microsoft Word"}, {kOtherWord, "Microsoft Word"}}};
    ComWordProcessor Word1;
    WordCommandMode m_mode{{Word1, m_dialogs, m_clipboard, m_windows, [] { return kMain; }}};
};

// The test base class has a private Run of its own, so without the using-declaration the name Run
// would be ambiguous in the tests.
class WordModeTest : public ::testing::Test, protected WordModeRig {
protected:
    using WordModeRig::Run;
};

TEST_F(WordModeTest, ReplacesTheSelectedAmountByThePhraseAndExits)
{
    m_word.selected = "1 234,5";
    // With the option off, the mode has to switch it on, or typing would not replace a selection.
    // That is why Options.ReplaceSelection appears twice in the calls below, first read and then
    // written.
    m_word.replaceSelection = false;

    EXPECT_EQ(Run(), 0);

    EXPECT_EQ(m_word.Document(),
              "Сумма: 1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.) по договору");
    EXPECT_TRUE(m_dialogs.messages.empty());
    EXPECT_TRUE(m_word.replaceSelection);
    EXPECT_EQ(m_word.MembersCalled(),
              (Strings{"Application.Selection", "Selection.Cut", "Application.Options", "Options.ReplaceSelection",
                       "Application.Options", "Options.ReplaceSelection", "Application.Selection",
                       "Selection.TypeText", "Application.Quit"}));
    EXPECT_EQ(m_windows.closed, std::vector<WindowId>{kWord});
    // Word is let go before its window is asked to close: quit, then the end of the event
    // subscription, then the close.
    EXPECT_EQ(Strings(m_word.journal.end() - 3, m_word.journal.end()),
              (Strings{"Application.Quit", "Unsubscribe", "close 30"}));
    EXPECT_EQ(m_word.subscriptions, 0);
}

// Where the link knows why it could not attach, the box says so on its
// second line.
TEST_F(WordModeTest, AnOfficeThatDoesNotAnswerIsNamedOnTheSecondLine)
{
    // The link's own reason is added only for an error such as this time-out; with no Word running
    // the box has the first line alone.
    m_word.attachResult = automation::kTimedOut;

    EXPECT_EQ(Run(), -1);

    EXPECT_EQ(m_dialogs.messages,
              (std::vector<Message>{{"Нет загруженного документа MS Word.\nLibreOffice не ответил вовремя: возможно, "
                                     "он занят или завис. Подождите немного и повторите.",
                                     "Ошибка", MessageIcon::Error}}));
    EXPECT_TRUE(m_word.calls.empty());
}

TEST_F(WordModeTest, NoWordRunningShowsTheBoxThenAbortsWithoutTouchingAnything)
{
    m_word.running = false;

    EXPECT_EQ(Run(), -1);

    EXPECT_EQ(m_dialogs.messages,
              (std::vector<Message>{{"Нет загруженного документа MS Word.", "Ошибка", MessageIcon::Error}}));
    EXPECT_TRUE(m_word.calls.empty());
    EXPECT_TRUE(m_windows.closed.empty());
}

TEST_F(WordModeTest, AnyAttachErrorIsTheSameAbort)
{
    // Word is running here but refuses the interface. The outcome is that of no Word at all: one
    // box, -1 and no window closed.
    m_word.queryInterfaceResult = automation::kNoInterface;
    EXPECT_EQ(Run(), -1);
    EXPECT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_TRUE(m_windows.closed.empty());
}

// Only blanks are removed from the clipboard text; whatever else stands
// there reaches the conversion, which refuses it.
struct SelectionCase {
    // The name becomes the end of the test's name, so it must be unique in the list and made of
    // letters and digits.
    const char* name;
    std::string selected;
    std::string typed;  // the phrase, none when the conversion refuses the text
};

// The test framework finds this by argument-dependent lookup and prints the case name in its
// output; without it the raw bytes of the struct would be shown.
void PrintTo(const SelectionCase& c, std::ostream* os)
{
    *os << c.name;
}

class WordModeSelection : public WordModeTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(WordModeSelection, OnlyBlanksAreRemoved)
{
    m_word.selected = GetParam().selected;

    EXPECT_EQ(Run(), 0);
    // An empty typed text marks a refused selection. Such a run closes two windows, one on the
    // failure path and one at the end of the mode, where a good run closes one.
    const bool valid = !GetParam().typed.empty();
    EXPECT_EQ(m_windows.closed.size(), valid ? 1u : 2u);
    if (valid) {
        EXPECT_EQ(m_word.Document(), "Сумма: " + GetParam().typed + " по договору");
        EXPECT_TRUE(m_dialogs.messages.empty());
    } else {
        EXPECT_EQ(m_dialogs.messages, (std::vector<Message>{{"Вы ввели данные, содержащие недопустимые символы.",
                                                             "Внимание!", MessageIcon::Warning}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, WordModeSelection,
                         ::testing::Values(SelectionCase{"Blanks", " 2 000 001,1 ",
                                                         "2 000 001,10 руб. (Два миллиона один рубль, 10 коп.)"},
                                           SelectionCase{"FullStop", "1234.5", ""},
                                           SelectionCase{"Tab", "1234\t", ""},
                                           SelectionCase{"LineBreak", "1234\r", ""},
                                           SelectionCase{"NoBreakSpace", "1\u00A0234", ""},
                                           SelectionCase{"Letters", "сто", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordModeTest, InvalidSelectionIsGivenBackByUndoAndWordClosedTwice)
{
    m_word.selected = "12 руб.";

    EXPECT_EQ(Run(), 0);

    EXPECT_EQ(m_word.Document(), "Сумма: 12 руб. по договору");
    EXPECT_EQ(m_word.selected, "12 руб.");
    // The cut left one entry on the undo stack and the undo took it off again, so the document and
    // the selection are both as they were.
    EXPECT_TRUE(m_word.undoStack.empty());
    EXPECT_EQ(m_dialogs.messages.size(), 1u);
    EXPECT_EQ(m_dialogs.messages[0].caption, "Внимание!");
    EXPECT_EQ(m_word.MembersCalled(), (Strings{"Application.Selection", "Selection.Cut", "Application.ActiveDocument",
                                               "Document.Undo", "Application.Quit"}));
    EXPECT_EQ(Count("Application.Quit"), 1u);
    // The failure path closes one window, the end of the mode the next.
    EXPECT_EQ(m_windows.closed, (std::vector<WindowId>{kWord, kOtherWord}));
}

// Whatever the clipboard held before, a cut that took the selection is
// undone when the conversion fails: the same text on the clipboard (after a
// copy of the selection) included.
struct ClipboardCase {
    const char* name;
    std::function<void(RecordingClipboard&)> arrange;
};

void PrintTo(const ClipboardCase& c, std::ostream* os)
{
    *os << c.name;
}

class WordModeRestore : public WordModeTest, public ::testing::WithParamInterface<ClipboardCase> {};

TEST_P(WordModeRestore, TheCutSelectionComesBackWhateverTheClipboardHeld)
{
    m_word.selected = "наличными.";
    // This entry lies under the one the cut adds. One undo too many would take it and lose the
    // user's typing, so the stack must end with exactly this entry.
    m_word.undoStack.push_back({"Сумма:", "", " по договору"});  // the user's own earlier typing
    GetParam().arrange(m_clipboard);

    EXPECT_EQ(Run(), 0);

    EXPECT_EQ(m_word.Document(), "Сумма: наличными. по договору");
    EXPECT_EQ(m_word.undoStack.size(), 1u);
    EXPECT_EQ(Count("Document.Undo"), 1u);
    EXPECT_EQ(Count("Selection.TypeText"), 0u);
}

// SameText is the hard case: the clipboard reads the same before and after the cut, so comparing
// the two texts could not tell that a cut took place.
INSTANTIATE_TEST_SUITE_P(
    ClipboardStates, WordModeRestore,
    ::testing::Values(ClipboardCase{"Empty", [](RecordingClipboard&) {}},
                      ClipboardCase{"OtherText", [](RecordingClipboard& c) { c.SetText("Договор № 5"); }},
                      ClipboardCase{"SameText", [](RecordingClipboard& c) { c.SetText("наличными."); }},
                      ClipboardCase{"Picture", [](RecordingClipboard& c) { c.SetPicture(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the word processor cannot undo, the cut text is typed back: the
// text at least comes back.
TEST_F(WordModeTest, WithoutUndoTheCutTextIsTypedBack)
{
    m_word.selected = "12 руб.";
    m_word.failures["Document.Undo"] = automation::kMemberNotFound;
    // The clipboard already holds the text that will be cut, so an unchanged clipboard must not be
    // taken as a sign that there is nothing to give back.
    m_clipboard.SetText("12 руб.");

    EXPECT_EQ(Run(), 0);

    EXPECT_EQ(m_word.Document(), "Сумма: 12 руб. по договору");
    EXPECT_EQ(m_word.MembersCalled(),
              (Strings{"Application.Selection", "Selection.Cut", "Application.ActiveDocument", "Document.Undo",
                       "Application.Selection", "Selection.TypeText", "Application.Quit"}));
    // Index 5 is the TypeText call in the list above. The argument is the cut text with its blank,
    // not the form with blanks removed that went to the conversion.
    EXPECT_EQ(m_word.calls[5].args.at(0).stringValue, u"12 руб.");
    EXPECT_TRUE(m_dialogs.messages.size() == 1u && m_dialogs.messages[0].caption == "Внимание!");
}

// The cut text that cannot be typed back either is no silent loss: the user
// is told which call failed (the text is still on the clipboard).
TEST_F(WordModeTest, CutTextThatCannotBeTypedBackIsReported)
{
    m_word.selected = "12 руб.";
    m_word.failures["Document.Undo"] = automation::kMemberNotFound;
    m_word.failures["Selection.TypeText"] = automation::kFail;

    EXPECT_EQ(Run(), 0);

    // The selection is gone and only its surroundings are left. The warning about the text comes
    // first, the failed call second, and the mode still quits Word and ends with 0.
    EXPECT_EQ(m_word.Document(), "Сумма:  по договору");
    EXPECT_EQ(m_dialogs.messages,
              (std::vector<Message>{
                  {"Вы ввели данные, содержащие недопустимые символы.", "Внимание!", MessageIcon::Warning},
                  {"Вызов Selection.TypeText не удался: 0x80004005 (-2147467259), Неопознанная ошибка", "Ошибка",
                   MessageIcon::Error}}));
    EXPECT_EQ(Count("Application.Quit"), 1u);
}

TEST_F(WordModeTest, UndoThatUndidNothingFallsBackToTyping)
{
    m_word.selected = "abc";
    // Here the document object is missing, so Document.Undo cannot be reached at all, whereas in
    // the tests above the call is made and fails. Both ways end in typing the text back.
    m_word.missingObjects.insert("Application.ActiveDocument");

    EXPECT_EQ(Run(), 0);

    EXPECT_EQ(m_word.Document(), "Сумма: abc по договору");
    EXPECT_EQ(Count("Selection.TypeText"), 1u);
}

TEST_F(WordModeTest, NothingCutTypesNothingBackAndUndoesNothing)
{
    m_clipboard.SetText("стар");
    // Nothing is cut, so "стар" is still on the clipboard from before. It must not be typed into
    // the document, and an undo would take back the user's own entry.
    m_word.selected = "";
    m_word.undoStack.push_back({"Сумма:", "", " по договору"});  // the user's own earlier typing

    EXPECT_EQ(Run(), 0);

    EXPECT_EQ(m_word.Document(), "Сумма:  по договору");
    EXPECT_EQ(Count("Selection.TypeText"), 0u);
    EXPECT_EQ(Count("Document.Undo"), 0u);
    EXPECT_EQ(m_word.undoStack.size(), 1u);
    EXPECT_EQ(m_windows.closed.size(), 2u);
}

struct FailureCase {
    const char* name;
    std::function<void(FakeWord&)> arrange;
    // Captions of all the boxes in the order shown; an empty list means that the run must show
    // none.
    Strings captions;
    std::string document;
    size_t closes = 1;   // two when the conversion failed as well
    std::string told{};  // what the last box says, when it matters
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class WordModeFailure : public WordModeTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WordModeFailure, EndsWithWordLetGoAndItsWindowClosed)
{
    m_word.selected = "500";
    GetParam().arrange(m_word);

    EXPECT_EQ(Run(), 0);

    Strings captions;
    for (const auto& box : m_dialogs.messages)
        captions.push_back(box.caption);
    EXPECT_EQ(captions, GetParam().captions);
    if (!GetParam().told.empty()) {
        // The assertion ends the test here when there is no box, because back() on an empty vector
        // is undefined.
        ASSERT_FALSE(m_dialogs.messages.empty());
        EXPECT_EQ(m_dialogs.messages.back().text, GetParam().told);
    }
    EXPECT_EQ(m_word.Document(), GetParam().document);
    EXPECT_EQ(Count("Application.Quit"), 1u);
    EXPECT_EQ(m_windows.closed.size(), GetParam().closes);
    // With at() an empty list throws and fails the test, where an index would read past the end.
    EXPECT_EQ(m_windows.closed.at(0), kWord);
    EXPECT_FALSE(Word1.IsAttached());
}

const std::string kFiveHundred = "Сумма: 500,00 руб. (Пятьсот рублей, 00 коп.) по договору";

// The caption follows the kind of failure: a Selection or Options request that fails gives
// "HRCHECK: ", a Selection request that yields no object gives "_ASSERTE: ", and a failed cut or
// typing gives "Ошибка". Where the failure comes before or at the cut the document keeps 500;
// after it the text is out of the document.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordModeFailure,
    ::testing::Values(FailureCase{"FirstSelectionFails",
                                  [](FakeWord& w) {
                                      w.failures["Application.Selection"] = automation::kFail;
                                      // The failure strikes the first request only, which comes
                                      // before the cut, so the document still holds 500.
                                      w.failOnlyCall["Application.Selection"] = 1;
                                  },
                                  {"HRCHECK: "},
                                  "Сумма: 500 по договору"},
                      FailureCase{"NoSelection",
                                  [](FakeWord& w) { w.missingObjects.insert("Application.Selection"); },
                                  {"_ASSERTE: "},
                                  "Сумма: 500 по договору"},
                      FailureCase{"OptionsFail",
                                  [](FakeWord& w) { w.failures["Application.Options"] = automation::kFail; },
                                  {"HRCHECK: "},
                                  "Сумма:  по договору"},
                      FailureCase{"SecondSelectionFails",
                                  [](FakeWord& w) {
                                      w.failures["Application.Selection"] = automation::kDispException;
                                      // The second request comes after the cut, when the phrase is
                                      // to be typed. The conversion itself succeeded, so one
                                      // window is closed and not two.
                                      w.failOnlyCall["Application.Selection"] = 2;
                                  },
                                  {"HRCHECK: "},
                                  "Сумма:  по договору"},
                      // A failed cut or typing is reported, naming the call and the code.
                      FailureCase{"CutFails",
                                  [](FakeWord& w) { w.failures["Selection.Cut"] = automation::kDispException; },
                                  {"Ошибка"},
                                  "Сумма: 500 по договору",
                                  1,
                                  "Вызов Selection.Cut не удался: 0x80020009 (-2147352567), Исключение"},
                      // A read-only document: nothing is cut, and the user is told why.
                      FailureCase{"ReadOnlyDocument",
                                  [](FakeWord& w) { w.failures["Selection.Cut"] = automation::kReadOnly; },
                                  {"Ошибка"},
                                  "Сумма: 500 по договору"},
                      FailureCase{"OptionWriteRefused",
                                  [](FakeWord& w) {
                                      // The option starts off so that the mode has a reason to
                                      // write it. Call 1 is the read and call 2 the write; a
                                      // refused write shows no box and the phrase is typed all the
                                      // same.
                                      w.replaceSelection = false;
                                      w.failures["Options.ReplaceSelection"] = automation::kDispException;
                                      w.failOnlyCall["Options.ReplaceSelection"] = 2;
                                  },
                                  {},
                                  kFiveHundred},
                      FailureCase{
                          "TypingFails",
                          [](FakeWord& w) { w.failures["Selection.TypeText"] = automation::kFail; },
                          {"Ошибка"},
                          "Сумма:  по договору",
                          1,
                          "Вызов Selection.TypeText не удался: 0x80004005 (-2147467259), Неопознанная ошибка"},
                      FailureCase{"TypingFailsWithTheApplicationsOwnCode",
                                  [](FakeWord& w) {
                                      // The cast turns the unsigned constant into the signed code,
                                      // which the box prints both ways: 0x800A03EC less 2^32 is
                                      // -2146827284. No description follows the number for this
                                      // code, unlike for 0x80004005.
                                      w.failures["Selection.TypeText"] = static_cast<automation::HResult>(0x800A03EC);
                                  },
                                  {"Ошибка"},
                                  "Сумма:  по договору",
                                  1,
                                  "Вызов Selection.TypeText не удался: 0x800A03EC (-2146827284)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every character of the ANSI code page, first, amid or last in the
// selection: the selection is converted as the window would convert it, or
// refused with the warning and given back; the mode always ends with Word
// let go and exit status 0.
enum class Place { First, Middle, Last };

// For a blank the three places give " 12", "1 2" and "12 ", which all come down to "12" once
// blanks are removed.
std::string SelectionWith(const std::string& character, Place place)
{
    switch (place) {
    case Place::First:
        return character + "12";
    case Place::Middle:
        return "1" + character + "2";
    case Place::Last:
        return "12" + character;
    }
    // Reached only by a value outside the three enumerators; it gives the function a result on
    // every path.
    return character;
}

// Not derived from WordModeTest, because one test runs the mode 256 times and needs a new rig for
// each run.
class WordModeCodePage : public ::testing::TestWithParam<Place> {};

TEST_P(WordModeCodePage, EveryCharacterIsConvertedOrGivenBack)
{
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string selected = SelectionWith(testing::Windows1251ToUtf8(static_cast<uint8_t>(byte)),
                                                   GetParam());
        SCOPED_TRACE("byte " + std::to_string(byte));
        // The expected result comes from the same conversion at the same rate of 18 that Run uses.
        // What is tested is therefore what the mode does with a result, not the conversion's own
        // rules.
        const ConversionResult expected = ConvertAmountText(ConversionMode::AmountInWords, RemoveBlanks(selected),
                                                            18.0f);
        WordModeRig rig;
        rig.m_word.selected = selected;

        EXPECT_EQ(rig.Run(), 0);

        EXPECT_FALSE(rig.Word1.IsAttached());
        if (expected.Succeeded()) {
            EXPECT_EQ(rig.m_word.Document(), "Сумма: " + expected.phrase + " по договору");
            EXPECT_TRUE(rig.m_dialogs.messages.empty());
        } else {
            // The text must come back as it was selected, blanks included, although the conversion
            // saw it without them.
            EXPECT_EQ(rig.m_word.Document(), "Сумма: " + selected + " по договору");
            EXPECT_EQ(rig.m_dialogs.messages, (std::vector<Message>{{ConversionErrorMessage(expected.error),
                                                                     "Внимание!", MessageIcon::Warning}}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, WordModeCodePage, ::testing::Values(Place::First, Place::Middle, Place::Last), [](const auto& info) {
        return std::string(info.param == Place::First ? "First" : info.param == Place::Middle ? "Middle" : "Last");
    });

TEST(RemoveBlanksTest, RemovesCode32Only)
{
    EXPECT_EQ(RemoveBlanks(" 1 2\t3\u00A04 "), "12\t3\u00A04");
    EXPECT_EQ(RemoveBlanks(""), "");
}

}  // namespace
}  // namespace velmora
