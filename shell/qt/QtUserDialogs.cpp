/*
 * Shows the program's messages and questions as modal Qt dialogs, blocking the caller until each
 * is answered. Texts cross from std::string to QString and back as UTF-8. A question that is
 * dismissed yields nullopt.
 */
#include "QtUserDialogs.h"

#include "DocumentChooser.h"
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
    // Reached only by a value outside the three cases; the box then has no picture.
    return QMessageBox::NoIcon;
}

}  // namespace

void QtUserDialogs::ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon)
{
    QMessageBox box(BoxIcon(icon), QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                    DialogOwner());
    // Otherwise Qt guesses the format, and text that looks like markup would be rendered instead
    // of shown literally.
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
    // Set after the length limit, so a default of 300 characters is cut to 255. The limit counts
    // UTF-16 units, not bytes: 255 Cyrillic letters come back as 510 bytes.
    dialog.setTextValue(QString::fromStdString(defaultText));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An empty field confirmed with OK returns an empty string, which callers can tell from
    // nullopt.
    return dialog.textValue().toStdString();
}

std::optional<std::size_t> QtUserDialogs::ChooseDocument(const std::vector<std::string>& titles)
{
    QStringList items;
    for (const std::string& title : titles)
        items.append(QString::fromStdString(title));
    DocumentChooser chooser(items, DialogOwner());
    KeepAboveOwner(chooser);
    // The negative check must precede the cast: -1 would become a huge index.
    if (chooser.exec() != QDialog::Accepted || chooser.Picked() < 0)
        return std::nullopt;
    return static_cast<std::size_t>(chooser.Picked());
}

}  // namespace velmora
