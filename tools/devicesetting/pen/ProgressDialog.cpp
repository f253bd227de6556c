/*
 * Sets up the busy box from its form, changes its text and places it over a given window.
 */
#include "ProgressDialog.h"

#include "ui_ProgressDialog.h"

ProgressDialog::ProgressDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ProgressDialog>())
{
    ui->setupUi(this);
    // Title bar without buttons: the wait ends only with the library's answer.
    setWindowFlags(Qt::CustomizeWindowHint);
}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::setText(const QString& text)
{
    ui->label->setText(text);
    // Painted at once, so the new text shows even if the caller blocks the event loop next.
    ui->label->repaint();
}

QString ProgressDialog::text() const
{
    return ui->label->text();
}

void ProgressDialog::centreOn(const QWidget* anchor)
{
    if (!anchor)
        return;
    const QWidget* window = anchor->window();
    const QPoint middle = window->mapToGlobal(window->rect().center());
    // A 200 x 100 box has its centre at (99, 49); for a window centre at (500, 400) it moves to
    // (401, 351).
    move(middle - rect().center());
}
