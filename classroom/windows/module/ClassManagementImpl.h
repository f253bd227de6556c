#pragma once
// The class-management module: the one door to the class windows. It makes
// each class list window together with its student window, forwards the
// callers' requests to the earliest window still held, and re-emits the
// class picked in any window as getSelectClass.

#include "ClassManagementIntf.h"
#include "ModulePattern.h"

#include <QList>
#include <QPointer>

class ClassManager;
class VelorClassManagement;

class ClassManagementImpl : public ClassManagementIntf
{
    Q_OBJECT
public:
    ClassManagementImpl();
    ~ClassManagementImpl() override;

    void release() override;
    void incRef();
    QWidget* allocateClassManagementWidget(QWidget* parent) override;
    void releaseClassManagementWidget(QWidget* window) override;
    void showClassManagement(QWidget* parent, int mode) override;
    void updateLanguageUI() override;
    void setClassOpened(bool opened) override;
    bool isClassOpened() const override;

    // The earliest class list window still held, or null.
    ClassManager* firstWindow() const;
    // The student window of the most recent allocation, or null.
    VelorClassManagement* studentWindow() const;

private:
    ModuleWidgetList m_windows;
    // Every student window made, the most recent last; each belongs to the
    // class list window it was made with and lives as long as the module.
    QList<QPointer<VelorClassManagement>> m_studentWindows;
};
