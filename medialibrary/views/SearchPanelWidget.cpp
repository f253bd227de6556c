/*
 * The magnifier and the keyword field only emit searchRequest; a search runs when startSearch() is
 * called. That stops the previous search, clears its results and hands the trimmed keyword to the
 * shared file manager. Matches come back in batches to revMatchFiles(), which here only keeps the
 * counts, and searchComplete hides the busy bar. m_keyword holds the keyword last searched, so the
 * title can be rebuilt on show, resize or language change whatever the field now contains.
 */
#include "SearchPanelWidget.h"

#include "MEBaseGraphicsItem.h"
#include "MEFileKinds.h"
#include "MEFileManager.h"
#include "MESearchThumbnailView.h"
#include "MediaLibraryResources.h"
#include "ui_SearchPanelWidget.h"

#include <QEvent>
#include <QToolButton>

SearchPanelWidget::SearchPanelWidget(QWidget* parent)
    : QWidget(parent)
    , ui((initMediaLibraryResources(), new Ui::SearchPanelWidget))
{
    ui->setupUi(this);
    initUI();
    MEFileManager* manager = MEFileManager::acquireInst();
    // Queued, so the click or edit handler has returned before a search can start. editingFinished
    // comes on Return and also when the field loses focus.
    connect(m_searchIcon, &QToolButton::clicked, this, &SearchPanelWidget::searchRequest, Qt::QueuedConnection);
    connect(ui->keywordEdit, &QLineEdit::editingFinished, this, &SearchPanelWidget::searchRequest, Qt::QueuedConnection);
    connect(ui->resetBtn, &QToolButton::clicked, this, &SearchPanelWidget::resetSearch);
    // Queued delivery runs both handlers in this widget's thread, where touching widgets is
    // allowed, whichever thread the manager emits from.
    connect(manager, &MEFileManager::matchFiles, this, &SearchPanelWidget::revMatchFiles, Qt::QueuedConnection);
    connect(manager, &MEFileManager::searchComplete, this, [this] { setBusy(false); }, Qt::QueuedConnection);
    ui->thumbnailViewWidget->regObserver(this);
}

SearchPanelWidget::~SearchPanelWidget()
{
    ui->thumbnailViewWidget->unregObserver(this);
    // The icon is a child of the keyword field; deleting it here also removes it from that parent,
    // so it is not deleted twice.
    delete m_searchIcon;
    delete ui;
}

void SearchPanelWidget::initUI()
{
    // A QWidget subclass needs this attribute to paint a background given by a style sheet.
    setAttribute(Qt::WA_StyledBackground);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    colours.setColor(QPalette::Text, Qt::white);
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    setPalette(colours);
    // The icon spans x from 2 to 17, so a left margin of 19 keeps typed text clear of it.
    ui->keywordEdit->setTextMargins(19, 0, 0, 0);
    m_searchIcon = new QToolButton(ui->keywordEdit);
    m_searchIcon->setObjectName(QStringLiteral("DisplayIcon"));
    m_searchIcon->setGeometry(2, 5, 15, 15);
    m_searchIcon->setStyleSheet(
        QStringLiteral("QToolButton#DisplayIcon{border-image:url(:/icons/resources/mediaLibrary/icon_search.png)}"));
    m_searchIcon->setCursor(Qt::PointingHandCursor);
    m_searchIcon->setToolTip(tr("Search"));
    ui->searchBusyBar->hide();
}

MESearchThumbnailView* SearchPanelWidget::searchView() const
{
    return ui->thumbnailViewWidget;
}

QString SearchPanelWidget::titleText() const
{
    return ui->searchResultLabel->text();
}

QString SearchPanelWidget::totalText() const
{
    return ui->totalCountLabel->text();
}

bool SearchPanelWidget::isBusyShown() const
{
    return !ui->searchBusyBar->isHidden();
}

void SearchPanelWidget::setBusy(bool busy)
{
    ui->searchBusyBar->setVisible(busy);
}

// Shared by starting and resetting. The running search is stopped before the view is emptied, and
// the busy bar is hidden here without waiting for searchComplete.
QString SearchPanelWidget::prepareSearch()
{
    m_photos = m_videos = 0;
    m_found.clear();
    ui->totalCountLabel->clear();
    MEFileManager::acquireInst()->stopFileSearch();
    setBusy(false);
    ui->thumbnailViewWidget->clearItems();
    return ui->keywordEdit->text().trimmed();
}

void SearchPanelWidget::startSearch(const QStringList& folders)
{
    const QString keyword = prepareSearch();
    // The old search is already stopped and its results are gone by now, so a field holding only
    // blanks ends with an empty view and no busy bar.
    if (keyword.isEmpty())
        return;
    // Must be set before fitTitle(), which reads it and does nothing while it is empty.
    m_keyword = keyword;
    fitTitle();
    setBusy(true);
    MEFileManager::acquireInst()->startFileSearch(folders, keyword);
    ui->thumbnailViewWidget->update();
}

void SearchPanelWidget::startSearch()
{
    startSearch(QStringList{MEFileManager::acquireInst()->getCurrentFolderPath()});
}

void SearchPanelWidget::resetSearch()
{
    prepareSearch();
    ui->keywordEdit->clear();
    ui->searchResultLabel->clear();
    // With the keyword gone, fitTitle() cannot bring the old title back on a later resize or
    // language change.
    m_keyword.clear();
    ui->thumbnailViewWidget->update();
}

void SearchPanelWidget::revMatchFiles(QStringList files)
{
    for (const QString& path : files) {
        // Counts build up over all batches of one search, so a path reported twice must count
        // once.
        if (m_found.contains(path))
            continue;
        m_found.insert(path);
        const unsigned int bit = MEBaseGraphicsItem::getFileType(path);
        // The comparison is with one exact kind; a path of another kind is remembered but enters
        // neither count.
        if (bit == MEFileKinds::ImageBit)
            ++m_photos;
        else if (bit == MEFileKinds::VideoBit)
            ++m_videos;
    }
    // A kind with no matches is left out, and each part carries its own leading blank: 1 photo and
    // 3 videos give "Total 1 photo, 3 videos", no matches give just "Total".
    QString photos = m_photos == 0 ? QString() : m_photos < 2 ? tr(" %1 photo").arg(m_photos) : tr(" %1 photos").arg(m_photos);
    const QString videos =
        m_videos == 0 ? QString() : m_videos < 2 ? tr(" %1 video").arg(m_videos) : tr(" %1 videos").arg(m_videos);
    if (!photos.isEmpty() && !videos.isEmpty())
        photos += tr(",");
    ui->totalCountLabel->setText(tr("Total") + photos + videos);
}

// Unlike PanelWidget::getSelectedPath(), the out parameter receives the number of paths; the type
// bits are dropped.
QStringList SearchPanelWidget::getSelectedPath(unsigned int& count) const
{
    unsigned int typeBits = 0;
    const QStringList paths = ui->thumbnailViewWidget->getSelectedPath(typeBits);
    count = static_cast<unsigned int>(paths.size());
    return paths;
}

void SearchPanelWidget::clearThumbnailWidget()
{
    ui->thumbnailViewWidget->clearItems();
    ui->thumbnailViewWidget->update();
}

void SearchPanelWidget::retranslate()
{
    ui->retranslateUi(this);
    m_searchIcon->setToolTip(tr("Search"));
    fitTitle();
    update();
}

void SearchPanelWidget::fitTitle()
{
    // Without a searched keyword the label keeps its present text.
    if (m_keyword.isEmpty())
        return;
    const QString title = tr("Search result: %1").arg(m_keyword);
    ui->searchResultLabel->setText(
        ui->searchResultLabel->fontMetrics().elidedText(title, Qt::ElideRight, ui->searchResultLabel->width()));
}

// Browse requests from the results are ignored; this page has no current folder of its own.
void SearchPanelWidget::revBrowseFolderRequest(QString)
{
}

void SearchPanelWidget::revUploadRequest(QStringList paths)
{
    emit uploadRequest(paths);
}

void SearchPanelWidget::showEvent(QShowEvent* event)
{
    if (!ui->searchResultLabel->text().isEmpty())
        fitTitle();
    QWidget::showEvent(event);
}

void SearchPanelWidget::resizeEvent(QResizeEvent* event)
{
    if (!ui->searchResultLabel->text().isEmpty())
        fitTitle();
    QWidget::resizeEvent(event);
}

void SearchPanelWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
