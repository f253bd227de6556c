/*
 * Joins the form's menu actions to the module host, lays a hint over the host in full screen, and
 * closes the program in two steps. An accepted close starts a short delay, after which
 * shutdownAndCheckExit deletes the host and ends the event loop. The connections are kept in a
 * list so that deleteHost can cut them before the host goes. The destructor calls deleteHost as
 * well, which does nothing when the host is already gone.
 */
#include "KiruVision.h"

#include "CompositeWidget.h"
#include "ui_KiruVision.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QScreen>

KiruVision::KiruVision(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::KiruVision)
{
    // Comes first because connectActions below uses the actions that the form creates here.
    ui->setupUi(this);

    m_hint = new QLabel(this);
    m_hint->setText(tr("Press \"ESC\" to exit full screen"));
    m_hint->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 180);border-radius: 9px;"
                                         "color: rgb(255, 255, 255);font: 20pt;"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->resize(360, 100);
    m_hint->raise();
    m_hint->hide();

    // Single shot: one start() hides the hint once, after 5000 ms.
    m_hintTimer.setInterval(FullScreenHintMs);
    m_hintTimer.setSingleShot(true);
    connect(&m_hintTimer, &QTimer::timeout, this, &KiruVision::hideFullScreenMessage);

    // The hint exists before the host: a host whose broker is ready builds
    // its modules and translates the window's texts while it is constructed.
    // On Linux the menu bar lives inside the window, so the host is the
    // central widget (laid out by QMainWindow below the menu bar) rather than
    // a child covering the whole window.
    m_host = new CompositeWidget(this, nullptr);
    // QMainWindow owns its central widget from here on. Deleting the host by hand in deleteHost is
    // still correct, since a destroyed QObject takes itself out of its parent.
    setCentralWidget(m_host);

    m_normalGeometry = geometry();
    connectActions();
}

KiruVision::~KiruVision()
{
    m_hintTimer.disconnect(this);
    // The host goes before the form, because form() lends it the actions and menus that the next
    // step deletes.
    deleteHost();
    delete ui;
}

QMenu* KiruVision::languageMenu() const
{
    return ui->menuLanguage;
}

void KiruVision::connectActions()
{
    CompositeWidget* h = m_host;
    // The handles are stored so that disconnectActions can cut exactly these connections and leave
    // others on the same actions alone. An action added here is covered by the shutdown without
    // further work.
    m_actionConnections = {
        connect(ui->actPrint, &QAction::triggered, h, &CompositeWidget::printCurrentDoccamVision),
        connect(ui->actPreference, &QAction::triggered, h, &CompositeWidget::showSettingDialog),
        connect(ui->actAbout, &QAction::triggered, h, &CompositeWidget::openAboutDialog),
        connect(ui->actClassManagement, &QAction::triggered, h, &CompositeWidget::showClassManagement),
        connect(ui->actionMedia_library, &QAction::triggered, h, &CompositeWidget::switchMediaLibraryVisible),
        connect(ui->actionFit_to_screen, &QAction::triggered, h, &CompositeWidget::fitToScreenModeClicked),
        connect(ui->actionOriginal, &QAction::triggered, h, &CompositeWidget::originalModeClicked),
        connect(ui->actionShow_view_bar, &QAction::triggered, h, &CompositeWidget::switchShowViewPanel),
        // The menu item toggles; modules' own requests use the host's
        // enter/leave slots directly.
        connect(ui->actionFull_screen, &QAction::triggered, h, &CompositeWidget::enterFullScreenMode),
        connect(ui->action1920X1080, &QAction::triggered, h, &CompositeWidget::highResolutionFormatSelected),
        connect(ui->action1024X768, &QAction::triggered, h, &CompositeWidget::normalFormatSelected),
        connect(ui->actionZX3_2592X1944, &QAction::triggered, h, &CompositeWidget::ResolutionSelected_2592x1944),
        connect(ui->actionZX3_1920X1200, &QAction::triggered, h, &CompositeWidget::ResolutionSelected_1920x1200),
        connect(ui->actionZX3_1920X1080, &QAction::triggered, h, &CompositeWidget::ResolutionSelected_1920x1080),
        connect(ui->actionZX3_1280X960, &QAction::triggered, h, &CompositeWidget::ResolutionSelected_1280x960),
        connect(ui->actionZX3_1280X720, &QAction::triggered, h, &CompositeWidget::ResolutionSelected_1280x720),
        connect(ui->actionZX3_1024X768, &QAction::triggered, h, &CompositeWidget::ResolutionSelected_1024x768),
    };
}

void KiruVision::disconnectActions()
{
    for (const QMetaObject::Connection& c : std::as_const(m_actionConnections))
        disconnect(c);
    m_actionConnections.clear();
}

void KiruVision::deleteHost()
{
    if (!m_host)
        return;
    CompositeWidget* host = m_host;
    // Cleared before the delete, so code that asks host() while the modules are being released
    // gets null instead of a half-destroyed object.
    m_host = nullptr;
    disconnectActions();
    delete host; // releases the modules in their fixed order
}

// Centres the hint by hand, as it belongs to no layout. In a 912x460 window the 360x100 hint goes
// to x 456 - 180 = 276 and y 230 - 50 = 180.
void KiruVision::layoutWindow()
{
    // The host is laid out by QMainWindow; the hint stays centred.
    m_hint->move(width() / 2 - m_hint->width() / 2, height() / 2 - m_hint->height() / 2);
}

void KiruVision::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    layoutWindow();
}

void KiruVision::resizeEvent(QResizeEvent* event)
{
    // A window system may apply a full-screen size only after showFullScreen() has returned; the
    // hint is then centred again from here.
    QMainWindow::resizeEvent(event);
    layoutWindow();
}

void KiruVision::setFullScreenMode(bool on)
{
    if (on) {
        showFullScreen();
        layoutWindow();
        m_hint->show();
        // The host was created after the hint and is stacked above it, so without this the hint
        // would stay covered.
        m_hint->raise();
        // Starting a running timer begins the five seconds anew, so entering again gives the hint
        // its full time.
        m_hintTimer.start();
    } else {
        m_hintTimer.stop();
        m_hint->hide();
        // Full screen can also end without the menu item, whose check mark must then be cleared.
        // setChecked() does not emit triggered, so the host's full-screen slot is not called
        // again.
        ui->actionFull_screen->setChecked(false);
        showNormal();
    }
}

void KiruVision::hideFullScreenMessage()
{
    m_hint->hide();
}

void KiruVision::setMaximumWindow()
{
    // A second call would store the maximised rectangle as the normal one, and setNormalWindow
    // could no longer restore the old size.
    if (m_maximized)
        return;
    m_normalGeometry = geometry();
    QScreen* screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The available geometry leaves out task bars and docks, unlike the screen's full geometry.
    if (screen)
        setGeometry(screen->availableGeometry());
    m_maximized = true;
}

void KiruVision::setNormalWindow()
{
    if (!m_maximized)
        return;
    setGeometry(m_normalGeometry);
    m_maximized = false;
}

void KiruVision::updateString()
{
    ui->retranslateUi(this);
    // The hint is not part of the form, so retranslateUi does not reach it.
    m_hint->setText(tr("Press \"ESC\" to exit full screen"));
}

void KiruVision::closeEvent(QCloseEvent* event)
{
    // The host may refuse the close, and ignoring the event keeps the window open. Once the host
    // has been deleted there is nobody to ask and the close is accepted.
    if (m_host && !m_host->exitAPCheck()) {
        event->ignore();
        return;
    }
    event->accept();
    // The loop keeps running for these 200 ms. With `this` as context the call is dropped if the
    // window is destroyed first.
    QTimer::singleShot(ShutdownDelayMs, this, &KiruVision::shutdownAndCheckExit);
}

void KiruVision::shutdownAndCheckExit()
{
    // Precedes quit(), so that the modules are released while the event loop still exists.
    deleteHost();
    QCoreApplication::quit();
}
