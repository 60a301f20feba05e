/*
 * Checks how AutomationObject's helpers turn a member name and a value into raw dispatch calls,
 * and how result codes become text and exceptions. Each helper test makes a fresh RecordingObject,
 * calls one or more helpers on it and then reads what its Invoke recorded. A helper that takes a
 * name asks GetIdOfName first and goes on to Invoke only with the id it got. The last two tests
 * need no object: they compare texts and the codes the exceptions carry.
 */
#include "platform/automation/AutomationObject.h"
#include "platform/automation/ResultCodeText.h"

#include <gtest/gtest.h>

#include <map>

namespace velmora::automation {
namespace {

// Knows two names and records the one Invoke it gets.
class RecordingObject : public AutomationObject {
public:
    HResult QueryInterface(const Guid&, std::shared_ptr<AutomationObject>&) override { return kNoInterface; }
    HResult GetIdOfName(std::u16string_view name, DispId& id) override
    {
        // The map has no transparent comparison, so the view is copied into a string for the
        // lookup.
        auto found = m_ids.find(std::u16string(name));
        // An unknown name leaves id as the caller set it.
        if (found == m_ids.end())
            return kUnknownName;
        id = found->second;
        return kOk;
    }
    HResult Invoke(DispId id, InvokeKind kind, LocaleId locale, const std::vector<Variant>& args,
                   const std::vector<DispId>& namedArgs, Variant* result) override
    {
        ++invokes;
        lastId = id;
        lastKind = kind;
        lastLocale = locale;
        lastArgs = args;
        lastNamed = namedArgs;
        hadResult = result != nullptr;
        // The 42 lets a test see that the value written here reaches the caller's variant.
        if (result)
            *result = Variant::FromInt(42);
        // The call is recorded before the answer is given, so a failing answer still leaves its
        // trace in the fields.
        return answer;
    }
    HResult Subscribe(const Guid&, uint32_t&) override { return kOk; }
    HResult Unsubscribe(uint32_t) override { return kOk; }

    int invokes = 0;
    DispId lastId = kDispIdUnknown;
    InvokeKind lastKind = InvokeKind::Method;
    LocaleId lastLocale = 0xFFFF;
    std::vector<Variant> lastArgs;
    std::vector<DispId> lastNamed;
    bool hadResult = false;
    HResult answer = kOk;

private:
    std::map<std::u16string, DispId> m_ids{{u"Selection", 7}, {u"ReplaceSelection", 9}};
};

TEST(AutomationObjectHelpers, GetPropertyInvokesByTheNamesId)
{
    RecordingObject object;
    Variant result;
    ASSERT_EQ(object.GetProperty(u"Selection", result), kOk);
    EXPECT_EQ(object.lastId, 7);
    EXPECT_EQ(object.lastKind, InvokeKind::PropertyGet);
    EXPECT_EQ(object.lastLocale, kLocaleNeutral);
    EXPECT_TRUE(object.lastArgs.empty());
    EXPECT_TRUE(object.lastNamed.empty());
    EXPECT_EQ(result.intValue, 42);
}

// A put has no result, and its single argument is the new value, which Automation wants named with
// the property-put id.
TEST(AutomationObjectHelpers, PutPropertyNamesItsOneArgumentAsThePut)
{
    RecordingObject object;
    ASSERT_EQ(object.PutProperty(u"ReplaceSelection", Variant::FromBool(true)), kOk);
    EXPECT_EQ(object.lastId, 9);
    EXPECT_EQ(object.lastKind, InvokeKind::PropertyPut);
    ASSERT_EQ(object.lastArgs.size(), 1u);
    EXPECT_EQ(object.lastArgs[0].type, Variant::Type::Bool);
    // Automation's true has all bits set, so it reads as -1 and not 1.
    EXPECT_EQ(object.lastArgs[0].boolValue, -1);
    EXPECT_EQ(object.lastNamed, std::vector<DispId>{kDispIdPropertyPut});
    EXPECT_FALSE(object.hadResult);
}

// 264 is not among the ids the recording object knows, so it can only have come straight from the
// caller, with no name looked up.
TEST(AutomationObjectHelpers, PutPropertyByIdPassesIdLocaleAndNoResult)
{
    RecordingObject object;
    ASSERT_EQ(object.PutPropertyById(264, Variant::FromString(u"x"), kLocaleSystemDefault), kOk);
    EXPECT_EQ(object.lastId, 264);
    EXPECT_EQ(object.lastKind, InvokeKind::PropertyPut);
    EXPECT_EQ(object.lastLocale, kLocaleSystemDefault);
    EXPECT_EQ(object.lastNamed, std::vector<DispId>{kDispIdPropertyPut});
    EXPECT_FALSE(object.hadResult);
}

// The arguments arrive here in written order, although COM's own DISPPARAMS holds them last first.
TEST(AutomationObjectHelpers, CallMethodKeepsTheArgumentOrder)
{
    RecordingObject object;
    ASSERT_EQ(object.CallMethod(u"Selection", {Variant::FromInt(1), Variant::Omitted()}), kOk);
    EXPECT_EQ(object.lastKind, InvokeKind::Method);
    ASSERT_EQ(object.lastArgs.size(), 2u);
    EXPECT_EQ(object.lastArgs[0].intValue, 1);
    // An omitted argument keeps its place as an error variant, so the count stays two.
    EXPECT_EQ(object.lastArgs[1].type, Variant::Type::Error);
    EXPECT_EQ(object.lastArgs[1].errorValue, kParamNotFound);
}

TEST(AutomationObjectHelpers, UnknownNameFailsWithoutInvoking)
{
    RecordingObject object;
    Variant result;
    EXPECT_EQ(object.GetProperty(u"Nonsense", result), kUnknownName);
    EXPECT_EQ(object.PutProperty(u"Nonsense", Variant::FromInt(1)), kUnknownName);
    EXPECT_EQ(object.CallMethod(u"Nonsense", {}), kUnknownName);
    EXPECT_EQ(object.invokes, 0);
}

TEST(AutomationObjectHelpers, InvokeFailureIsPassedBack)
{
    RecordingObject object;
    object.answer = kDispException;
    EXPECT_EQ(object.CallMethod(u"Selection", {}), kDispException);
}

// A code is shown as eight hex digits and as a signed 32-bit number: 0x80004005 less 2^32 is
// -2147467259. A code without a known text falls back to these numbers.
TEST(ResultCodeTextTest, NumbersInHexadecimalAndDecimal)
{
    EXPECT_EQ(ResultCodeNumbers(kFail), "0x80004005 (-2147467259)");
    EXPECT_EQ(ResultCodeNumbers(kFalse), "0x00000001 (1)");
    EXPECT_EQ(ResultCodeText(kUnavailable), "Операция недоступна");
    EXPECT_EQ(ResultCodeText(static_cast<HResult>(0x80041234)), "0x80041234 (-2147216844)");
}

// EOleException binds to a reference to EOleSysError, so a handler for the system error also
// catches it with its code.
TEST(ResultCodeTextTest, SystemErrorCarriesTheCode)
{
    EOleSysError error = OleSysErrorFor(kUnavailable);
    EXPECT_EQ(error.ErrorCode(), kUnavailable);
    EXPECT_EQ(error.Message(), "Операция недоступна");
    EOleException exception("x", kFail);
    const EOleSysError& asSystemError = exception;
    EXPECT_EQ(asSystemError.ErrorCode(), kFail);
}

}  // namespace
}  // namespace velmora::automation
