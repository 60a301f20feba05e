/*
 * Holds one application object together with its event subscription, taken from the running-object
 * table when first needed. Connect and Application both go through ConnectCode; the first returns
 * a failure as a value, the second throws it. The object and its cookie are set together and
 * cleared together, so a held object means that there is a subscription to end.
 */
#include "ComOfficeApplication.h"

#include "ComCallOutcomes.h"
#include "platform/automation/ResultCodeText.h"
#include "platform/automation/RunningObjectTable.h"

namespace velmora {

using automation::AutomationObject;
using automation::HResult;

ComOfficeApplication::ComOfficeApplication(Identity identity) : m_identity(std::move(identity)) {}

// Lets go quietly; only Disconnect asks the application to quit.
ComOfficeApplication::~ComOfficeApplication()
{
    // Disconnect would not work here: RequestQuit is pure virtual in this class, and the derived
    // part is already destroyed.
    Release();
}

AttachFailure ComOfficeApplication::Connect()
{
    return AttachFailureOf(ConnectCode());
}

HResult ComOfficeApplication::ConnectCode()
{
    if (m_application)
        return automation::kOk;
    std::shared_ptr<AutomationObject> running;
    HResult code = automation::RunningObjectTable::Instance().GetActiveObject(m_identity.classId, running);
    if (automation::Failed(code))
        return code;
    std::shared_ptr<AutomationObject> application;
    code = running->QueryInterface(m_identity.applicationIid, application);
    // A success code that comes without an object is made a failure, because the pointer is
    // dereferenced next.
    if (automation::Succeeded(code) && !application)
        code = automation::kNoInterface;
    if (automation::Failed(code))
        return code;
    uint32_t cookie = 0;
    code = application->Subscribe(m_identity.eventsIid, cookie);
    if (automation::Failed(code))
        return code;
    // The members are set only after every step has succeeded, so a failed attach leaves nothing
    // held and the next call starts over.
    m_application = std::move(application);
    m_eventCookie = cookie;
    return automation::kOk;
}

void ComOfficeApplication::Disconnect()
{
    if (!m_application)
        return;
    // The quit is called on an object this frame owns: whatever runs while
    // the call waits must not let go of the object being called.
    const std::shared_ptr<AutomationObject> application = m_application;
    RequestQuit(*application);
    // Release tests the member again, so nothing is undone twice if the object was let go while
    // the quit waited.
    Release();
}

void ComOfficeApplication::Release()
{
    if (!m_application)
        return;
    m_application->Unsubscribe(m_eventCookie);
    m_application.reset();
    m_eventCookie = 0;
}

std::shared_ptr<AutomationObject> ComOfficeApplication::Application()
{
    if (const HResult code = ConnectCode(); automation::Failed(code))
        throw automation::OleSysErrorFor(code);
    // The returned copy keeps the object alive for the caller's whole expression, as in
    // ReadObject(*Application(), ...), even if the member is reset meanwhile.
    return m_application;
}

ComOfficeApplication::ObjectRead ComOfficeApplication::ReadObject(AutomationObject& owner,
                                                                  std::u16string_view property,
                                                                  std::string_view member)
{
    automation::Variant value;
    if (const HResult code = owner.GetProperty(property, value); automation::Failed(code))
        return {nullptr, ReadFailedOutcome(member, code)};
    if (value.type != automation::Variant::Type::Object || !value.objectValue)
        return {nullptr, NoObjectOutcome(member)};
    return {value.objectValue, {}};
}

}  // namespace velmora
