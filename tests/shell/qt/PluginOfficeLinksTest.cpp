// The office links the window program hands out before any plugin is open.
#include "shell/qt/PluginOfficeLinks.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

// A word processor and a spreadsheet that say what was asked of them.
struct Calls {
    // Shared by both fakes, so that it keeps the order of calls across the two links.
    std::vector<std::string> made;
};

class CountingWordProcessor : public WordProcessor {
public:
    explicit CountingWordProcessor(Calls& calls) : m_calls(calls) {}
    AttachFailure Attach() override
    {
        m_calls.made.push_back("word.Attach");
        m_attached = true;
        return AttachFailure::None;
    }
    bool IsAttached() const override { return m_attached; }
    CallOutcome CutSelection() override { return Note("word.Cut"); }
    CallOutcome MakeTypingReplaceSelection() override { return Note("word.Replace"); }
    CallOutcome TypeText(const std::string& text) override { return Note("word.Type " + text); }
    bool UndoLastAction() override
    {
        Note("word.Undo");
        return true;
    }
    void AskToQuitAndRelease() override { Note("word.Quit"); }

private:
    // Records the call and returns a default CallOutcome, which the test below expects to count as
    // a success.
    CallOutcome Note(const std::string& call)
    {
        m_calls.made.push_back(call);
        return {};
    }
    // Only a reference: the Calls object must outlive the links, so the test declares it before
    // them.
    Calls& m_calls;
    bool m_attached = false;
};

// Attach always fails here, yet WriteActiveCell reports success; the test can thus tell that both
// results come from this object and not from PluginOfficeLinks itself.
class CountingSpreadsheet : public Spreadsheet {
public:
    explicit CountingSpreadsheet(Calls& calls) : m_calls(calls) {}
    AttachFailure Attach() override
    {
        m_calls.made.push_back("sheet.Attach");
        return AttachFailure::NoDocumentOfKind;
    }
    bool IsAttached() const override { return false; }
    CallOutcome WriteActiveCell(const std::string& text) override
    {
        m_calls.made.push_back("sheet.Write " + text);
        return {};
    }
    // A value other than 0, which is what the link gives when there is no spreadsheet behind it.
    // The call is not recorded, so it is missing from the expected list.
    WindowId DocumentWindow() override { return 7; }
    void AskToQuitAndRelease() override { m_calls.made.push_back("sheet.Quit"); }

private:
    Calls& m_calls;
};

TEST(PluginOfficeLinks, MakesTheLinksOnceOnTheFirstAttachAndPassesTheCallsOn)
{
    Calls calls;
    int makes = 0;
    PluginOfficeLinks links([&] {
        ++makes;
        return PluginOfficeLinks::Links{std::make_unique<CountingWordProcessor>(calls),
                                        std::make_unique<CountingSpreadsheet>(calls)};
    });
    // Both references are taken before the factory has run and are used unchanged after it, so
    // callers may fetch them early and keep them.
    WordProcessor& word = links.WordProcessorLink();
    Spreadsheet& sheet = links.SpreadsheetLink();
    EXPECT_FALSE(word.IsAttached());
    EXPECT_EQ(makes, 0) << "nothing attached yet, nothing opened";

    EXPECT_EQ(word.Attach(), AttachFailure::None);
    EXPECT_TRUE(word.IsAttached());
    EXPECT_TRUE(word.CutSelection().Succeeded());
    EXPECT_TRUE(word.TypeText("x").Succeeded());
    EXPECT_TRUE(word.UndoLastAction());
    word.AskToQuitAndRelease();
    // The first attach of the second link finds the links already made by the word processor's, so
    // makes stays at 1.
    EXPECT_EQ(sheet.Attach(), AttachFailure::NoDocumentOfKind);
    EXPECT_TRUE(sheet.WriteActiveCell("y").Succeeded());
    EXPECT_EQ(sheet.DocumentWindow(), 7u);

    EXPECT_EQ(makes, 1);
    EXPECT_EQ(calls.made, (std::vector<std::string>{"word.Attach", "word.Cut", "word.Type x", "word.Undo",
                                                    "word.Quit", "sheet.Attach", "sheet.Write y"}));
}

// A plugin that cannot be opened gives no links: no office runs, and the
// opening is not tried again.
TEST(PluginOfficeLinks, WithoutLinksNothingAttachesAndNothingIsWritten)
{
    int makes = 0;
    PluginOfficeLinks links([&] {
        ++makes;
        // Links with nothing in them stand for a plugin that could not be opened.
        return PluginOfficeLinks::Links{};
    });
    WordProcessor& word = links.WordProcessorLink();
    Spreadsheet& sheet = links.SpreadsheetLink();

    EXPECT_EQ(word.Attach(), AttachFailure::NotRunning);
    // A second attach, through the other link, must report NotRunning without calling the factory
    // again; makes is checked at the end for this.
    EXPECT_EQ(sheet.Attach(), AttachFailure::NotRunning);
    EXPECT_FALSE(word.IsAttached());
    EXPECT_FALSE(word.TypeText("x").Succeeded());
    EXPECT_FALSE(sheet.WriteActiveCell("x").Succeeded());
    EXPECT_FALSE(word.UndoLastAction());
    EXPECT_EQ(sheet.DocumentWindow(), 0u);
    // With nothing behind the links, asking to quit must simply return, and must not start another
    // attempt to open.
    word.AskToQuitAndRelease();
    sheet.AskToQuitAndRelease();
    EXPECT_EQ(makes, 1);
}

}  // namespace
}  // namespace velmora
