/*
 * Runs the canvas of the open class: signals of the class centre change the tiles and the online
 * count, pictures that students send go to disk and onto their tiles, and mouse and menu input
 * selects, opens, uploads or drags those pictures. Ids from the network are matched to tiles by
 * studentTile(), without regard to case. Head shots are shown at once but stored from a queue, one
 * per turn of the event loop. setThumbnailFolderPath() has to name the class folder before pushed
 * pictures are accepted, and resetClass() clears the count, the locks and the waiting head shots
 * between classes.
 */
#include "ClassViewWidget.h"

#include "AccessibleNames.h"

#include "ClassFolderItem.h"
#include "ClassGraphicsItem.h"
#include "ClassPictureFiles.h"
#include "ClassPushImageItem.h"
#include "ClassThumbnailView.h"
#include "ClassTileGeometry.h"
#include "ClassViewClock.h"
#include "ClassViewResources.h"
#include "ModuleLogs.h"
#include "PhotoStore.h"
#include "PlatformUtils.h"
#include "Prompt.h"
#include "StudentInformation.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QUrl>

namespace {
// Kept in a function so that it is built on first use; empty means that execDragAction() runs a
// real drag.
std::function<void(QDrag*)>& dragRunner()
{
    static std::function<void(QDrag*)> runner;
    return runner;
}

// From the click to the card's top-left corner: a click at (500, 300) puts the card at (431, 305).
constexpr QPoint CardOffset(-69, 5);
} // namespace

ClassViewWidget::ClassViewWidget(ClassThumbnailView* owner, QWidget* parent, const ClassViewServices& services)
    : MultiSelectViewWidget(parent)
    , m_owner(owner)
    , m_classModule(services.classModule, &acquireClassImpl)
    , m_classCenter(services.classCenter, &acquireClassCenter)
    , m_database(classDatabase(services))
{
    initClassViewResources();
    m_studentInformation = new StudentInformation(this);
    m_evaluatePicture.load(QStringLiteral(":/icons/resources/panelClass/btn_evaluate.png"));
    m_lockPicture.load(QStringLiteral(":/icons/resources/panelClass/btn_lock.png"));
    m_resetMovie = new QMovie(QStringLiteral(":/animation/resources/panelClass/ani_reset.gif"), QByteArray(), this);
    m_resetMovie->setScaledSize(QSize(50, 50));
    m_connectMovie = new QMovie(QStringLiteral(":/animation/resources/panelClass/ani_connect.gif"), QByteArray(), this);
    // Has no parent, so the destructor deletes it; its actions are its children and go with it.
    m_menu = new QMenu();
    m_previewAction = new QAction(m_menu);
    m_uploadAction = new QAction(m_menu);
    m_menu->addAction(m_previewAction);
    m_menu->addAction(m_uploadAction);
    updateString();
    m_evaluateTimer.setSingleShot(true);
    m_resetTimer.setSingleShot(true);

    m_photosFolder = classPhotoFolder();
    QDir().mkpath(m_photosFolder);

    connect(m_classCenter.get(), &ClassCenterIntf::studentCheckedIn, this, &ClassViewWidget::studentCheckedIn);
    connect(m_classCenter.get(), &ClassCenterIntf::studentUnavailable, this, &ClassViewWidget::studentUnavailable);
    connect(m_classCenter.get(), &ClassCenterIntf::studentCheckedOut, this, &ClassViewWidget::studentCheckedOut);
    // Queued: the message box must not run inside the channel's check-in.
    connect(m_classCenter.get(), &ClassCenterIntf::studentRefused, this, &ClassViewWidget::studentRefused,
            Qt::QueuedConnection);
    connect(m_classCenter.get(), &ClassCenterIntf::studentPushImgReceived, this, &ClassViewWidget::receivePushImage);
    connect(m_classCenter.get(), &ClassCenterIntf::studentHeadImgReceived, this, &ClassViewWidget::receiveHeadImage);
    connect(&m_evaluateTimer, &QTimer::timeout, this, &ClassViewWidget::hideEvaluateLabel);
    connect(&m_resetTimer, &QTimer::timeout, this, &ClassViewWidget::hideResetLabel);
    // Queued, so that they run after the menu has closed.
    connect(m_previewAction, &QAction::triggered, this, &ClassViewWidget::previewSelectedFile, Qt::QueuedConnection);
    connect(m_uploadAction, &QAction::triggered, this, &ClassViewWidget::uploadSelectedFile, Qt::QueuedConnection);
}

ClassViewWidget::~ClassViewWidget()
{
    m_evaluateTimer.stop();
    m_resetTimer.stop();
    m_menu->clear();
    delete m_menu;
    // The modules can outlive this widget, and the members are destroyed before QObject drops its
    // connections. Cutting them here keeps a late signal from reaching a half-destroyed view.
    m_classModule->disconnect(this);
    m_classCenter->disconnect(this);
}

void ClassViewWidget::updateString()
{
    m_previewAction->setText(tr("Preview"));
    m_uploadAction->setText(tr("Upload"));
    // The grid draws its tiles itself: screen readers get its name and the
    // number of students online.
    AccessibleNames::setTranslatedName(this, staticMetaObject.className(), QT_TR_NOOP("Student tiles"));
    setAccessibleDescription(tr("%n students online", nullptr, m_onlineCount));
}

// classFolder must end in a slash, because "Student/" is joined straight on: "C:/a/" gives
// "C:/a/Student/". The date is taken once, so a class that runs past midnight keeps its folder.
// The dated subfolder is not made here.
void ClassViewWidget::setThumbnailFolderPath(const QString& classFolder)
{
    m_classFolder = classFolder;
    m_receivedFolder = classFolder + QStringLiteral("Student/")
        + ClassViewClock::now().date().toString(QStringLiteral("yyyy.MM.dd")) + QLatin1Char('/');
    QDir().mkpath(classFolder + QStringLiteral("Student/"));
    m_saveFailureShown = false;
}

// --- tiles and presence ------------------------------------------------------------

ClassGraphicsItem* ClassViewWidget::studentTile(const QString& studentId) const
{
    QMutexLocker locker(&m_itemLock);
    for (int i = FirstStudentItem; i < m_items.size(); ++i) {
        auto* tile = qobject_cast<ClassGraphicsItem*>(m_items.at(i));
        // Ids from the network are lower-cased while tiles keep their own spelling; with
        // duplicates the first tile wins.
        if (tile && QString::compare(tile->getStudentId(), studentId, Qt::CaseInsensitive) == 0)
            return tile;
    }
    return nullptr;
}

// The marker code takes position j here as grid item j + FirstStudentItem. That holds while every
// item from there on is a ClassGraphicsItem, since others are left out and would shift the rest.
QList<ClassGraphicsItem*> ClassViewWidget::studentTiles() const
{
    QList<ClassGraphicsItem*> tiles;
    QMutexLocker locker(&m_itemLock);
    for (int i = FirstStudentItem; i < m_items.size(); ++i)
        if (auto* tile = qobject_cast<ClassGraphicsItem*>(m_items.at(i)))
            tiles.append(tile);
    return tiles;
}

// Runs after each report, changed or not, so the panel, the screen reader text and the grid show
// the same count.
void ClassViewWidget::announceOnline()
{
    emit updateOnlineStudent(QString::number(m_onlineCount));
    setAccessibleDescription(tr("%n students online", nullptr, m_onlineCount));
    update();
}

void ClassViewWidget::studentCheckedIn(QString studentId)
{
    ClassGraphicsItem* tile = studentTile(studentId);
    // Only a change from offline to online counts, so a repeated check-in does not raise the
    // number. Push data is turned on here if it was off.
    if (tile && !tile->isOnline()) {
        tile->setOnline(true);
        ++m_onlineCount;
        if (!m_classModule->isPushDataEnabled())
            m_classModule->setPushDataEnabled(true);
    }
    announceOnline();
}

void ClassViewWidget::studentLeft(const QString& studentId)
{
    ClassGraphicsItem* tile = studentTile(studentId);
    // studentCheckedOut and studentUnavailable can both arrive for one student; the second finds
    // the tile offline and changes nothing. When the count falls from 1 to 0, push data is turned
    // off.
    if (tile && tile->isOnline()) {
        tile->setOnline(false);
        --m_onlineCount;
        if (m_onlineCount == 0 && m_classModule->isPushDataEnabled())
            m_classModule->setPushDataEnabled(false);
    }
    announceOnline();
}

void ClassViewWidget::studentCheckedOut(QString studentId)
{
    studentLeft(studentId);
}

void ClassViewWidget::studentUnavailable(QString studentId)
{
    studentLeft(studentId);
}

void ClassViewWidget::studentRefused(QString studentId)
{
    if (m_refusedShown.contains(studentId))
        return;
    // Noted before the box opens, so a device that keeps trying does not bring up a second box
    // meanwhile or later in this class.
    m_refusedShown.insert(studentId);
    Prompt::information(window(), QCoreApplication::applicationName(),
                        tr("A device with the student ID \"%1\" was refused: no student of this class has that ID. "
                           "Add the student to the class, or correct the ID set on the device.")
                            .arg(studentId));
}

void ClassViewWidget::resetClass()
{
    m_refusedShown.clear();
    m_onlineCount = 0;
    if (m_classModule->isPushDataEnabled())
        m_classModule->setPushDataEnabled(false);
    // Without this the next class's first lock command would be taken as an unlock.
    m_locked = false;
    m_lockedStudents.clear();
    // Head shots still waiting belong to the class that closed.
    m_pendingHeadShots.clear();
}

// --- what students send ------------------------------------------------------------

void ClassViewWidget::reportSaveFailure(const QString& what)
{
    // One box per run of failures: a picture saved in receivePushImage() or a new class folder
    // arms it again.
    if (m_saveFailureShown)
        return;
    m_saveFailureShown = true;
    // Posted, so that the report's sender finishes before the box opens.
    QMetaObject::invokeMethod(
        this,
        [this, what] {
            Prompt::warning(window(), tr("Class"),
                            tr("Pictures that students send cannot be saved (%1). Check that the disk has room "
                               "and that the folder \"%2\" can be written.")
                                .arg(what, QDir::toNativeSeparators(m_classFolder)));
        },
        Qt::QueuedConnection);
}

void ClassViewWidget::receiveHeadImage(QString studentId, QImage image, uint faceScale, uint faceLeft, uint faceTop)
{
    ClassGraphicsItem* tile = studentTile(studentId);
    if (!tile || image.isNull()) {
        update();
        return;
    }
    const ClassTileGeometry::FaceCrop crop =
        ClassTileGeometry::headShotCrop(image.size(), faceScale, faceLeft, faceTop);
    if (crop.whole)
        _visionWidgetLog::log(4, "Head shot of %s: %s (scale %u, face at %u, %u); the whole picture is used.",
                              qUtf8Printable(studentId), qUtf8Printable(crop.reason), faceScale, faceLeft, faceTop);
    // Four zeros stand for the whole picture, for the tile as well as in the student record.
    const QRect kept = crop.whole ? QRect(0, 0, 0, 0) : crop.rect;
    tile->receiveHeadImage(image, kept.x(), kept.y(), uint(kept.width()), uint(kept.height()));
    update();

    // Storing the profile photo (a JPEG written, a database transaction, a
    // copy) is the slow part: a class sending head shots at once would hold
    // the GUI thread for all of them. Each is stored on its own turn of the
    // event loop instead; a newer head shot of a student waiting its turn
    // replaces the older one.
    const QString key = studentId.toLower();
    // A replaced entry keeps its place: with A and B waiting, a new shot from A gives A (new), B.
    auto waiting = std::find_if(m_pendingHeadShots.begin(), m_pendingHeadShots.end(),
                                [&key](const PendingHeadShot& p) { return p.key == key; });
    if (waiting != m_pendingHeadShots.end())
        *waiting = {key, image, kept};
    else
        m_pendingHeadShots.append({key, image, kept});
    // At most one turn is posted at a time; storeNextHeadShot() posts the following ones itself.
    if (!m_headShotTurn) {
        m_headShotTurn = true;
        QMetaObject::invokeMethod(this, &ClassViewWidget::storeNextHeadShot, Qt::QueuedConnection);
    }
}

void ClassViewWidget::storeNextHeadShot()
{
    m_headShotTurn = false;
    // resetClass() can empty the queue after a turn was posted.
    if (m_pendingHeadShots.isEmpty())
        return;
    const PendingHeadShot next = m_pendingHeadShots.takeFirst();
    if (!m_pendingHeadShots.isEmpty()) {
        m_headShotTurn = true;
        QMetaObject::invokeMethod(this, &ClassViewWidget::storeNextHeadShot, Qt::QueuedConnection);
    }
    storeHeadShot(next);
}

void ClassViewWidget::storeHeadShot(const PendingHeadShot& shot)
{
    // The class may have closed since: its tiles are gone.
    ClassGraphicsItem* tile = studentTile(shot.key);
    if (!tile)
        return;
    const QRect& kept = shot.crop;
    // The head shot becomes the profile photo: written where the database
    // can copy it from, handed over, and the temporary file removed. When it
    // cannot be written the stored photo is kept as it is.
    const ClassPictureFiles::SaveResult saved = ClassPictureFiles::saveJpeg(
        shot.image, m_photosFolder, ClassViewClock::now().toString(QStringLiteral("yyyyMMddhhmmsszzz")), m_photosFolder);
    if (saved.ok()) {
        // Changed in a copy, which the tile takes over only when the database accepted it; on
        // failure the tile keeps its old data.
        KiruVisionStudent student = tile->getStudentData();
        student.photoPath = saved.path;
        student.cropX = kept.x();
        student.cropY = kept.y();
        student.cropWidth = uint(kept.width());
        student.cropHeight = uint(kept.height());
        const int result = m_database->writeStudent(student);
        if (result != 0)
            _visionWidgetLog::log(3, "Head shot of %s not stored: 0x%08x.", qUtf8Printable(shot.key), uint(result));
        else
            tile->setStudentData(student);
        if (QFile::exists(saved.path))
            QFile::remove(saved.path);
    } else {
        _visionWidgetLog::log(3, "Head shot of %s not saved: %s.", qUtf8Printable(shot.key),
                              qUtf8Printable(ClassPictureFiles::describe(saved.status)));
    }
}

void ClassViewWidget::receivePushImage(QString studentId, QImage image)
{
    // Ids from the network are lower-cased; the lock list holds the tiles'.
    for (const QString& locked : std::as_const(m_lockedStudents))
        if (QString::compare(locked, studentId, Qt::CaseInsensitive) == 0)
            return;
    // Empty until setThumbnailFolderPath() has named a class folder, so earlier pictures are
    // dropped.
    if (m_receivedFolder.isEmpty())
        return;
    ClassGraphicsItem* tile = studentTile(studentId);
    if (!tile || image.isNull()) {
        update();
        return;
    }
    // The id becomes part of a file name, hence safeComponent(). The dots in the time avoid
    // colons, which Windows file names cannot hold: "s7_09.15.30".
    const QString baseName =
        ClassPictureFiles::safeComponent(studentId) + QLatin1Char('_') + ClassViewClock::now().toString(QStringLiteral("hh.mm.ss"));
    const ClassPictureFiles::SaveResult saved =
        ClassPictureFiles::saveJpeg(image, m_receivedFolder, baseName, m_classFolder);
    if (saved.ok()) {
        m_saveFailureShown = false;
    } else {
        _visionWidgetLog::log(3, "Picture of %s not saved: %s.", qUtf8Printable(studentId),
                              qUtf8Printable(ClassPictureFiles::describe(saved.status)));
        reportSaveFailure(ClassPictureFiles::describe(saved.status));
    }
    // Shown in any case; without a file it offers nothing to open or upload.
    tile->receivePushImage(saved.path, image);
    update();
}

// --- mouse -----------------------------------------------------------------------------

void ClassViewWidget::selectOnly(int index)
{
    {
        QMutexLocker locker(&m_itemLock);
        for (int i = 0; i < m_items.size(); ++i) {
            if (auto* cell = qobject_cast<MultiSelectGraphicsItem*>(m_items.at(i))) {
                // An index that matches no cell, such as -1, clears the whole selection.
                cell->setSelected(i == index);
                cell->setCover(i == index);
            }
        }
    }
    update();
}

void ClassViewWidget::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::OtherFocusReason);
    const QPoint at = event->position().toPoint();
    const int index = hitTest(at);
    if (index >= FirstStudentItem) {
        // Measured from the tile's top edge, so the strip test is the same in every grid row.
        const int row = at.y() - itemGeometry(index).top();
        auto* tile = qobject_cast<ClassGraphicsItem*>(itemAt(index));
        if (tile && row >= NameStripTop && row <= NameStripBottom) {
            m_studentInformation->setStudentData(tile->getStudentData());
            m_studentInformation->show();
            m_studentInformation->move(event->globalPosition().toPoint() + CardOffset);
            selectOnly(index);
            // Returning here keeps the press from the base class, so its own press handling does
            // not run on top.
            return;
        }
    }
    MultiSelectViewWidget::mousePressEvent(event);
}

void ClassViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    MultiSelectViewWidget::mouseReleaseEvent(event);
}

// Item 1 and an index below zero match neither branch and give false, as does a tile without a
// saved picture. Selection changes only when a picture was opened. For a student the path is also
// withheld while the tile is offline.
bool ClassViewWidget::openPictureOf(int index)
{
    QString path;
    if (index == 0) {
        auto* tile = qobject_cast<ClassPushImageItem*>(itemAt(0));
        if (tile && tile->pushImageExist())
            path = tile->getPushImagePath();
    } else if (index >= FirstStudentItem) {
        auto* tile = qobject_cast<ClassGraphicsItem*>(itemAt(index));
        if (tile && tile->isOnline() && tile->isPushback())
            path = tile->getPushImagePath();
    }
    if (path.isEmpty())
        return false;
    openWithDefaultViewer(path);
    selectOnly(index);
    return true;
}

void ClassViewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int index = hitTest(event->position().toPoint());
        if (index == 1) {
            if (auto* folder = qobject_cast<ClassFolderItem*>(itemAt(1)))
                emit openPushImageFolder(folder->getFolderPath());
        } else if (index >= 0) {
            openPictureOf(index);
        }
    }
    MultiSelectViewWidget::mouseDoubleClickEvent(event);
}

void ClassViewWidget::resizeEvent(QResizeEvent* event)
{
    MultiSelectViewWidget::resizeEvent(event);
    // Markers are child widgets, so they do not move with the drawn tiles; they follow once the
    // base class has handled the new size.
    updateLabelPosition();
}

void ClassViewWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Kept because popup() returns at once and the chosen action runs later, when the pointer may
    // be elsewhere.
    m_contextItem = hitTest(event->pos());
    m_menu->popup(event->globalPos());
}

void ClassViewWidget::previewSelectedFile()
{
    // The grid may have shrunk since the menu opened, hence the upper bound; the folder tile and
    // empty space have nothing to preview.
    if (m_contextItem == 0 || (m_contextItem >= FirstStudentItem && m_contextItem < count()))
        openPictureOf(m_contextItem);
}

void ClassViewWidget::uploadSelectedFile()
{
    // Unlike the preview this takes the whole selection, not the item under the menu. An empty
    // list is passed on too.
    if (m_owner)
        m_owner->revUploadRequest(getSelectedFiles());
}

// Uses the same conditions as openPictureOf(), so what can be uploaded or dragged is what can be
// opened. With items 0, 1 and 4 selected and the student of item 4 offline, only the pushed
// picture is listed; the folder tile adds nothing.
QStringList ClassViewWidget::getSelectedFiles() const
{
    QStringList files;
    for (int index : getSelectedItems()) {
        if (index == 0) {
            auto* tile = qobject_cast<ClassPushImageItem*>(itemAt(0));
            if (tile && tile->pushImageExist())
                files << tile->getPushImagePath();
        } else if (index >= FirstStudentItem) {
            auto* tile = qobject_cast<ClassGraphicsItem*>(itemAt(index));
            if (tile && tile->isOnline() && tile->isPushback() && !tile->getPushImagePath().isEmpty())
                files << tile->getPushImagePath();
        }
    }
    return files;
}

// --- drag --------------------------------------------------------------------------------

QMimeData* ClassViewWidget::makeUriList(const QStringList& files)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    data->setUrls(urls);
    return data;
}

void ClassViewWidget::setDragRunner(std::function<void(QDrag*)> runner)
{
    dragRunner() = std::move(runner);
}

void ClassViewWidget::execDragAction()
{
    const QStringList files = getSelectedFiles();
    if (files.isEmpty())
        return;
    // Clipboard and drag each own their data, so two separate objects are made.
    QApplication::clipboard()->setMimeData(makeUriList(files));
    // Qt deletes the drag object itself after exec(); a runner gets it as the widget's child, so
    // it goes with the widget at the latest.
    auto* drag = new QDrag(this);
    drag->setMimeData(makeUriList(files));
    drag->setPixmap(createDragIcon(files));
    drag->setHotSpot(QPoint(10, 10));
    if (dragRunner())
        dragRunner()(drag);
    else
        drag->exec(Qt::CopyAction | Qt::MoveAction);
}

// With a size of 100 by 80 the picture is fitted into 98 by 78 and centred on (48, 42); the disc
// is 80 / 3 = 26 across, from (37, 27) to (63, 53). Only the number of files matters, not their
// content.
QPixmap ClassViewWidget::createDragIcon(const QStringList& files)
{
    const QSize size = ClassTileGeometry::ThumbnailSize;
    QPixmap icon(size);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const QImage picture = QImage(QStringLiteral(":/icons/resources/mediaLibrary/picture_thumbnail.png"))
                               .scaled(size - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPoint centre(size.width() / 2 - 2, size.height() / 2 + 2);
    painter.drawImage(centre - QPoint(picture.width() / 2, picture.height() / 2), picture);
    const int diameter = qMin(size.width(), size.height()) / 3;
    const QRectF disc(size.width() / 2.0 - diameter / 2.0, size.height() / 2.0 - diameter / 2.0, diameter, diameter);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::blue);
    painter.drawEllipse(disc);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QString::number(files.size()));
    return icon;
}
