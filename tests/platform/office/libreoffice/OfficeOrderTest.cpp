// Of several offices on the display, the one whose window is nearest the
// front comes first: the one the user is in, or worked in last.
#include "platform/office/libreoffice/OfficeOrder.h"

#include <gtest/gtest.h>

namespace velmora::libreoffice {
namespace {

struct OrderCase {
    const char* name;
    std::vector<pid_t> found;
    std::vector<uint64_t> windowProcesses;
    std::vector<pid_t> ordered;
};

void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name;
}

class OfficeOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OfficeOrderTest, TheOfficeNearestTheFrontComesFirst)
{
    std::vector<OfficeProcess> offices;
    for (pid_t pid : GetParam().found)
        offices.push_back(
            OfficeProcess{pid, 1000u + static_cast<unsigned>(pid), "/usr/lib/libreoffice/program", {}, {}});

    PutInWindowOrder(offices, GetParam().windowProcesses);

    std::vector<pid_t> ordered;
    for (const OfficeProcess& office : offices)
        ordered.push_back(office.pid);
    EXPECT_EQ(ordered, GetParam().ordered);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, OfficeOrderTest,
    ::testing::Values(OrderCase{"NoWindowsKeepTheOrderFound", {30, 20}, {}, {30, 20}},
                      OrderCase{"SecondOfficeInFront", {30, 20}, {7, 20, 30}, {20, 30}},
                      // Other programs' windows and an office's further windows count for nothing.
                      OrderCase{"OtherWindowsBetween", {30, 20, 40}, {7, 40, 8, 20, 40, 30}, {40, 20, 30}},
                      OrderCase{"WithoutWindowAfterThoseWithOne", {30, 20, 40}, {40}, {40, 30, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::libreoffice

namespace velmora::libreoffice {
namespace {

// Where the stack tells nothing, the choice never falls on an office by
// chance: one office, the one in front or the one with the focus is taken,
// else the user is asked about the documents on the screen.
struct ChoiceCase {
    const char* name;
    std::vector<OfficeCandidate> candidates;
    WindowStack stack;
    std::optional<std::size_t> taken;
    std::vector<std::size_t> toAsk;
};

void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class OfficeChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(OfficeChoiceTest, TakesOnlyWhatTheOfficesTell)
{
    const OfficeChoice choice = ChooseOffice(GetParam().candidates, GetParam().stack);
    EXPECT_EQ(choice.taken, GetParam().taken);
    EXPECT_EQ(choice.toAsk, GetParam().toAsk);
}

OfficeCandidate Shown(std::optional<std::size_t> place = std::nullopt, bool focused = false)
{
    return {place, true, focused, "документ"};
}

OfficeCandidate Hidden()
{
    return {std::nullopt, false, false, "скрытый"};
}

INSTANTIATE_TEST_SUITE_P(
    Offices, OfficeChoiceTest,
    ::testing::Values(
        ChoiceCase{"NoneFound", {}, WindowStack::Partial, std::nullopt, {}},
        ChoiceCase{"OneOfficeOnWayland", {Shown()}, WindowStack::Partial, 0, {}},
        ChoiceCase{"ShownBeforeHidden", {Hidden(), Shown()}, WindowStack::Partial, 1, {}},
        ChoiceCase{"HiddenOnlyTakesTheFirst", {Hidden(), Hidden()}, WindowStack::Complete, 0, {}},
        ChoiceCase{"X11NearestTheFront", {Shown(4), Shown(1)}, WindowStack::Complete, 1, {}},
        ChoiceCase{"X11OutOfStackAfterThoseIn", {Shown(), Shown(3)}, WindowStack::Complete, 1, {}},
        ChoiceCase{"WaylandAllOnXWayland", {Shown(2), Shown(0)}, WindowStack::Partial, 1, {}},
        ChoiceCase{"WaylandOneNativeOneInStack", {Shown(0), Shown()}, WindowStack::Partial, std::nullopt, {0, 1}},
        ChoiceCase{"WaylandTheFocusedOne", {Shown(), Shown(std::nullopt, true)}, WindowStack::Partial, 1, {}},
        ChoiceCase{"WaylandNoneFocusedAsksAboutTheShown",
                   {Shown(), Hidden(), Shown()},
                   WindowStack::Partial,
                   std::nullopt,
                   {0, 2}},
        ChoiceCase{"WaylandTwoFocusedAsks",
                   {Shown(std::nullopt, true), Shown(std::nullopt, true)},
                   WindowStack::Partial,
                   std::nullopt,
                   {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DistinctTitlesTest, RepeatedTitlesAreNumberedInTheirOrder)
{
    EXPECT_EQ(DistinctTitles({"Без имени 1", "Договор.odt", "Без имени 1"}),
              (std::vector<std::string>{"Без имени 1 (1)", "Договор.odt", "Без имени 1 (2)"}));
}

}  // namespace
}  // namespace velmora::libreoffice
