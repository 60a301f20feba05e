#pragma once

#include "Session.h"
#include "delivery/Spreadsheet.h"
#include "delivery/WordProcessor.h"
#include "platform/automation/OutgoingCalls.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/user_io/UserDialogs.h"
#include "platform/window_services/WindowServices.h"

#include <functional>
#include <memory>
#include <string>

namespace velmora {

// The office programs' links a front-end gives, open for as long as the
// object lives.
class OfficeLinks {
public:
    virtual ~OfficeLinks() = default;
    virtual WordProcessor& WordProcessorLink() = 0;
    virtual Spreadsheet& SpreadsheetLink() = 0;
};

// What a window program provides for the program to run on: its windows,
// dialogs, clipboard, outgoing-call runner, window services, event loop and
// office links. Made by the program's main before anything else of the
// program exists; everything it hands out lives as long as it does.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    virtual UserDialogs& Dialogs() = 0;
    virtual Clipboard& ProgramClipboard() = 0;
    // Keeps the program's windows painting while an office program is called.
    virtual automation::OutgoingCallRunner& OutgoingCalls() = 0;
    // The walk down the Z order of the office links and the closing steps.
    virtual WindowServices& Windows() = 0;
    // The key filter's beep; none where the toolkit's own beep is used.
    virtual WindowServices* BeepServices() = 0;

    // The main window and its result dialog, made once; the window forwards
    // its events to the handlers.
    virtual SessionWindow MakeMainWindow(MainWindowHandlers& handlers) = 0;
    // The links to the office programs that run, for as long as the object
    // lives; walkStart gives the window below which the office is looked for
    // (asked only once the program has that window).
    virtual std::unique_ptr<OfficeLinks> OpenOfficeLinks(std::function<WindowId()> walkStart) = 0;
    // Shows the main window and runs the event loop until it ends.
    virtual void RunEventLoop() = 0;

    // Before the "w" mode calls the word processor.
    virtual void PrepareForWordMode() = 0;
    // The window of the program's own that the "w" mode walks down the Z
    // order from; it is never shown.
    virtual WindowId WordModeWindow() = 0;
    // Ends the process at once with the status, without closing a window
    // and without what EndOfRun does.
    virtual void EndAtOnce(int status) = 0;

    // The general error display: the text (with a full stop added where it
    // has none) under the program's name, error icon, OK.
    virtual void ShowGeneralError(const std::string& text) = 0;
    // What remains to be done once the program has run; the exit status.
    virtual int EndOfRun() = 0;
};

}  // namespace velmora
