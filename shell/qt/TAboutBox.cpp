#include "TAboutBox.h"

#include "BuildInfo.h"
#include "shell/qt/widgets/FitToFont.h"
#include "shell/qt/widgets/SvgIcon.h"
#include "ui_TAboutBox.h"

#include <QTextLayout>
#include <QTextOption>

namespace velmora {
namespace {

constexpr const char* kCommentsBeforeAddress = "Предложения и замечания прошу присылать по адресу: " VELMORA_CONTACT
                                               ". Новые версии программы вы можете скачать на сайте";

// Where the word wrap of the label's width puts each character: the line it lies on.
int LineOf(const QLabel& label, const QString& text, int position)
{
    QTextLayout layout(text, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int line = 0;
    for (QTextLine next = layout.createLine(); next.isValid(); next = layout.createLine(), ++line) {
        next.setLineWidth(label.contentsRect().width());
        if (position < next.textStart() + next.textLength())
            break;
    }
    layout.endLayout();
    return line;
}

// A web address breaks after "https://" and after each "/" in a word wrap;
// when it would, it starts a line of its own so that it shows whole. True
// when the text changed.
bool KeepAddressWhole(QLabel& label, const QString& before, const QString& address)
{
    const QString text = before + QLatin1Char(' ') + address;
    const int start = static_cast<int>(before.size()) + 1;
    if (LineOf(label, text, start) == LineOf(label, text, static_cast<int>(text.size()) - 1))
        return false;
    label.setText(before + QLatin1Char('\n') + address);
    return true;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TAboutBox>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    const QIcon icon = SvgIcon(QStringLiteral(":/shell/velmora.svg"));
    m_ui->ProgramIcon->setPixmap(icon.pixmap(QSize(32, 32), devicePixelRatioF()));
    m_ui->Version->setText(QStringLiteral("Версия " VELMORA_VERSION_SHORT));
    m_ui->Copyright->setText(QStringLiteral("Разработчик - " VELMORA_DEVELOPER));
    const QString before = QString::fromUtf8(kCommentsBeforeAddress);
    const QString address = QStringLiteral(VELMORA_WEBSITE);
    m_ui->Comments->setText(before + QLatin1Char(' ') + address);
    for (QLabel* label : {m_ui->Version, m_ui->Copyright, m_ui->Comments})
        label->setAccessibleName(label->text());
    FitFormToFont(*this);
    // The address on a line of its own may take one line more.
    if (KeepAddressWhole(*m_ui->Comments, before, address))
        FitFormToFont(*this);
    setFixedSize(size());

    connect(m_ui->OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::OKButtonClick()
{
    accept();
}

}  // namespace velmora
