#pragma once
// The class-management module's recording double for the host's tests, in
// its own header and object file (its meta-object included in
// PlaceholderClassManagement.cpp).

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
    void showClassManagement(QWidget* parent, int mode) override;
    void updateLanguageUI() override;
    void setClassOpened(bool opened) override { m_opened = opened; }
    bool isClassOpened() const override { return m_opened; }

private:
    ModuleWidgetList m_widgets;
    bool m_opened = false;
};
