#include "shell/qt/ClipboardTextCheck.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace velmora {
namespace {

bool ImagePluginsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return !maps.open(QIODevice::ReadOnly) || maps.readAll().contains("/imageformats/");
}

// Another program that owns the clipboard and offers its content under one target.
std::unique_ptr<QProcess> StartOwner(const char* target)
{
    auto owner = std::make_unique<QProcess>();
    owner->start(QStringLiteral("xclip"),
                 {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                  QStringLiteral("-t"), QString::fromLatin1(target), QStringLiteral("-i")});
    if (owner->waitForStarted(5000)) {
        owner->write("1234,50");
        owner->closeWriteChannel();
    }
    return owner;
}

void Stop(QProcess& owner)
{
    owner.kill();
    owner.waitForFinished(5000);
}

struct Offer {
    const char* target;
    bool text;  // as Qt's clipboard reads it
};

// Each owner takes the clipboard from the one before; the check answers for
// the present one, as Qt's clipboard would, without loading the image format
// plugins. Run under X11 (run-with-xvfb.sh) in a process of its own.
TEST(ClipboardTextUnderX, AnswersForEachOwnerAsQtWouldWithoutTheImagePlugins)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    ASSERT_FALSE(ImagePluginsLoaded());
    QClipboard* clipboard = QGuiApplication::clipboard();
    ClipboardTextCheck check;
    const std::vector<Offer> offers = {{"UTF8_STRING", true},
                                       {"image/png", false},
                                       {"STRING", true},
                                       {"text/html", false},
                                       {"text/plain", true},
                                       {"TEXT", true},
                                       {"text/plain;charset=utf-8", false}};
    std::vector<std::unique_ptr<QProcess>> owners;
    for (const Offer& offer : offers) {
        QSignalSpy changed(clipboard, &QClipboard::dataChanged);
        owners.push_back(StartOwner(offer.target));
        ASSERT_EQ(owners.back()->state(), QProcess::Running) << "xclip did not start";
        ASSERT_TRUE(changed.wait(10000)) << offer.target;
        EXPECT_EQ(check.HoldsText(), offer.text) << offer.target;
        EXPECT_EQ(check.HoldsText(), offer.text) << offer.target << ", asked again";
    }
    EXPECT_FALSE(ImagePluginsLoaded());

    QSignalSpy changed(clipboard, &QClipboard::dataChanged);
    Stop(*owners.back());
    ASSERT_TRUE(changed.wait(10000));
    EXPECT_FALSE(check.HoldsText()) << "no owner";
    for (auto& owner : owners)
        Stop(*owner);

    clipboard->setText(QStringLiteral("987"));
    EXPECT_TRUE(check.HoldsText()) << "the program's own text";
    clipboard->clear();
    EXPECT_FALSE(check.HoldsText()) << "the program's own clipboard cleared";
    EXPECT_FALSE(ImagePluginsLoaded());
}

}  // namespace
}  // namespace velmora
