#pragma once

class QWidget;

namespace velmora {

class TerminationSignals;

// A termination signal or the end of the desktop session closes the main
// window as its close box does (which writes the settings), and the
// program then leaves every event loop, open dialogs included, with status 0.
// Qt quitting on its own while the window is still shown closes it too.
void EndInOrderOnRequest(QWidget& mainWindow, TerminationSignals& terminations);

}  // namespace velmora
