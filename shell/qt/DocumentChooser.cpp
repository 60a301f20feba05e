/*
 * Lets the user pick one title from a list. The OK button and the activation of a row both end in
 * Take, which stores the row before accepting.
 */
#include "DocumentChooser.h"

#include "ui_DocumentChooser.h"

namespace velmora {

DocumentChooser::DocumentChooser(const QStringList& titles, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::DocumentChooser>())
{
    m_ui->setupUi(this);
    m_ui->Documents->addItems(titles);
    m_ui->Documents->setCurrentRow(0);
    m_ui->Documents->setFocus();
    connect(m_ui->OKButton, &QPushButton::clicked, this, &DocumentChooser::Take);
    connect(m_ui->CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->Documents, &QListWidget::itemActivated, this, &DocumentChooser::Take);
}

DocumentChooser::~DocumentChooser() = default;

void DocumentChooser::Take()
{
    // currentRow is -1 when no row is current, as with an empty list; the dialog then stays open.
    m_picked = m_ui->Documents->currentRow();
    if (m_picked >= 0)
        accept();
}

}  // namespace velmora
