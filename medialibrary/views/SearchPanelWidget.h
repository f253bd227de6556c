#pragma once
// The Search page of the media library: a keyword field with a magnifier, the
// matches as thumbnails (the search view receives them itself), a title line
// with the keyword and a total line counting photos and videos, and a reset
// button. A busy bar shows while a search runs. Keywords are matched
// literally, blanks trimmed; an empty keyword starts nothing.

#include "ThumbnailViewObserver.h"

#include <QSet>
#include <QStringList>
#include <QWidget>

namespace Ui {
class SearchPanelWidget;
}
class MESearchThumbnailView;
class QToolButton;

class SearchPanelWidget : public QWidget, public ThumbnailViewObserver
{
    Q_OBJECT
public:
    explicit SearchPanelWidget(QWidget* parent = nullptr);
    ~SearchPanelWidget() override;

    // Searches `folders` for the keyword in the field.
    void startSearch(const QStringList& folders);
    QStringList getSelectedPath(unsigned int& count) const;
    void clearThumbnailWidget();
    void retranslate();

    QString titleText() const;
    QString totalText() const;
    bool isBusyShown() const;
    MESearchThumbnailView* searchView() const;
    QToolButton* searchIcon() const { return m_searchIcon; }

    void revBrowseFolderRequest(QString path) override;
    void revUploadRequest(QStringList paths) override;

public slots:
    // Searches the file manager's current folder.
    void startSearch();
    void resetSearch();
    void revMatchFiles(QStringList files);

signals:
    void uploadRequest(QStringList paths);
    void searchRequest();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initUI();
    // Clears the counts and the view; answers the trimmed keyword.
    QString prepareSearch();
    void fitTitle();
    void setBusy(bool busy);

    Ui::SearchPanelWidget* ui;
    QToolButton* m_searchIcon = nullptr;
    QSet<QString> m_found;
    QString m_keyword;
    int m_photos = 0;
    int m_videos = 0;
};
