#pragma once
// The pop-up of the six online services that opens next to the pointer when
// the teacher asks to upload files; it keeps the files and reports the site
// chosen (UploadIntf::SOCIALSITE values). Clicking elsewhere closes it.

#include <QStringList>
#include <QWidget>

namespace Ui {
class UploadPopupWidget;
}

class UploadPopupWidget : public QWidget
{
    Q_OBJECT
public:
    explicit UploadPopupWidget(QWidget* parent = nullptr);
    ~UploadPopupWidget() override;

    void setPathList(const QStringList& paths) { m_paths = paths; }
    QStringList getPathList() const { return m_paths; }
    // The site of a button of the form; -1 for any other object.
    int siteOf(const QObject* button) const;

public slots:
    void triggerUpload();

signals:
    void uploadSelected(int site);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::UploadPopupWidget* ui;
    QStringList m_paths;
};
