/*
 * Keeps the student tiles in step with the class centre's signals and paints them. Check-in,
 * check-out and unavailable signals find their tile by student id, switch its online state and
 * adjust m_onlineCount; head shots reach their tile by the same lookup. The count moves only when
 * a tile's state changes, so resetClass() has to accompany a fresh set of tiles.
 */
#include "RollCallStudentWidget.h"

#include "AccessibleNames.h"

#include "ClassGraphicsItem.h"
#include "ClassTileGeometry.h"
#include "ModuleLogs.h"

#include <QPainter>

RollCallStudentWidget::RollCallStudentWidget(QWidget* parent, const ClassViewServices& services)
    : MultiSelectViewWidget(parent)
    , m_classCenter(services.classCenter, &acquireClassCenter)
{
    setAttribute(Qt::WA_TranslucentBackground);
    AccessibleNames::setTranslatedName(this, staticMetaObject.className(), QT_TR_NOOP("Student tiles"));
    connect(m_classCenter.get(), &ClassCenterIntf::studentCheckedIn, this, &RollCallStudentWidget::studentCheckedIn);
    connect(m_classCenter.get(), &ClassCenterIntf::studentUnavailable, this,
            &RollCallStudentWidget::studentUnavailable);
    connect(m_classCenter.get(), &ClassCenterIntf::studentCheckedOut, this, &RollCallStudentWidget::studentCheckedOut);
    connect(m_classCenter.get(), &ClassCenterIntf::studentHeadImgReceived, this,
            &RollCallStudentWidget::receiveHeadImage);
}

RollCallStudentWidget::~RollCallStudentWidget()
{
    // Ends the signals while this class's members still exist; QObject's own destructor would do
    // so only later.
    m_classCenter->disconnect(this);
}

void RollCallStudentWidget::resetClass()
{
    m_onlineCount = 0;
}

void RollCallStudentWidget::updateLabelPosition()
{
    update();
}

ClassGraphicsItem* RollCallStudentWidget::studentTile(const QString& studentId) const
{
    QMutexLocker locker(&m_itemLock);
    for (UQGraphicsItem* item : std::as_const(m_items)) {
        // Items of another type cast to null and are passed over. Letter case is ignored, so
        // "ab12" finds the tile of "AB12"; an unknown id ends in nullptr, which the callers test.
        auto* tile = qobject_cast<ClassGraphicsItem*>(item);
        if (tile && QString::compare(tile->getStudentId(), studentId, Qt::CaseInsensitive) == 0)
            return tile;
    }
    return nullptr;
}

void RollCallStudentWidget::studentCheckedIn(QString studentId)
{
    ClassGraphicsItem* tile = studentTile(studentId);
    // A second check-in of a student already online leaves the count as it is. The signal below
    // goes out in either case, carrying the current count.
    if (tile && !tile->isOnline()) {
        tile->setOnline(true);
        ++m_onlineCount;
    }
    emit updateOnlineStudent(QString::number(m_onlineCount));
    update();
}

// Serves both check-out and unavailable. If both arrive for one student, the second finds the tile
// offline, so a count of 5 drops to 4 and not to 3.
void RollCallStudentWidget::studentLeft(const QString& studentId)
{
    ClassGraphicsItem* tile = studentTile(studentId);
    if (tile && tile->isOnline()) {
        tile->setOnline(false);
        --m_onlineCount;
    }
    emit updateOnlineStudent(QString::number(m_onlineCount));
    update();
}

void RollCallStudentWidget::studentUnavailable(QString studentId)
{
    studentLeft(studentId);
}

void RollCallStudentWidget::studentCheckedOut(QString studentId)
{
    studentLeft(studentId);
}

void RollCallStudentWidget::receiveHeadImage(QString studentId, QImage image, uint faceScale, uint faceLeft,
                                             uint faceTop)
{
    ClassGraphicsItem* tile = studentTile(studentId);
    // A null image leaves the tile as it is.
    if (tile && !image.isNull()) {
        const ClassTileGeometry::FaceCrop crop =
            ClassTileGeometry::headShotCrop(image.size(), faceScale, faceLeft, faceTop);
        if (crop.whole)
            _visionWidgetLog::log(4, "Roll call: head shot of %s: %s; the whole picture is shown.",
                                  qUtf8Printable(studentId), qUtf8Printable(crop.reason));
        // For the whole picture the tile is given a face of 0 by 0 at the origin instead of
        // crop.rect.
        const QRect face = crop.whole ? QRect(0, 0, 0, 0) : crop.rect;
        tile->receiveHeadImage(image, face.x(), face.y(), uint(face.width()), uint(face.height()));
    }
    update();
}

void RollCallStudentWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (count() == 0)
        return;
    // Has to come before the loop, which reads the first and last visible index.
    validateVisibleRange();
    QPainter painter(this);
    for (int i = firstVisibleIndex(); i <= lastVisibleIndex(); ++i) {
        UQGraphicsItem* cell = itemAt(i);
        if (!cell)
            continue;
        // Each cell paints from its own origin. Without save() and restore() the offsets would add
        // up: a cell at x 100 drawn after one at x 50 would land at 150, and the band below would
        // be shifted too.
        painter.save();
        painter.translate(itemGeometry(i).topLeft());
        cell->paint(&painter);
        painter.restore();
    }
    // Drawn after the tiles, so the translucent selection band lies over them.
    if (isBanding()) {
        painter.setBrush(QColor(150, 150, 150, 100));
        painter.setPen(QColor(255, 154, 0));
        painter.drawRect(bandRect());
    }
}

void RollCallStudentWidget::resizeEvent(QResizeEvent* event)
{
    MultiSelectViewWidget::resizeEvent(event);
    update();
}

void RollCallStudentWidget::mousePressEvent(QMouseEvent* event)
{
    MultiSelectViewWidget::mousePressEvent(event);
}

void RollCallStudentWidget::mouseReleaseEvent(QMouseEvent* event)
{
    MultiSelectViewWidget::mouseReleaseEvent(event);
}
