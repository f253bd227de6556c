/*
 * Runs the dialog logic that concrete editors share. A subclass sets up its widgets, then hands
 * them to bindForm, which routes their clicks here. The chosen photo and crop live in m_photoPath
 * and m_crop, from which the subclass's showPhoto and save work. The m_saving flag guards every
 * way of closing while save() runs.
 */
#include "ProfileEditor.h"

#include "ClassWindowSupport.h"
#include "ClickLabel.h"
#include "ModuleLogs.h"
#include "StudentPhotoDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

ProfileEditor::ProfileEditor(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    ClassWindows::ensureResources();
    setAttribute(Qt::WA_TranslucentBackground);
    m_service = ClassWindows::service();
}

// Call once per editor: a second call would connect the buttons again and run each handler twice
// per click.
void ProfileEditor::bindForm(const Form& form)
{
    m_form = form;
    connect(m_form.save, &QPushButton::clicked, this, &ProfileEditor::saveClicked);
    connect(m_form.cancel, &QPushButton::clicked, this, &ProfileEditor::cancelClicked);
    connect(m_form.close, &QToolButton::clicked, this, &ProfileEditor::cancelClicked);
    connect(m_form.picture, &ClickLabel::clicked, this, &ProfileEditor::choosePhoto);
    retitle();
}

void ProfileEditor::retitle()
{
    // The visible title names the window for screen readers too.
    setWindowTitle(m_form.title->text());
}

ProfileEditor::StoredCrop ProfileEditor::storedCrop(const char* whose) const
{
    if (m_crop.isNull()) {
        _visionWidgetLog::log(5, "The view area of %s icon is not exist.", whose);
        return {};
    }
    // Negative sizes are clamped before the cast: a width of -5 is stored as 0, not as 4294967291.
    return {m_crop.x(), m_crop.y(), unsigned(qMax(0, m_crop.width())), unsigned(qMax(0, m_crop.height()))};
}

void ProfileEditor::saveClicked()
{
    if (m_saving)
        return;
    // Set before save(), whose nested event loops can deliver another click.
    m_saving = true;
    m_form.save->setEnabled(false);
    m_form.cancel->setEnabled(false);
    if (save())
        accept();
    m_saving = false;
    m_form.save->setEnabled(true);
    m_form.cancel->setEnabled(true);
}

void ProfileEditor::cancelClicked()
{
    if (m_saving)
        return;
    // Escape goes through reject() instead and does not call this hook.
    cancelling();
    QDialog::reject();
}

void ProfileEditor::reject()
{
    // Escape while a save runs is ignored too.
    if (!m_saving)
        QDialog::reject();
}

void ProfileEditor::choosePhoto()
{
    StudentPhotoDialog photo(this, m_form.title->text());
    photo.setPhoto(m_photoPath);
    if (m_crop.isValid())
        photo.setCropRegion(m_crop);
    // A cancelled photo dialog leaves the current photo and crop untouched.
    if (ClassWindows::runModal(&photo) != QDialog::Accepted)
        return;
    m_photoPath = photo.photoPath();
    m_crop = photo.cropRegion();
    showPhoto();
}

void ProfileEditor::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event, m_form.dragHandle);
}

void ProfileEditor::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}

void ProfileEditor::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}
