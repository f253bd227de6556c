#pragma once

#include <QMainWindow>

// Corvik2's main window.
class KiruVision : public QMainWindow
{
    Q_OBJECT
public:
    explicit KiruVision(QWidget* parent = nullptr);
    ~KiruVision() override;

    static constexpr int MinimumWidth = 912;
    static constexpr int MinimumHeight = 460;

protected:
    void closeEvent(QCloseEvent* event) override;
};
