/*
 * Holds the link to one running office program. Connect fills the object and event cookie,
 * Disconnect asks the program to quit and then releases them, and the destructor only releases.
 * The checked reads fetch a property, then pass the code and the value through the CheckedCall
 * functions, which report and raise on failure.
 */
#include "OfficeApplication.h"

#include "CheckedCall.h"
#include "platform/automation/ResultCodeText.h"
#include "platform/automation/RunningObjectTable.h"

namespace velmora {

using automation::AutomationObject;
using automation::HResult;

TOfficeApplication::TOfficeApplication(Identity identity, UserDialogs& dialogs)
    : m_dialogs(dialogs), m_identity(std::move(identity))
{
}

// Lets go quietly; only Disconnect asks the application to quit.
TOfficeApplication::~TOfficeApplication()
{
    // RequestQuit is pure virtual and the derived part is already gone here, so the destructor
    // must not go through Disconnect.
    Release();
}

void TOfficeApplication::Connect()
{
    if (m_application)
        return;
    std::shared_ptr<AutomationObject> running;
    HResult code = automation::RunningObjectTable::Instance().GetActiveObject(m_identity.classId, running);
    if (automation::Failed(code))
        throw automation::OleSysErrorFor(code);
    std::shared_ptr<AutomationObject> application;
    code = running->QueryInterface(m_identity.applicationIid, application);
    // A query that succeeds but gives no object is turned into a failure, so the code below never
    // calls through null.
    if (automation::Succeeded(code) && !application)
        code = automation::kNoInterface;
    if (automation::Failed(code))
        throw automation::OleSysErrorFor(code);
    uint32_t cookie = 0;
    code = application->Subscribe(m_identity.eventsIid, cookie);
    if (automation::Failed(code))
        throw automation::OleSysErrorFor(code);
    // The members are set only after lookup, query and subscription have all succeeded. A failure
    // at any step leaves the link unattached, and a later Connect starts afresh.
    m_application = std::move(application);
    m_eventCookie = cookie;
}

void TOfficeApplication::Disconnect()
{
    if (!m_application)
        return;
    // The quit is called on an object this frame owns: whatever runs while
    // the call waits must not let go of the object being called.
    const std::shared_ptr<AutomationObject> application = m_application;
    RequestQuit(*application);
    // Does nothing if the link was already let go while the quit call waited.
    Release();
}

void TOfficeApplication::Release()
{
    if (!m_application)
        return;
    // Needs both the object and its cookie, so it comes before either is cleared.
    m_application->Unsubscribe(m_eventCookie);
    m_application.reset();
    m_eventCookie = 0;
}

std::shared_ptr<AutomationObject> TOfficeApplication::GetDefaultInterface()
{
    // Raises when no program can be attached, so the pointer returned is not null.
    Connect();
    return m_application;
}

std::shared_ptr<AutomationObject> TOfficeApplication::GetObjectChecked(AutomationObject& owner,
                                                                       std::u16string_view property,
                                                                       std::string_view call)
{
    automation::Variant value;
    CheckResult(m_dialogs, owner.GetProperty(property, value), call);
    return CheckObject(m_dialogs, value, call);
}

bool TOfficeApplication::GetBoolChecked(AutomationObject& owner, std::u16string_view property, std::string_view call)
{
    automation::Variant value;
    CheckResult(m_dialogs, owner.GetProperty(property, value), call);
    return CheckBool(m_dialogs, value, call);
}

}  // namespace velmora
