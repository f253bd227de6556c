#pragma once
// The module pattern shared by every module: one instance per implementation
// class, created by its acquire function under a static recursive mutex,
// released by release(). Modules do not copy this; their acquire and
// release() forward here:
//
//   VisionMainIntf* acquireVisionMainImpl() { return ModuleInstance<VisionMainImpl>::acquire(); }
//   void VisionMainImpl::release() { ModuleInstance<VisionMainImpl>::release(); }
//
// Counted modules add one use per acquire and are deleted by the release()
// that brings the count to zero; the next acquire makes a fresh instance.
// Uncounted modules (annotation service, whiteboard pages) are created once;
// later acquires add no use.

#include <QList>
#include <QMutexLocker>
#include <QRecursiveMutex>

class QWidget;

enum class ModuleCounting {
    Counted,   // every acquire adds one use
    Uncounted, // only the creating acquire counts
};

template <class Impl, ModuleCounting Counting = ModuleCounting::Counted>
class ModuleInstance
{
public:
    // The instance, created on first use (use count 1). If the constructor
    // throws, the instance stays null, the lock is released and the
    // exception passes on.
    static Impl* acquire()
    {
        QMutexLocker locker(&s_mutex);
        if (s_inst) {
            if constexpr (Counting == ModuleCounting::Counted)
                incRef();
            return s_inst;
        }
        s_inst = new Impl();
        s_uses = 1;
        return s_inst;
    }

    // Adds one use (the lock is recursive, so this may run inside acquire).
    static void incRef()
    {
        QMutexLocker locker(&s_mutex);
        ++s_uses;
    }

    // Drops one use; at zero deletes the instance and clears it. Answers
    // whether the instance was deleted. A release without instance does
    // nothing. Counted modules delete under the lock (their destructors may
    // acquire other modules, or this one again, from the same thread);
    // uncounted ones delete after unlocking, as the annotation service needs.
    static bool release()
    {
        Impl* doomed = nullptr;
        {
            QMutexLocker locker(&s_mutex);
            if (!s_inst)
                return false;
            if (s_uses > 0)
                --s_uses;
            if (s_uses > 0)
                return false;
            doomed = s_inst;
            // Cleared before the delete so that a destructor that asks for
            // the module sees none rather than a half-destroyed one.
            s_inst = nullptr;
            if constexpr (Counting == ModuleCounting::Counted) {
                delete doomed;
                return true;
            }
        }
        delete doomed;
        return true;
    }

    // The current instance or null; does not create one.
    static Impl* instance()
    {
        QMutexLocker locker(&s_mutex);
        return s_inst;
    }

    static int useCount()
    {
        QMutexLocker locker(&s_mutex);
        return s_inst ? s_uses : 0;
    }

    // Guards the instance, the use count and the module's widget list.
    static QRecursiveMutex& mutex() { return s_mutex; }

private:
    static inline QRecursiveMutex s_mutex;
    static inline Impl* s_inst = nullptr;
    static inline int s_uses = 0;
};

// The widget list of a module's allocate/release operations, in allocation
// order. take() removes every occurrence of `widget` and answers whether the
// caller is to dispose of it: any non-null pointer, listed or not.
class ModuleWidgetList
{
public:
    void append(QWidget* widget) { m_widgets.append(widget); }
    bool take(QWidget* widget)
    {
        m_widgets.removeAll(widget);
        return widget != nullptr;
    }
    QWidget* first() const { return m_widgets.isEmpty() ? nullptr : m_widgets.first(); }
    const QList<QWidget*>& widgets() const { return m_widgets; }
    bool isEmpty() const { return m_widgets.isEmpty(); }

private:
    QList<QWidget*> m_widgets;
};
