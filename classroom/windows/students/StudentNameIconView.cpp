/*
 * Keeps one entry per student and builds the matching tile when the grid asks for it, so entry and
 * tile share an index. Counts and highlights are written to the entry first and then to the tile
 * if one exists; makeTile() reads them back for a tile built later. Clicks travel the other way,
 * from the tile through mapSelectStudent() into the entry and out as selectStudent().
 */
#include "StudentNameIconView.h"

#include "ClassPictures.h"
#include "ClassWindowSupport.h"
#include "PhotoThumbnailer.h"
#include "StudentNameIconWidget.h"

#include <QPointer>

StudentNameIconView::StudentNameIconView(QWidget* parent, bool reportMode)
    : TileGrid(parent)
    , m_reportMode(reportMode)
{
    setStandardTileSize(reportMode ? StudentNameIconWidget::reportSize() : StudentNameIconWidget::selectionSize());
}

StudentNameIconView::~StudentNameIconView() = default;

void StudentNameIconView::addItem(const KiruVisionStudent& student)
{
    // The entry must be in the list before appendEntry(), because makeTile() returns null for an
    // index without one.
    m_entries.append({student, QString(), false});
    appendEntry();
}

void StudentNameIconView::clearAll()
{
    // Entries and tiles go together; otherwise the indexes of the two would no longer agree.
    m_entries.clear();
    clearTiles();
}

QWidget* StudentNameIconView::makeTile(int index)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    const Entry& entry = m_entries.at(index);
    auto* tile = new StudentNameIconWidget(m_reportMode, this);
    // Names longer than their label end in "…" (the tile's tool tip and
    // accessible name hold the whole name) instead of losing both ends.
    tile->firstName->setText(ClassWindows::elided(tile->firstName, entry.student.firstName));
    tile->lastName->setText(ClassWindows::elided(tile->lastName, entry.student.lastName));
    const QString name = entry.student.firstName + QLatin1Char(' ') + entry.student.lastName;
    tile->setToolTip(name);
    tile->setAccessibleName(name);
    tile->headIcon->setPixmap(ClassPictures::person(entry.student.gender));
    tile->evalutionTimes->setText(entry.count);
    // setSelected() does not emit, so restoring a highlight is not reported as a click.
    if (entry.selected)
        tile->setSelected(true);
    connect(tile, &StudentNameIconWidget::eSelectStudent, this, &StudentNameIconView::mapSelectStudent);
    showPhoto(tile, entry.student);
    return tile;
}

void StudentNameIconView::showPhoto(StudentNameIconWidget* tile, const KiruVisionStudent& s)
{
    // The stand-in shows until the photo is decoded (at once when kept).
    if (s.photoPath.isEmpty())
        return;
    QPointer<StudentNameIconWidget> target(tile);
    PhotoThumbnailer::instance()->request(
        s.photoPath, QRect(s.cropX, s.cropY, int(s.cropWidth), int(s.cropHeight)), tile->headIcon->size(), tile,
        [target](const QImage& image) {
            if (target && !image.isNull())
                target->headIcon->setPixmap(QPixmap::fromImage(image));
        });
}

// Goes through the whole list without stopping at the first match, since a student may be listed
// more than once. A count of -1 gives an empty text, 0 gives "0".
void StudentNameIconView::updateItemEvalution(const KiruVisionStudent& student, int count)
{
    const QString text = count < 0 ? QString() : QString::number(count);
    for (int i = 0; i < m_entries.size(); ++i) {
        if (QString::compare(m_entries.at(i).student.studentId, student.studentId, Qt::CaseInsensitive) != 0)
            continue;
        m_entries[i].count = text;
        if (StudentNameIconWidget* tile = nameTileAt(i))
            tile->evalutionTimes->setText(text);
    }
}

void StudentNameIconView::updateString()
{
    for (int i = 0; i < count(); ++i) {
        if (StudentNameIconWidget* tile = nameTileAt(i))
            tile->updateString();
    }
}

KiruVisionStudent StudentNameIconView::studentAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).student : KiruVisionStudent();
}

QString StudentNameIconView::countTextAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).count : QString();
}

// Null when the index has no tile at the moment, so callers test the result.
StudentNameIconWidget* StudentNameIconView::nameTileAt(int index) const
{
    return qobject_cast<StudentNameIconWidget*>(tileAt(index));
}

// The tile has already toggled itself; its new state is copied into the entry here. A tile that is
// not in the grid reports a default student.
void StudentNameIconView::mapSelectStudent(StudentNameIconWidget* tile)
{
    const int index = indexOf(tile);
    if (index < 0 || index >= m_entries.size()) {
        emit selectStudent(KiruVisionStudent());
        return;
    }
    m_entries[index].selected = tile->isSelected();
    emit selectStudent(m_entries.at(index).student);
}
