/*
 * Checks a typed folder name and emits it through createFolderName once it is acceptable, then
 * closes as accepted. Cancel and the close button reject the dialog and emit no name.
 */
#include "UploadCreatePath.h"

#include "FtpAddress.h"
#include "Prompt.h"
#include "UploadResources.h"

#include <QMouseEvent>

UploadCreatePath::UploadCreatePath(QWidget* parent) : QDialog(parent)
{
    ensureUploadResources();
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(btnOK, &QPushButton::clicked, this, &UploadCreatePath::getCreateFolderName);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    UploadSupport::nameControls(this);
}

bool UploadCreatePath::isAcceptableName(const QString& name)
{
    // The backslash is refused on top of whatever FtpPath refuses, so "a\b" fails here in either
    // case.
    return FtpPath::isAcceptableName(name) && !name.contains(QLatin1Char('\\'));
}

void UploadCreatePath::getCreateFolderName()
{
    const QString name = editName->text();
    if (!isAcceptableName(name)) {
        Prompt::warning(nullptr, UploadSupport::applicationName(),
                        tr("A folder name cannot be empty, \".\" or \"..\", and cannot hold \"/\", \"\\\" or "
                           "control characters."));
        return; // the dialog stays for another name
    }
    // Emitted before accept(), so directly connected slots run while the dialog is still open. The
    // name goes out exactly as typed, without trimming.
    emit createFolderName(name);
    accept();
}

void UploadCreatePath::mousePressEvent(QMouseEvent* event)
{
    if (!m_drag.press(this, titleBar, event))
        QDialog::mousePressEvent(event);
}

void UploadCreatePath::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}

void UploadCreatePath::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}
