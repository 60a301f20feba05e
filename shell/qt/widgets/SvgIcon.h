#pragma once

#include <QIcon>
#include <QString>

namespace velmora {

// An icon of an SVG file (usually a resource), drawn only when a size of it
// is first painted. A size the build drew beforehand (the pixels beside the
// SVG file, "name-PIXELS.pixels" for "name.svg", see tools/build/RenderPicture.cpp) is
// shown from those pixels, so the window starts without the SVG renderer;
// any other size is drawn from the SVG file by Qt's SVG icon, with the same
// pixels.
QIcon SvgIcon(const QString& path);

}  // namespace velmora
