// The teacher's commands on the selected students and their markers.
#include "ClassViewWidget.h"

#include "ClassGraphicsItem.h"
#include "Prompt.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMovie>

namespace {
struct MarkerShape
{
    QSize size;
    QPoint offset;
};

// Placed over each student tile: the lock and evaluate pictures at the
// tile's right edge, one below the other; the animations over the picture.
MarkerShape shapeOf(ClassViewWidget::MarkerKind kind)
{
    switch (kind) {
    case ClassViewWidget::EvaluateMarker: return {QSize(26, 35), QPoint(79, 40)};
    case ClassViewWidget::LockMarker: return {QSize(26, 35), QPoint(79, 5)};
    case ClassViewWidget::ResetMarker: return {QSize(50, 50), QPoint(30, 15)};
    case ClassViewWidget::ConnectMarker: return {QSize(70, 70), QPoint(20, 5)};
    }
    return {};
}
} // namespace

// The connect list is returned after the switch, not inside it, so that every path returns a
// reference.
QList<QLabel*>& ClassViewWidget::markerList(MarkerKind kind)
{
    switch (kind) {
    case EvaluateMarker: return m_evaluateMarkers;
    case LockMarker: return m_lockMarkers;
    case ResetMarker: return m_resetMarkers;
    case ConnectMarker: break;
    }
    return m_connectMarkers;
}

QList<QLabel*> ClassViewWidget::markers(MarkerKind kind) const
{
    // The cast only reuses the switch above; the list is returned by value, so callers cannot
    // change the widget's own.
    return const_cast<ClassViewWidget*>(this)->markerList(kind);
}

// Marker j belongs to grid item j + FirstStudentItem: with 12 items, two of them not students, 10
// markers are made, and none for an empty grid. It appends, so the old list has to be dropped
// first or the new labels would pair with no tile.
void ClassViewWidget::makeMarkers(QList<QLabel*>& list, MarkerKind kind)
{
    const int tiles = qMax(0, count() - FirstStudentItem);
    for (int j = 0; j < tiles; ++j) {
        auto* marker = new QLabel(this);
        marker->resize(shapeOf(kind).size);
        // Clicks reach the tile below, as if the marker were painted on it.
        marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        switch (kind) {
        case EvaluateMarker: marker->setPixmap(m_evaluatePicture); break;
        case LockMarker: marker->setPixmap(m_lockPicture); break;
        // One movie drives all labels of its kind, so they animate in step and a single start or
        // stop serves them all.
        case ResetMarker: marker->setMovie(m_resetMovie); break;
        case ConnectMarker: marker->setMovie(m_connectMovie); break;
        }
        // Still pictures are stretched to the 26 by 35 label; the movies keep their own frame
        // size.
        marker->setScaledContents(kind == EvaluateMarker || kind == LockMarker);
        marker->hide();
        list.append(marker);
    }
}

// For a tile at (200, 100) the lock goes to (279, 105) and ends at row 139, and the evaluate
// picture starts at (279, 140), so both can show at once.
void ClassViewWidget::placeMarker(QLabel* marker, int item, MarkerKind kind)
{
    marker->move(itemGeometry(item).topLeft() + shapeOf(kind).offset);
}

void ClassViewWidget::dropMarkers(QList<QLabel*>& list)
{
    qDeleteAll(list);
    list.clear();
}

void ClassViewWidget::addEvaluateLabel()
{
    makeMarkers(m_evaluateMarkers, EvaluateMarker);
}

void ClassViewWidget::addLockLabel()
{
    makeMarkers(m_lockMarkers, LockMarker);
}

void ClassViewWidget::addResetLabel()
{
    makeMarkers(m_resetMarkers, ResetMarker);
}

void ClassViewWidget::addConnectLabel()
{
    makeMarkers(m_connectMarkers, ConnectMarker);
}

void ClassViewWidget::deleteEvaluateLabel()
{
    dropMarkers(m_evaluateMarkers);
}

void ClassViewWidget::deleteLockLabel()
{
    dropMarkers(m_lockMarkers);
}

void ClassViewWidget::deleteResetLabel()
{
    dropMarkers(m_resetMarkers);
    m_resetMovie->stop();
}

void ClassViewWidget::deleteConnectLabel()
{
    dropMarkers(m_connectMarkers);
    m_connectMovie->stop();
}

void ClassViewWidget::updateLabelPosition()
{
    const int tiles = count() - FirstStudentItem;
    if (tiles <= 0)
        return;
    for (MarkerKind kind : {EvaluateMarker, LockMarker, ResetMarker, ConnectMarker}) {
        const QList<QLabel*>& list = markerList(kind);
        // Both bounds count: markers and tiles are made separately and their numbers can differ.
        for (int j = 0; j < list.size() && j < tiles; ++j)
            placeMarker(list.at(j), j + FirstStudentItem, kind);
    }
    update();
}

// The running timer doubles as the busy flag: a second praise is ignored until hideEvaluateLabel()
// has run.
void ClassViewWidget::evaluateStudent(KiruVisionClass cls)
{
    if (m_evaluateTimer.isActive())
        return;
    const QList<ClassGraphicsItem*> tiles = studentTiles();
    bool selected = false;
    bool online = false;
    for (const ClassGraphicsItem* tile : tiles) {
        selected = selected || tile->isSelected();
        online = online || (tile->isSelected() && tile->isOnline());
    }
    if (!online) {
        // Praise goes to the selected students who are online: say why none got it.
        Prompt::information(window(), QCoreApplication::applicationName(),
                            selected ? tr("None of the selected students is online: only students online can be "
                                          "praised.")
                                     : tr("Select the students to praise first: a click on a tile adds it to the "
                                          "selection, a second click removes it."));
        return;
    }
    // Started only after the check above, so a command that praised nobody does not block the next
    // one.
    m_evaluateTimer.start(CommandMs);
    KiruVisionEvaluation evaluation;
    evaluation.note = QStringLiteral("good");
    for (int j = 0; j < tiles.size(); ++j) {
        ClassGraphicsItem* tile = tiles.at(j);
        if (!tile->isSelected() || !tile->isOnline())
            continue;
        // value() gives null when tile j has no marker; the praise is then still recorded and
        // sent.
        if (QLabel* marker = m_evaluateMarkers.value(j)) {
            placeMarker(marker, j + FirstStudentItem, EvaluateMarker);
            marker->show();
        }
        m_classModule->createEvaluate(cls, tile->getStudentData(), evaluation);
        m_classCenter->admireStudent(tile->getStudentId());
    }
    update();
}

void ClassViewWidget::hideEvaluateLabel()
{
    for (QLabel* marker : std::as_const(m_evaluateMarkers))
        marker->hide();
    update();
    // At the timeout it has already stopped; when called earlier, this lets the next praise
    // through at once.
    m_evaluateTimer.stop();
}

// A toggle on m_locked, not on the selection: after locking A and B, the next call frees both even
// if C is selected, and C is not locked until the call after that.
void ClassViewWidget::lockStudent()
{
    const QList<ClassGraphicsItem*> tiles = studentTiles();
    if (m_locked) {
        m_locked = false;
        for (int j = 0; j < tiles.size(); ++j) {
            if (!tiles.at(j)->isLock())
                continue;
            tiles.at(j)->setLock(false);
            if (QLabel* marker = m_lockMarkers.value(j))
                marker->hide();
        }
        // Sends the ids noted when locking, so the same students are allowed as were barred; the
        // list must not be cleared before.
        m_classCenter->allowStudentPush(m_lockedStudents);
        m_lockedStudents.clear();
        update();
        return;
    }
    const bool anySelected =
        std::any_of(tiles.cbegin(), tiles.cend(), [](ClassGraphicsItem* tile) { return tile->isSelected(); });
    if (!anySelected)
        return;
    m_locked = true;
    for (int j = 0; j < tiles.size(); ++j) {
        ClassGraphicsItem* tile = tiles.at(j);
        if (!tile->isSelected())
            continue;
        tile->setLock(true);
        // receivePushImage() also reads this list and drops pictures from these ids.
        m_lockedStudents.append(tile->getStudentId());
        if (QLabel* marker = m_lockMarkers.value(j)) {
            placeMarker(marker, j + FirstStudentItem, LockMarker);
            marker->show();
        }
    }
    m_classCenter->disallowStudentPush(m_lockedStudents);
    update();
}

// Takes every student tile, selected or not. Each is flagged as resetting, but the marker shows on
// those online only. The timer makes further calls do nothing until hideResetLabel() clears flags
// and markers.
void ClassViewWidget::resetStudent()
{
    if (m_resetTimer.isActive())
        return;
    m_resetTimer.start(CommandMs);
    const QList<ClassGraphicsItem*> tiles = studentTiles();
    for (int j = 0; j < tiles.size(); ++j) {
        tiles.at(j)->setReset(true);
        if (QLabel* marker = m_resetMarkers.value(j)) {
            placeMarker(marker, j + FirstStudentItem, ResetMarker);
            marker->setVisible(tiles.at(j)->isOnline());
        }
    }
    m_resetMovie->start();
    update();
}

void ClassViewWidget::hideResetLabel()
{
    const QList<ClassGraphicsItem*> tiles = studentTiles();
    for (int j = 0; j < m_resetMarkers.size(); ++j) {
        // Null when there are more markers than tiles; the marker is hidden all the same.
        if (ClassGraphicsItem* tile = tiles.value(j))
            tile->setReset(false);
        m_resetMarkers.at(j)->hide();
    }
    update();
    m_resetMovie->stop();
    m_resetTimer.stop();
}

// Each call sets all tiles to the present selection, so tiles no longer selected lose flag and
// marker. No timer is started here: with nothing selected, another call clears the state.
void ClassViewWidget::connectStudent()
{
    const QList<ClassGraphicsItem*> tiles = studentTiles();
    for (int j = 0; j < tiles.size(); ++j) {
        ClassGraphicsItem* tile = tiles.at(j);
        const bool selected = tile->isSelected();
        tile->setInConnect(selected);
        if (QLabel* marker = m_connectMarkers.value(j)) {
            if (selected)
                placeMarker(marker, j + FirstStudentItem, ConnectMarker);
            marker->setVisible(selected);
        }
    }
    m_connectMovie->start();
    update();
}
