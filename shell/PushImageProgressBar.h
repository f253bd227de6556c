#pragma once
// The "Sending..." notice shown while a screen's picture goes to the
// students: an endless busy bar and a bold white text in a small grey frame.
// Its creator makes it a hidden child, shows and centres it on each push; it
// hides itself ShownMs after every show (each show starts its own timer, so
// a second show inside that time is hidden by the first one's timer).

#include <QWidget>

#include <memory>

class Ui_PushImageProgressBar;

class PushImageProgressBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ShownMs = 1000;
    static constexpr int BarWidth = 280;
    static constexpr int BarHeight = 70;

    explicit PushImageProgressBar(QWidget* parent = nullptr);
    ~PushImageProgressBar() override;

    void setText(const QString& text);
    QString text() const;

    // Moves the bar so that its centre lies on the centre of `area` (in the
    // parent's coordinates), halves truncated toward zero.
    void centreOn(const QRect& area);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui_PushImageProgressBar> ui;
};
