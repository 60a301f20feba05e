// The Writer and Calc links against the headless office the CTest fixture
// started.
#include "TestEndpoint.h"
#include "TestOffice.h"
#include "TestSockets.h"
#include "ThrowawayUser.h"
#include "platform/office/libreoffice/CalcLink.h"
#include "platform/office/libreoffice/OfficeConnection.h"
#include "platform/office/libreoffice/OfficePipe.h"
#include "platform/office/libreoffice/WriterLink.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace velmora::libreoffice {
namespace {

using velmora::testing::TestOffice;

const char* const kPhrase = "1 234,50 руб. (Одна тысяча двести тридцать четыре рубля, 50 коп.)";

using velmora::testing::FromEnvironment;

class OfficeBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_endpoint = velmora::testing::TestEndpoint(FromEnvironment("VELMORA_TEST_OFFICE_PIPE"),
                                                    FromEnvironment("VELMORA_TEST_OFFICE_PROFILE"));
        office = std::make_unique<TestOffice>(m_endpoint.pipeName);
    }

    void TearDown() override { office.reset(); }

    DocumentSearch Search() const { return {m_endpoint, {}, {}}; }

    // The links as a delivery has them once attached; null when they do not
    // attach.
    std::unique_ptr<WriterLink> AttachWord()
    {
        auto word = std::make_unique<WriterLink>(clipboard, Search());
        EXPECT_EQ(word->Attach(), velmora::AttachFailure::None);
        return word->IsAttached() ? std::move(word) : nullptr;
    }

    std::unique_ptr<CalcLink> AttachExcel()
    {
        auto excel = std::make_unique<CalcLink>(Search());
        EXPECT_EQ(excel->Attach(), velmora::AttachFailure::None);
        return excel->IsAttached() ? std::move(excel) : nullptr;
    }

    OfficeEndpoint m_endpoint;
    std::unique_ptr<TestOffice> office;
    velmora::testing::RecordingClipboard clipboard;
};

TEST_F(OfficeBackendTest, TypeTextReplacesTheSelectionAndLeavesTheCaretAfterIt)
{
    office->NewTextDocument("Сумма: 1 234,5 руб.");
    office->SelectText(7, 7);
    auto word = AttachWord();
    ASSERT_NE(word, nullptr);

    EXPECT_TRUE(word->TypeText(kPhrase).Succeeded());
    EXPECT_TRUE(word->TypeText(" ровно").Succeeded());

    EXPECT_EQ(office->DocumentText(), std::string("Сумма: ") + kPhrase + " ровно руб.");
    EXPECT_TRUE(clipboard.history.empty());
}

// The sequence of the word-processor mode: cut the amount, read it from the
// clipboard, type the phrase where it stood.
TEST_F(OfficeBackendTest, CutPutsTheSelectionOnTheClipboardAndTakesOnlyIt)
{
    office->NewTextDocument("Сумма: 1 234,5 руб.");
    office->SelectText(7, 7);
    auto word = AttachWord();
    ASSERT_NE(word, nullptr);

    EXPECT_TRUE(word->CutSelection().Succeeded());
    EXPECT_EQ(clipboard.content, "1 234,5");
    EXPECT_EQ(office->DocumentText(), "Сумма:  руб.");

    EXPECT_TRUE(word->MakeTypingReplaceSelection().Succeeded());
    EXPECT_TRUE(word->TypeText(kPhrase).Succeeded());
    EXPECT_EQ(office->DocumentText(), std::string("Сумма: ") + kPhrase + " руб.");
}

TEST_F(OfficeBackendTest, CutOfNothingLeavesClipboardAndDocumentAlone)
{
    clipboard.content = "earlier";
    office->NewTextDocument("Сумма: 1 234,5 руб.");
    office->SelectText(7, 0);
    auto word = AttachWord();
    ASSERT_NE(word, nullptr);

    EXPECT_TRUE(word->CutSelection().Succeeded());
    EXPECT_EQ(clipboard.content, "earlier");
    EXPECT_TRUE(clipboard.history.empty());
    EXPECT_EQ(office->DocumentText(), "Сумма: 1 234,5 руб.");
}

// The "w" mode gives a cut amount back through the document's undo; with
// nothing to undo, the answer is no.
TEST_F(OfficeBackendTest, UndoTakesTheCutBackAndSaysWhenThereIsNothingToUndo)
{
    office->NewTextDocument("Сумма: 1 234,5 руб.");
    office->SelectText(7, 7);
    auto word = AttachWord();
    ASSERT_NE(word, nullptr);
    ASSERT_TRUE(word->CutSelection().Succeeded());

    EXPECT_TRUE(word->UndoLastAction());
    EXPECT_EQ(office->DocumentText(), "Сумма: 1 234,5 руб.");

    office->NewTextDocument("");
    auto fresh = AttachWord();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->UndoLastAction());
}

TEST_F(OfficeBackendTest, ActiveCellGetsThePhraseAsText)
{
    office->NewSpreadsheet();
    office->SelectCells("B2");
    auto excel = AttachExcel();
    ASSERT_NE(excel, nullptr);

    EXPECT_TRUE(excel->WriteActiveCell(kPhrase).Succeeded());

    EXPECT_EQ(office->CellText("B2"), kPhrase);
    EXPECT_TRUE(office->CellHoldsText("B2"));
    EXPECT_EQ(office->CellText("A1"), "");
    EXPECT_EQ(excel->DocumentWindow(), 0u) << "a headless office has no window";
}

// What Calc would read as a number or a formula when typed stays the text it is.
class CellTextTest : public OfficeBackendTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CellTextTest, StaysText)
{
    office->NewSpreadsheet();
    office->SelectCells("C3");
    auto excel = AttachExcel();
    ASSERT_NE(excel, nullptr);

    EXPECT_TRUE(excel->WriteActiveCell(GetParam()).Succeeded());

    EXPECT_EQ(office->CellText("C3"), GetParam());
    EXPECT_TRUE(office->CellHoldsText("C3"));
}

INSTANTIATE_TEST_SUITE_P(LooksLikeInput, CellTextTest, ::testing::Values("1234", "1234,5", "=1+2", "01.02.2024"));

TEST_F(OfficeBackendTest, RangeSelectionWritesItsCursorCellOnly)
{
    office->NewSpreadsheet();
    office->SelectCells("B2:C3");
    auto excel = AttachExcel();
    ASSERT_NE(excel, nullptr);

    EXPECT_TRUE(excel->WriteActiveCell(kPhrase).Succeeded());

    EXPECT_EQ(office->CellText("B2"), kPhrase);
    for (const char* other : {"C2", "B3", "C3"})
        EXPECT_EQ(office->CellText(other), "") << other;
}

// What the office refuses as it refuses the user's typing comes back as that
// refusal, with nothing written.
TEST_F(OfficeBackendTest, WritesTheOfficeRefusesAreRefusalsWithNothingWritten)
{
    const testing::TempDirectory folder(testing::TempDirectory::Current::Leave);
    const std::string text = "file://" + (folder.Path() / "text.odt").string();
    const std::string sheet = "file://" + (folder.Path() / "sheet.ods").string();
    office->NewTextDocument("Сумма");
    office->StoreLastDocument(text);
    office->NewSpreadsheet();
    office->StoreLastDocument(sheet);

    office->OpenReadOnly(text);
    office->SelectText(0, 5);
    auto word = AttachWord();
    ASSERT_NE(word, nullptr);
    for (const CallOutcome& outcome : {word->CutSelection(), word->TypeText("x")}) {
        EXPECT_EQ(outcome.kind, CallOutcome::Kind::Refused);
        EXPECT_EQ(outcome.refusal, Refusal::ReadOnlyDocument);
    }
    EXPECT_EQ(office->DocumentText(), "Сумма");
    EXPECT_TRUE(clipboard.history.empty());

    office->OpenReadOnly(sheet);
    office->SelectCells("A1");
    auto readOnlySheet = AttachExcel();
    ASSERT_NE(readOnlySheet, nullptr);
    const CallOutcome readOnly = readOnlySheet->WriteActiveCell("x");
    EXPECT_EQ(readOnly.kind, CallOutcome::Kind::Refused);
    EXPECT_EQ(readOnly.refusal, Refusal::ReadOnlyDocument);
    EXPECT_EQ(office->CellText("A1"), "");

    office->NewSpreadsheet();
    office->ProtectFirstSheet();
    office->SelectCells("A1");
    auto protectedSheet = AttachExcel();
    ASSERT_NE(protectedSheet, nullptr);
    const CallOutcome locked = protectedSheet->WriteActiveCell("x");
    EXPECT_EQ(locked.kind, CallOutcome::Kind::Refused);
    EXPECT_EQ(locked.refusal, Refusal::ProtectedCell);
    EXPECT_EQ(office->CellText("A1"), "");
}

struct RoleCase {
    const char* what;
    bool textDocument;
    bool word;
};

class RoleTest : public OfficeBackendTest, public ::testing::WithParamInterface<RoleCase> {};

// A link attaches only while the current document is of its kind.
TEST_P(RoleTest, IsNotRunningForTheOtherKindOfDocument)
{
    if (GetParam().textDocument)
        office->NewTextDocument("x");
    else
        office->NewSpreadsheet();
    WriterLink word(clipboard, Search());
    CalcLink excel(Search());
    EXPECT_EQ(GetParam().word ? word.Attach() : excel.Attach(), velmora::AttachFailure::NoDocumentOfKind);
    EXPECT_FALSE(GetParam().word ? word.IsAttached() : excel.IsAttached());
}

INSTANTIATE_TEST_SUITE_P(Roles, RoleTest,
                         ::testing::Values(RoleCase{"SpreadsheetForWord", false, true},
                                           RoleCase{"TextForExcel", true, false}),
                         [](const ::testing::TestParamInfo<RoleCase>& info) { return info.param.what; });

// The quit request reaches the office; the test's listener vetoes it, so the
// office stays. The documents are stored, so that the office may close them
// without asking; each link lets go.
TEST_F(OfficeBackendTest, QuitRequestsTerminationOfTheOffice)
{
    office->VetoTermination();
    const testing::TempDirectory folder(testing::TempDirectory::Current::Leave);

    office->NewTextDocument("Сумма");
    office->StoreLastDocument("file://" + (folder.Path() / "sum.odt").string());
    auto word = AttachWord();
    ASSERT_NE(word, nullptr);
    word->AskToQuitAndRelease();
    EXPECT_FALSE(word->IsAttached());
    EXPECT_EQ(office->TerminationRequests(), 1);

    office->NewSpreadsheet();
    office->StoreLastDocument("file://" + (folder.Path() / "table.ods").string());
    auto excel = AttachExcel();
    ASSERT_NE(excel, nullptr);
    excel->AskToQuitAndRelease();
    EXPECT_FALSE(excel->IsAttached());
    EXPECT_EQ(office->TerminationRequests(), 2);

    EXPECT_EQ(office->DocumentText(), "Сумма") << "the text document is still there";
}

// A headless office cannot ask its save question: a modified document stays
// open, with its changes, and the office is not asked to end.
TEST_F(OfficeBackendTest, QuitLeavesAModifiedDocumentOpenWhereNobodyCanBeAsked)
{
    office->VetoTermination();
    office->NewTextDocument("Сумма");
    auto word = AttachWord();
    ASSERT_NE(word, nullptr);

    word->AskToQuitAndRelease();

    EXPECT_TRUE(office->TextDocumentOpen());
    EXPECT_EQ(office->DocumentText(), "Сумма");
    EXPECT_EQ(office->TerminationRequests(), 0);
}

TEST_F(OfficeBackendTest, NothingListeningIsNotRunning)
{
    office->NewTextDocument("x");
    const DocumentSearch nobody{velmora::testing::TestEndpoint("velmora-test-nobody-" + std::to_string(getpid()),
                                                               "file:///nonexistent/velmora-test-profile"),
                                {},
                                {}};
    WriterLink word(clipboard, nobody);
    CalcLink excel(nobody);
    EXPECT_EQ(word.Attach(), velmora::AttachFailure::NotRunning);
    EXPECT_EQ(excel.Attach(), velmora::AttachFailure::NotRunning);
    EXPECT_EQ(word.CutSelection().kind, CallOutcome::Kind::NoObject);
    EXPECT_EQ(excel.DocumentWindow(), 0u);
    word.AskToQuitAndRelease();
}

// Whether something listens on the socket. Without a UNO bridge: a second
// bridge of this process to the office beside the backend's, ending while the
// backend's still talks, now and then breaks the other's calls.
bool AcceptsConnections(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        return false;
    path.copy(address.sun_path, path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool accepted = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return accepted;
}

// Attaches and types the text in a process of its own
// (velmora-test-office-attach), for the attachments over new pipes.
bool AttachAndTypeElsewhere(const OfficeEndpoint& endpoint, const std::string& text)
{
    const std::string command = "'" + FromEnvironment("VELMORA_TEST_OFFICE_ATTACH_TOOL") + "' '" + endpoint.pipeName +
                                "' '" + FromEnvironment("VELMORA_TEST_OFFICE_PROFILE") + "' '" + text + "'";
    return std::system(command.c_str()) == 0;
}

// The sockets of the office's pipes in the folder of the endpoint's pipes.
std::vector<std::string> OfficeSockets(const OfficeEndpoint& endpoint, const OfficeProcess& office)
{
    std::vector<std::string> sockets;
    if (const std::optional<std::string> folder = PrivatePipeFolder(endpoint.pipeName)) {
        for (const std::string& name : OfficePipeNames(*folder, office))
            sockets.push_back(PipeSocketPath(name));
    }
    return sockets;
}

// A pipe of the test's own that no office listens on yet, in the folder of
// pipes of a base name no other test uses.
OfficeEndpoint FreshEndpoint(const OfficeEndpoint& endpoint, const std::string& what)
{
    OfficeEndpoint fresh = endpoint;
    fresh.pipeName += "-" + what + "-" + std::to_string(getpid());
    return fresh;
}

// The office runs with the endpoint's profile but does not listen on the
// pipe: it is asked to, through its launcher, and then answers on a pipe of
// its own process, in a folder that only its owner may enter whatever the
// office's umask.
TEST_F(OfficeBackendTest, RunningOfficeIsAskedToListenOnAPipeOfItsOwn)
{
    office->NewTextDocument("Сумма");
    office->SelectText(5, 0);
    const OfficeEndpoint fresh = FreshEndpoint(m_endpoint, "asked");

    ASSERT_TRUE(AttachAndTypeElsewhere(fresh, "!"));
    EXPECT_EQ(office->DocumentText(), "Сумма!");
    const std::optional<OfficeProcess> running = velmora::testing::AcceptedOffice(fresh);
    ASSERT_TRUE(running.has_value());
    const std::vector<std::string> sockets = OfficeSockets(fresh, *running);
    ASSERT_EQ(sockets.size(), 1u);
    const std::string& path = sockets.front();
    EXPECT_TRUE(AcceptsConnections(path));
    struct stat folder {};
    ASSERT_EQ(lstat(path.substr(0, path.rfind('/')).c_str(), &folder), 0);
    EXPECT_TRUE(S_ISDIR(folder.st_mode));
    EXPECT_EQ(folder.st_mode & 07777, 0700u);
    EXPECT_EQ(folder.st_uid, getuid());
}

// Something else of the user's listens on the office's pipe: it gets not a
// byte, and the office is asked to listen there instead.
TEST_F(OfficeBackendTest, ImpostorOnTheOfficesPipeGetsNoByte)
{
    office->NewTextDocument("Сумма");
    office->SelectText(5, 0);
    const OfficeEndpoint fresh = FreshEndpoint(m_endpoint, "impostor");
    const std::optional<OfficeProcess> running = velmora::testing::AcceptedOffice(fresh);
    ASSERT_TRUE(running.has_value());
    const std::optional<std::string> folder = PrivatePipeFolder(fresh.pipeName);
    ASSERT_TRUE(folder.has_value());
    const std::string impostorPath = PipeSocketPath(*folder + "/" + std::to_string(running->pid) + "-" +
                                                    std::to_string(running->startTime) + "-impostor");
    const int listener = velmora::testing::ListeningSocket(impostorPath);
    ASSERT_GE(listener, 0);
    velmora::testing::SilentServer impostor;
    std::atomic<bool> stop{false};
    std::thread serving([&] { impostor.Serve(listener, stop); });

    const bool typed = AttachAndTypeElsewhere(fresh, "!");
    stop = true;
    serving.join();
    close(listener);

    EXPECT_EQ(impostor.connections, 1);
    EXPECT_EQ(impostor.bytes, 0);
    EXPECT_TRUE(typed);
    EXPECT_EQ(office->DocumentText(), "Сумма!");
    EXPECT_EQ(access(impostorPath.c_str(), F_OK), -1) << "the impostor's socket is gone";
}

// A cleaner of /tmp removes the office's socket: the office still has the
// pipe but no one can reach it there, so the next attach asks it to listen
// under a new name; and the sockets of offices that ended go.
TEST_F(OfficeBackendTest, AnOfficeWhoseSocketWasRemovedIsReachedOnANewPipe)
{
    office->NewTextDocument("Сумма");
    office->SelectText(5, 0);
    const OfficeEndpoint fresh = FreshEndpoint(m_endpoint, "cleaned");
    const std::optional<OfficeProcess> running = velmora::testing::AcceptedOffice(fresh);
    ASSERT_TRUE(running.has_value());
    ASSERT_TRUE(AttachAndTypeElsewhere(fresh, "!"));
    const std::vector<std::string> first = OfficeSockets(fresh, *running);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(unlink(first.front().c_str()), 0);
    const std::string ended = PipeSocketPath(*PrivatePipeFolder(fresh.pipeName) + "/1-1-aaaaaa");
    const int left = velmora::testing::ListeningSocket(ended);
    ASSERT_GE(left, 0);
    close(left);

    EXPECT_TRUE(AttachAndTypeElsewhere(fresh, "?"));

    EXPECT_EQ(office->DocumentText(), "Сумма!?");
    const std::vector<std::string> second = OfficeSockets(fresh, *running);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second.front(), first.front());
    EXPECT_TRUE(AcceptsConnections(second.front()));
    EXPECT_EQ(access(ended.c_str(), F_OK), -1) << "the socket of an office that ended is gone";
}

// Another user makes, before us, whatever may stand on the names of our
// folders of pipes (the random part guessed): a folder anyone may write, a
// symbolic link, a file, a FIFO; and the user's own folder others may enter.
// None of them is used, and the deliveries go on as ever.
TEST_F(OfficeBackendTest, AnotherUsersEntriesOnTheNamesOfOurPipesStopNoDelivery)
{
    if (getuid() != 0)
        GTEST_SKIP() << "only root can make a throw-away user";
    velmora::testing::ThrowawayUser intruder("vlm-taker-" + std::to_string(getpid()));
    ASSERT_TRUE(intruder.Made());
    office->NewTextDocument("Сумма");
    office->SelectText(5, 0);
    const OfficeEndpoint fresh = FreshEndpoint(m_endpoint, "taken");
    const std::string names = PipeSocketPath(fresh.pipeName);
    const std::string script = "mkdir -m 777 '" + names + ".0open0' '" + names + "-offices' && ln -s /tmp '" + names +
                               ".1link1' && touch '" + names + ".2file2' && mkfifo '" + names + ".3fifo3'";
    velmora::testing::ProgramAsUser taker(intruder, "/bin/sh", {"-c", script});
    taker.Finish();
    ASSERT_EQ(mkdir((names + ".4ours4").c_str(), 0755), 0);
    ASSERT_EQ(chmod((names + ".4ours4").c_str(), 0755), 0);
    struct stat made {};
    ASSERT_EQ(lstat((names + ".3fifo3").c_str(), &made), 0) << "the other user made the entries";
    ASSERT_EQ(made.st_uid, intruder.Uid());

    EXPECT_TRUE(AttachAndTypeElsewhere(fresh, "!"));
    EXPECT_TRUE(AttachAndTypeElsewhere(fresh, "?"));

    EXPECT_EQ(office->DocumentText(), "Сумма!?");
    const std::optional<std::string> folder = PrivatePipeFolder(fresh.pipeName);
    ASSERT_TRUE(folder.has_value());
    for (const char* taken : {".0open0", ".1link1", ".2file2", ".3fifo3", ".4ours4"})
        EXPECT_NE(*folder, fresh.pipeName + taken);
    std::error_code ignored;
    for (const char* taken : {".0open0", "-offices", ".1link1", ".2file2", ".3fifo3", ".4ours4"})
        std::filesystem::remove_all(names + taken, ignored);
}

// An office under umask 000 makes every socket of its own open to everyone.
// Another user who polls for new sockets in /tmp and in every folder there
// it may enter connects to none of the ten the office is asked to listen on;
// a socket open to everyone that appears meanwhile shows that it would.
TEST_F(OfficeBackendTest, AnotherUserNeverReachesThePipesOfTenAttaches)
{
    if (getuid() != 0)
        GTEST_SKIP() << "only root can make a throw-away user";
    velmora::testing::ThrowawayUser intruder("vlm-probe-" + std::to_string(getpid()));
    ASSERT_TRUE(intruder.Made());
    office->NewTextDocument("Сумма");
    const std::optional<OfficeProcess> running = velmora::testing::AcceptedOffice(m_endpoint);
    ASSERT_TRUE(running.has_value());
    // Every name the test makes holds the marker.
    const std::string marker = "poll" + std::to_string(getpid()) + "-";
    std::vector<OfficeEndpoint> endpoints;
    for (int i = 0; i < 10; ++i) {
        endpoints.push_back(m_endpoint);
        endpoints.back().pipeName += "-" + marker + std::to_string(i);
    }
    const std::vector<std::string> arguments{marker};
    velmora::testing::ProgramAsUser poller(intruder, FromEnvironment("VELMORA_TEST_PIPE_POLLER"), arguments);
    ASSERT_EQ(poller.ReadLine(20), "ready");
    const std::string open = PipeSocketPath(marker + "open");
    const int listener = velmora::testing::ListeningSocket(open);
    ASSERT_GE(listener, 0);
    ASSERT_EQ(chmod(open.c_str(), 0777), 0);

    for (const OfficeEndpoint& endpoint : endpoints)
        EXPECT_TRUE(AttachAndTypeElsewhere(endpoint, "!")) << endpoint.pipeName;
    const std::vector<std::string> report = poller.Finish();
    close(listener);
    unlink(open.c_str());

    ASSERT_FALSE(report.empty());
    EXPECT_EQ(std::vector<std::string>(report.begin(), report.end() - 1), std::vector<std::string>{open});
    EXPECT_NE(report.back(), "attempts 0");
    for (const OfficeEndpoint& endpoint : endpoints)
        EXPECT_EQ(OfficeSockets(endpoint, *running).size(), 1u) << endpoint.pipeName;
}

// The fixture's office runs on another display than this test (the CTest
// fixture gives the two different DISPLAY values), and listens on the very
// pipe the endpoint names: it is neither connected to nor asked to listen,
// and its document stays as it was.
TEST_F(OfficeBackendTest, OfficeOnAnotherDisplayIsNeverUsed)
{
    office->NewTextDocument("Сумма");
    office->SelectText(0, 5);
    ASSERT_TRUE(TestOffice::Answers(m_endpoint.pipeName));
    OfficeEndpoint anyOffice = m_endpoint;
    anyOffice.acceptsOffice = nullptr;
    WriterLink word(clipboard, {anyOffice, {}, {}});

    EXPECT_EQ(word.Attach(), velmora::AttachFailure::NotRunning);

    EXPECT_EQ(office->DocumentText(), "Сумма");
    EXPECT_TRUE(office->TextDocumentOpen());
    const std::filesystem::path ours = PipeSocketPath(m_endpoint.pipeName + ".");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ours.parent_path(), error)) {
        if (entry.path().string().starts_with(ours.string())) {
            EXPECT_TRUE(std::filesystem::is_empty(entry.path(), error)) << entry.path();
        }
    }
}

// The office runs from an installation whose program and launcher the test
// replaces, as an upgrade of the package does while the office runs: /proc
// then shows its program as deleted. It is still the user's installed office,
// and the delivery lands in it.
TEST_F(OfficeBackendTest, AfterAnUpgradeADeliveryStillLandsInTheRunningOffice)
{
    const std::filesystem::path program = FromEnvironment("VELMORA_TEST_OFFICE_PROGRAM_DIR");
    office->NewTextDocument("Сумма");
    office->SelectText(5, 0);
    const std::optional<OfficeProcess> before = velmora::testing::AcceptedOffice(m_endpoint);
    ASSERT_TRUE(before.has_value());
    ASSERT_EQ(before->programDir, program.string());
    for (const char* file : {"soffice.bin", "soffice"}) {
        const std::filesystem::path path = program / file;
        std::filesystem::copy_file(path, path.string() + ".new");
        std::filesystem::rename(path.string() + ".new", path);
    }
    std::error_code error;
    const std::string running =
        std::filesystem::read_symlink("/proc/" + std::to_string(before->pid) + "/exe", error).string();
    ASSERT_TRUE(running.ends_with(" (deleted)")) << running;

    EXPECT_TRUE(AttachAndTypeElsewhere(FreshEndpoint(m_endpoint, "upgraded"), "!"));

    EXPECT_EQ(office->DocumentText(), "Сумма!");
}

// A process that attached ends with no thread of the link left when the UNO
// runtime tears itself down: a bridge thread still handling a message of the
// office then crashed it now and then, after its work was done.
TEST_F(OfficeBackendTest, NoThreadOfTheLinkOutlivesTheProcessesExitHandlers)
{
    office->NewTextDocument("Сумма");
    office->SelectText(5, 0);
    const OfficeEndpoint fresh = FreshEndpoint(m_endpoint, "exit");
    const std::string command = "'" + FromEnvironment("VELMORA_TEST_OFFICE_ATTACH_TOOL") + "' '" + fresh.pipeName +
                                "' '" + FromEnvironment("VELMORA_TEST_OFFICE_PROFILE") + "' '!' --threads-at-exit";
    FILE* tool = popen(command.c_str(), "r");
    ASSERT_NE(tool, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, tool) != nullptr)
        output += buffer;
    EXPECT_EQ(pclose(tool), 0);

    EXPECT_EQ(output, "threads at exit: 1\n");
    EXPECT_EQ(office->DocumentText(), "Сумма!");
}

// Every attachment to one office shares one link: deliveries right after
// each other never meet a second bridge being torn down.
TEST_F(OfficeBackendTest, AttachmentsOneAfterAnotherShareTheLink)
{
    office->NewTextDocument("");
    std::shared_ptr<UnoBridge> first = AttachToOffice(m_endpoint);
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 20; ++i) {
        auto word = AttachWord();
        ASSERT_NE(word, nullptr) << "attachment " << i;
        ASSERT_TRUE(word->TypeText("x").Succeeded()) << "attachment " << i;
        EXPECT_EQ(AttachToOffice(m_endpoint), first);
    }
    EXPECT_EQ(office->DocumentText(), std::string(20, 'x'));
}

}  // namespace
}  // namespace velmora::libreoffice
