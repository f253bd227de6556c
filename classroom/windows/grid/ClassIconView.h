#pragma once
// The class grid of the class list window: one tile per class, or the All
// students tile for the empty record. Tile requests come out as signals with
// the tile's class. The click latch stops a second opening of the student
// window while the first is under way. Tiles are made when they come into
// view, so a school's hundreds of classes open as fast as a screenful.

#include "IconView.h"
#include "KiruVisionClass.h"

#include <QList>
#include <QPixmap>

class ClassIconWidget;

class ClassIconView : public IconView
{
    Q_OBJECT
public:
    explicit ClassIconView(QWidget* parent);
    ~ClassIconView() override;

    using IconView::addItem;
    using IconView::removeItem;
    // Appends a class tile, or the All students tile when c's subject is
    // empty.
    void addItem(QPixmap* picture, KiruVisionClass c);
    // Rewrites the tile whose "Class Information" was used last (nothing
    // when none was used since the grid was last cleared).
    void updateItem(QPixmap* picture, KiruVisionClass c);
    // Does nothing.
    void removeItem(KiruVisionClass c);
    void setIsClicked(bool clicked) { m_clicked = clicked; }
    bool isClicked() const { return m_clicked; }
    void clearAll() override;
    void updateString() override;

    // The tile of entry `index`, null while it is not made.
    ClassIconWidget* classTileAt(int index) const;
    // The tile of entry `index`, made now if it was not.
    ClassIconWidget* ensureClassTile(int index);
    KiruVisionClass classAt(int index) const;
    // The class of a tile (a default record for a tile not on the grid).
    KiruVisionClass classOf(ClassIconWidget* tile) const;

signals:
    void triggerInformation(KiruVisionClass c);
    void triggerEditWidget(KiruVisionClass c);
    void triggerDuplicateWidget(KiruVisionClass c);
    void triggerExportWidget(KiruVisionClass c);
    void triggerDisableWidget(KiruVisionClass c);
    void triggerEnableWidget(KiruVisionClass c);
    void triggerRemoveWidget(KiruVisionClass c);

public slots:
    void mapInformation(ClassIconWidget* tile);
    void mapEditWidget(ClassIconWidget* tile);
    void mapDuplicateWidget(ClassIconWidget* tile);
    void mapExportWidget(ClassIconWidget* tile);
    void mapDisableWidget(ClassIconWidget* tile);
    void mapEnableWidget(ClassIconWidget* tile);
    void mapRemoveWidget(ClassIconWidget* tile);

protected:
    QWidget* makeTile(int index) override;

private:
    struct Entry
    {
        KiruVisionClass c;
        QPixmap picture;
    };
    void showClass(ClassIconWidget* tile, const Entry& entry);
    void showAllStudents(ClassIconWidget* tile);

    QList<Entry> m_entries;
    // The entry whose "Class Information" was used last, -1 for none.
    int m_informationIndex = -1;
    bool m_clicked = false;
};
