#pragma once

#include <functional>

class QWidget;

namespace velmora {

class TerminationSignals;

// A termination signal closes the main window as its close box does (which
// writes the settings), and the program then leaves every event loop, open
// dialogs included, with status 0. When the desktop session saves its state
// the settings are written (the session manager, not the program, decides
// whether the session then ends); Qt quitting at the session's end while the
// window is still shown closes it too.
void EndInOrderOnRequest(QWidget& mainWindow, TerminationSignals& terminations, std::function<void()> writeSettings);

}  // namespace velmora
