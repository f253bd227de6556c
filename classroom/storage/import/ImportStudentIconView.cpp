/*
 * Holds the students and their picks in m_entries, and treats the cells as views that can be
 * rebuilt from it. A press reaches mapSelectStudent through the cell's signal, which copies the
 * cell's state into its entry; selectAll and unselectAll work the other way, from entries to
 * whichever cells exist. A rising counter, m_picks, stamps each pick, and pickedStudents sorts by
 * that stamp. The picked and pickable counts are maintained alongside, so every change to an
 * entry's state must adjust them too.
 */
#include "ImportStudentIconView.h"

#include "ClassPictures.h"
#include "ClassWindowSupport.h"
#include "ImportStudentIconWidget.h"
#include "PhotoThumbnailer.h"

#include <QPointer>

#include <algorithm>

ImportStudentIconView::ImportStudentIconView(QWidget* parent)
    : TileGrid(parent)
{
    setStandardTileSize(ImportStudentIconWidget::cellSize());
}

ImportStudentIconView::~ImportStudentIconView() = default;

void ImportStudentIconView::addItem(const KiruVisionStudent& student, bool duplicate)
{
    // The entry goes in before the grid is told, because makeTile returns no cell for an index
    // without an entry.
    m_entries.append({student, duplicate, 0});
    if (!duplicate)
        ++m_pickable;
    appendEntry();
}

void ImportStudentIconView::clearAll()
{
    m_entries.clear();
    m_picks = 0;
    m_pickedCount = 0;
    m_pickable = 0;
    clearTiles();
    resetScroll();
}

QWidget* ImportStudentIconView::makeTile(int index)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    const Entry& entry = m_entries.at(index);
    auto* cell = new ImportStudentIconWidget(this);
    const KiruVisionStudent& s = entry.student;
    // Long names are cut with an ellipsis; the tool tip has them whole.
    cell->firstName->setText(ClassWindows::elided(cell->firstName, s.firstName));
    cell->lastName->setText(ClassWindows::elided(cell->lastName, s.lastName));
    const QString name = s.firstName + QLatin1Char(' ') + s.lastName;
    cell->setToolTip(name + QStringLiteral(" (") + s.studentId + QLatin1Char(')'));
    cell->setAccessibleName(name);
    // This picture by gender stays in place if there is no photo or the photo comes back null.
    cell->headIcon->setPixmap(ClassPictures::person(s.gender));
    cell->setDuplicate(entry.duplicate);
    // Restores the pick on a rebuilt cell without a signal, so the entry keeps its place in the
    // order.
    cell->showSelected(entry.pickedAt != 0);
    connect(cell, &ImportStudentIconWidget::eSelectStudent, this, &ImportStudentIconView::mapSelectStudent);
    if (!s.photoPath.isEmpty()) {
        // The cell may be deleted before its photo is ready, so the callback holds a guarded
        // pointer and checks it.
        QPointer<ImportStudentIconWidget> target(cell);
        PhotoThumbnailer::instance()->request(
            s.photoPath, QRect(s.cropX, s.cropY, int(s.cropWidth), int(s.cropHeight)), cell->headIcon->size(), cell,
            [target](const QImage& image) {
                if (target && !image.isNull())
                    target->headIcon->setPixmap(QPixmap::fromImage(image));
            });
    }
    return cell;
}

void ImportStudentIconView::mapSelectStudent(ImportStudentIconWidget* cell)
{
    const int index = indexOf(cell);
    if (index < 0 || index >= m_entries.size())
        return;
    Entry& entry = m_entries[index];
    // The count moves only when the state really changes, so a repeated report of the same state
    // does not count a student twice.
    if ((entry.pickedAt != 0) != cell->isSelected())
        m_pickedCount += cell->isSelected() ? 1 : -1;
    // Each pick takes a fresh stamp, so a student dropped and picked again moves to the end: A =
    // 1, B = 2, then A again = 3 gives B, A.
    entry.pickedAt = cell->isSelected() ? ++m_picks : 0;
    emit selectStudent(m_entries.at(index).student);
}

void ImportStudentIconView::selectAll()
{
    for (int i = 0; i < m_entries.size(); ++i) {
        Entry& entry = m_entries[i];
        if (entry.duplicate)
            continue;
        if (entry.pickedAt == 0)
            ++m_pickedCount;
        // Students already picked are stamped anew as well, so the picking order becomes the grid
        // order.
        entry.pickedAt = ++m_picks;
        // showSelected is used rather than select(), whose signal would run mapSelectStudent and
        // report the student a second time. Entries without a cell are picked all the same.
        if (ImportStudentIconWidget* cell = cellAt(i))
            cell->showSelected(true);
        emit selectStudent(entry.student);
    }
}

void ImportStudentIconView::unselectAll()
{
    // m_picks is left alone here; later stamps just continue upwards, and only their order
    // matters.
    m_pickedCount = 0;
    for (int i = 0; i < m_entries.size(); ++i) {
        m_entries[i].pickedAt = 0;
        if (ImportStudentIconWidget* cell = cellAt(i))
            cell->unselect();
    }
}

KiruVisionStudent ImportStudentIconView::studentAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).student : KiruVisionStudent();
}

bool ImportStudentIconView::isPicked(int index) const
{
    return index >= 0 && index < m_entries.size() && m_entries.at(index).pickedAt != 0;
}

QList<KiruVisionStudent> ImportStudentIconView::pickedStudents() const
{
    QList<const Entry*> picked;
    for (const Entry& entry : m_entries) {
        if (entry.pickedAt != 0)
            picked.append(&entry);
    }
    // Stamps are unique among picked entries, so the unstable sort still gives one definite order.
    // The pointers stay valid because m_entries is not changed meanwhile.
    std::sort(picked.begin(), picked.end(), [](const Entry* a, const Entry* b) { return a->pickedAt < b->pickedAt; });
    QList<KiruVisionStudent> students;
    students.reserve(picked.size());
    for (const Entry* entry : std::as_const(picked))
        students.append(entry->student);
    return students;
}

ImportStudentIconWidget* ImportStudentIconView::cellAt(int index) const
{
    return qobject_cast<ImportStudentIconWidget*>(tileAt(index));
}

void ImportStudentIconView::updateString()
{
    // Cells not built at the moment are skipped.
    for (int i = 0; i < count(); ++i) {
        if (ImportStudentIconWidget* cell = cellAt(i))
            cell->updateString();
    }
}
