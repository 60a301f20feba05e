/*
 * Runs DeliverToWord from attaching to closing Word's window, against a fake Word and a recorded
 * list of windows. A delivery attaches, makes sure that typing replaces the selection, types the
 * phrase, asks Word to quit, lets it go and then closes the window below ours. Each table case
 * breaks one step and states the result, the calls, the boxes and the document that must follow.
 * Window events go into Word's journal as well, so a single list shows the order across both. The
 * separate tests cover the attach box, a foreign exception and a second delivery.
 */
#include "delivery/DeliveryRefusal.h"
#include "delivery/WordDelivery.h"
#include "platform/automation/RunningObjectTable.h"
#include "platform/office/com/ComCallOutcomes.h"
#include "platform/office/com/ComWordProcessor.h"
#include "platform/runtime/OleErrors.h"
#include "shell/ModuleState.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/office/FakeWord.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace velmora {
namespace {

using testing::FakeWord;
using testing::ScriptedDialogs;
using Strings = std::vector<std::string>;

// The fixture lists its windows from top to bottom in this order. Two carry the title "Microsoft
// Word", one on each side of ours, so a title match alone would not pick the right one.
constexpr WindowId kAbove = 10, kMain = 20, kWord = 30;
const std::string kPhrase = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";

// How a delivery ends: the first two are returned results, the other three are exceptions of
// different types.
enum class Outcome { Completed, AttachFailed, OleException, Refused, WriteFailed };
// The document afterwards: the selection "old" untouched, replaced by the
// phrase, or the phrase typed in front of it (the option left off).
enum class Document { Untouched, Replaced, TypedBefore };

// The fake is changed by arrange before the delivery; the remaining fields are what must be seen
// afterwards, whichever way the delivery ended.
struct WordCase {
    const char* name;
    std::function<void(FakeWord&)> arrange;
    Outcome outcome;
    Strings members;   // every call Word received, in order
    Strings captions;  // the boxes shown
    Document document;
};

void PrintTo(const WordCase& c, std::ostream* os)
{
    *os << c.name;
}

// The calls when the option is already on: one read and no write. The same list fits a delivery
// whose typing fails, because the failed call is recorded and Quit still follows.
const Strings kOptionOn{"Application.Options", "Options.ReplaceSelection", "Application.Selection",
                        "Selection.TypeText", "Application.Quit"};

class WordDeliveryCase : public ::testing::TestWithParam<WordCase> {
protected:
    WordDeliveryCase()
    {
        m_state.ResultText = kPhrase;
        m_state.RublesText = "1234";
        // Puts window events among Word's own entries, which makes it possible to check that Word
        // is released before its window is closed.
        m_windows.onEvent = [this](const std::string& event) { m_word.journal.push_back(event); };
    }

    DeliveryResult Deliver() { return DeliverToWord({m_dialogs, Word1, m_windows, kMain}, m_state.ResultText); }

    // Declared before Word1 and so destroyed after it: the link is gone before the fake it may be
    // attached to.
    FakeWord m_word;
    UMainState m_state;
    ScriptedDialogs m_dialogs;
    RecordingWindowServices m_windows{
        {{kAbove, "Microsoft Word"}, {kMain, "Orlinex Velmora"}, {kWord, "Microsoft Word"}}};
    ComWordProcessor Word1;
};

// Applies the case, delivers once and then makes the same checks for returned results and
// exceptions alike. No object obtained from Word may be held during an Application call; during an
// Options or Selection call exactly one is held, the object the call is made on.
TEST_P(WordDeliveryCase, FollowsTheCallingSequence)
{
    const WordCase& param = GetParam();
    param.arrange(m_word);
    m_word.selected = "old";

    switch (param.outcome) {
    case Outcome::Completed:
        EXPECT_EQ(Deliver(), DeliveryResult::Completed);
        break;
    case Outcome::AttachFailed:
        EXPECT_EQ(Deliver(), DeliveryResult::AttachFailed);
        break;
    case Outcome::OleException:
        EXPECT_THROW(Deliver(), EOleException);
        break;
    case Outcome::Refused:
        EXPECT_THROW(Deliver(), EDeliveryRefused);
        break;
    // A failed typing shows no box of its own: the exception carries the text instead. Searching
    // backwards from position 0 can match only at the start, so this checks that the message
    // begins with the name of the failed call.
    case Outcome::WriteFailed:
        try {
            Deliver();
            ADD_FAILURE() << "the failed typing was not raised";
        } catch (const EDeliveryFailed& failure) {
            EXPECT_EQ(std::string(failure.what()).rfind("Вызов Selection.TypeText не удался: ", 0), 0u)
                << failure.what();
        }
        break;
    }

    EXPECT_EQ(m_word.MembersCalled(), param.members);
    Strings captions;
    for (const auto& box : m_dialogs.messages)
        captions.push_back(box.caption);
    EXPECT_EQ(captions, param.captions);
    // Indexed by the Document value, so the order must match the enum: TypedBefore is 2 and picks
    // the phrase followed by "old".
    const std::string expected[] = {"old", kPhrase, kPhrase + "old"};
    EXPECT_EQ(m_word.Document(), expected[static_cast<int>(param.document)]);
    // Word must be let go on failure too, not only after a completed delivery.
    EXPECT_FALSE(Word1.IsAttached());
    EXPECT_EQ(m_word.subscriptions, 0);
    // Each object obtained from Word is released before the next call to it.
    for (const auto& call : m_word.calls)
        EXPECT_EQ(call.objectsHeld, call.member.starts_with("Application.") ? 0 : 1) << call.member;

    // Without an attached Word there is no window to close, and the journal checks below do not
    // apply.
    if (param.outcome == Outcome::AttachFailed) {
        EXPECT_TRUE(m_windows.closed.empty());
        return;
    }
    // Word is let go before its window is closed, and only the one below ours.
    EXPECT_EQ(m_windows.closed, std::vector<WindowId>{kWord});
    // Guards the iterator arithmetic below, which needs at least three entries.
    ASSERT_GE(m_word.journal.size(), 3u);
    EXPECT_EQ(Strings(m_word.journal.end() - 3, m_word.journal.end()),
              (Strings{"Application.Quit", "Unsubscribe", "close 30"}));
}

// The failing step decides how the error comes out. Failing to get the options, the option's value
// or the selection shows one box and raises EOleException. A failed typing raises without a box,
// as a refusal when the code is kReadOnly. In these cases Word is still asked to quit and its
// window is closed.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordDeliveryCase,
    ::testing::Values(
        WordCase{"NotRunning",
                 [](FakeWord& w) { w.running = false; },
                 Outcome::AttachFailed,
                 {},
                 {"Ошибка"},
                 Document::Untouched},
        WordCase{"AttachRefused",
                 [](FakeWord& w) { w.attachResult = automation::kDisconnected; },
                 Outcome::AttachFailed,
                 {},
                 {"Ошибка"},
                 Document::Untouched},
        WordCase{"OptionAlreadyOn", [](FakeWord&) {}, Outcome::Completed, kOptionOn, {}, Document::Replaced},
        WordCase{"OptionOffIsTurnedOn",
                 [](FakeWord& w) { w.replaceSelection = false; },
                 Outcome::Completed,
                 {"Application.Options", "Options.ReplaceSelection", "Application.Options",
                  "Options.ReplaceSelection", "Application.Selection", "Selection.TypeText", "Application.Quit"},
                 {},
                 Document::Replaced},
        WordCase{"OptionsFails",
                 [](FakeWord& w) { w.failures["Application.Options"] = automation::kFail; },
                 Outcome::OleException,
                 {"Application.Options", "Application.Quit"},
                 {"HRCHECK: "},
                 Document::Untouched},
        WordCase{"OptionReadFails",
                 [](FakeWord& w) { w.failures["Options.ReplaceSelection"] = automation::kDispException; },
                 Outcome::OleException,
                 {"Application.Options", "Options.ReplaceSelection", "Application.Quit"},
                 {"HRCHECK: "},
                 Document::Untouched},
        WordCase{"NoOptionsObject",
                 [](FakeWord& w) { w.missingObjects.insert("Application.Options"); },
                 Outcome::OleException,
                 {"Application.Options", "Application.Quit"},
                 {"_ASSERTE: "},
                 Document::Untouched},
        WordCase{"SelectionFails",
                 [](FakeWord& w) { w.failures["Application.Selection"] = automation::kFail; },
                 Outcome::OleException,
                 {"Application.Options", "Options.ReplaceSelection", "Application.Selection", "Application.Quit"},
                 {"HRCHECK: "},
                 Document::Untouched},
        WordCase{"NoSelectionObject",
                 [](FakeWord& w) { w.missingObjects.insert("Application.Selection"); },
                 Outcome::OleException,
                 {"Application.Options", "Options.ReplaceSelection", "Application.Selection", "Application.Quit"},
                 {"_ASSERTE: "},
                 Document::Untouched},
        WordCase{"TypingFails",
                 [](FakeWord& w) { w.failures["Selection.TypeText"] = automation::kDispException; },
                 Outcome::WriteFailed,
                 kOptionOn,
                 {},
                 Document::Untouched},
        WordCase{"TypingFailsWithAnUnknownCode",
                 [](FakeWord& w) { w.failures["Selection.TypeText"] = automation::kFail; },
                 Outcome::WriteFailed,
                 kOptionOn,
                 {},
                 Document::Untouched},
        WordCase{"ReadOnlyDocument",
                 [](FakeWord& w) { w.failures["Selection.TypeText"] = automation::kReadOnly; },
                 Outcome::Refused,
                 kOptionOn,
                 {},
                 Document::Untouched},
        WordCase{"OptionWriteRefused",
                 [](FakeWord& w) {
                     // Reading and writing the option are recorded under the same member name.
                     // With the option off, call 1 is the read and call 2 the write, so only the
                     // write is refused. The delivery goes on without a box, and the option stays
                     // off, so the phrase lands in front of "old" instead of replacing it.
                     w.replaceSelection = false;
                     w.failures["Options.ReplaceSelection"] = automation::kDispException;
                     w.failOnlyCall["Options.ReplaceSelection"] = 2;
                 },
                 Outcome::Completed,
                 {"Application.Options", "Options.ReplaceSelection", "Application.Options",
                  "Options.ReplaceSelection", "Application.Selection", "Selection.TypeText", "Application.Quit"},
                 {},
                 Document::TypedBefore}),
    [](const auto& info) { return std::string(info.param.name); });

// With no fake constructed, attaching finds no Word, and the user is shown exactly one box.
TEST(WordDelivery, AttachFailureBoxTextAndIcon)
{
    UMainState state;
    ScriptedDialogs dialogs;
    RecordingWindowServices windows;
    ComWordProcessor Word1;
    EXPECT_EQ(DeliverToWord({dialogs, Word1, windows, kMain}, state.ResultText), DeliveryResult::AttachFailed);
    EXPECT_EQ(dialogs.messages, (std::vector<ScriptedDialogs::Message>{
                                    {"Нет загруженного документа MS Word.", "Ошибка", MessageIcon::Error}}));
}

TEST(WordDelivery, AnAttachErrorOtherThanTheSystemErrorTravelsOutUnreported)
{
    // The factory throws instead of returning a code, which gives the delivery an exception that
    // is not the system error it turns into AttachFailed.
    automation::RunningObjectTable::Instance().Register(
        automation::kWordApplicationClassId,
        [](std::shared_ptr<automation::AutomationObject>&) -> automation::HResult {
            throw std::logic_error("broken backend");
        });
    UMainState state;
    ScriptedDialogs dialogs;
    RecordingWindowServices windows{{{kMain, "Orlinex Velmora"}, {kWord, "Microsoft Word"}}};
    ComWordProcessor Word1;
    EXPECT_THROW(DeliverToWord({dialogs, Word1, windows, kMain}, state.ResultText), std::logic_error);
    // The table is shared by the whole process, so a registration left behind would be met by
    // later tests. EXPECT_THROW does not end the test when it fails, so this line is reached in
    // that case too.
    automation::RunningObjectTable::Instance().Revoke(automation::kWordApplicationClassId);
    // Such an exception passes through untouched: no box is shown and no window is closed,
    // although one titled "Microsoft Word" lies below ours.
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(windows.closed.empty());
}

TEST(WordDelivery, OptionTurnedOnStaysOnForTheNextDelivery)
{
    FakeWord word;
    word.replaceSelection = false;
    UMainState state;
    state.ResultText = kPhrase;
    ScriptedDialogs dialogs;
    RecordingWindowServices windows;
    ComWordProcessor Word1;
    ASSERT_EQ(DeliverToWord({dialogs, Word1, windows, kMain}, state.ResultText), DeliveryResult::Completed);
    EXPECT_TRUE(word.replaceSelection);
    // Drops the calls of the first delivery, which include writing the option, so that the
    // comparison below sees the second delivery alone.
    word.calls.clear();
    // The first delivery released Word, so the same link attaches anew here. The option kept its
    // value in the fake, which leaves one read and no write.
    ASSERT_EQ(DeliverToWord({dialogs, Word1, windows, kMain}, state.ResultText), DeliveryResult::Completed);
    EXPECT_EQ(word.MembersCalled(), kOptionOn);
}

}  // namespace
}  // namespace velmora
