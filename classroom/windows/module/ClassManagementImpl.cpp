/*
 * Creates class list windows paired with student windows and passes module-wide requests on to
 * them. Allocation builds both windows and records them while holding the module's mutex; showing
 * a window and the class-opened state then go to the first entry of m_windows, while a language
 * change also reaches the student windows. Releasing a window takes it out of m_windows and drops
 * a reference, but leaves its student entry in the list, where the QPointer turns null once that
 * student window is destroyed.
 */
#include "ClassManagementImpl.h"

#include "ClassManager.h"
#include "VelorClassManagement.h"

ClassManagementIntf* acquireClassManagementImpl()
{
    return ModuleInstance<ClassManagementImpl>::acquire();
}

ClassManagementImpl::ClassManagementImpl() = default;

ClassManagementImpl::~ClassManagementImpl()
{
    // A student window destroyed earlier has left a null QPointer, and deleting null does nothing,
    // so none is deleted twice.
    for (const QPointer<VelorClassManagement>& window : std::as_const(m_studentWindows))
        delete window.data();
}

void ClassManagementImpl::release()
{
    ModuleInstance<ClassManagementImpl>::release();
}

void ClassManagementImpl::incRef()
{
    ModuleInstance<ClassManagementImpl>::incRef();
}

QWidget* ClassManagementImpl::allocateClassManagementWidget(QWidget* parent)
{
    QMutexLocker locker(&ModuleInstance<ClassManagementImpl>::mutex());
    auto* window = new ClassManager(parent);
    connect(window, &ClassManager::selectedClass, this, &ClassManagementIntf::getSelectClass);
    m_studentWindows.append(new VelorClassManagement(window));
    m_windows.append(window);
    return window;
}

void ClassManagementImpl::releaseClassManagementWidget(QWidget* window)
{
    QMutexLocker locker(&ModuleInstance<ClassManagementImpl>::mutex());
    // The cast and decRef() run only when take() yields something, so a pointer not in the list is
    // never treated as a ClassManager.
    if (m_windows.take(window))
        static_cast<ClassManager*>(window)->decRef();
}

ClassManager* ClassManagementImpl::firstWindow() const
{
    return static_cast<ClassManager*>(m_windows.first());
}

VelorClassManagement* ClassManagementImpl::studentWindow() const
{
    // Searches from the newest entry back and passes over destroyed windows, so the result can
    // belong to an earlier allocation.
    for (auto it = m_studentWindows.crbegin(); it != m_studentWindows.crend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

void ClassManagementImpl::showClassManagement(QWidget* parent, int mode)
{
    if (ClassManager* window = firstWindow())
        window->showClassManagement(parent, mode);
}

void ClassManagementImpl::updateLanguageUI()
{
    // Every student window is re-translated, so that one whose class list
    // window is not the latest still follows the language.
    for (const QPointer<VelorClassManagement>& window : std::as_const(m_studentWindows)) {
        if (window)
            window->updateString();
    }
    if (ClassManager* window = firstWindow())
        window->updateString();
}

void ClassManagementImpl::setClassOpened(bool opened)
{
    if (ClassManager* window = firstWindow())
        window->setClassOpened(opened);
}

bool ClassManagementImpl::isClassOpened() const
{
    ClassManager* window = firstWindow();
    return window && window->isClassOpened();
}
