#pragma once

#include "delivery/CallOutcome.h"
#include "platform/automation/AutomationObject.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace velmora {

// What the two COM links share: attaching to the running instance only
// through the running-object table (never starting one, never on their
// own), the quit request at every detach, and the checked reads of objects.
class ComOfficeApplication {
public:
    struct Identity {
        automation::Guid classId;
        automation::Guid applicationIid;
        automation::Guid eventsIid;
    };

    explicit ComOfficeApplication(Identity identity);
    virtual ~ComOfficeApplication();
    ComOfficeApplication(const ComOfficeApplication&) = delete;
    ComOfficeApplication& operator=(const ComOfficeApplication&) = delete;

protected:
    // GetActiveObject, QueryInterface for the application's interface, then
    // the subscription to its events, unless attached already.
    AttachFailure Connect();
    // Asks the application to quit (result dropped), ends the event
    // subscription and lets go. Nothing happens when nothing is held.
    void Disconnect();
    bool IsConnected() const { return m_application != nullptr; }

    // The application object, attaching first when nothing is held; raises
    // EOleSysError with the failure code when none runs.
    std::shared_ptr<automation::AutomationObject> Application();

    // A checked property read that must give an object: the object, or the
    // outcome that says why there is none.
    struct ObjectRead {
        std::shared_ptr<automation::AutomationObject> object;
        CallOutcome outcome;
    };
    static ObjectRead ReadObject(automation::AutomationObject& owner, std::u16string_view property,
                                 std::string_view member);

    virtual void RequestQuit(automation::AutomationObject& application) = 0;

private:
    automation::HResult ConnectCode();
    void Release();

    Identity m_identity;
    std::shared_ptr<automation::AutomationObject> m_application;
    uint32_t m_eventCookie = 0;
};

}  // namespace velmora
