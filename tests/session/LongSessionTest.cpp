// A long session in one process: 10 000 conversions through the main
// window's handler, the result dialog answered with the clipboard each time
// and the About box opened and closed now and then. Neither the memory in
// use nor the number of live widgets may grow.
#include "conversion/Conversion.h"
#include "delivery/ResultDialog.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/window_services/null/NullWindowServices.h"
#include "shell/Session.h"
#include "shell/qt/TFMain.h"
#include "tests/support/RecordingClipboard.h"
#include "tests/support/RecordingSpreadsheet.h"
#include "tests/support/RecordingWordProcessor.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedResultDialog.h"
#include "tests/support/TempDirectory.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <malloc.h>
#include <optional>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ASAN 1
#endif
#ifdef VELMORA_ASAN
// The sanitizer runtime's count of live heap bytes (its own allocator keeps
// malloc's statistics empty).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace velmora::testing {
namespace {

constexpr int kConversions = 10'000;
constexpr int kWarmUp = 1'000;  // Qt's caches and the first About box settle here
constexpr int kAboutEvery = 250;
// Fifteen bytes lost per conversion would show.
constexpr size_t kAllowedGrowth = 128 * 1024;
constexpr auto kModalDeadline = std::chrono::seconds(10);

// The heap in use. Qt's pixmap cache is emptied first: it is bounded
// (QPixmapCache::cacheLimit()) and each About box adds its icon to it.
size_t BytesInUse()
{
    QPixmapCache::clear();
#ifdef VELMORA_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// Amounts of every size up to 12 characters, with and without kopecks.
std::string AmountNumber(int i)
{
    uint64_t x = static_cast<uint64_t>(i) * 2654435761u + 12345;
    const uint64_t rubles = x % 1'000'000'000 / (1 + i % 7 * 1000);
    const unsigned kopecks = static_cast<unsigned>(x / 7 % 100);
    return std::to_string(rubles) + (i % 3 == 0 ? "" : "," + std::to_string(100 + kopecks).substr(1));
}

// Opens the About box by its handler and closes it with its OK button as
// soon as it is shown; past the deadline any modal dialog is rejected.
void OpenAndCloseAboutBox(TFMain& window)
{
    const auto deadline = std::chrono::steady_clock::now() + kModalDeadline;
    QTimer closer;
    closer.setInterval(1);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        if (auto* ok = modal->findChild<QPushButton*>("OKButton"); ok != nullptr && modal->isVisible())
            ok->click();
        else if (std::chrono::steady_clock::now() > deadline)
            modal->close();
    });
    closer.start();
    window.AboutClick();
    closer.stop();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(LongSession, TenThousandConversionsGrowNeitherMemoryNorWidgets)
{
    TempDirectory directory;

    UMainState state;
    // No prompt is answered, and a warning would be a failure of the amounts
    // chosen; neither the clipboard nor the dialog keeps what it was given.
    ScriptedDialogs dialogs;
    RecordingClipboard clipboard;
    clipboard.keepHistory = false;
    ScriptedResultDialog resultDialog(kResultToClipboard);
    resultDialog.keepPhrases = false;
    {
        NullWindowServices windowServices;
        testing::RecordingWordProcessor wordProcessor;
        testing::RecordingSpreadsheet spreadsheet;
        std::optional<TFMain> FMain;
        Session session({state, dialogs, clipboard, windowServices, nullptr, wordProcessor, spreadsheet},
                        [&](MainWindowHandlers& handlers) {
                            FMain.emplace(handlers);
                            return SessionWindow{FMain->View(), resultDialog};
                        });
        TFMain& window = *FMain;
        window.show();
        QApplication::processEvents();
        auto* edit1 = window.findChild<QLineEdit*>("Edit1");
        auto* edit2 = window.findChild<QLineEdit*>("Edit2");
        ASSERT_TRUE(edit1 && edit2);
        QPushButton* buttons[] = {window.findChild<QPushButton*>("Button1"),
                                  window.findChild<QPushButton*>("Button2"),
                                  window.findChild<QPushButton*>("Button3")};
        ASSERT_TRUE(buttons[0] && buttons[1] && buttons[2]);

        size_t bytesAfterWarmUp = 0;
        qsizetype widgetsAfterWarmUp = 0;
        qsizetype topLevelAfterWarmUp = 0;
        for (int i = 0; i < kConversions; ++i) {
            if (i == kWarmUp) {
                QApplication::processEvents();
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                bytesAfterWarmUp = BytesInUse();
                widgetsAfterWarmUp = QApplication::allWidgets().size();
                topLevelAfterWarmUp = QApplication::topLevelWidgets().size();
            }
            const std::string amount = AmountNumber(i);
            QPushButton* button = buttons[i % 3];
            (button == buttons[0] ? edit1 : edit2)->setText(QString::fromStdString(amount));
            window.Button1Click(button);
            if (i % 3 == 0) {
                ASSERT_EQ(clipboard.content, state.LastResultText) << "conversion " << i << " of " << amount;
                ASSERT_EQ(edit1->text().toStdString(), state.RublesText);
            }
            if (i % kAboutEvery == 0)
                OpenAndCloseAboutBox(window);
        }
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(dialogs.messages.size(), 0u) << dialogs.messages.front().text;
        EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevelAfterWarmUp) << "About boxes stay alive";
        EXPECT_EQ(QApplication::allWidgets().size(), widgetsAfterWarmUp);
        const size_t bytesAtEnd = BytesInUse();
        EXPECT_LE(bytesAtEnd, bytesAfterWarmUp + kAllowedGrowth)
            << "in use after " << kWarmUp << " conversions: " << bytesAfterWarmUp << " bytes, after " << kConversions
            << ": " << bytesAtEnd;
        RecordProperty("bytes_after_warm_up", std::to_string(bytesAfterWarmUp));
        RecordProperty("bytes_at_end", std::to_string(bytesAtEnd));
    }
}

}  // namespace
}  // namespace velmora::testing
