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

private:
    std::unique_ptr<Ui::ProgressDialog> ui;
};
