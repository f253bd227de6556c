#pragma once
// The Students tab's grid: one tile per student, in the order the window
// adds them. Tiles are made when they scroll into view and show the boy or
// girl picture until their photo has been decoded (at tile size, on a
// worker), so a list of thousands opens as fast as one screen of tiles.

#include "IconView.h"
#include "KiruVisionStudent.h"

#include <QList>

class StudentIconWidget;

class StudentIconView : public IconView
{
    Q_OBJECT
public:
    explicit StudentIconView(QWidget* parent);
    ~StudentIconView() override;

    using IconView::addItem;
    // Appends the student; its tile is made when it comes into view.
    void addItem(const KiruVisionStudent& student);
    // Rewrites the tile whose information was asked for last.
    void updateItem(const KiruVisionStudent& student);
    // For tiles added afterwards: Move and Duplicate are disabled while the
    // database holds a single active class.
    void setOneClassFlag(bool oneClass) { m_oneClass = oneClass; }
    // Released (false) when the student editor has closed.
    void setIsClicked(bool clicked) { m_informationOpen = clicked; }
    bool isClicked() const { return m_informationOpen; }
    void clearAll() override;
    void updateString() override;

    int studentCount() const { return m_entries.size(); }
    KiruVisionStudent studentAt(int index) const;
    StudentIconWidget* studentTileAt(int index) const;
    // The tile showing `studentId` (letter case ignored), made if needed.
    StudentIconWidget* tileOf(const QString& studentId);

    // The tile size a student's photo is decoded at.
    static QSize photoSize();

signals:
    void triggerInformation(KiruVisionStudent student);
    void triggerMoveWidget(KiruVisionStudent student);
    void triggerDuplicateWidget(KiruVisionStudent student);
    void triggerDisableWidget(KiruVisionStudent student);
    void triggerEnableWidget(KiruVisionStudent student);
    void triggerRemoveWidget(KiruVisionStudent student);

public slots:
    void mapInformation(StudentIconWidget* tile);
    void mapMoveWidget(StudentIconWidget* tile);
    void mapDuplicateWidget(StudentIconWidget* tile);
    void mapDisableWidget(StudentIconWidget* tile);
    void mapEnableWidget(StudentIconWidget* tile);
    void mapRemoveWidget(StudentIconWidget* tile);

protected:
    QWidget* makeTile(int index) override;

private:
    struct Entry
    {
        KiruVisionStudent student;
        bool oneClass = false;
        bool fullNames = false;
    };
    KiruVisionStudent recordOf(StudentIconWidget* tile) const;
    void showStudent(StudentIconWidget* tile, const KiruVisionStudent& student, bool elide);
    void showPhoto(StudentIconWidget* tile, const KiruVisionStudent& student);

    QList<Entry> m_entries;
    // The entry whose information was asked for last, -1 for none.
    int m_informationIndex = -1;
    bool m_oneClass = false;
    bool m_informationOpen = false;
};
