#pragma once
// A student tile: the cropped photo (or the boy or girl picture), first and
// last name, and a menu button whose menu offers the actions on the student.
// Requests are reported with the tile itself.

#include "IconWidget.h"

class QAction;
class QMenu;

class StudentIconWidget : public IconWidget
{
    Q_OBJECT
public:
    explicit StudentIconWidget(QWidget* parent);
    ~StudentIconWidget() override;

    // Sets the menu up for the student's state, once: a disabled student's
    // menu offers Enable and Delete; an enabled one's Edit, Move, Duplicate,
    // Disable and Delete, with Move and Duplicate disabled when the database
    // holds a single active class.
    void changeAction(bool disabled, bool oneClass);
    void updateString() override;

    // The menu (made on first use).
    QMenu* menu();
    bool isStudentActive() const { return m_active; }
    QAction* editAction() const { return m_edit; }
    QAction* moveAction() const { return m_move; }
    QAction* duplicateAction() const { return m_duplicate; }
    QAction* disableAction() const { return m_disable; }
    QAction* deleteAction() const { return m_delete; }

signals:
    void eInformation(StudentIconWidget* tile);
    void eMoveWidget(StudentIconWidget* tile);
    void eDuplicateWidget(StudentIconWidget* tile);
    void eDisableWidget(StudentIconWidget* tile);
    void eEnableWidget(StudentIconWidget* tile);
    void eRemoveWidget(StudentIconWidget* tile);

public slots:
    void onMenu();
    void onInformation();
    void onMoveWidget();
    void onDuplicateWidget();
    void onDisableWidget();
    void onEnableWidget();
    void onRemoveWidget();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setTexts();

    QMenu* m_menu = nullptr;
    QAction* m_edit;
    QAction* m_move;
    QAction* m_duplicate;
    QAction* m_disable;
    QAction* m_delete;
    bool m_active = true;
};
