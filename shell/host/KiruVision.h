#pragma once
// Corvik2's main window: the menus of its form, the module host as central
// widget, full screen with its hint, maximise/restore on the host's request,
// and the close path that asks the host whether the program may end.

#include <QList>
#include <QMainWindow>
#include <QMetaObject>
#include <QRect>
#include <QTimer>

class CompositeWidget;
class QLabel;
class QMenu;
namespace Ui {
class KiruVision;
}

class KiruVision : public QMainWindow
{
    Q_OBJECT
public:
    explicit KiruVision(QWidget* parent = nullptr);
    ~KiruVision() override;

    static constexpr int MinimumWidth = 912;
    static constexpr int MinimumHeight = 460;
    static constexpr int FullScreenHintMs = 5000;
    // Time between an accepted close and the release of the modules.
    static constexpr int ShutdownDelayMs = 200;

    void setFullScreenMode(bool on);
    void setMaximumWindow();
    void setNormalWindow();
    void updateString();

    // The form (actions and menus) for the host to keep in step.
    Ui::KiruVision* form() const { return ui; }
    QMenu* languageMenu() const;
    // Null once the host has been deleted.
    CompositeWidget* host() const { return m_host; }
    QLabel* fullScreenHint() const { return m_hint; }
    const QTimer& fullScreenHintTimer() const { return m_hintTimer; }
    bool isMaximizedByHost() const { return m_maximized; }

public slots:
    void hideFullScreenMessage();
    void shutdownAndCheckExit();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void layoutWindow();
    void connectActions();
    void disconnectActions();
    void deleteHost();

    Ui::KiruVision* ui;
    CompositeWidget* m_host = nullptr;
    bool m_maximized = false;
    QRect m_normalGeometry;
    QLabel* m_hint = nullptr;
    QTimer m_hintTimer;
    QList<QMetaObject::Connection> m_actionConnections;
};
