#pragma once
// The busy indicator of the storage windows: a progress dialog without
// parent that stays on top and shows how far the running package operation
// or import has come (PackageProgress), a moving bar while the total is not
// known. The operations run on the GUI thread, so the dialog paints itself
// as the figures arrive; it takes no input, so nothing re-enters the
// package code while it waits.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QProgressDialog;

class PackageProgressView : public QObject
{
    Q_OBJECT
public:
    explicit PackageProgressView(QObject* parent = nullptr);
    ~PackageProgressView() override;

    // Shows the dialog with `label` and a moving bar.
    void start(const QString& label);
    void stop();
    QProgressDialog* dialog() const { return m_dialog; }
    bool isShown() const;

private slots:
    void progressed(qint64 done, qint64 total);

private:
    QProgressDialog* m_dialog;
    QElapsedTimer m_painted;
};
