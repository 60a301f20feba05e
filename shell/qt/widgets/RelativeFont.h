#pragma once

class QWidget;

namespace velmora {

// The point size the forms' pixel layout is drawn for.
inline constexpr double kFormBasePoints = 8.0;

// The forms are drawn for a base font of 8 point, and the desktop's font
// takes its place at whatever size the user chose. A text meant to be larger
// or smaller than the base keeps that ratio: a label of 10 point gets
// 10/8 of the font it inherits.
void SetPointSizeRelativeToBase(QWidget& widget, double points, double basePoints = kFormBasePoints);

}  // namespace velmora
