// The IDispatch-like rules of the backend's objects, which need no office:
// name lookup, the checks before a member runs, interfaces and subscriptions.
#include "platform/automation/OutgoingCalls.h"
#include "platform/automation/RunningObjectTable.h"
#include "platform/office/libreoffice/CalcApplication.h"
#include "platform/office/libreoffice/DispatchObject.h"
#include "platform/office/libreoffice/WriterOptions.h"

#include <gtest/gtest.h>

namespace velmora::libreoffice {
namespace {

using namespace automation;

// One spelling to look up and the result it must give. The expected result also settles the id:
// kOk means the id of the exact spelling, anything else means kDispIdUnknown.
struct NameCase {
    std::u16string name;
    HResult expected;
};

class NameLookup : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameLookup, IgnoresAsciiCaseOnly)
{
    WriterOptions options;
    DispId expectedId = kDispIdUnknown;
    ASSERT_EQ(options.GetIdOfName(u"ReplaceSelection", expectedId), kOk);

    // A value that is neither the member's id nor kDispIdUnknown, so a failed lookup that left the
    // caller's id untouched would be noticed.
    DispId id = 12345;
    EXPECT_EQ(options.GetIdOfName(GetParam().name, id), GetParam().expected);
    EXPECT_EQ(id, GetParam().expected == kOk ? expectedId : kDispIdUnknown);
}

INSTANTIATE_TEST_SUITE_P(Names, NameLookup,
                         ::testing::Values(NameCase{u"replaceselection", kOk}, NameCase{u"REPLACESELECTION", kOk},
                                           NameCase{u"ReplaceSelectio", kUnknownName},
                                           NameCase{u"ReplaceSelectionX", kUnknownName}, NameCase{u"", kUnknownName},
                                           // A Cyrillic capital Е in place of the Latin E.
                                           NameCase{u"R\u0415placeSelection", kUnknownName}));

// A member that reaches the office runs as an outgoing call, so that the
// window program can keep its windows painting while the office takes its
// time; the checks before it take no time and stay outside.
class CountingRunner : public OutgoingCallRunner {
public:
    // The runner is registered for the whole program, not for one object, so it must be taken out
    // again on destruction: otherwise later tests would call through a pointer to a dead object.
    CountingRunner() { SetOutgoingCallRunner(this); }
    ~CountingRunner() override { SetOutgoingCallRunner(nullptr); }
    void Run(const std::function<void()>& call) override
    {
        // Counted before the call, so a call that throws still counts. The call runs at once on
        // the caller's thread, so its result is there when Run returns.
        ++runs;
        call();
    }
    int runs = 0;
};

// An object whose one member reaches the office, as most do.
class OfficeObject : public DispatchObject {
public:
    OfficeObject() : DispatchObject({{u"Value", 1, MemberKind::ReadOnlyProperty}}) {}

protected:
    // Looks at neither the id nor the kind, since Invoke refuses a wrong one before it gets here.
    HResult InvokeMember(DispId, InvokeKind, const std::vector<Variant>&, Variant* result) override
    {
        *result = Variant::FromInt(7);
        return kOk;
    }
};

TEST(OutgoingCall, AMemberThatReachesTheOfficeRunsThroughTheProgramsRunner)
{
    CountingRunner runner;
    auto object = std::make_shared<OfficeObject>();
    DispId id = kDispIdUnknown;
    ASSERT_EQ(object->GetIdOfName(u"Value", id), kOk);
    Variant result;
    EXPECT_EQ(object->Invoke(id, InvokeKind::PropertyGet, kLocaleNeutral, {}, {}, &result), kOk);
    // A read-only property cannot be called as a method. The refusal comes before the runner is
    // used, so of the two calls only the first is counted.
    EXPECT_EQ(object->Invoke(id, InvokeKind::Method, kLocaleNeutral, {}, {}, &result), kMemberNotFound);
    EXPECT_EQ(runner.runs, 1);
    // Read after the refused call, so this also shows that the refusal left the type of the
    // earlier result in place.
    EXPECT_EQ(result.type, Variant::Type::Int);
}

// Writer always replaces the selection: its option is answered at once, not
// as a call that waits on the office. The checks before a member still hold.
TEST(OutgoingCall, WritersReplaceSelectionIsAnsweredWithoutOne)
{
    // In place before the first use of the options, so the count of 0 at the end covers the
    // lookups, the read, both writes and the refused method call.
    CountingRunner runner;
    WriterOptions options;
    Variant value;
    ASSERT_EQ(options.GetProperty(u"ReplaceSelection", value), kOk);
    EXPECT_EQ(value.type, Variant::Type::Bool);
    EXPECT_EQ(value.boolValue, Variant::kTrue);
    EXPECT_EQ(options.PutProperty(u"ReplaceSelection", Variant::FromBool(true)), kOk);
    // The type must match exactly: an integer 1 is not converted to true.
    EXPECT_EQ(options.PutProperty(u"ReplaceSelection", Variant::FromInt(1)), kTypeMismatch);
    DispId id = kDispIdUnknown;
    ASSERT_EQ(options.GetIdOfName(u"ReplaceSelection", id), kOk);
    EXPECT_EQ(options.Invoke(id, InvokeKind::Method, kLocaleNeutral, {}, {}, &value), kMemberNotFound);
    EXPECT_EQ(runner.runs, 0);
}

// One call and its expected result. A put carries its value in args and marks it with
// kDispIdPropertyPut in namedArgs; a get has both empty.
struct CallCase {
    // Becomes the test's name, so two cases must still differ once their spaces are replaced.
    const char* what;
    InvokeKind kind;
    std::vector<Variant> args;
    std::vector<DispId> namedArgs;
    HResult expected;
};

class CallChecks : public ::testing::TestWithParam<CallCase> {};

TEST_P(CallChecks, AreMadeBeforeTheMemberRuns)
{
    WriterOptions options;
    DispId id = kDispIdUnknown;
    ASSERT_EQ(options.GetIdOfName(u"ReplaceSelection", id), kOk);
    Variant result = Variant::FromInt(7);
    EXPECT_EQ(
        options.Invoke(id, GetParam().kind, kLocaleSystemDefault, GetParam().args, GetParam().namedArgs, &result),
        GetParam().expected);
}

// A whole Variant of type Bool, unlike Variant::kTrue, which is the raw value found in boolValue.
const Variant kTrue = Variant::FromBool(true);

// Each refused call breaks one rule, so its code points to one check. Two values with one named id
// fail on the count, a value without the id fails as a missing parameter, and the string "-1" is
// not converted to a Bool.
INSTANTIATE_TEST_SUITE_P(
    Calls, CallChecks,
    ::testing::Values(
        CallCase{"get", InvokeKind::PropertyGet, {}, {}, kOk},
        CallCase{"get with an argument", InvokeKind::PropertyGet, {kTrue}, {}, kBadParamCount},
        CallCase{"put", InvokeKind::PropertyPut, {kTrue}, {kDispIdPropertyPut}, kOk},
        CallCase{"put without the named argument", InvokeKind::PropertyPut, {kTrue}, {}, kParamNotFound},
        CallCase{"put of two values", InvokeKind::PropertyPut, {kTrue, kTrue}, {kDispIdPropertyPut}, kBadParamCount},
        CallCase{"put of a string",
                 InvokeKind::PropertyPut,
                 {Variant::FromString(u"-1")},
                 {kDispIdPropertyPut},
                 kTypeMismatch},
        CallCase{"property called as a method", InvokeKind::Method, {}, {}, kMemberNotFound}),
    [](const ::testing::TestParamInfo<CallCase>& info) {
        // GoogleTest takes only letters, digits and underscores in a name, so "put of a string"
        // becomes "put_of_a_string".
        std::string name;
        // The cast matters because std::isalnum is undefined for negative values, which a plain
        // char may hold.
        for (const char* c = info.param.what; *c != '\0'; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(WriterOptionsTest, ReplaceSelectionReadsTrueBeforeAndAfterAWriteOfFalse)
{
    WriterOptions options;
    Variant value;
    ASSERT_EQ(options.GetProperty(u"ReplaceSelection", value), kOk);
    EXPECT_EQ(value.type, Variant::Type::Bool);
    EXPECT_EQ(value.boolValue, Variant::kTrue);

    // The write of false reports success although it changes nothing, so a caller that turns the
    // option off sees no error.
    ASSERT_EQ(options.PutProperty(u"ReplaceSelection", Variant::FromBool(false)), kOk);
    ASSERT_EQ(options.GetProperty(u"ReplaceSelection", value), kOk);
    EXPECT_EQ(value.boolValue, Variant::kTrue);
}

TEST(DispatchObjectTest, UnknownDispatchIdIsNoMember)
{
    WriterOptions options;
    // The id is refused before any value is produced, so no place for a result is needed.
    EXPECT_EQ(options.Invoke(4711, InvokeKind::PropertyGet, kLocaleNeutral, {}, {}, nullptr), kMemberNotFound);
}

// The application objects answer their own interface and events only; no
// office call is made for either.
TEST(DispatchObjectTest, ApplicationAnswersItsInterfaceAndEventsOnly)
{
    auto excel = std::make_shared<CalcApplication>(nullptr, nullptr, false);
    std::shared_ptr<AutomationObject> view;
    EXPECT_EQ(excel->QueryInterface(kExcelApplicationIid, view), kOk);
    // The answer is the very same object, not a wrapper around it.
    EXPECT_EQ(view, excel);
    // Interface ids are passed as text; this spelling, in braces and lower case, must be accepted
    // too.
    EXPECT_EQ(excel->QueryInterface("{000208d5-0000-0000-c000-000000000046}", view), kOk);
    EXPECT_EQ(excel->QueryInterface(kWordApplicationIid, view), kNoInterface);
    // The view still held the object from the query before, so a refused query must clear it.
    EXPECT_EQ(view, nullptr);

    uint32_t cookie = 0;
    EXPECT_EQ(excel->Subscribe(kWordEventsIid, cookie), kNoInterface);
    ASSERT_EQ(excel->Subscribe(kExcelEventsIid, cookie), kOk);
    EXPECT_EQ(excel->Unsubscribe(cookie), kOk);
    // A cookie is good for one Unsubscribe. Any failure code will do for the second.
    EXPECT_TRUE(Failed(excel->Unsubscribe(cookie)));
}

TEST(DispatchObjectTest, OptionsObjectHasNoApplicationInterface)
{
    auto options = std::make_shared<WriterOptions>();
    std::shared_ptr<AutomationObject> view;
    EXPECT_EQ(options->QueryInterface(kWordApplicationIid, view), kNoInterface);
    uint32_t cookie = 0;
    EXPECT_EQ(options->Subscribe(kWordEventsIid, cookie), kNoInterface);
}

}  // namespace
}  // namespace velmora::libreoffice
