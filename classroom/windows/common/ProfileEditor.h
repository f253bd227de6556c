#pragma once
// What the teacher and the student editor share: a frameless window dragged
// by its top strip; a photo and its crop, chosen in the photo dialog that a
// click on the picture opens; and a Save that cannot run twice. While a Save
// runs (its warnings run nested event loops) Save and Cancel are off, and
// neither Cancel, the close button nor Escape closes the editor.

#include "FramelessDrag.h"

#include <QDialog>
#include <QRect>

class ClickLabel;
class KiruVisionClassDBManagerIntf;
class QLabel;
class QPushButton;
class QToolButton;

class ProfileEditor : public QDialog
{
    Q_OBJECT
public:
    QString photoPath() const { return m_photoPath; }
    QRect cropRect() const { return m_crop; }

protected:
    // The parts of an editor's form, bound once its setupUi has run.
    struct Form
    {
        QLabel* title = nullptr; // names the window too
        QWidget* dragHandle = nullptr;
        ClickLabel* picture = nullptr;
        QPushButton* save = nullptr;
        QPushButton* cancel = nullptr;
        QToolButton* close = nullptr;
    };

    // `flags`: frameless at least; a window type may be added.
    explicit ProfileEditor(QWidget* parent, Qt::WindowFlags flags = Qt::FramelessWindowHint);
    void bindForm(const Form& form);
    // After retranslateUi: the window's title follows the form's.
    void retitle();

    // Checks and stores the form; true once stored (the editor then closes
    // accepted), false after a warning (it stays open with the input).
    virtual bool save() = 0;
    // Shows m_photoPath cut to m_crop, or the editor's own default picture.
    virtual void showPhoto() = 0;
    // Cancel or the close button while no Save runs, before the editor closes.
    virtual void cancelling() {}

    // m_crop as the record keeps it: no crop is stored as all zeros.
    template <typename Record>
    void storeCrop(Record& record, const char* whose) const
    {
        const StoredCrop crop = storedCrop(whose);
        record.cropX = crop.x;
        record.cropY = crop.y;
        record.cropWidth = crop.width;
        record.cropHeight = crop.height;
    }

    void reject() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    KiruVisionClassDBManagerIntf* m_service;
    QString m_photoPath;
    QRect m_crop;

private:
    struct StoredCrop
    {
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
    };
    StoredCrop storedCrop(const char* whose) const;
    void saveClicked();
    void cancelClicked();
    void choosePhoto();

    FramelessDrag m_drag;
    Form m_form;
    bool m_saving = false;
};
