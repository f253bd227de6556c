/*
 * Offers six upload services as buttons and turns a click into a site number. One slot serves the
 * buttons: it hides the window, looks up which button sent the click and emits the site. The file
 * paths are not part of the signal; a receiver reads them from getPathList().
 */
#include "UploadPopupWidget.h"

#include "MediaLibraryResources.h"
#include "UploadIntf.h"
#include "ui_UploadPopupWidget.h"

#include <QEvent>

// The comma operator runs initMediaLibraryResources() before the form exists, and so before
// setupUi() builds the buttons.
UploadPopupWidget::UploadPopupWidget(QWidget* parent)
    : QWidget(parent)
    , ui((initMediaLibraryResources(), new Ui::UploadPopupWidget))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Popup);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    setPalette(colours);
    for (QToolButton* button : {ui->dropboxBtn, ui->picasaBtn, ui->youtubeBtn, ui->facebookBtn, ui->ftpBtn, ui->googledriveBtn})
        connect(button, &QToolButton::clicked, this, &UploadPopupWidget::triggerUpload);
}

UploadPopupWidget::~UploadPopupWidget()
{
    delete ui;
}

int UploadPopupWidget::siteOf(const QObject* button) const
{
    if (button == ui->dropboxBtn)
        return UploadIntf::Dropbox;
    if (button == ui->picasaBtn)
        return UploadIntf::Picasa;
    if (button == ui->youtubeBtn)
        return UploadIntf::YouTube;
    if (button == ui->facebookBtn)
        return UploadIntf::Facebook;
    if (button == ui->ftpBtn)
        return UploadIntf::FTP;
    if (button == ui->googledriveBtn)
        return UploadIntf::GoogleDrive;
    return -1;
}

void UploadPopupWidget::triggerUpload()
{
    hide();
    // sender() is null when the slot is called directly; siteOf() then gives -1 and no signal goes
    // out.
    const int site = siteOf(sender());
    if (site >= 0)
        emit uploadSelected(site);
}

void UploadPopupWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
