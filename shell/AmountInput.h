#pragma once

#include <QChar>
#include <QString>

#include <optional>

class QKeyEvent;
class QLineEdit;

namespace velmora {

// Both amount fields take at most this many characters by typing or pasting.
inline constexpr int kAmountMaxLength = 12;

// The key filter's verdict on one typed character: the character the field
// takes (a full stop becomes a comma), or none when it is refused.
std::optional<QChar> FilterTypedCharacter(QChar typed);

// True when the key types a character that the filter has to judge; false
// for keys without one (arrows, Delete, Home), for Backspace, for Enter and
// Tab, which the window handles, and for shortcuts with Ctrl, Alt or Meta.
bool TypesCharacter(const QKeyEvent& key);

// Inserts text at the cursor, replacing the selection, cut to what fits in
// the field's length limit.
void InsertWithinLimit(QLineEdit& field, const QString& text);

// How many characters the field can still take in place of its selection.
int RoomLeft(const QLineEdit& field);

}  // namespace velmora
