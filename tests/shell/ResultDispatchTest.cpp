/*
 * Runs DispatchResult over doubles and checks what each dialog code leaves in Edit1, the state,
 * the deliveries and the clipboard. The phrase goes into Edit1, the dialog answers with a code,
 * the code selects a delivery or the clipboard, and Edit1 then goes back to the whole rubles.
 * DispatchRun holds the converted state and the doubles that make up the context. The failing
 * cases pin how far this sequence gets: a failed attach still restores the rubles but keeps the
 * result texts, while an exception leaves the phrase in Edit1.
 */
#include "delivery/UnavailableOfficeDeliveries.h"
#include "platform/runtime/Exceptions.h"
#include "shell/ResultDispatch.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedResultDialog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <vector>

namespace velmora {
namespace {

using testing::RecordingClipboard;
using testing::ScriptedDialogs;
using testing::ScriptedResultDialog;

constexpr const char* kPhrase = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";

// Keeps each value set, since the whole rubles replace the phrase and the final text alone would
// not show that it was there.
class RecordingField : public TextField {
public:
    std::string Text() const override { return text; }
    void SetText(const std::string& value) override
    {
        text = value;
        history.push_back(value);
    }
    std::string text;
    std::vector<std::string> history;
};

class FakeDeliveries : public OfficeDeliveries {
public:
    enum class Behaviour { Complete, FailAttach, Throw };

    DeliveryResult DeliverToWord(const std::string& phrase) override { return Deliver("word", phrase); }
    DeliveryResult DeliverToExcel(const std::string& phrase) override { return Deliver("excel", phrase); }

    Behaviour behaviour = Behaviour::Complete;
    std::vector<std::string> calls;
    std::vector<std::string> phrases;

private:
    // Records the target and the phrase before looking at the behaviour, so an attempt that fails
    // or throws is still listed.
    DeliveryResult Deliver(const char* target, const std::string& phrase)
    {
        calls.push_back(target);
        phrases.push_back(phrase);
        if (behaviour == Behaviour::Throw)
            throw Exception("the application refused the text");
        return behaviour == Behaviour::FailAttach ? DeliveryResult::AttachFailed : DeliveryResult::Completed;
    }
};

// The state a successful conversion of 1234,5 leaves behind.
UMainState ConvertedState()
{
    UMainState state;
    state.ResultText = kPhrase;
    state.WordsText = "Одна тысяча двести тридцать четыре ";
    state.RubleWord = "рубля";
    state.RublesText = "1234";
    // Differs from kPhrase, so a test that finds kPhrase here knows that the dispatch overwrote
    // it.
    state.LastResultText = "an older phrase";
    return state;
}

struct DispatchRun {
    explicit DispatchRun(int code, FakeDeliveries::Behaviour behaviour = FakeDeliveries::Behaviour::Complete)
        : state(ConvertedState()), dialog(code)
    {
        // Reads edit1 when called, not now. The lambda captures this, so a DispatchRun has to stay
        // where it was constructed: a copy would go on reading the first object's field.
        dialog.readEdit1 = [this] { return edit1.Text(); };
        deliveries.behaviour = behaviour;
    }
    void Run()
    {
        DispatchContext context{state, edit1, dialog, deliveries, clipboard};
        DispatchResult(context);
    }

    UMainState state;
    RecordingField edit1;
    ScriptedResultDialog dialog;
    FakeDeliveries deliveries;
    RecordingClipboard clipboard;
};

// One dialog code with the delivery targets and clipboard texts expected from it; an empty list
// means that nothing may arrive there.
struct CodeCase {
    int code;
    std::vector<std::string> deliveries;
    std::vector<std::string> clipboard;
    friend void PrintTo(const CodeCase& c, std::ostream* out) { *out << "code " << c.code; }
};

class DispatchByCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(DispatchByCode, DeliversTheChoiceThenRestoresTheWholeRubles)
{
    const CodeCase& param = GetParam();
    DispatchRun run(param.code);
    run.Run();

    EXPECT_EQ(run.dialog.shown, std::vector<std::string>{kPhrase});
    EXPECT_EQ(run.dialog.edit1WhileOpen, kPhrase);
    EXPECT_EQ(run.deliveries.calls, param.deliveries);
    // One phrase is expected for each delivery: {"word"} gives a list of one, and no deliveries
    // give an empty list.
    EXPECT_EQ(run.deliveries.phrases, std::vector<std::string>(param.deliveries.size(), kPhrase));
    EXPECT_EQ(run.clipboard.history, param.clipboard);
    EXPECT_EQ(run.edit1.history, (std::vector<std::string>{kPhrase, "1234"}));
    EXPECT_EQ(run.state.LastResultText, kPhrase);
    // ResultText and WordsText are cleared only when the run completes; after a failed attach both
    // are kept.
    EXPECT_EQ(run.state.ResultText, "");
    EXPECT_EQ(run.state.WordsText, "");
    EXPECT_EQ(run.state.RublesText, "1234");
}

// Codes 0 and 5 have the same expectations as kResultCancel: nothing is delivered or copied, yet
// Edit1 still returns to "1234" and the result texts are cleared.
INSTANTIATE_TEST_SUITE_P(ResultCodes, DispatchByCode,
                         ::testing::Values(CodeCase{kResultToWord, {"word"}, {}},
                                           CodeCase{kResultToExcel, {"excel"}, {}},
                                           CodeCase{kResultToClipboard, {}, {kPhrase}},
                                           CodeCase{kResultCancel, {}, {}}, CodeCase{0, {}, {}},
                                           CodeCase{5, {}, {}}));

class DispatchAttachFailure : public ::testing::TestWithParam<int> {};

TEST_P(DispatchAttachFailure, ShowsTheWholeRublesAndSkipsTheEndSteps)
{
    DispatchRun run(GetParam(), FakeDeliveries::Behaviour::FailAttach);
    run.Run();

    EXPECT_EQ(run.edit1.history, (std::vector<std::string>{kPhrase, "1234"}));
    EXPECT_EQ(run.state.ResultText, kPhrase);
    EXPECT_EQ(run.state.WordsText, "Одна тысяча двести тридцать четыре ");
    EXPECT_EQ(run.state.LastResultText, kPhrase);
    EXPECT_TRUE(run.clipboard.history.empty());
}

TEST_P(DispatchAttachFailure, LetsADeliveryErrorThroughWithThePhraseInEdit1)
{
    DispatchRun run(GetParam(), FakeDeliveries::Behaviour::Throw);
    EXPECT_THROW(run.Run(), Exception);

    // No second entry: the exception leaves DispatchResult before the whole rubles are written
    // back.
    EXPECT_EQ(run.edit1.history, std::vector<std::string>{kPhrase});
    EXPECT_EQ(run.state.ResultText, kPhrase);
    EXPECT_EQ(run.state.LastResultText, kPhrase);
}

INSTANTIATE_TEST_SUITE_P(OfficeCodes, DispatchAttachFailure, ::testing::Values(kResultToWord, kResultToExcel));

TEST(DispatchClipboard, ClipboardErrorLeavesThePhraseInEdit1)
{
    class FailingClipboard : public Clipboard {
    public:
        void SetText(const std::string&) override { throw Exception("clipboard busy"); }
        std::string Text() override { return {}; }
        uint64_t ChangeCount() override { return 0; }
    } clipboard;
    DispatchRun run(kResultToClipboard);
    // Built by hand because run.Run() would pass run.clipboard in place of the failing one.
    DispatchContext context{run.state, run.edit1, run.dialog, run.deliveries, clipboard};

    EXPECT_THROW(DispatchResult(context), Exception);
    EXPECT_EQ(run.edit1.history, std::vector<std::string>{kPhrase});
    EXPECT_EQ(run.state.ResultText, kPhrase);
}

struct UnavailableCase {
    int code;
    const char* message;
    friend void PrintTo(const UnavailableCase& c, std::ostream* out) { *out << "code " << c.code; }
};

class DispatchWithoutOffice : public ::testing::TestWithParam<UnavailableCase> {};

TEST_P(DispatchWithoutOffice, ShowsTheMissingDocumentErrorAndTheWholeRubles)
{
    DispatchRun run(GetParam().code);
    ScriptedDialogs dialogs;
    // Shows its error through dialogs; the dispatch then ends as after a failed attach, with
    // "1234" in Edit1 and ResultText kept.
    UnavailableOfficeDeliveries deliveries(dialogs);
    DispatchContext context{run.state, run.edit1, run.dialog, deliveries, run.clipboard};
    DispatchResult(context);

    EXPECT_EQ(dialogs.messages,
              (std::vector<ScriptedDialogs::Message>{{GetParam().message, "Ошибка", MessageIcon::Error}}));
    EXPECT_EQ(run.edit1.text, "1234");
    EXPECT_EQ(run.state.ResultText, kPhrase);
}

INSTANTIATE_TEST_SUITE_P(OfficeCodes, DispatchWithoutOffice,
                         ::testing::Values(UnavailableCase{kResultToWord, "Нет загруженного документа MS Word."},
                                           UnavailableCase{kResultToExcel, "Нет загруженного документа MS Excel."}));

}  // namespace
}  // namespace velmora
