#pragma once
// The frame the delete and the move-and-copy dialogs share: a modal window
// with a status line and a progress bar that starts its work 500 ms after it
// opens. The work runs on a worker thread while the dialog's event loop keeps
// the window painted, so a large tree never stalls the GUI; it cannot be
// interrupted once begun (closing is refused while it runs). Closing the
// window before the work starts ends the dialog with 0 and the work never runs.
//
// Entries that could not be processed are collected and, when the dialog has
// closed, shown in one box of the popup message centre.

#include <QDialog>
#include <QMutex>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <functional>

class QLabel;
class QProgressBar;

class FileOperationDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int StartDelayMs = 500;
    static constexpr int RefreshMs = 40;

    enum class Failure {
        Missing,      // the source was gone when its turn came
        NotProcessed, // the file system refused (permissions, full disk, in use)
        IntoItself,   // a folder moved or copied into itself or below itself
        Special,      // a FIFO, socket or device below a folder was left alone
    };
    struct FailedEntry
    {
        QString path;
        Failure failure;
        bool folder;
    };

    ~FileOperationDialog() override;

    qint64 total() const { return m_total; }
    bool result() const { return m_result; }
    // What the last operation could not process, in the order met.
    QList<FailedEntry> failures() const;
    bool isWorking() const { return m_working; }

protected:
    explicit FileOperationDialog(QWidget* parent);

    // The form's widgets; called once after setupUi.
    void attachForm(QLabel* status, QProgressBar* bar);
    void resetFrame();
    // Empty title, bar reset to the range 0 .. total, then `title`.
    void initFrame(const QString& title);
    // Arms the 500 ms start of `work` and runs the dialog modally. `work`
    // runs on a worker thread and answers the operation's result; the dialog
    // then sets the bar to the total and closes with it. Answers exec's value.
    int runModal(std::function<bool()> work);

    // For the work (worker thread). The window shows the latest status and
    // the steps every RefreshMs, so a tree of thousands of entries costs the
    // GUI thread a few repaints, not one per entry.
    void step() { ++m_steps; }
    void status(const QString& text);
    void fail(const QString& path, Failure failure, bool folder);

    // Shows the collected failures through the popup message centre; `deleting`
    // picks the delete messages, otherwise the in-use ones.
    void reportFailures(bool deleting);

    void reject() override;
    void closeEvent(QCloseEvent* event) override;

    qint64 m_total = 0;
    bool m_result = false;

private:
    void beginWork();
    void refresh();

    QLabel* m_status = nullptr;
    QProgressBar* m_bar = nullptr;
    QTimer m_startTimer;
    QTimer m_refreshTimer;
    std::atomic<qint64> m_steps = 0;
    qint64 m_shownSteps = 0;
    QMutex m_statusMutex;
    QString m_statusText;
    bool m_statusChanged = false;
    std::function<bool()> m_work;
    std::atomic_bool m_working = false;
    mutable QMutex m_failuresMutex;
    QList<FailedEntry> m_failures;
};
