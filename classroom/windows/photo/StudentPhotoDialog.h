#pragma once
// The photo cropper dialog of the student and teacher editors: choose a
// picture file, place it under the portrait frame by dragging and zooming,
// and hand back the path and the crop. It writes nothing itself.

#include "FramelessDrag.h"
#include "ui_StudentPhotoDialog.h"

#include <QDialog>

class StudentPhotoDialog : public QDialog, public Ui::StudentPhotoDialog
{
    Q_OBJECT
public:
    StudentPhotoDialog(QWidget* parent, QString title);
    ~StudentPhotoDialog() override;

    // The picture to start from (empty for none).
    void setPhoto(QString path);
    // The crop to start from, in the picture's pixels.
    void setCropRegion(QRect crop);
    QString photoPath() const { return m_photoPath; }
    QRect cropRegion() const;
    void updateString();

    // The chooser's filter of picture files.
    static QString imageFilter();

private slots:
    void zoom(int value);
    void leaveZooming();
    void enterZooming();
    void saveAndReturn();
    void abort();
    void openFile();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    FramelessDrag m_drag;
    QString m_photoPath;
    // The crop read when OK was pressed (the picture is let go then).
    QRect m_acceptedCrop;
    bool m_accepted = false;
};
