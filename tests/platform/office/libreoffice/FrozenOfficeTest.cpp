// An office that is stopped (SIGSTOP) while the backend attaches to it: each
// run of the "w" mode ends within the attach limit with the link's message,
// however many in a row, through a link the backend had already, a new
// connection to its pipe, or a listen request to it; once the office goes on,
// the next attach works. The fixture's office is its own, since the test
// stops it, and this process holds no UNO bridge to it but the backend's.
#include "TestEndpoint.h"
#include "TestLinks.h"
#include "TestOffice.h"
#include "delivery/UnavailableOfficeDeliveries.h"
#include "platform/runtime/Exceptions.h"
#include "shell/MainWindowLogic.h"
#include "tests/support/FakeMainWindowView.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedResultDialog.h"
#include "wordmode/WordCommandMode.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::FromEnvironment;
using testing::ScriptedDialogs;
using Message = ScriptedDialogs::Message;

// The attach limit and some time to end the office's launcher; a run that
// waited on the office as long as it stays stopped would take for ever.
constexpr auto kEndsWithin = 9s;
constexpr WindowId kMain = 20;

// Stops or continues the fixture's office, its whole session.
bool SignalOffice(int signal)
{
    pid_t group = 0;
    std::ifstream(FromEnvironment("VELMORA_TEST_OFFICE_PGID_FILE")) >> group;
    return group > 1 && kill(-group, signal) == 0;
}

struct WordModeRun {
    bool aborted = false;
    int status = -1;
    std::chrono::steady_clock::duration took{};
};

class FrozenOfficeTest : public ::testing::Test {
protected:
    void TearDown() override { SignalOffice(SIGCONT); }

    WordModeRun RunWordMode(const libreoffice::OfficeEndpoint& endpoint)
    {
        const libreoffice::OfficeLinks links = testing::TestLinks(clipboard, endpoint);
        WordCommandMode mode({*links.wordProcessor, dialogs, clipboard, windows, [] { return kMain; }});
        WordModeRun run;
        const auto start = std::chrono::steady_clock::now();
        if (mode.Run(state.NDSRate) == WordModeEnd::Finished)
            run.status = 0;
        else
            run.aborted = true;
        run.took = std::chrono::steady_clock::now() - start;
        return run;
    }

    // Attaches as a delivery does and types the text at the selection.
    bool AttachAndType(const libreoffice::OfficeEndpoint& endpoint, const std::string& text)
    {
        const libreoffice::OfficeLinks links = testing::TestLinks(clipboard, endpoint);
        WordProcessor& word = *links.wordProcessor;
        return word.Attach() == AttachFailure::None && word.TypeText(text).Succeeded();
    }

    // A text document with the amount selected, made by another process.
    static int OpenDocument(const std::string& pipe, const std::string& amount)
    {
        return std::system(
            ("'" + FromEnvironment("VELMORA_TEST_OFFICE_DOCUMENT_TOOL") + "' '" + pipe + "' '" + amount + "'")
                .c_str());
    }

    testing::RecordingClipboard clipboard;
    ScriptedDialogs dialogs;
    RecordingWindowServices windows{{{kMain, "Velmora"}}};
    UMainState state;
};

TEST_F(FrozenOfficeTest, EachAttachEndsInTimeAndTheNextOneAfterTheOfficeGoesOnWorks)
{
    const std::string pipe = FromEnvironment("VELMORA_TEST_OFFICE_PIPE");
    const libreoffice::OfficeEndpoint endpoint = testing::TestEndpoint(
        pipe, FromEnvironment("VELMORA_TEST_OFFICE_PROFILE"));
    ASSERT_EQ(OpenDocument(pipe, "12"), 0);
    // The backend's link to the office exists before it stops.
    ASSERT_TRUE(AttachAndType(endpoint, "1"));
    ASSERT_TRUE(SignalOffice(SIGSTOP));

    for (int attempt = 0; attempt < 10; ++attempt) {
        // Half of them on pipes the office was never asked to listen on.
        libreoffice::OfficeEndpoint tried = endpoint;
        if (attempt % 2 == 1)
            tried.pipeName += "-fresh-" + std::to_string(attempt);
        dialogs.messages.clear();
        const WordModeRun run = RunWordMode(tried);
        EXPECT_TRUE(run.aborted) << "attempt " << attempt;
        EXPECT_LT(run.took, kEndsWithin) << "attempt " << attempt;
        EXPECT_EQ(dialogs.messages,
                  (std::vector<Message>{{"Нет загруженного документа MS Word.\nLibreOffice не ответил вовремя: "
                                         "возможно, он занят или завис. Подождите немного и повторите.",
                                         "Ошибка", MessageIcon::Error}}))
            << "attempt " << attempt;
    }

    ASSERT_TRUE(SignalOffice(SIGCONT));
    EXPECT_TRUE(AttachAndType(endpoint, "2"));
}

}  // namespace
}  // namespace velmora
