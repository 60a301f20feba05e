/*
 * Checks the table through which callers find a running office application by class id. What is
 * registered is a provider function, asked when GetActiveObject is called, so a test decides by
 * its lambda what a lookup meets: an object, a failure or nothing. The table is a single shared
 * instance, and the fixture empties it of both classes after each test.
 */
#include "platform/automation/RunningObjectTable.h"

#include <gtest/gtest.h>

namespace velmora::automation {
namespace {

// Only the identity of this object matters here; its answers are never asked for.
class NullObject : public AutomationObject {
public:
    HResult QueryInterface(const Guid&, std::shared_ptr<AutomationObject>&) override { return kNoInterface; }
    HResult GetIdOfName(std::u16string_view, DispId&) override { return kUnknownName; }
    HResult Invoke(DispId, InvokeKind, LocaleId, const std::vector<Variant>&, const std::vector<DispId>&,
                   Variant*) override
    {
        return kMemberNotFound;
    }
    HResult Subscribe(const Guid&, uint32_t&) override { return kOk; }
    HResult Unsubscribe(uint32_t) override { return kOk; }
};

class RunningObjectTableTest : public ::testing::Test {
protected:
    // Both classes are revoked whichever the test registered, so Revoke must accept a class that
    // has no entry.
    void TearDown() override
    {
        RunningObjectTable::Instance().Revoke(kWordApplicationClassId);
        RunningObjectTable::Instance().Revoke(kExcelApplicationClassId);
    }
    RunningObjectTable& m_table = RunningObjectTable::Instance();
};

TEST_F(RunningObjectTableTest, NothingRegisteredIsUnavailable)
{
    // Starts with an object in out, to show that a failed lookup clears it.
    std::shared_ptr<AutomationObject> out = std::make_shared<NullObject>();
    EXPECT_EQ(m_table.GetActiveObject(kWordApplicationClassId, out), kUnavailable);
    EXPECT_EQ(out, nullptr);
}

TEST_F(RunningObjectTableTest, FindsTheObjectOfItsClassOnly)
{
    auto word = std::make_shared<NullObject>();
    m_table.Register(kWordApplicationClassId, [word](std::shared_ptr<AutomationObject>& out) {
        out = word;
        return kOk;
    });
    std::shared_ptr<AutomationObject> out;
    ASSERT_EQ(m_table.GetActiveObject(kWordApplicationClassId, out), kOk);
    EXPECT_EQ(out, word);
    EXPECT_EQ(m_table.GetActiveObject(kExcelApplicationClassId, out), kUnavailable);
}

// A provider's own failure code is passed on, but success without an object is turned into
// kUnavailable, so kOk means there is an object to use.
TEST_F(RunningObjectTableTest, ProviderFailuresAndEmptyAnswersAreReported)
{
    m_table.Register(kWordApplicationClassId, [](std::shared_ptr<AutomationObject>&) { return kDisconnected; });
    m_table.Register(kExcelApplicationClassId, [](std::shared_ptr<AutomationObject>&) { return kOk; });
    std::shared_ptr<AutomationObject> out;
    EXPECT_EQ(m_table.GetActiveObject(kWordApplicationClassId, out), kDisconnected);
    EXPECT_EQ(m_table.GetActiveObject(kExcelApplicationClassId, out), kUnavailable);
}

TEST_F(RunningObjectTableTest, RegisterReplacesAndRevokeRemoves)
{
    auto first = std::make_shared<NullObject>();
    auto second = std::make_shared<NullObject>();
    // The returned lambda holds its own reference, which keeps the object alive for as long as the
    // table keeps the provider.
    auto provide = [](std::shared_ptr<AutomationObject> object) {
        return [object](std::shared_ptr<AutomationObject>& out) {
            out = object;
            return kOk;
        };
    };
    m_table.Register(kWordApplicationClassId, provide(first));
    m_table.Register(kWordApplicationClassId, provide(second));
    std::shared_ptr<AutomationObject> out;
    ASSERT_EQ(m_table.GetActiveObject(kWordApplicationClassId, out), kOk);
    EXPECT_EQ(out, second);
    m_table.Revoke(kWordApplicationClassId);
    EXPECT_EQ(m_table.GetActiveObject(kWordApplicationClassId, out), kUnavailable);
}

}  // namespace
}  // namespace velmora::automation
