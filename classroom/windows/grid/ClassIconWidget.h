#pragma once
// A class tile: the class picture and subject, and a menu button whose menu
// depends on whether the class is active. Requests are reported with the
// tile itself; the class grid turns them into class records.

#include "IconWidget.h"

class QAction;
class QMenu;

class ClassIconWidget : public IconWidget
{
    Q_OBJECT
public:
    explicit ClassIconWidget(QWidget* parent);
    ~ClassIconWidget() override;

    // true: switches to the disabled-class menu (Enable, Delete). false does
    // nothing; a tile never returns to the active-class menu.
    void changeAction(bool disabled);
    void updateString() override;

    // The menu (made on first use).
    QMenu* menu();
    bool isDisabledClass() const { return m_disabled; }

signals:
    void eInformation(ClassIconWidget* tile);
    void eEditWidget(ClassIconWidget* tile);
    void eDuplicateWidget(ClassIconWidget* tile);
    void eExportWidget(ClassIconWidget* tile);
    void eDisableWidget(ClassIconWidget* tile);
    void eEnableWidget(ClassIconWidget* tile);
    void eRemoveWidget(ClassIconWidget* tile);

public slots:
    void onMenu();
    void onInformation();
    void onEditWidget();
    void onDuplicateWidget();
    void onExportWidget();
    void onDisableWidget();
    void onEnableWidget();
    void onRemoveWidget();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setTexts();

    QMenu* m_menu = nullptr;
    bool m_disabled = false;
    QAction* m_information;
    QAction* m_editStudents;
    QAction* m_duplicate;
    QAction* m_export;
    QAction* m_disable;
    QAction* m_delete;
    QAction* m_enable;
};
