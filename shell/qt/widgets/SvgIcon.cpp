/*
 * Supplies a QIcon whose engine makes its pixmaps on demand. A request goes first to the shared
 * pixmap cache, then to ready-made pixels in the resources, and last to Qt's own SVG icon; the
 * result is cached under its path, size and mode. Painting takes the same path after turning the
 * size into device pixels.
 */
#include "SvgIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <cstring>
#include <optional>

namespace velmora {
namespace {

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString path) : m_path(std::move(path)) {}

    // The copy shares no drawn SVG icon, but finds the same cached pixmaps, since their key
    // depends on the path and not on the engine.
    QIconEngine* clone() const override { return new SvgIconEngine(m_path); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // On a screen of ratio 2 a 16x16 place asks for 32x32 pixels; setting the ratio on the
        // image then makes it cover 16x16 again, sharp.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap image = pixmap(rect.size() * ratio, mode, state);
        image.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, image);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The state is left out of the key: one file serves both On and Off.
        const QString key = QStringLiteral("velmora-svg:%1:%2x%3:%4")
                                .arg(m_path)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(static_cast<int>(mode));
        QPixmap image;
        if (QPixmapCache::find(key, &image))
            return image;
        image = DrawnBeforehand(size);
        // Only the ready-made pixels need InMode, as the SVG icon has already applied the mode;
        // doing both would grey a disabled picture twice.
        if (image.isNull())
            image = DrawnFromSvg(size, mode, state);
        else if (mode == QIcon::Disabled || mode == QIcon::Selected)
            image = InMode(image, mode);
        QPixmapCache::insert(key, image);
        return image;
    }

    // The sizes a window manager is given for the window's icon.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48)};
    }

    QString key() const override { return QStringLiteral("velmora-svg"); }

private:
    // The build's pixels of a square size, or none. They are copied as they
    // are: an image reader would look at every image format plugin first.
    QPixmap DrawnBeforehand(const QSize& size) const
    {
        if (size.width() != size.height() || !m_path.endsWith(QLatin1String(".svg")))
            return {};
        // The four characters of ".svg" are cut off, so "open.svg" at 16x16 looks for
        // "open-16.pixels".
        const QResource file(QStringLiteral("%1-%2.pixels").arg(m_path.chopped(4)).arg(size.width()));
        if (!file.isValid())
            return {};
        const QByteArray pixels = file.uncompressedData();
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // The byte count must match exactly, or the copy below would run past a buffer; 16x16 at 4
        // bytes a pixel takes 1024. On a mismatch the null pixmap sends the caller to the SVG.
        if (image.isNull() || pixels.size() != image.sizeInBytes())
            return {};
        std::memcpy(image.bits(), pixels.constData(), static_cast<size_t>(pixels.size()));
        return QPixmap::fromImage(std::move(image));
    }

    // Qt's SVG icon draws the picture and its disabled or selected look.
    QPixmap DrawnFromSvg(const QSize& size, QIcon::Mode mode, QIcon::State state)
    {
        // Created at the first size without ready-made pixels, then kept for later ones.
        if (!m_svg)
            m_svg = QIcon(m_path);
        // The ratio is 1.0 because the size is already in device pixels.
        return m_svg->pixmap(size, 1.0, mode, state);
    }

    static QPixmap InMode(const QPixmap& image, QIcon::Mode mode)
    {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, image, &option);
    }

    QString m_path;
    std::optional<QIcon> m_svg;
};

}  // namespace

QIcon SvgIcon(const QString& path)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new SvgIconEngine(path));
}

}  // namespace velmora
