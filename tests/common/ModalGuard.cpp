#include "ModalGuard.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<int> expected {0};

QString describe(const QWidget* window)
{
    QString what = QString::fromLatin1(window->metaObject()->className());
    if (!window->objectName().isEmpty())
        what += QStringLiteral(" (%1)").arg(window->objectName());
    if (!window->windowTitle().isEmpty())
        what += QStringLiteral(" \"%1\"").arg(window->windowTitle());
    if (const auto* box = qobject_cast<const QMessageBox*>(window))
        what += QStringLiteral(": %1").arg(box->text());
    return what;
}

void refuse(QWidget* window)
{
    const QByteArray message =
        QStringLiteral("a modal dialog waits for an answer that the test does not give: %1")
            .arg(describe(window))
            .toUtf8();
    if (QTest::currentTestFunction()) {
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    } else {
        std::fprintf(stderr, "%s\n", message.constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    // Ends its event loop: the test goes on, failed, rather than hang.
    QMetaObject::invokeMethod(
        window,
        [window = QPointer<QWidget>(window)] {
            if (auto* dialog = qobject_cast<QDialog*>(window.data()))
                dialog->reject();
            else if (window)
                window->close();
        },
        Qt::QueuedConnection);
}

// A dialog that waits in an event loop of its own: still shown when the first
// event posted at its showing is handled, one loop deeper than where it was
// shown. A window shown modal without its own loop (show(), open()) is
// answered by the test that goes on after showing it.
void checkOwnLoop(QPointer<QDialog> dialog, int shownAtLevel)
{
    QMetaObject::invokeMethod(
        dialog.data(),
        [dialog, shownAtLevel] {
            if (dialog && dialog->isVisible() && expected.load() == 0
                && QThread::currentThread()->loopLevel() > shownAtLevel)
                refuse(dialog.data());
        },
        Qt::QueuedConnection);
}

class Guard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && expected.load() == 0) {
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow() && dialog->isModal())
                checkOwnLoop(dialog, QThread::currentThread()->loopLevel());
        }
        return false;
    }
};

void install()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new Guard(app));
}

Q_COREAPP_STARTUP_FUNCTION(install)

} // namespace

ModalGuard::Expected::Expected()
{
    ++expected;
}

ModalGuard::Expected::~Expected()
{
    --expected;
}
