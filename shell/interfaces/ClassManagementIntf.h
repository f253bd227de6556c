#pragma once
// The class-management windows module. Implemented by ClassManagementImpl.

#include "KiruVisionClassDBManagerIntf.h"

#include <QObject>

class QWidget;

class ClassManagementIntf : public QObject
{
    Q_OBJECT
public:
    ~ClassManagementIntf() override {}

    virtual void release() = 0;
    virtual QWidget* allocateClassManagementWidget(QWidget* parent) = 0;
    // Removes it from the list and drops one reference of it; null ignored.
    virtual void releaseClassManagementWidget(QWidget* widget) = 0;
    virtual void showClassManagement(QWidget* parent, int mode) = 0;
    virtual void updateLanguageUI() = 0;
    // While a class is open, class edits are refused.
    virtual void setClassOpened(bool opened) = 0;
    virtual bool isClassOpened() const = 0;

signals:
    void getSelectClass(KiruVisionClass chosen);
};

// The class-management module; counted.
ClassManagementIntf* acquireClassManagementImpl();
