#pragma once

#include <functional>

class QWidget;

namespace velmora {

class TerminationSignals;
class UnattendedEndDialogs;

// A termination signal closes the main window as its close box does (which
// writes the settings), and the program then leaves every event loop, open
// dialogs included. When the desktop session saves its state the settings
// are written (the session manager, not the program, decides whether the
// session then ends); Qt quitting at the session's end while the window is
// still shown closes it too. None of these ends waits on a dialog: their
// messages go to standard error (dialogs), and an end by signal exits with
// status 1 after one, 0 otherwise.
void EndInOrderOnRequest(QWidget& mainWindow, TerminationSignals& terminations, UnattendedEndDialogs& dialogs,
                         std::function<void()> writeSettings);

}  // namespace velmora
