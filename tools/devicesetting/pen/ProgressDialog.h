#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class ProgressDialog;
}

// The small busy box shown while a pen is bound or its binding removed: a
// busy bar over one line of text, a title bar without buttons. The pen
// library's answer closes it.
class ProgressDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ProgressDialog(QWidget* parent = nullptr);
    ~ProgressDialog() override;

    void setText(const QString& text);
    QString text() const;
    // The box has no parent (it outlives no page and belongs to none of the
    // window's layouts); this puts it in the middle of `anchor`'s window so
    // that it shows over the page that waits, not in a corner of the screen.
    void centreOn(const QWidget* anchor);

private:
    std::unique_ptr<Ui::ProgressDialog> ui;
};
