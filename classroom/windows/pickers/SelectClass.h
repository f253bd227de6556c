#pragma once
// The class picker: the active classes as a grid of tiles; answers with the
// chosen class (selectDone(1)) or a cancellation (selectDone(3)). It does
// not close itself: the dialog its selectDone is connected to does. Its
// title (the caller's, or "Select a class" when the caller gives none)
// names it and the window it is placed in.

#include "FramelessDrag.h"
#include "KiruVisionClass.h"
#include "ui_SelectClass.h"

#include <QDialog>
#include <QList>

class KiruVisionClassDBManagerIntf;

class SelectClass : public QDialog, public Ui::SelectClass
{
    Q_OBJECT
public:
    static constexpr int Chosen = 1;
    static constexpr int Cancelled = 3;

    // `excluded`: a class with its subject is not offered; `preselected`: the
    // tile of the class with its subject starts highlighted (subjects
    // compared without letter case; empty subjects match nothing).
    SelectClass(QWidget* parent, QString title, KiruVisionClass excluded, KiruVisionClass preselected);
    ~SelectClass() override;

    // Copies the chosen class (a default record until one is chosen).
    void selectedClass(KiruVisionClass& chosen) const;
    const QList<KiruVisionClass>& listedClasses() const { return m_listed; }

signals:
    void selectDone(int result);

public slots:
    // Lists the active classes not shown yet.
    void init();
    void selectPressed();
    void cancelPressed();
    void classSelected();
    void doubleClickedClass(int index);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void newClassToView(const KiruVisionClass& c);
    void choose(int index);

    FramelessDrag m_drag;
    KiruVisionClassDBManagerIntf* m_service;
    KiruVisionClass m_selection;
    KiruVisionClass m_excluded;
    KiruVisionClass m_preselected;
    QList<KiruVisionClass> m_listed;
};
