// Build tool: draws an SVG picture with Qt's own SVG renderer into one file
// for each pixel size given, named BASE-SIZE.pixels in OUT_DIR: the rows of
// the square image, premultiplied 32-bit ARGB pixels in the machine's byte
// order (QImage::Format_ARGB32_Premultiplied). The window program shows
// these pixels as they are, without the SVG renderer and without an image
// reader; they are the very pixels Qt's SVG icon would draw at that size.
// Usage: velmora-render-picture SVG OUT_DIR BASE SIZE...
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

// As Qt's SVG icon engine draws a picture: the picture's own proportions
// fitted into the square, on a transparent premultiplied image.
QImage Draw(QSvgRenderer& renderer, int extent)
{
    QSize size = renderer.defaultSize();
    size.scale(extent, extent, Qt::KeepAspectRatio);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

bool Write(const QImage& image, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const auto bytes = static_cast<qint64>(image.sizeInBytes());
    return file.write(reinterpret_cast<const char*>(image.constBits()), bytes) == bytes && file.flush();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SVG OUT_DIR BASE SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "%s: not a picture: %s\n", argv[0], argv[1]);
        return 1;
    }
    const QString base = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/') + QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int extent = std::atoi(argv[i]);
        const QString out = QStringLiteral("%1-%2.pixels").arg(base).arg(extent);
        if (extent <= 0 || !Write(Draw(renderer, extent), out)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(out));
            return 1;
        }
    }
    return 0;
}
