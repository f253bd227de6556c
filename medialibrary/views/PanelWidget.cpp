/*
 * Two stored paths, root and current, decide what the bar shows, and the setters refresh the
 * labels from them without listing any folder. Going up does not change the current path: cdup()
 * sends the parent out as browseFolderRequest, and the page moves only when setCurrentFolderPath()
 * is called. Requests from the thumbnail view leave by the same signals, through the observer
 * methods. The folder name is fitted again whenever its label's width may have changed.
 */
#include "PanelWidget.h"

#include "MEFileKinds.h"
#include "METhumbnailView.h"
#include "MediaLibraryResources.h"
#include "ui_PanelWidget.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>

// The comma expression runs initMediaLibraryResources() before setupUi() builds the widgets. Both
// paths start at the file system root, so cdup() does nothing until a folder is set.
PanelWidget::PanelWidget(PanelType type, QWidget* parent)
    : QWidget(parent)
    , ui((initMediaLibraryResources(), new Ui::PanelWidget))
    , m_type(type)
    , m_root(QDir::rootPath())
    , m_current(QDir::rootPath())
{
    ui->setupUi(this);
    ui->upperWidget->hide();
    ui->missingFolderLabel->hide();
    switch (type) {
    case VideoPanel: ui->thumbnailViewWidget->setFileTypeFilters(MEFileKinds::FolderBit | MEFileKinds::VideoBit); break;
    case ImagePanel: ui->thumbnailViewWidget->setFileTypeFilters(MEFileKinds::FolderBit | MEFileKinds::ImageBit); break;
    case NoFilesPanel: ui->thumbnailViewWidget->setFileTypeFilters(0); break;
    }
    connect(ui->cdupBtn, &QToolButton::clicked, this, &PanelWidget::cdup);
    ui->thumbnailViewWidget->regObserver(this);
    // The name is elided to the label's own width whenever that changes: the
    // bar is laid out only when it first shows, after the name was set. The
    // label's width never follows its text (Ignored), so eliding does not
    // change the width it elides to.
    QSizePolicy policy = ui->currentFolderlabel->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    ui->currentFolderlabel->setSizePolicy(policy);
    ui->currentFolderlabel->installEventFilter(this);
}

PanelWidget::~PanelWidget()
{
    // The view is a child widget and outlives this destructor body, so it must drop its observer
    // pointer here. Deleting ui frees only the struct of pointers; QWidget's destructor deletes
    // the widgets.
    ui->thumbnailViewWidget->unregObserver(this);
    ui->thumbnailViewWidget->disconnect(this);
    delete ui;
}

METhumbnailView* PanelWidget::thumbnailView() const
{
    return ui->thumbnailViewWidget;
}

void PanelWidget::updateBar()
{
    // Exact: on Linux "/A" and "/a" are two folders.
    ui->upperWidget->setVisible(QDir::cleanPath(m_current) != QDir::cleanPath(m_root));
}

bool PanelWidget::isBarShown() const
{
    // isHidden() reads the bar's own flag, so the answer holds even while the whole page is not on
    // screen.
    return !ui->upperWidget->isHidden();
}

void PanelWidget::setRootFolderPath(const QString& path)
{
    m_root = path;
    updateBar();
}

void PanelWidget::setCurrentFolderPath(const QString& path)
{
    // Stored first, because the three updates below read m_current.
    m_current = path;
    updateFolderName();
    updateBar();
    updateMissingText();
}

void PanelWidget::setFolderMissing(bool missing)
{
    ui->missingFolderLabel->setVisible(missing);
    updateMissingText();
}

bool PanelWidget::isFolderMissingShown() const
{
    return !ui->missingFolderLabel->isHidden();
}

void PanelWidget::updateMissingText()
{
    ui->missingFolderLabel->setText(
        tr("The folder \"%1\" cannot be found. If it is on a removable drive, connect the drive.")
            .arg(QDir::toNativeSeparators(m_current)));
}

void PanelWidget::updateFolderName()
{
    QLabel* label = ui->currentFolderlabel;
    const QString name = QFileInfo(m_current).fileName();
    // Only the width inside the margins counts: a contents width of 100 with a margin of 4 leaves
    // 92 pixels for the text.
    const int room = label->contentsRect().width() - 2 * label->margin();
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, room));
}

bool PanelWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->currentFolderlabel && event->type() == QEvent::Resize)
        updateFolderName();
    return QWidget::eventFilter(watched, event);
}

void PanelWidget::cdup()
{
    if (QDir::cleanPath(m_current) == QDir::cleanPath(m_root))
        return;
    // A second stop, for a current folder that lies outside the root folder: the climb ends at the
    // top of the file system.
    if (QDir(m_current).isRoot())
        return;
    // The parent is worked out from the text alone, so it also works for a folder that no longer
    // exists: "/a/b" becomes "/a/b/.." and then "/a".
    revBrowseFolderRequest(QDir::cleanPath(QFileInfo(m_current).absoluteFilePath() + QStringLiteral("/..")));
}

void PanelWidget::clearThumbnailWidget()
{
    ui->thumbnailViewWidget->clearItems();
}

void PanelWidget::recvNewFolderNotified()
{
    ui->thumbnailViewWidget->notifyNewFolderCreated();
}

QStringList PanelWidget::getSelectedPath(unsigned int& typeBits) const
{
    return ui->thumbnailViewWidget->getSelectedPath(typeBits);
}

unsigned int PanelWidget::getFileType(const QString& path)
{
    return METhumbnailView::getFileType(path);
}

void PanelWidget::revBrowseFolderRequest(QString path)
{
    emit browseFolderRequest(path);
}

void PanelWidget::revUploadRequest(QStringList paths)
{
    emit uploadRequest(paths);
}

void PanelWidget::resizeEvent(QResizeEvent* event)
{
    updateFolderName();
    QWidget::resizeEvent(event);
}

void PanelWidget::showEvent(QShowEvent* event)
{
    updateFolderName();
    QWidget::showEvent(event);
}

void PanelWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This can put the form's own texts back into the labels, so the name and the
        // missing-folder line are rebuilt after it.
        ui->retranslateUi(this);
        updateFolderName();
        updateMissingText();
        update();
    }
    QWidget::changeEvent(event);
}
