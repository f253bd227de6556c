/*
 * Keeps the student records in m_entries and builds their tiles on request in makeTile, so an
 * index means the same in the records and in the grid. Tile signals reach the map slots, which
 * look up the record by the tile's index and send it on as a trigger signal. mapInformation also
 * remembers the index for updateItem and refuses further requests until setIsClicked(false).
 * Photos arrive later through a callback that first checks that the tile still wants them.
 */
#include "StudentIconView.h"

#include "ClassPictures.h"
#include "ClassWindowSupport.h"
#include "PhotoThumbnailer.h"
#include "StudentIconWidget.h"

#include <QPointer>

namespace {
QRect cropOf(const KiruVisionStudent& student)
{
    return QRect(student.cropX, student.cropY, int(student.cropWidth), int(student.cropHeight));
}
}

StudentIconView::StudentIconView(QWidget* parent)
    : IconView(parent)
{
    setStandardTileSize(QSize(120, 150));
}

StudentIconView::~StudentIconView() = default;

QSize StudentIconView::photoSize()
{
    return QSize(63, 82);
}

void StudentIconView::addItem(const KiruVisionStudent& student)
{
    // The record goes in before appendEntry, because makeTile reads it from m_entries. The current
    // one-class flag is stored with it, so a later setOneClassFlag does not alter this entry.
    m_entries.append({student, m_oneClass, false});
    appendEntry();
}

QWidget* StudentIconView::makeTile(int index)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    const Entry& entry = m_entries.at(index);
    auto* tile = new StudentIconWidget(this);
    // Names in full once the student was saved through this tile.
    showStudent(tile, entry.student, !entry.fullNames);
    // The first argument means disabled, hence the negation: an inactive student's menu offers
    // Enable and Delete.
    tile->changeAction(!entry.student.isActive, entry.oneClass);
    connect(tile, &StudentIconWidget::eInformation, this, &StudentIconView::mapInformation);
    connect(tile, &StudentIconWidget::eMoveWidget, this, &StudentIconView::mapMoveWidget);
    connect(tile, &StudentIconWidget::eDuplicateWidget, this, &StudentIconView::mapDuplicateWidget);
    connect(tile, &StudentIconWidget::eDisableWidget, this, &StudentIconView::mapDisableWidget);
    connect(tile, &StudentIconWidget::eEnableWidget, this, &StudentIconView::mapEnableWidget);
    connect(tile, &StudentIconWidget::eRemoveWidget, this, &StudentIconView::mapRemoveWidget);
    return tile;
}

void StudentIconView::showStudent(StudentIconWidget* tile, const KiruVisionStudent& student, bool elide)
{
    tile->title->setText(elide ? ClassWindows::elided(tile->title, student.firstName) : student.firstName);
    tile->description->setText(elide ? ClassWindows::elided(tile->description, student.lastName) : student.lastName);
    const QString name = student.firstName + QLatin1Char(' ') + student.lastName;
    // The tooltip carries the full name even when the two labels are elided.
    tile->setToolTip(name);
    tile->setTileName(name);
    showPhoto(tile, student);
}

void StudentIconView::showPhoto(StudentIconWidget* tile, const KiruVisionStudent& student)
{
    // The stand-in first; the photo replaces it when it has been decoded.
    tile->icon->setScaledContents(false);
    tile->icon->setPixmap(ClassPictures::smallPerson(student.gender));
    if (student.photoPath.isEmpty())
        return;
    // The tile can be destroyed while its photo is being decoded; the guarded pointer is then null
    // and the result is dropped.
    QPointer<StudentIconWidget> target(tile);
    const QString path = student.photoPath;
    // Records the path wanted last. If path A is requested and the tile then changes to path B,
    // A's late image fails the comparison in the callback and cannot overwrite B.
    tile->setProperty("photoPath", path);
    PhotoThumbnailer::instance()->request(path, cropOf(student), photoSize(), tile, [target, path](const QImage& image) {
        // The tile may show another student by now (after updateItem).
        if (!target || image.isNull() || target->property("photoPath").toString() != path)
            return;
        target->icon->setScaledContents(true);
        target->icon->setPixmap(QPixmap::fromImage(image));
    });
}

void StudentIconView::updateItem(const KiruVisionStudent& student)
{
    // The index is -1 until information has been asked for, and again after clearAll.
    if (m_informationIndex < 0 || m_informationIndex >= m_entries.size())
        return;
    Entry& entry = m_entries[m_informationIndex];
    entry.student = student;
    entry.fullNames = true;
    // Without a tile, the updated entry is enough: makeTile shows it with full names later.
    if (auto* tile = studentTileAt(m_informationIndex)) {
        // showPhoto returns early for a student without a photo and leaves this property alone.
        // Clearing it here makes a photo still being decoded for the old record fail the path
        // check.
        tile->setProperty("photoPath", QString());
        showStudent(tile, student, false);
    }
}

void StudentIconView::clearAll()
{
    m_entries.clear();
    // The old index would point into the next list. m_informationOpen is not reset here;
    // setIsClicked(false) releases it.
    m_informationIndex = -1;
    IconView::clearAll();
}

void StudentIconView::updateString()
{
    for (int i = 0; i < count(); ++i) {
        // A null result is skipped; a tile made later takes its texts in its constructor.
        if (IconWidget* tile = iconWidgetAt(i))
            tile->updateString();
    }
}

KiruVisionStudent StudentIconView::studentAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).student : KiruVisionStudent();
}

StudentIconWidget* StudentIconView::studentTileAt(int index) const
{
    return qobject_cast<StudentIconWidget*>(tileAt(index));
}

StudentIconWidget* StudentIconView::tileOf(const QString& studentId)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (QString::compare(m_entries.at(i).student.studentId, studentId, Qt::CaseInsensitive) != 0)
            continue;
        // Creates the tile if it has not come into view yet, unlike studentTileAt, which just
        // looks it up.
        return qobject_cast<StudentIconWidget*>(ensureTile(i));
    }
    return nullptr;
}

KiruVisionStudent StudentIconView::recordOf(StudentIconWidget* tile) const
{
    // An index outside m_entries yields a default record, not an error.
    return studentAt(indexOf(tile));
}

void StudentIconView::mapInformation(StudentIconWidget* tile)
{
    // Edit and a double click both lead here. While one request is open a second is dropped, which
    // also keeps m_informationIndex on the student being edited, so updateItem rewrites the right
    // entry.
    if (m_informationOpen)
        return;
    m_informationOpen = true;
    m_informationIndex = indexOf(tile);
    emit triggerInformation(recordOf(tile));
}

void StudentIconView::mapMoveWidget(StudentIconWidget* tile)
{
    emit triggerMoveWidget(recordOf(tile));
}

void StudentIconView::mapDuplicateWidget(StudentIconWidget* tile)
{
    emit triggerDuplicateWidget(recordOf(tile));
}

void StudentIconView::mapDisableWidget(StudentIconWidget* tile)
{
    // Hiding takes nothing out of m_entries, so the record can still be sent.
    tile->hide();
    emit triggerDisableWidget(recordOf(tile));
}

void StudentIconView::mapEnableWidget(StudentIconWidget* tile)
{
    emit triggerEnableWidget(recordOf(tile));
}

void StudentIconView::mapRemoveWidget(StudentIconWidget* tile)
{
    emit triggerRemoveWidget(recordOf(tile));
}
