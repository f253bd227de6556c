#pragma once
// The scrolling grid of the student import windows: one cell per student of
// the import source. Cells are picked one by one (two cells with one ID are
// two cells); the grid keeps the picks with its entries, so they survive
// scrolling, and answers them in picking order. Built on the class windows'
// tile grid: cells are made as they scroll into view, the scroll range is
// the content minus the view, and clearAll() returns to the top.

#include "KiruVisionStudent.h"
#include "TileGrid.h"

#include <QList>

class ImportStudentIconWidget;

class ImportStudentIconView : public TileGrid
{
    Q_OBJECT
public:
    explicit ImportStudentIconView(QWidget* parent);
    ~ImportStudentIconView() override;

    // `duplicate`: the ID appeared earlier in the same source; the cell is
    // marked and cannot be picked.
    void addItem(const KiruVisionStudent& student, bool duplicate = false);
    void clearAll();
    // Picks every cell that can be picked (reporting each) or none (silent).
    void selectAll();
    void unselectAll();

    int studentCount() const { return int(m_entries.size()); }
    KiruVisionStudent studentAt(int index) const;
    bool isPicked(int index) const;
    int pickedCount() const { return m_pickedCount; }
    // Cells that can be picked (duplicates cannot).
    int pickableCount() const { return m_pickable; }
    // The picked students, in the order they were picked.
    QList<KiruVisionStudent> pickedStudents() const;
    ImportStudentIconWidget* cellAt(int index) const;
    void updateString();

signals:
    // A cell was toggled or picked by selectAll().
    void selectStudent(KiruVisionStudent student);

private slots:
    void mapSelectStudent(ImportStudentIconWidget* cell);

protected:
    QWidget* makeTile(int index) override;

private:
    struct Entry
    {
        KiruVisionStudent student;
        bool duplicate = false;
        // 0: not picked; otherwise the pick's place in picking order.
        quint64 pickedAt = 0;
    };
    QList<Entry> m_entries;
    quint64 m_picks = 0;
    int m_pickedCount = 0;
    int m_pickable = 0;
};
