#pragma once

#include "platform/automation/AutomationObject.h"
#include "platform/user_io/UserDialogs.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace velmora {

// What the link components share: attaching to the running instance only
// (never starting one, never on their own), the quit request at every
// detach, and the checked calls on the application object.
class TOfficeApplication {
public:
    struct Identity {
        automation::Guid classId;
        automation::Guid applicationIid;
        automation::Guid eventsIid;
    };

    TOfficeApplication(Identity identity, UserDialogs& dialogs);
    virtual ~TOfficeApplication();
    TOfficeApplication(const TOfficeApplication&) = delete;
    TOfficeApplication& operator=(const TOfficeApplication&) = delete;

    // Attaches to the running application unless already attached; raises
    // EOleSysError with the failure code when none runs.
    void Connect();
    // Asks the application to quit (result dropped), ends the event
    // subscription and lets go. Nothing happens when nothing is held.
    void Disconnect();
    bool IsConnected() const { return m_application != nullptr; }

protected:
    // The application object, attaching first when nothing is held.
    std::shared_ptr<automation::AutomationObject> GetDefaultInterface();

    // A checked property read that must give an object.
    std::shared_ptr<automation::AutomationObject> GetObjectChecked(automation::AutomationObject& owner,
                                                                   std::u16string_view property,
                                                                   std::string_view call);
    // A checked property read of a boolean.
    bool GetBoolChecked(automation::AutomationObject& owner, std::u16string_view property, std::string_view call);

    virtual void RequestQuit(automation::AutomationObject& application) = 0;

    UserDialogs& m_dialogs;

private:
    void Release();

    Identity m_identity;
    std::shared_ptr<automation::AutomationObject> m_application;
    uint32_t m_eventCookie = 0;
};

}  // namespace velmora
