#include "ShellFixture.h"
#include "conversion/Conversion.h"
#include "settings/SettingsFile.h"
#include "shell/qt/QtUserDialogs.h"
#include "shell/qt/TAboutBox.h"
#include "shell/qt/TForm1.h"
#include "tests/support/ModalDriver.h"
#include "texts/SettingsTexts.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ModalDriver;

// Every text of the forms shows whole in each sans-serif family a Linux
// desktop may give, at the desktop's point size (the application font; the
// scale factor comes from the environment, QT_SCALE_FACTOR): each label,
// push button, amount field and tab is measured with its font's metrics
// against the room the widget has for it, and every control lies inside
// its parent's frame.
struct SansSerif {
    const char* family;
    // Wider than the family itself: every letter spaced out by this much.
    int spacingPercent = 100;
    double pointSize = 9;
    friend void PrintTo(const SansSerif& font, std::ostream* out)
    {
        *out << font.family << " " << font.spacingPercent << "% " << font.pointSize << " pt";
    }
};

class FontFit : public testing::ShellFixture, public ::testing::WithParamInterface<SansSerif> {
protected:
    void SetUp() override
    {
        testing::ShellFixture::SetUp();
        m_previousFont = QApplication::font();
        QFont font(QString::fromLatin1(GetParam().family));
        font.setPointSizeF(GetParam().pointSize);
        font.setLetterSpacing(QFont::PercentageSpacing, GetParam().spacingPercent);
        QApplication::setFont(font);
    }
    void TearDown() override
    {
        testing::ShellFixture::TearDown();
        QApplication::setFont(m_previousFont);
    }

    // The family is installed when fontconfig gives it rather than a stand-in.
    void ExpectFamily(const QWidget& widget)
    {
        EXPECT_EQ(QFontInfo(widget.font()).family().toStdString(), GetParam().family)
            << "install the family (scripts/deps/gui.txt)";
    }

    void ExpectTextsFit(const QWidget& form)
    {
        for (const QLabel* label : form.findChildren<QLabel*>())
            ExpectLabelFits(*label);
        for (const QPushButton* button : form.findChildren<QPushButton*>())
            ExpectButtonFits(*button);
        for (const QLineEdit* field : form.findChildren<QLineEdit*>())
            ExpectFieldFits(*field);
        for (const QWidget* control : form.findChildren<QWidget*>())
            ExpectInsideItsParent(*control);
    }

    // A control of the form ends inside its parent's frame, so that no frame
    // is drawn over its text.
    static void ExpectInsideItsParent(const QWidget& control)
    {
        const QWidget* parent = control.parentWidget();
        if (control.objectName().isEmpty() || control.objectName().startsWith(QLatin1String("qt_")) ||
            control.isHidden() || parent->layout())
            return;
        EXPECT_TRUE(parent->contentsRect().contains(control.geometry()))
            << control.objectName().toStdString() << " at " << control.geometry().x() << "," << control.geometry().y()
            << " " << control.geometry().width() << "x" << control.geometry().height() << " leaves "
            << parent->objectName().toStdString() << "'s room " << parent->contentsRect().width() << "x"
            << parent->contentsRect().height();
    }

    // The desktop's font stands for the forms' 8 point; larger texts keep their ratio to it.
    static void ExpectPointSize(const QWidget& widget, double formPoints)
    {
        EXPECT_NEAR(widget.font().pointSizeF(), GetParam().pointSize * formPoints / 8.0, 0.01)
            << widget.objectName().toStdString();
    }

    static void ExpectLabelFits(const QLabel& label)
    {
        if (label.text().isEmpty())
            return;
        const QRect room = label.contentsRect();
        const QFontMetrics metrics(label.font());
        const QRect needed = metrics.boundingRect(room, label.alignment() | (label.wordWrap() ? Qt::TextWordWrap : 0),
                                                  label.text());
        EXPECT_TRUE(room.contains(needed))
            << label.objectName().toStdString() << " \"" << label.text().toStdString() << "\" needs "
            << needed.width() << "x" << needed.height() << ", has " << room.width() << "x" << room.height();
    }

    static void ExpectButtonFits(const QPushButton& button)
    {
        if (button.text().isEmpty())
            return;
        const QStyle* style = button.style();
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
        const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) + 2 * frame;
        const QFontMetrics metrics(button.font());
        const QRect room = button.contentsRect().adjusted(0, 0, -margins, -margins);
        EXPECT_LE(metrics.horizontalAdvance(button.text()), room.width())
            << button.objectName().toStdString() << " \"" << button.text().toStdString() << "\"";
        EXPECT_LE(metrics.height(), room.height()) << button.objectName().toStdString();
    }

    // The longest amount, twelve of the widest digits, shows whole.
    static void ExpectFieldFits(const QLineEdit& field)
    {
        if (field.maxLength() != 12)
            return;
        const QFontMetrics metrics(field.font());
        const int frame = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field);
        EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("000000000000")) + 2 * frame + 4,
                  field.contentsRect().width())
            << field.objectName().toStdString();
    }

    static std::string Phrase(ConversionMode mode, const char* amount, float rate)
    {
        ConversionResult converted = ConvertAmountText(mode, amount, rate);
        EXPECT_TRUE(converted.Succeeded()) << amount;
        return converted.phrase;
    }

private:
    QFont m_previousFont;
};

TEST_P(FontFit, MainWindowShowsEveryTextAndTabWhole)
{
    CreateWindow();
    window->show();
    QCoreApplication::processEvents();
    ExpectFamily(*window);
    // Each page gets its size once it is shown.
    auto* pages = window->findChild<QTabWidget*>("PageControl1");
    for (int page : {0, 1}) {
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
        ExpectTextsFit(*window);
    }
    ExpectPointSize(*window, 8);
    ExpectPointSize(*window->findChild<QWidget*>("Label1"), 10);
    ExpectPointSize(*window->findChild<QWidget*>("Edit2"), 9);

    const auto* tabs = window->findChild<QTabWidget*>("PageControl1");
    const QTabBar* bar = tabs->tabBar();
    const QFontMetrics metrics(bar->font());
    EXPECT_TRUE(bar->font().bold());
    const int toolBarLeft = window->findChild<QWidget*>("ToolBar1")->geometry().left();
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const QString caption = bar->tabText(i).remove(QLatin1Char('&'));
        EXPECT_LE(metrics.horizontalAdvance(caption), tab.width()) << caption.toStdString();
        EXPECT_LE(tab.right(), bar->width()) << caption.toStdString() << " is cut by the end of the tab row";
        EXPECT_LT(bar->mapTo(window.get(), tab.topRight()).x(), toolBarLeft)
            << caption.toStdString() << " lies under the tool bar";
    }
    // The layout keeps its proportions.
    EXPECT_NEAR(double(window->width()) / window->height(), 281.0 / 156.0, 0.05);

    // The tool bar's pictures grow with the font as the texts do (16 pixels
    // at 8 point), within half a step of the icon sizes drawn for them.
    const double wanted = 16 * GetParam().pointSize / 8.0;
    for (const char* name : {"SetNDS", "ToolButton1", "About"}) {
        const auto* button = window->findChild<QToolButton*>(name);
        const QSize picture = button->iconSize();
        EXPECT_EQ(picture.width(), picture.height()) << name;
        EXPECT_LE(std::abs(picture.width() - wanted), 4.0) << name << " has pictures of " << picture.width();
        EXPECT_GE(button->width(), picture.width() + 8) << name;
        EXPECT_GE(button->height(), picture.height() + 4) << name;
    }
}

// The lines of a word-wrapped label, as its text document lays them out.
std::vector<QString> WrappedLines(const QLabel& label)
{
    QTextDocument document;
    document.setDefaultFont(label.font());
    document.setDocumentMargin(0);
    document.setPlainText(label.text());
    document.setTextWidth(label.contentsRect().width());
    document.size();  // lays the document out
    std::vector<QString> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines.push_back(block.text().mid(line.textStart(), line.textLength()).trimmed());
        }
    }
    return lines;
}

TEST_P(FontFit, AboutBoxShowsEveryTextWholeAndTheWebAddressOnOneLine)
{
    auto* box = new TAboutBox();
    ExpectFamily(*box);
    ExpectTextsFit(*box);
    ExpectPointSize(*box, 8);
    const auto* comments = box->findChild<QLabel*>("Comments");
    const std::vector<QString> lines = WrappedLines(*comments);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().endsWith(QStringLiteral("https://orlinex.example/velmora")))
        << "the address is broken: " << lines.back().toStdString();
    delete box;
}

TEST_P(FontFit, ResultDialogShowsTheLongestPhrasesWholeWithoutScrolling)
{
    QWidget owner;
    TForm1 dialog(&owner);
    ExpectFamily(dialog);
    ExpectTextsFit(dialog);

    const std::vector<std::string> phrases = {
        Phrase(ConversionMode::PriceWithoutVat, "999999999,99", 18.0f),
        Phrase(ConversionMode::PriceWithoutVat, "777777777,77", 20.0f),
        Phrase(ConversionMode::PriceWithVat, "999999999,99", 20.0f),
        Phrase(ConversionMode::PriceWithVat, "777777777,77", 18.0f),
        Phrase(ConversionMode::AmountInWords, "777777777777", 18.0f),
        Phrase(ConversionMode::AmountInWords, "1", 18.0f),
    };
    for (const std::string& phrase : phrases) {
        ModalDriver driver;
        driver.Then([&](QWidget* modal) {
            auto* memo = modal->findChild<QPlainTextEdit*>("Memo1");
            ASSERT_NE(memo, nullptr);
            EXPECT_EQ(memo->toPlainText().toStdString(), phrase);
            EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0) << "scrolls: " << phrase;
            EXPECT_FALSE(memo->verticalScrollBar()->isVisible()) << "a scroll bar with nothing to scroll";
            ExpectTextsFit(*modal);
            EXPECT_LE(memo->geometry().bottom(), modal->findChild<QWidget*>("BitBtn3")->geometry().top())
                << "the phrase runs under the buttons";
            qobject_cast<QDialog*>(modal)->reject();
        });
        dialog.ShowModal(phrase);
        EXPECT_TRUE(driver.AllStepsRan());
    }
}

// Qt's own dialogs lay themselves out for the font; the texts still show whole.
TEST_P(FontFit, RatePromptAndWarningShowEveryTextWhole)
{
    QtUserDialogs dialogs;
    const std::vector<std::function<void()>> opens = {
        [&] { dialogs.InputBox("Установка НДС", "Введите НДС", "18"); },
        [&] { dialogs.ShowMessage(kCannotCreateForSaveMessage, "Внимание!", MessageIcon::Warning); },
    };
    for (const auto& open : opens) {
        ModalDriver driver;
        driver.Then([&](QWidget* modal) {
            ExpectFamily(*modal);
            ExpectTextsFit(*modal);
            qobject_cast<QDialog*>(modal)->reject();
        });
        open();
        EXPECT_TRUE(driver.AllStepsRan());
    }
}

// The widened DejaVu Sans stands for the wider fonts some desktops choose,
// which the forms' pixel sizes cannot hold; 24 point for a desktop set up
// for poor sight.
INSTANTIATE_TEST_SUITE_P(SansSerifFamilies, FontFit,
                         ::testing::Values(SansSerif{"DejaVu Sans"}, SansSerif{"Liberation Sans"},
                                           SansSerif{"Noto Sans"}, SansSerif{"DejaVu Sans", 130},
                                           SansSerif{"DejaVu Sans", 100, 14}, SansSerif{"Liberation Sans", 100, 14},
                                           SansSerif{"Noto Sans", 100, 14}, SansSerif{"Noto Sans", 100, 24}),
                         [](const ::testing::TestParamInfo<SansSerif>& info) {
                             std::string name = info.param.family;
                             std::erase(name, ' ');
                             if (info.param.spacingPercent != 100)
                                 name += "Widened" + std::to_string(info.param.spacingPercent);
                             name += std::to_string(static_cast<int>(info.param.pointSize)) + "pt";
                             return name;
                         });

}  // namespace
}  // namespace velmora
