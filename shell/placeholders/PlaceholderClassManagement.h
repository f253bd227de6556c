/*
 * Answers the class-management interface with very little state: asking to show a class does
 * nothing, and the opened flag is simply the last value given to setClassOpened.
 */
#pragma once
// Stand-in for the class-management module until its library lands.

#include "ClassManagementIntf.h"
#include "ModulePattern.h"

class PlaceholderClassManagement : public ClassManagementIntf
{
    Q_OBJECT
public:
    PlaceholderClassManagement();
    ~PlaceholderClassManagement() override;
    void release() override;
    QWidget* allocateClassManagementWidget(QWidget* parent) override;
    void releaseClassManagementWidget(QWidget* widget) override;
    void showClassManagement(QWidget*, int) override {}
    void updateLanguageUI() override;
    // Stores the flag and nothing more: no signal is emitted and no page changes.
    void setClassOpened(bool opened) override { m_opened = opened; }
    bool isClassOpened() const override { return m_opened; }

private:
    ModuleWidgetList m_widgets;
    bool m_opened = false;
};
