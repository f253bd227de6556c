#pragma once

#include "TitleDrag.h"
#include "ui_InputIpDialog.h"

#include <QDialog>

// Asks for the IP address of a wireless camera to search. It judges
// nothing: OK hands the text as typed to its holder and hides the box;
// Cancel and the close cross only hide it. Every show starts empty.
class InputIpDialog : public QDialog, public Ui::InputIpDialog
{
    Q_OBJECT
public:
    explicit InputIpDialog(QWidget* parent = nullptr);

signals:
    void setSearchIp(QString text);

public slots:
    void clickOK();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TitleDrag m_drag;
};
