#include "FakeExcel.h"

#include "platform/automation/AutomationString.h"
#include "platform/automation/RunningObjectTable.h"

namespace velmora::testing {

using namespace velmora::automation;

namespace {

const Guid kRangeIid = "{00020846-0000-0000-C000-000000000046}";

}  // namespace

FakeExcel::FakeExcel()
{
    application = std::make_shared<FakeAutomationObject>(
        *this, "Application", kExcelApplicationIid,
        std::vector<FakeAutomationObject::Member>{{u"ActiveCell", 305,
                                                   [this](const OfficeCall& call, Variant* result) {
                                                       if (!result)
                                                           return kOk;
                                                       if (missingObjects.count(call.member)) {
                                                           *result = Variant::Empty();
                                                           return kOk;
                                                       }
                                                       auto cell = MakeCell();
                                                       HandOut(cell);
                                                       *result = Variant::FromObject(cell);
                                                       return kOk;
                                                   }},
                                                  {u"Hwnd", 1599,
                                                   [this](const OfficeCall&, Variant* result) {
                                                       if (result)
                                                           *result = Variant::FromInt(window);
                                                       return kOk;
                                                   }},
                                                  {u"Quit", 302, [this](const OfficeCall&, Variant*) {
                                                       ++quits;
                                                       return kOk;
                                                   }}});
    application->eventsIid = kExcelEventsIid;
    RunningObjectTable::Instance().Register(kExcelApplicationClassId, [this](std::shared_ptr<AutomationObject>& out) {
        if (Failed(attachResult))
            return attachResult;
        if (running)
            out = application;
        return kOk;
    });
}

FakeExcel::~FakeExcel()
{
    RunningObjectTable::Instance().Revoke(kExcelApplicationClassId);
}

std::shared_ptr<FakeAutomationObject> FakeExcel::MakeCell()
{
    return std::make_shared<FakeAutomationObject>(
        *this, "Range", kRangeIid,
        std::vector<FakeAutomationObject::Member>{{u"FormulaR1C1", 264, [this](const OfficeCall& call, Variant*) {
                                                       if (call.kind != InvokeKind::PropertyPut ||
                                                           call.args.size() != 1 ||
                                                           call.args[0].type != Variant::Type::String)
                                                           return kTypeMismatch;
                                                       activeCell = FromAutomationString(call.args[0].stringValue);
                                                       return kOk;
                                                   }}});
}

}  // namespace velmora::testing
