#pragma once

#include "MainWindowHandlers.h"
#include "MainWindowLogic.h"
#include "MainWindowView.h"
#include "delivery/OfficeLinkDeliveries.h"
#include "delivery/ResultDialog.h"
#include "delivery/Spreadsheet.h"
#include "delivery/WordProcessor.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/user_io/UserDialogs.h"
#include "platform/window_services/WindowServices.h"
#include "shell/ModuleState.h"

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// A front-end's main window as the session works on it: the view of the
// window's logic and its result dialog Form1.
struct SessionWindow {
    MainWindowView& view;
    ResultDialog& resultDialog;
};

// Makes the front-end's main window, which forwards its events to the
// handlers it is given. The front-end owns what it makes, for longer than
// the session; the window calls no handler before the session is made.
using MainWindowMaker = std::function<SessionWindow(MainWindowHandlers& handlers)>;

// What every front-end hands the session besides its window.
struct SessionParts {
    UMainState& state;
    UserDialogs& dialogs;
    Clipboard& clipboard;
    // The office link's and the "w" mode's walk down the Z order.
    WindowServices& windows;
    // The key filter's beep; without them the view beeps.
    WindowServices* beepServices;
    // The office programs' links, for longer than the session.
    WordProcessor& wordProcessor;
    Spreadsheet& spreadsheet;
};

// The program once its front-end has its dialogs, clipboard and window
// services: the main window's logic, the deliveries of result codes 1 and 3
// on the office links. Made once by
// either front-end; the main window is made through the maker first, so that
// it gets the handlers when it is made and the logic gets the window when it
// is made, and then "Saved.dat" is read (ReadSavedRate).
class Session : private MainWindowHandlers {
public:
    Session(const SessionParts& parts, const MainWindowMaker& makeWindow);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    MainWindowLogic& Logic() { return m_logic; }
    // The main window's native id at the time of asking, for the choice of
    // the office that lies nearest below it.
    WindowId MainWindowId() const;

private:
    // MainWindowHandlers: the window's events, passed to the logic.
    bool ConvertInMode(ConversionMode mode) override;
    void EditVatRate() override;
    void SaveOnClose() override;
    std::string FilterTypedText(std::string_view typed) override;
    void StayOnTop(bool on) override;
    void PageShown(int index) override;

    SessionWindow m_window;
    OfficeLinkDeliveries m_deliveries;
    MainWindowLogic m_logic;
};

}  // namespace velmora
