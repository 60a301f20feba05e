#include "FakeWord.h"

#include "platform/automation/AutomationString.h"
#include "platform/automation/RunningObjectTable.h"

namespace velmora::testing {

using namespace velmora::automation;

namespace {

const Guid kSelectionIid = "{00020975-0000-0000-C000-000000000046}";
const Guid kOptionsIid = "{000209B7-0000-0000-C000-000000000046}";
const Guid kDocumentIid = "{0002096B-0000-0000-C000-000000000046}";

}  // namespace

FakeWord::FakeWord(Clipboard* clipboard) : m_clipboard(clipboard)
{
    application = std::make_shared<FakeAutomationObject>(
        *this, "Application", kWordApplicationIid,
        std::vector<FakeAutomationObject::Member>{
            {u"Selection", 6,
             [this](const OfficeCall& call, Variant* result) { return GetObject(call, result, MakeSelection()); }},
            {u"Options", 93,
             [this](const OfficeCall& call, Variant* result) { return GetObject(call, result, MakeOptions()); }},
            {u"ActiveDocument", 3,
             [this](const OfficeCall& call, Variant* result) { return GetObject(call, result, MakeDocument()); }},
            {u"Quit", 1105, [this](const OfficeCall&, Variant*) {
                 ++quits;
                 return kOk;
             }}});
    application->eventsIid = kWordEventsIid;
    RunningObjectTable::Instance().Register(kWordApplicationClassId, [this](std::shared_ptr<AutomationObject>& out) {
        if (Failed(attachResult))
            return attachResult;
        if (running)
            out = application;
        return kOk;
    });
}

FakeWord::~FakeWord()
{
    RunningObjectTable::Instance().Revoke(kWordApplicationClassId);
}

HResult FakeWord::GetObject(const OfficeCall& call, Variant* result, std::shared_ptr<FakeAutomationObject> object)
{
    if (!result)
        return kOk;
    if (missingObjects.count(call.member)) {
        *result = Variant::Empty();
        return kOk;
    }
    HandOut(object);
    *result = Variant::FromObject(std::move(object));
    return kOk;
}

std::shared_ptr<FakeAutomationObject> FakeWord::MakeSelection()
{
    return std::make_shared<FakeAutomationObject>(
        *this, "Selection", kSelectionIid,
        std::vector<FakeAutomationObject::Member>{{u"Cut", 120,
                                                   [this](const OfficeCall&, Variant*) {
                                                       if (selected.empty())
                                                           return kOk;
                                                       Remember();
                                                       if (m_clipboard)
                                                           m_clipboard->SetText(selected);
                                                       selected.clear();
                                                       return kOk;
                                                   }},
                                                  {u"TypeText", 500, [this](const OfficeCall& call, Variant*) {
                                                       if (call.args.size() != 1 ||
                                                           call.args[0].type != Variant::Type::String)
                                                           return kTypeMismatch;
                                                       TypeText(FromAutomationString(call.args[0].stringValue));
                                                       return kOk;
                                                   }}});
}

std::shared_ptr<FakeAutomationObject> FakeWord::MakeDocument()
{
    return std::make_shared<FakeAutomationObject>(
        *this, "Document", kDocumentIid,
        std::vector<FakeAutomationObject::Member>{{u"Undo", 207, [this](const OfficeCall&, Variant* result) {
                                                       const bool undone = !undoStack.empty();
                                                       if (undone) {
                                                           before = undoStack.back().before;
                                                           selected = undoStack.back().selected;
                                                           after = undoStack.back().after;
                                                           undoStack.pop_back();
                                                       }
                                                       if (result)
                                                           *result = Variant::FromBool(undone);
                                                       return kOk;
                                                   }}});
}

std::shared_ptr<FakeAutomationObject> FakeWord::MakeOptions()
{
    return std::make_shared<FakeAutomationObject>(
        *this, "Options", kOptionsIid,
        std::vector<FakeAutomationObject::Member>{
            {u"ReplaceSelection", 27, [this](const OfficeCall& call, Variant* result) {
                 if (call.kind == InvokeKind::PropertyGet) {
                     if (result)
                         *result = replaceSelectionAnswer ? *replaceSelectionAnswer
                                                          : Variant::FromBool(replaceSelection);
                     return kOk;
                 }
                 if (call.args.size() != 1 || call.args[0].type != Variant::Type::Bool ||
                     call.namedArgs != std::vector<DispId>{kDispIdPropertyPut})
                     return kTypeMismatch;
                 replaceSelection = call.args[0].boolValue != Variant::kFalse;
                 return kOk;
             }}});
}

// Typing replaces the selection when the option is on, else goes in front
// of it.
void FakeWord::TypeText(const std::string& text)
{
    Remember();
    if (replaceSelection)
        selected.clear();
    before += text;
}

}  // namespace velmora::testing
