#include "TForm1.h"

#include "shell/qt/widgets/DialogOwner.h"
#include "shell/qt/widgets/FitToFont.h"
#include "shell/qt/widgets/PhraseBox.h"
#include "shell/qt/widgets/SvgIcon.h"
#include "ui_TForm1.h"

#include <QKeyEvent>
#include <QPushButton>

// The pictures live in this static library; without the explicit call the
// linker would drop them.
static void InitDispatchResources()
{
    Q_INIT_RESOURCE(dispatch);
    Q_INIT_RESOURCE(dispatch_pictures);
}

namespace velmora {

TForm1::TForm1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TForm1>())
{
    InitDispatchResources();
    m_ui->setupUi(this);
    FitFormToFont(*this);
    setFixedSize(size());
    m_memo1 = std::make_unique<GrowingTextBox>(*this, *m_ui->Memo1);
    move(405, 248);
    m_ui->BitBtn1->setIcon(SvgIcon(QStringLiteral(":/dispatch/word.svg")));
    m_ui->BitBtn2->setIcon(SvgIcon(QStringLiteral(":/dispatch/excel.svg")));
    m_ui->BitBtn4->setIcon(SvgIcon(QStringLiteral(":/dispatch/clipboard.svg")));

    QPalette memoPalette = m_ui->Memo1->palette();
    memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::Button));
    m_ui->Memo1->setPalette(memoPalette);

    for (QPushButton* button : {m_ui->BitBtn1, m_ui->BitBtn2, m_ui->BitBtn4, m_ui->BitBtn3})
        connect(button, &QPushButton::clicked, this, [this, button] { BitBtn1Click(button); });
}

TForm1::~TForm1() = default;

int TForm1::ShowModal(const std::string& phrase)
{
    // On screen the digit groups of an amount stay on one line; the phrase
    // delivered is the one given, with its ordinary blanks.
    m_memo1->ShowWhole(WithUnbrokenNumbers(QString::fromStdString(phrase)));
    KeepAboveOwner(*this);
    m_ui->BitBtn1->setFocus();
    return exec();
}

void TForm1::reject()
{
    done(kResultCancel);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm1::BitBtn1Click(QObject* Sender)
{
    done(Sender->property("Tag").toInt());
}

}  // namespace velmora
