#include "QtUserDialogs.h"

#include "shell/qt/widgets/DialogOwner.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace velmora {
namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void QtUserDialogs::ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon)
{
    QMessageBox box(BoxIcon(icon), QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                    DialogOwner());
    box.setTextFormat(Qt::PlainText);
    KeepAboveOwner(box);
    box.exec();
}

std::optional<std::string> QtUserDialogs::InputBox(const std::string& caption, const std::string& prompt,
                                                   const std::string& defaultText)
{
    QInputDialog dialog(DialogOwner());
    KeepAboveOwner(dialog);
    dialog.setMinimumWidth(kPromptMinimumWidth);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(QString::fromStdString(caption));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancel"));
    dialog.setTextValue(QString());
    if (auto* field = dialog.findChild<QLineEdit*>()) {
        field->setMaxLength(kPromptMaxLength);
        // The dialog sizes itself to its field; a wider field leaves room
        // for the whole caption in the title bar.
        field->setMinimumWidth(kPromptMinimumWidth - 24);
    }
    dialog.setTextValue(QString::fromStdString(defaultText));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().toStdString();
}

}  // namespace velmora
