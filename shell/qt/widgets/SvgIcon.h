#pragma once

#include <QIcon>
#include <QString>

namespace velmora {

// An icon drawn from an SVG file (usually a resource) by Qt's SVG renderer
// itself, only when a size of it is first painted. QIcon's own way to an SVG
// file goes through the icon engine plugins, whose look-up and loading is a
// good part of a small program's start-up, and parses every file at once.
QIcon SvgIcon(const QString& path);

}  // namespace velmora
