#pragma once
// A grid of small student tiles: in report mode (Reports tab) each shows the
// student's evaluation count; in selection mode (adding students from other
// classes) a click toggles a tile and reports its student. Tiles are made
// when they scroll into view; counts and highlights live with the entries,
// so they survive scrolling until the grid is refilled.

#include "KiruVisionStudent.h"
#include "TileGrid.h"

#include <QList>

class StudentNameIconWidget;

class StudentNameIconView : public TileGrid
{
    Q_OBJECT
public:
    explicit StudentNameIconView(QWidget* parent, bool reportMode = false);
    ~StudentNameIconView() override;

    void addItem(const KiruVisionStudent& student);
    void clearAll();
    // Every tile of a student with that studentId (letter case ignored)
    // shows the count; a negative count shows nothing (the count is not
    // known, for instance after a failed query).
    void updateItemEvalution(const KiruVisionStudent& student, int count);
    void updateString();

    bool isReportMode() const { return m_reportMode; }
    int studentCount() const { return m_entries.size(); }
    KiruVisionStudent studentAt(int index) const;
    // The count text shown for entry `index` (empty when none).
    QString countTextAt(int index) const;
    StudentNameIconWidget* nameTileAt(int index) const;

signals:
    void selectStudent(KiruVisionStudent student);

public slots:
    void mapSelectStudent(StudentNameIconWidget* tile);

protected:
    QWidget* makeTile(int index) override;

private:
    struct Entry
    {
        KiruVisionStudent student;
        QString count;
        bool selected = false;
    };
    void showPhoto(StudentNameIconWidget* tile, const KiruVisionStudent& student);

    QList<Entry> m_entries;
    bool m_reportMode;
};
