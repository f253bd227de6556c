#pragma once
// The explorer view: a file grid whose canvas is an MEViewWidget. Requests to
// browse into a folder and to upload files go to the registered observers,
// in registration order.

#include "MEBaseThumbnailView.h"

#include <QList>

class MEViewWidget;
class ThumbnailViewObserver;

class METhumbnailView : public MEBaseThumbnailView
{
    Q_OBJECT
public:
    explicit METhumbnailView(QWidget* parent = nullptr);
    ~METhumbnailView() override;

    void initWidgets() override;
    void regObserver(ThumbnailViewObserver* observer);
    void unregObserver(ThumbnailViewObserver* observer);
    // Paths of the selected cells; their type bits ORed into `typeBits`.
    QStringList getSelectedPath(unsigned int& typeBits) const;
    static unsigned int getFileType(const QString& path);
    MEViewWidget* canvas() const;

public slots:
    void revBrowseFolderRequest(QString path);
    void revUploadRequest(QStringList paths);

signals:
    // Declared for connections; the observers are called instead.
    void browseFolderRequest(QString path);
    void uploadRequest(QStringList paths);

private:
    QList<ThumbnailViewObserver*> m_observers;
};
