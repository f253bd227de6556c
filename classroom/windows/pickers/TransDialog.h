#pragma once
// The backdrop on which the class pickers run modally: given the geometry of
// the whole desktop, it blocks the rest of the screen while the picker is up
// without dimming it (alpha 0).

#include <QDialog>

class TransDialog : public QDialog
{
public:
    TransDialog(QWidget* parent, int alpha);
    int alpha() const { return m_alpha; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_alpha;
};
