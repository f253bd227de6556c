#include "PackageProgressView.h"

#include "PackageProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {
// Repaints at most this often while an operation reports.
constexpr int PaintIntervalMs = 40;
}

PackageProgressView::PackageProgressView(QObject* parent)
    : QObject(parent)
    , m_dialog(new QProgressDialog(QString(), QString(), 0, 0, nullptr))
{
    m_dialog->setCancelButton(nullptr);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumDuration(0);
    m_dialog->setWindowModality(Qt::NonModal);
    m_dialog->setWindowFlags(m_dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    m_dialog->setMinimumWidth(320);
    // A progress dialog shows itself by a timer from its construction on;
    // this one shows only while an operation runs.
    m_dialog->reset();
    m_dialog->hide();
    connect(PackageProgress::instance(), &PackageProgress::progressed, this, &PackageProgressView::progressed);
}

PackageProgressView::~PackageProgressView()
{
    delete m_dialog;
}

void PackageProgressView::start(const QString& label)
{
    m_dialog->setLabelText(label);
    m_dialog->setWindowTitle(label);
    m_dialog->setRange(0, 0);
    m_dialog->setValue(0);
    m_dialog->show();
    m_dialog->raise();
    // Once, before the operation starts: the window comes up and is drawn.
    // Input is left queued, so nothing else runs meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_painted.restart();
}

void PackageProgressView::stop()
{
    m_dialog->reset();
    m_dialog->hide();
}

bool PackageProgressView::isShown() const
{
    return m_dialog->isVisible();
}

void PackageProgressView::progressed(qint64 done, qint64 total)
{
    if (!m_dialog->isVisible())
        return;
    if (total <= 0) {
        m_dialog->setRange(0, 0);
    } else {
        // Entries and students fit an int; scaled all the same.
        const int scale = total > 1000000 ? int(total / 1000000) + 1 : 1;
        m_dialog->setRange(0, int(total / scale));
        m_dialog->setValue(int(qMin(done, total) / scale));
    }
    if (m_painted.isValid() && m_painted.elapsed() < PaintIntervalMs && done < total)
        return;
    m_painted.restart();
    m_dialog->repaint();
}
