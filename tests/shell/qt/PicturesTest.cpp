#include "shell/qt/widgets/SvgIcon.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

// The window's and the result dialog's resources, as their forms load them.
static void InitPictureResources()
{
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(shell_pictures);
    Q_INIT_RESOURCE(dispatch);
    Q_INIT_RESOURCE(dispatch_pictures);
}

namespace velmora {
namespace {

struct Picture {
    const char* svg;
    std::vector<int> pixels;  // the sizes the build draws beforehand
};

// A 16 x 16 picture at the device pixel ratios 1, 1.25, 1.5, 1.75, 2, 2.5 and 3.
const std::vector<int> kToolSizes = {16, 20, 24, 28, 32, 40, 48};

std::vector<Picture> Pictures()
{
    std::vector<Picture> pictures;
    for (const char* svg : {":/shell/copy.svg", ":/shell/cut.svg", ":/shell/paste.svg", ":/shell/undo.svg",
                            ":/shell/pin-up.svg", ":/shell/pin-down.svg", ":/shell/vat.svg", ":/shell/about.svg",
                            ":/dispatch/word.svg", ":/dispatch/excel.svg", ":/dispatch/clipboard.svg"})
        pictures.push_back({svg, kToolSizes});
    // The window icon's 16, 32 and 48, the About box's 32, at the same ratios.
    pictures.push_back({":/shell/velmora.svg", {16, 20, 24, 28, 32, 40, 48, 56, 60, 64, 72, 80, 84, 96, 120, 144}});
    return pictures;
}

QString DrawnBeforehand(const char* svg, int pixels)
{
    return QString::fromLatin1(svg).chopped(4) + QStringLiteral("-%1.pixels").arg(pixels);
}

QImage Drawn(const QIcon& icon, int pixels, QIcon::Mode mode)
{
    return icon.pixmap(QSize(pixels, pixels), 1.0, mode).toImage();
}

TEST(Pictures, EverySizeOfAScreenScaleIsDrawnBeforehandWithQtsOwnSvgPixels)
{
    InitPictureResources();
    for (const Picture& picture : Pictures()) {
        const QIcon icon = SvgIcon(QString::fromLatin1(picture.svg));
        const QIcon qtSvg(QString::fromLatin1(picture.svg));
        for (int pixels : picture.pixels) {
            EXPECT_TRUE(QFile::exists(DrawnBeforehand(picture.svg, pixels))) << picture.svg << " at " << pixels;
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                const QImage shown = Drawn(icon, pixels, mode);
                EXPECT_EQ(shown.size(), QSize(pixels, pixels)) << picture.svg;
                EXPECT_EQ(shown, Drawn(qtSvg, pixels, mode))
                    << picture.svg << " at " << pixels << " in mode " << mode;
            }
        }
    }
}

// A size the build did not draw (an unusual scale) comes from the SVG file.
TEST(Pictures, AnyOtherSizeIsDrawnFromTheSvgFile)
{
    InitPictureResources();
    for (const Picture& picture : Pictures()) {
        const QIcon icon = SvgIcon(QString::fromLatin1(picture.svg));
        const QIcon qtSvg(QString::fromLatin1(picture.svg));
        for (int pixels : {17, 37, 200}) {
            ASSERT_FALSE(QFile::exists(DrawnBeforehand(picture.svg, pixels)));
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                const QImage shown = Drawn(icon, pixels, mode);
                EXPECT_EQ(shown.size(), QSize(pixels, pixels)) << picture.svg;
                EXPECT_EQ(shown, Drawn(qtSvg, pixels, mode))
                    << picture.svg << " at " << pixels << " in mode " << mode;
            }
        }
    }
}

// What a window manager is offered for the window's icon, at the screen's scale.
TEST(Pictures, TheProgramIconOffersTheWindowIconSizes)
{
    InitPictureResources();
    const QIcon icon = SvgIcon(QStringLiteral(":/shell/velmora.svg"));
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
    for (const QSize& size : icon.availableSizes())
        EXPECT_EQ(icon.pixmap(size).toImage(), QIcon(QStringLiteral(":/shell/velmora.svg")).pixmap(size).toImage());
}

}  // namespace
}  // namespace velmora
