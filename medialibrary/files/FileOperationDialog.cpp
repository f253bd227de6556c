/*
 * Runs one piece of work on a worker thread inside a modal dialog and leaves the widgets to the
 * GUI thread. A derived class calls attachForm once, then resetFrame, sets m_total, and calls
 * initFrame and runModal, whose timer leads to beginWork. The work reports through step, status
 * and fail, which only store values, in an atomic or under a mutex; refresh carries steps and
 * status to the widgets. When the thread finishes, its result closes the dialog.
 */
#include "FileOperationDialog.h"

#include "MEPopupMessageCenter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QThread>

namespace {
// At most this many names are listed in the box; the rest are counted.
constexpr int ListedFailures = 10;
}

FileOperationDialog::FileOperationDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    m_startTimer.setSingleShot(true);
    connect(&m_startTimer, &QTimer::timeout, this, &FileOperationDialog::beginWork);
    m_refreshTimer.setInterval(RefreshMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &FileOperationDialog::refresh);
}

FileOperationDialog::~FileOperationDialog() = default;

void FileOperationDialog::attachForm(QLabel* status, QProgressBar* bar)
{
    m_status = status;
    m_bar = bar;
    m_bar->reset();
    m_status->clear();
    // Long names must not widen the window.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void FileOperationDialog::resetFrame()
{
    m_total = 0;
    m_result = false;
    m_steps = 0;
    m_shownSteps = 0;
    QMutexLocker locker(&m_failuresMutex);
    m_failures.clear();
}

void FileOperationDialog::initFrame(const QString& title)
{
    setWindowTitle(QString());
    m_bar->reset();
    // A total of 0 gives the range 0 .. 0, which shows the busy indicator.
    m_bar->setRange(0, static_cast<int>(qMin<qint64>(m_total, std::numeric_limits<int>::max())));
    if (!title.isEmpty())
        setWindowTitle(title);
}

int FileOperationDialog::runModal(std::function<bool()> work)
{
    m_work = std::move(work);
    m_startTimer.start(StartDelayMs);
    const int answer = exec();
    m_startTimer.stop();
    return answer;
}

void FileOperationDialog::beginWork()
{
    // The window may have been closed in the meantime, or no work given; then no thread is
    // started.
    if (!isVisible() || !m_work)
        return;
    m_working = true;
    QThread* worker = QThread::create([this] { m_result = m_work(); });
    // With the dialog as context this runs on the GUI thread, after the work has returned, so it
    // may touch the widgets and read m_result without a lock.
    connect(worker, &QThread::finished, this, [this, worker] {
        worker->deleteLater();
        m_refreshTimer.stop();
        // Fetches the steps and the status that came after the last tick of the timer.
        refresh();
        // Cleared before done(), so that isWorking() is already false when exec returns.
        m_working = false;
        m_bar->setValue(m_bar->maximum());
        done(m_result ? 1 : 0);
    });
    m_refreshTimer.start();
    worker->start();
}

void FileOperationDialog::status(const QString& text)
{
    QMutexLocker locker(&m_statusMutex);
    // A text not yet shown is overwritten; only the latest one of a refresh interval reaches the
    // label.
    m_statusText = text;
    m_statusChanged = true;
}

void FileOperationDialog::refresh()
{
    // After the reset the bar stands one below its minimum, so the first
    // entry shows 0; values above the maximum are ignored by the bar.
    const qint64 steps = m_steps;
    if (steps != m_shownSteps) {
        // Moves by the difference since the last refresh: from -1, five steps end at 4, and with a
        // total of 5 the finished handler then sets 5.
        m_bar->setValue(m_bar->value() + int(steps - m_shownSteps));
        m_shownSteps = steps;
    }
    QMutexLocker locker(&m_statusMutex);
    if (m_statusChanged) {
        m_status->setText(m_statusText);
        m_statusChanged = false;
    }
}

void FileOperationDialog::fail(const QString& path, Failure failure, bool folder)
{
    QMutexLocker locker(&m_failuresMutex);
    m_failures.append({path, failure, folder});
}

QList<FileOperationDialog::FailedEntry> FileOperationDialog::failures() const
{
    QMutexLocker locker(&m_failuresMutex);
    return m_failures;
}

void FileOperationDialog::reportFailures(bool deleting)
{
    const QList<FailedEntry> failed = failures();
    if (failed.isEmpty())
        return;
    bool anyFile = false;
    // One failed file is enough for the file message; the folder message needs failures of folders
    // alone.
    for (const FailedEntry& entry : failed)
        anyFile = anyFile || !entry.folder;
    MEPopupMessageCenter::MsgType type;
    if (deleting)
        type = anyFile ? MEPopupMessageCenter::DeleteFileFailed : MEPopupMessageCenter::DeleteFolderFailed;
    else
        type = anyFile ? MEPopupMessageCenter::FileInUse : MEPopupMessageCenter::FolderInUse;
    MEPopupMessageCenter* centre = MEPopupMessageCenter::acquireInst();
    QStringList lines{centre->messageText(type), QString()};
    for (int i = 0; i < failed.size() && i < ListedFailures; ++i) {
        const FailedEntry& entry = failed.at(i);
        const QString name = QFileInfo(entry.path).fileName();
        switch (entry.failure) {
        case Failure::Missing: lines.append(tr("%1 (no longer exists)").arg(name)); break;
        case Failure::IntoItself: lines.append(tr("%1 (a folder cannot go into itself)").arg(name)); break;
        case Failure::Special: lines.append(tr("%1 (holds a device, pipe or socket)").arg(name)); break;
        case Failure::NotProcessed: lines.append(name); break;
        }
    }
    // With 12 failures ten names are listed and this line counts the other 2.
    if (failed.size() > ListedFailures)
        lines.append(tr("... and %n more", nullptr, int(failed.size() - ListedFailures)));
    MECustomMessage message;
    message.text = lines.join(QLatin1Char('\n'));
    centre->showMessageBox(type, message);
}

void FileOperationDialog::reject()
{
    // Escape arrives here too; the worker uses this dialog's members, so it has to stay open until
    // the thread is done.
    if (m_working)
        return;
    m_startTimer.stop();
    QDialog::reject();
}

void FileOperationDialog::closeEvent(QCloseEvent* event)
{
    if (m_working) {
        event->ignore();
        return;
    }
    m_startTimer.stop();
    QDialog::closeEvent(event);
}
