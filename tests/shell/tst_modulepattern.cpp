// The shared module pattern: counted and uncounted instances, construction
// failures, and the module widget list.
#include "ModulePattern.h"

#include <QTest>
#include <QWidget>

#include <stdexcept>

namespace {
int g_alive = 0;
bool g_throwOnConstruct = false;
bool g_destructorSawInstance = true;

struct Counted
{
    Counted()
    {
        if (g_throwOnConstruct)
            throw std::runtime_error("construction failed");
        ++g_alive;
    }
    ~Counted()
    {
        --g_alive;
        g_destructorSawInstance = ModuleInstance<Counted>::instance() != nullptr;
    }
};

struct Uncounted
{
    Uncounted() { ++g_alive; }
    ~Uncounted() { --g_alive; }
};
using UncountedModule = ModuleInstance<Uncounted, ModuleCounting::Uncounted>;

// A module whose construction acquires itself again, as the live-view page's
// panel rows do while the page is allocated under the module's lock.
struct Reentrant
{
    Reentrant() = default;
};
}

class TestModulePattern : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        g_alive = 0;
        g_throwOnConstruct = false;
    }

    void countedLivesUntilTheLastRelease()
    {
        Counted* first = ModuleInstance<Counted>::acquire();
        Counted* second = ModuleInstance<Counted>::acquire();
        QCOMPARE(first, second);
        QCOMPARE(ModuleInstance<Counted>::useCount(), 2);

        QVERIFY(!ModuleInstance<Counted>::release());
        QCOMPARE(g_alive, 1);
        QCOMPARE(ModuleInstance<Counted>::acquire(), first); // still the same one
        QVERIFY(!ModuleInstance<Counted>::release());

        QVERIFY(ModuleInstance<Counted>::release());
        QCOMPARE(g_alive, 0);
        QCOMPARE(ModuleInstance<Counted>::instance(), nullptr);
        QVERIFY2(!g_destructorSawInstance, "the instance is cleared before it is deleted");

        // A fresh instance with count 1 after that.
        ModuleInstance<Counted>::acquire();
        QCOMPARE(g_alive, 1);
        QCOMPARE(ModuleInstance<Counted>::useCount(), 1);
        QVERIFY(ModuleInstance<Counted>::release());
        QCOMPARE(g_alive, 0);
    }

    void releaseWithoutInstanceDoesNothing()
    {
        QVERIFY(!ModuleInstance<Counted>::release());
        QCOMPARE(g_alive, 0);
    }

    void failedConstructionLeavesNoInstance()
    {
        g_throwOnConstruct = true;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ModuleInstance<Counted>::acquire());
        QCOMPARE(ModuleInstance<Counted>::instance(), nullptr);
        // The lock was released: a later acquire works.
        g_throwOnConstruct = false;
        QVERIFY(ModuleInstance<Counted>::acquire());
        QVERIFY(ModuleInstance<Counted>::release());
    }

    void uncountedKeepsOneUse()
    {
        Uncounted* first = UncountedModule::acquire();
        for (int i = 0; i < 5; ++i)
            QCOMPARE(UncountedModule::acquire(), first);
        QCOMPARE(UncountedModule::useCount(), 1);
        QCOMPARE(g_alive, 1);
        // One release ends it, however often it was acquired.
        QVERIFY(UncountedModule::release());
        QCOMPARE(g_alive, 0);
        QCOMPARE(UncountedModule::instance(), nullptr);
    }

    void lockIsRecursive()
    {
        // acquire() takes the lock and incRef() takes it again; a module's
        // allocate holds it while its widget acquires the module once more.
        QMutexLocker outer(&ModuleInstance<Reentrant>::mutex());
        ModuleInstance<Reentrant>::acquire();
        ModuleInstance<Reentrant>::acquire();
        QCOMPARE(ModuleInstance<Reentrant>::useCount(), 2);
        ModuleInstance<Reentrant>::release();
        QVERIFY(ModuleInstance<Reentrant>::release());
    }

    void widgetListTake()
    {
        ModuleWidgetList list;
        QWidget a;
        QWidget b;
        list.append(&a);
        list.append(&b);
        list.append(&a); // added twice
        QCOMPARE(list.first(), &a);

        QVERIFY2(list.take(&a), "a listed widget is disposed of");
        QCOMPARE(list.widgets(), QList<QWidget*>{&b});

        QWidget stranger;
        QVERIFY2(list.take(&stranger), "an unlisted widget is disposed of all the same");
        QCOMPARE(list.widgets().size(), 1);

        QVERIFY2(!list.take(nullptr), "null is not disposed of");
        QCOMPARE(list.widgets().size(), 1);
    }
};

QTEST_MAIN(TestModulePattern)
#include "tst_modulepattern.moc"
