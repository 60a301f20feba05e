#pragma once

class QWidget;

namespace velmora {

// The window that owns the program's message boxes and prompts: the modal
// dialog in front, if one is open, else the main window while it is shown.
// Without either a box has no owner (the word-processor mode hides the
// main window).
void SetMainWindowForDialogs(QWidget* mainWindow);
QWidget* DialogOwner();

// A dialog stays above its owner: it keeps the owner's stay-on-top state,
// so that a window manager cannot put the owner over its own modal dialog.
// Called right before the dialog is shown.
void KeepAboveOwner(QWidget& dialog);

}  // namespace velmora
