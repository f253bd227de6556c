#pragma once
// "New folder": asks the name of a folder to create in the folder browser.

#include "UploadSupport.h"

#include <QDialog>

#include "ui_UploadCreatePath.h"

class UploadCreatePath : public QDialog, public Ui::UploadCreatePath
{
    Q_OBJECT
public:
    explicit UploadCreatePath(QWidget* parent = nullptr);

    // Whether a typed name may become a folder: not empty, no "/", "\",
    // control characters, "." or "..".
    static bool isAcceptableName(const QString& name);

public slots:
    void getCreateFolderName();

signals:
    void createFolderName(QString name);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    UploadSupport::TitleBarDrag m_drag;
};
