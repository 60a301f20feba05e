#include "RelativeFont.h"

#include <QFont>
#include <QWidget>

#include <cmath>

namespace velmora {

void SetPointSizeRelativeToBase(QWidget& widget, double points, double basePoints)
{
    QFont font = widget.font();
    const double ratio = points / basePoints;
    // A font given in pixels (some desktops set one) keeps its unit.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * ratio);
    else if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * ratio)));
    widget.setFont(font);
}

}  // namespace velmora
