// Of several offices on the display, the one whose window is nearest the
// front comes first: the one the user is in, or worked in last.
#include "platform/automation/libreoffice/OfficeOrder.h"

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
