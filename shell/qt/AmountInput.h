#pragma once

#include "shell/MainWindowView.h"

#include <QString>

class QKeyEvent;
class QLineEdit;

namespace velmora {

// True when the key types a character that the filter has to judge; false
// for keys without one (arrows, Delete, Home), for Backspace, for Enter and
// Tab, which the window handles, and for shortcuts with Ctrl, Alt or Meta.
bool TypesCharacter(const QKeyEvent& key);

// Inserts text at the cursor, replacing the selection, cut to what fits in
// the field's length limit.
void InsertWithinLimit(QLineEdit& field, const QString& text);

// How many characters the field can still take in place of its selection.
int RoomLeft(const QLineEdit& field);

// Pastes the first line of the clipboard's text, unfiltered, within the limit.
void PasteInto(QLineEdit& field);

}  // namespace velmora
