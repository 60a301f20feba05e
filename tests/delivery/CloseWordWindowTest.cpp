#include "delivery/CloseWordWindow.h"
#include "delivery/OfficeLinkDeliveries.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/RecordingWindowServices.h"
#include "tests/support/RecordingWordProcessor.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct CaptionCase {
    const char* caption;
    bool matches;
};

class WordWindowCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(WordWindowCaption, WholeCaptionIgnoringTheCaseOfLatinLettersOnly)
{
    RecordingWindowServices windows({{1, "Orlinex Velmora"}, {2, GetParam().caption}});
    CloseWordWindow(windows, 1);
    EXPECT_EQ(windows.closed, GetParam().matches ? std::vector<WindowId>{2} : std::vector<WindowId>{})
        << GetParam().caption;
}

INSTANTIATE_TEST_SUITE_P(Captions, WordWindowCaption,
                         ::testing::Values(CaptionCase{"Microsoft Word", true}, CaptionCase{"MICROSOFT WORD", true},
                                           CaptionCase{"microsoft word", true}, CaptionCase{"mIcRoSoFt wOrD", true},
                                           CaptionCase{"Документ - Microsoft Word", false},
                                           CaptionCase{"Microsoft Word - Документ1", false},
                                           CaptionCase{"Microsoft Word ", false},
                                           CaptionCase{" Microsoft Word", false},
                                           CaptionCase{"Microsoft\u00A0Word", false},
                                           CaptionCase{"Microsoft Wоrd", false},  // Cyrillic о
                                           CaptionCase{"Microsoft_Word", false}, CaptionCase{"", false}));

using Windows = std::vector<RecordingWindowServices::Window>;

TEST(CloseWordWindow, ClosesOnlyTheFirstMatchBelowTheMainWindow)
{
    RecordingWindowServices windows(Windows{{1, "Microsoft Word"},
                                            {2, "Orlinex Velmora"},
                                            {3, "Документ - Microsoft Word"},
                                            {4, "MICROSOFT WORD"},
                                            {5, "Microsoft Word"}});
    CloseWordWindow(windows, 2);
    EXPECT_EQ(windows.closed, std::vector<WindowId>{4});
    EXPECT_EQ(windows.captionLimits, (std::vector<size_t>{127, 127}));
}

TEST(CloseWordWindow, NothingBelowMatchesOrNothingBelowAtAll)
{
    RecordingWindowServices windows(Windows{{1, "Microsoft Word"}, {2, "Orlinex Velmora"}, {3, "Блокнот"}});
    CloseWordWindow(windows, 2);
    CloseWordWindow(windows, 3);
    CloseWordWindow(windows, 0);
    EXPECT_TRUE(windows.closed.empty());
}

TEST(CloseWordWindow, RunTwiceClosesTheNextMatchTheSecondTime)
{
    RecordingWindowServices windows(Windows{{2, "Orlinex Velmora"}, {4, "Microsoft Word"}, {5, "Microsoft Word"}});
    CloseWordWindow(windows, 2);
    CloseWordWindow(windows, 2);
    EXPECT_EQ(windows.closed, (std::vector<WindowId>{4, 5}));
}

// A stacking that goes round (windows restacked during the walk) ends.
class CyclingWindows : public RecordingWindowServices {
public:
    WindowId NextWindowBelow(WindowId window) override { return window == 2 ? 3 : 2; }
    std::string Caption(WindowId, size_t) override { return "Блокнот"; }
};

TEST(CloseWordWindow, AStackingThatGoesRoundEnds)
{
    CyclingWindows windows;
    CloseWordWindow(windows, 1);
    EXPECT_TRUE(windows.closed.empty());
}

TEST(OfficeLinkDeliveries, AsksForTheMainWindowAtEachDelivery)
{
    testing::RecordingWordProcessor word;
    testing::RecordingSpreadsheet spreadsheet;
    spreadsheet.window = 10;
    testing::ScriptedDialogs dialogs;
    RecordingWindowServices windows(Windows{
        {7, "Orlinex Velmora"}, {8, "Microsoft Word"}, {9, "Microsoft Word"}, {10, "Книга1 - LibreOffice Calc"}});
    WindowId mainWindow = 0;
    OfficeLinkDeliveries deliveries(dialogs, word, spreadsheet, windows, [&mainWindow] { return mainWindow; });

    EXPECT_EQ(deliveries.DeliverToWord("x"), DeliveryResult::Completed);
    EXPECT_TRUE(windows.closed.empty());
    mainWindow = 8;
    EXPECT_EQ(deliveries.DeliverToWord("y"), DeliveryResult::Completed);
    EXPECT_EQ(windows.closed, std::vector<WindowId>{9});
    EXPECT_EQ(deliveries.DeliverToExcel("z"), DeliveryResult::Completed);
    EXPECT_EQ(word.texts, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(spreadsheet.texts, std::vector<std::string>{"z"});
    EXPECT_EQ(windows.lowered, std::vector<WindowId>{8});
    EXPECT_EQ(windows.closeRequests, std::vector<WindowId>{10});
}

}  // namespace
}  // namespace velmora
