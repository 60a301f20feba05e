// Build tool: draws an SVG picture with Qt's own SVG renderer into one PNG
// file for each pixel size given, named BASE-SIZE.png in OUT_DIR. The window
// program then shows these pixels without loading the SVG renderer; they are
// the very pixels Qt's SVG icon would draw at that size.
// Usage: velmora-render-picture SVG OUT_DIR BASE SIZE...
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
        const QString out = QStringLiteral("%1-%2.png").arg(base).arg(extent);
        if (extent <= 0 || !Draw(renderer, extent).save(out, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(out));
            return 1;
        }
    }
    return 0;
}
