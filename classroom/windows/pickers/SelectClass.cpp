/*
 * Fills a tile grid with the active classes and answers through selectDone, keeping the chosen
 * record for selectedClass to copy out. init runs in the constructor and again on
 * classDBConnected, adding subjects not listed yet. newClassToView extends m_listed and the grid
 * together, so a tile's index is also the index of its record in m_listed. choose relies on this
 * when it turns the index from the Select button or a double click into a record.
 */
#include "SelectClass.h"

#include "ClassPictures.h"
#include "ClassWindowSupport.h"
#include "KiruVisionClassDBManagerIntf.h"
#include "VelorDataManager.h"

#include <QEvent>

#include <algorithm>

namespace {
// Testing a alone is enough: if just b is empty, the comparison fails anyway.
bool sameSubject(const QString& a, const QString& b)
{
    return !a.isEmpty() && QString::compare(a, b, Qt::CaseInsensitive) == 0;
}
}

SelectClass::SelectClass(QWidget* parent, QString title, KiruVisionClass excluded, KiruVisionClass preselected)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_excluded(excluded)
    , m_preselected(preselected)
{
    ClassWindows::ensureResources();
    setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    m_service = ClassWindows::service();
    init();
    connect(m_service, &KiruVisionClassDBManagerIntf::classDBConnected, this, &SelectClass::init);
    connect(btnSelect, &QToolButton::clicked, this, &SelectClass::selectPressed);
    connect(btnCancel, &QToolButton::clicked, this, &SelectClass::cancelPressed);
    connect(iconView, &SelectIconView::itemSelected, this, &SelectClass::classSelected);
    connect(iconView, qOverload<int>(&SelectIconView::itemDoubleClicked), this, &SelectClass::doubleClickedClass);
    // A preselected tile is highlighted without becoming the selected index, so Select waits for a
    // click, which reaches classSelected.
    btnSelect->setEnabled(false);
    if (title.isEmpty())
        message->hide();
    message->setText(title);
    // Without a title line the window still says what it is for.
    setWindowTitle(title.isEmpty() ? tr("Select a class") : title);
    setAccessibleName(windowTitle());
}

SelectClass::~SelectClass() = default;

void SelectClass::selectedClass(KiruVisionClass& chosen) const
{
    chosen = m_selection;
}

void SelectClass::init()
{
    // This value stands if the setting below leaves order untouched.
    int order = KiruVisionClass::CidDescending;
    {
        // The inner block ends the broker's life before the class query runs.
        bool unused = true;
        VelorDataManager broker(QString{});
        broker.getVisionClassDisplaySort(order, unused);
    }
    // The stored number is checked before the cast: anything outside CidAscending to
    // SubjectDescending falls back to CidDescending.
    if (order < KiruVisionClass::CidAscending || order > KiruVisionClass::SubjectDescending)
        order = KiruVisionClass::CidDescending;
    QList<KiruVisionClass> classes;
    m_service->queryAvailableClasses(classes, true, KiruVisionClass::ClassOrderType(order));
    for (const KiruVisionClass& c : std::as_const(classes)) {
        if (!c.isActive || sameSubject(c.subject, m_excluded.subject))
            continue;
        // A plain comparison rather than sameSubject: two empty subjects count as equal here, so
        // at most one class without a subject gets a tile. On a later run a class already listed
        // keeps its old record and tile.
        const bool shown = std::any_of(m_listed.cbegin(), m_listed.cend(), [&c](const KiruVisionClass& listed) {
            return QString::compare(listed.subject, c.subject, Qt::CaseInsensitive) == 0;
        });
        if (!shown)
            newClassToView(c);
    }
}

void SelectClass::newClassToView(const KiruVisionClass& c)
{
    // The pixmap is local to this call; addItem hands it to the tile's label, which keeps its own
    // copy.
    QPixmap picture = ClassPictures::classIcon(c.icon);
    m_listed.append(c);
    iconView->addItem(&picture, c.subject, c.description, sameSubject(c.subject, m_preselected.subject));
}

void SelectClass::choose(int index)
{
    // The index is -1 until a tile has been clicked. An index outside the list leaves m_selection
    // alone and emits nothing, so the picker stays up.
    if (index < 0 || index >= m_listed.size())
        return;
    // Stored before the signal, so a slot connected to selectDone can already call selectedClass.
    m_selection = m_listed.at(index);
    emit selectDone(Chosen);
}

void SelectClass::selectPressed()
{
    choose(iconView->selectedIndex());
}

void SelectClass::cancelPressed()
{
    emit selectDone(Cancelled);
}

void SelectClass::classSelected()
{
    btnSelect->setEnabled(true);
}

void SelectClass::doubleClickedClass(int index)
{
    choose(index);
}

bool SelectClass::event(QEvent* event)
{
    // The callers show the picker inside a backdrop covering the desktop:
    // that backdrop is the window the desktop and screen readers see, so it
    // carries the picker's name.
    if (event->type() == QEvent::ParentChange && window() != this) {
        window()->setWindowTitle(windowTitle());
        window()->setAccessibleName(windowTitle());
    }
    return QDialog::event(event);
}

void SelectClass::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
}

void SelectClass::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
}

void SelectClass::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(this, event);
}
