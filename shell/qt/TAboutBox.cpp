#include "TAboutBox.h"

#include "BuildInfo.h"
#include "shell/qt/widgets/FitToFont.h"
#include "shell/qt/widgets/SvgIcon.h"
#include "ui_TAboutBox.h"

namespace velmora {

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
    m_ui->Comments->setText(QStringLiteral("Предложения и замечания прошу присылать по адресу: " VELMORA_CONTACT
                                           ". Новые версии программы вы можете скачать на сайте " VELMORA_WEBSITE));
    for (QLabel* label : {m_ui->Version, m_ui->Copyright, m_ui->Comments})
        label->setAccessibleName(label->text());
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
