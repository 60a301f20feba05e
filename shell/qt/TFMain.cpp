#include "TFMain.h"

#include "AmountInput.h"
#include "ErrorDisplay.h"
#include "FieldEditActions.h"
#include "TAboutBox.h"
#include "shell/qt/widgets/ButtonRowKeys.h"
#include "shell/qt/widgets/DialogOwner.h"
#include "shell/qt/widgets/FitToFont.h"
#include "shell/qt/widgets/RelativeFont.h"
#include "shell/qt/widgets/SvgIcon.h"
#include "ui_TFMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QWindow>

#include <algorithm>
#include <cmath>

static void InitShellResources()
{
    Q_INIT_RESOURCE(shell);
    Q_INIT_RESOURCE(shell_pictures);
}

namespace velmora {
namespace {

enum ToolImage { kVatRate = 2, kAboutImage = 3 };
// ImageList2's pictures at the forms' 8 point, and the sizes they take in a
// larger font (drawn for them by the build, shell/qt/CMakeLists.txt).
constexpr int kToolPictureSize = 16;
constexpr int kToolPictureSizes[] = {16, 24, 32, 48};

// The picture size nearest to the one the font asks for, the larger of two
// as near.
int ToolPictureSize(double wanted)
{
    int nearest = kToolPictureSizes[0];
    for (int size : kToolPictureSizes)
        if (std::abs(size - wanted) <= std::abs(nearest - wanted))
            nearest = size;
    return nearest;
}

constexpr Qt::WindowFlags kMainWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                             Qt::WindowCloseButtonHint;

// The keys that open a field's context menu besides the Menu key, which
// the platform turns into a context menu event itself.
bool OpensContextMenu(const QKeyEvent& key)
{
    return key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

// Where a context menu opened from the keyboard goes: below the text cursor.
QPoint BelowTextCursor(const QLineEdit& field)
{
    const QRect cursor = field.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return QPoint(std::clamp(cursor.left(), 0, field.width() - 1), std::min(cursor.bottom(), field.height() - 1));
}

QList<QIcon> LoadIcons(std::initializer_list<const char*> paths)
{
    QList<QIcon> icons;
    for (const char* path : paths)
        icons.append(SvgIcon(QString::fromLatin1(path)));
    return icons;
}

}  // namespace

TFMain::TFMain(MainWindowHandlers& handlers, QWidget* parent)
    : QWidget(parent, kMainWindowFlags), m_ui(std::make_unique<Ui::TFMain>()), m_handlers(handlers)
{
    InitShellResources();
    m_ui->setupUi(this);
    m_imageList1 = LoadIcons({":/shell/copy.svg", ":/shell/cut.svg", ":/shell/paste.svg", ":/shell/undo.svg"});
    m_imageList2 = LoadIcons({":/shell/pin-up.svg", ":/shell/pin-down.svg", ":/shell/vat.svg", ":/shell/about.svg"});

    SetUpToolBar();
    SetUpWindow();
    m_editActions = new FieldEditActions(*this, *m_ui->Edit1, *m_ui->Edit2, m_imageList1);
    SetUpAmountField(*m_ui->Edit1, *m_ui->Button1);
    SetUpAmountField(*m_ui->Edit2, *m_ui->Button3);
    ConnectHandlers();
}

// The edit actions listen to application-wide signals; they go before the
// fields they work on.
TFMain::~TFMain()
{
    delete m_editActions;
}

void TFMain::SetUpWindow()
{
    // The desktop's font is the form's; the prompt and the field are larger.
    SetPointSizeRelativeToBase(*m_ui->Label1, 10);
    SetPointSizeRelativeToBase(*m_ui->Edit2, 9);
    QFont tabFont = m_ui->PageControl1->tabBar()->font();
    tabFont.setBold(true);
    m_ui->PageControl1->tabBar()->setFont(tabFont);
    FitFormToFont(*this, {m_ui->ToolBar1});
    setFixedSize(size());
    move(346, 241);
    setWindowIcon(SvgIcon(QStringLiteral(":/shell/velmora.svg")));
    m_ui->PageControl1->tabBar()->setDrawBase(false);
    m_ui->ToolBar1->raise();
    m_ui->Edit2->setFocus();
    // The native window exists from the start: the window walk of the
    // deliveries and the stay-on-top switch work on it.
    winId();
}

void TFMain::SetUpToolBar()
{
    m_ui->SetNDS->setIcon(m_imageList2[kVatRate]);
    m_ui->ToolButton1->setIcon(m_imageList2[kOnTopOffImage]);
    m_ui->About->setIcon(m_imageList2[kAboutImage]);
    // A native Wayland window cannot ask to stay above the others: the
    // protocol leaves that to the compositor, and GNOME's and KDE's give it
    // no client. The switch says so rather than showing a state it lacks.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        m_ui->ToolButton1->setEnabled(false);
        m_ui->ToolButton1->setToolTip(QString::fromUtf8(kStayOnTopUnavailableHint));
    }
    ButtonRowKeys::Install({m_ui->SetNDS, m_ui->ToolButton1, m_ui->About});
    ScaleToolBarToFont();
}

// The tool bar's pictures and buttons are drawn for the forms' 8 point; in a
// larger desktop font they grow with the texts, to the icon size nearest to
// the font's. The bar keeps its right edge and its top; the form then makes
// room for it as for any text.
void TFMain::ScaleToolBarToFont()
{
    const double points = font().pointSizeF();
    const double wanted = kToolPictureSize * (points > 0 ? std::max(1.0, points / kFormBasePoints) : 1.0);
    const int pictureSize = ToolPictureSize(wanted);
    const double factor = double(pictureSize) / kToolPictureSize;
    auto scaled = [factor](int pixels) { return static_cast<int>(std::lround(pixels * factor)); };
    for (QToolButton* button : {m_ui->SetNDS, m_ui->ToolButton1, m_ui->About}) {
        button->setIconSize(QSize(pictureSize, pictureSize));
        button->setFixedSize(scaled(button->width()), scaled(button->height()));
    }
    QWidget& bar = *m_ui->ToolBar1;
    const QRect place = bar.geometry();
    const QSize size(scaled(place.width()), scaled(place.height()));
    bar.setGeometry(QRect(QPoint(place.right() + 1 - size.width(), place.top()), size));
}

void TFMain::SetUpAmountField(QLineEdit& field, QAbstractButton& defaultButton)
{
    field.installEventFilter(this);
    connect(&field, &QLineEdit::returnPressed, &defaultButton, &QAbstractButton::click);
}

void TFMain::ShowFieldMenu(QLineEdit& field, const QPoint& position)
{
    RunHandler([&] { m_editActions->ShowFieldMenu(field, position); });
}

void TFMain::ConnectHandlers()
{
    for (QPushButton* button : {m_ui->Button1, m_ui->Button2, m_ui->Button3})
        connect(button, &QPushButton::clicked, this, [this, button] { RunHandler([&] { Button1Click(button); }); });
    connect(m_ui->SetNDS, &QToolButton::clicked, this, [this] { RunHandler([&] { SetNDSClick(); }); });
    connect(m_ui->ToolButton1, &QToolButton::clicked, this, [this] { RunHandler([&] { ToolButton1Click(); }); });
    connect(m_ui->About, &QToolButton::clicked, this, [this] { RunHandler([&] { AboutClick(); }); });
    connect(m_ui->PageControl1, &QTabWidget::currentChanged, this,
            [this](int index) { RunHandler([&] { PageControl1Change(index); }); });
}

void TFMain::Button1Click(QObject* Sender)
{
    if (Sender == m_ui->Button1)
        m_handlers.ConvertInMode(ConversionMode::AmountInWords);
    else if (Sender == m_ui->Button2)
        m_handlers.ConvertInMode(ConversionMode::PriceWithVat);
    else if (Sender == m_ui->Button3)
        m_handlers.ConvertInMode(ConversionMode::PriceWithoutVat);
}

void TFMain::SetNDSClick()
{
    m_handlers.EditVatRate();
}

void TFMain::FormClose()
{
    m_handlers.SaveOnClose();
}

bool TFMain::Edit1KeyPress(QLineEdit& field, QKeyEvent& key)
{
    if (key.matches(QKeySequence::Paste)) {
        PasteInto(field);
        return true;
    }
    if (!TypesCharacter(key))
        return false;
    const QString accepted = QString::fromStdString(m_handlers.FilterTypedText(key.text().toStdString()));
    if (accepted == key.text() && RoomLeft(field) >= accepted.size())
        return false;
    InsertWithinLimit(field, accepted);
    return true;
}

void TFMain::ToolButton1Click()
{
    m_handlers.StayOnTop(m_ui->ToolButton1->isChecked());
}

void TFMain::AboutClick()
{
    auto* box = new TAboutBox(this);
    KeepAboveOwner(*box);
    box->exec();
}

void TFMain::PageControl1Change(int index)
{
    m_handlers.PageShown(index);
}

QLineEdit& TFMain::Field(AmountField field) const
{
    return field == AmountField::Edit1 ? *m_ui->Edit1 : *m_ui->Edit2;
}

std::string TFMain::FieldText(AmountField field) const
{
    return Field(field).text().toStdString();
}

void TFMain::SetFieldText(AmountField field, const std::string& text)
{
    Field(field).setText(QString::fromStdString(text));
}

void TFMain::FocusField(AmountField field)
{
    Field(field).setFocus();
}

void TFMain::Beep()
{
    QApplication::beep();
}

void TFMain::ShowToolButton1Image(int image)
{
    m_ui->ToolButton1->setIcon(m_imageList2[image]);
}

// Changing the flag through the widget would recreate the native window and
// give it a new id; the existing window takes the flag instead, and the
// widget's copy of the flags is kept in step without touching the window.
void TFMain::SetStayOnTop(bool on)
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    overrideWindowFlags(flags);
    if (QWindow* window = windowHandle())
        window->setFlag(Qt::WindowStaysOnTopHint, on);
}

WindowId TFMain::NativeWindowId() const
{
    return static_cast<WindowId>(winId());
}

bool TFMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_ui->Edit1 && watched != m_ui->Edit2)
        return QWidget::eventFilter(watched, event);
    auto& field = *static_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::ContextMenu) {
        const auto& request = *static_cast<QContextMenuEvent*>(event);
        ShowFieldMenu(field, request.reason() == QContextMenuEvent::Mouse ? request.pos() : BelowTextCursor(field));
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto& key = *static_cast<QKeyEvent*>(event);
        if (OpensContextMenu(key)) {
            ShowFieldMenu(field, BelowTextCursor(field));
            return true;
        }
        bool consumed = false;
        RunHandler([&] { consumed = Edit1KeyPress(field, key); });
        return consumed;
    }
    return QWidget::eventFilter(watched, event);
}

void TFMain::closeEvent(QCloseEvent* event)
{
    RunHandler([this] { FormClose(); });
    event->accept();
}

}  // namespace velmora
