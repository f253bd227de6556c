#include "KiruVision.h"

#include <QCloseEvent>
#include <QCoreApplication>

KiruVision::KiruVision(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Corvik2"));
    setMinimumSize(MinimumWidth, MinimumHeight);
}

KiruVision::~KiruVision() = default;

void KiruVision::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
}
