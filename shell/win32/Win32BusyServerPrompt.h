#pragma once

#include "platform/automation/com/BusyServerPrompt.h"

#include <windows.h>

namespace velmora::win32 {

// The "server busy" choice as a task dialog captioned "Сервер занят", modal
// to the window in front: "Переключиться", "Повторить" (the default button)
// and "Отмена" (also Esc and the close box).
class Win32BusyServerPrompt : public automation::BusyServerPrompt {
public:
    static constexpr int kSwitchToButton = 101;
    static constexpr int kRetryButton = 102;

    // The window the prompt stays above when no other of ours is in front.
    void SetOwner(HWND owner) { m_owner = owner; }

    automation::BusyServerChoice AskAboutBusyServer() override;

private:
    HWND m_owner = nullptr;
};

// The choice of the button the task dialog closed with.
automation::BusyServerChoice BusyServerChoiceOfButton(int button);

}  // namespace velmora::win32
