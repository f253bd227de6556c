/*
 * Runs the student-pen page: it takes a pen set, builds table rows for ids 1 up to one past the
 * highest bound id, and follows the set's binding callbacks. A click on a row arrives as a signal
 * at getPenAssigned or getPenRemoved, which asks the set and then waits in the progress dialog;
 * the callback changes the row and closes the dialog. The row list and the table must keep the
 * same order, because both are indexed by id - 1. Rows are registered with the set as listeners,
 * so they have to be cleared before the set is let go.
 */
#include "StudentPenSetting.h"

#include "BatteryStatusDisplayer.h"
#include "DeviceSettingResources.h"
#include "KiruPenSet.h"
#include "KiruPenStudentPen.h"
#include "ProgressDialog.h"
#include "SignalStatusDisplayer.h"
#include "StudentPenDataSource.h"
#include "VelorDataManager.h"

#include <algorithm>

StudentPenSetting::StudentPenSetting(QWidget* parent)
    : QWidget(parent)
{
    ensureDeviceSettingResources();
    // Made without a parent, hence the explicit delete in the destructor.
    progressDialog = new ProgressDialog;
    setupUi(this);
    nameTable();
    progressDialog->hide();
    fitModelSelector();
    tableWidget->hide();
    label_2->hide();
    errMsg->show();
}

StudentPenSetting::~StudentPenSetting()
{
    // The rows go while penSet is still held, because clearDataSource unregisters them through it.
    clearDataSource();
    if (penSet) {
        penSet->unregisterBindingListener(this);
        penSet->release();
    }
    delete progressDialog;
}

// The model names are longer in this font (and some languages) than the
// form's width allows: the selector grows to show them whole.
void StudentPenSetting::fitModelSelector()
{
    // A size hint of 260 gives width 260, and one of 150 gives 201. The selector can therefore
    // shrink again when a language with shorter names follows.
    penModelSelector->resize(std::max(201, penModelSelector->sizeHint().width()), penModelSelector->height());
}

void StudentPenSetting::setDataManager(VelorDataManager* dm)
{
    dataManager = dm;
    // Index 0 stands for true and index 1 for false; save() applies the same mapping backwards.
    if (dataManager)
        penModelSelector->setCurrentIndex(dataManager->getIsPenIPriorityPlayGame() ? 0 : 1);
}

void StudentPenSetting::save()
{
    if (dataManager)
        dataManager->setIsPenIPriorityPlayGame(penModelSelector->currentIndex() == 0);
}

int StudentPenSetting::penSetDetected(KiruPenSet* set)
{
    // The same set offered again keeps its rows as they are, so a caller may repeat the offer
    // after each save.
    if (set == penSet)
        return 0;
    if (penSet) {
        penSet->unregisterBindingListener(this);
        // The table is emptied and the rows are deleted before the release, as the rows still have
        // to be unregistered from the old set.
        tableWidget->setRowCount(0);
        clearDataSource();
        penSet->release();
    }
    if (!set) {
        penSet = nullptr;
        tableWidget->hide();
        label_2->hide();
        errMsg->show();
        return -1;
    }
    tableWidget->show();
    label_2->show();
    errMsg->hide();
    penSet = set;
    penSet->incRef();
    penSet->registerBindingListener(this);
    initDataSourceWithPenSet();
    loadDataToTableView();
    return 0;
}

int StudentPenSetting::penSetRemoved(KiruPenSet* set)
{
    // Closed before the set is compared, so a wait in exec() ends whichever set was removed.
    progressDialog->close();
    if (!penSet)
        return 0;
    if (set != penSet)
        return -1;
    tableWidget->hide();
    label_2->hide();
    errMsg->show();
    tableWidget->setRowCount(0);
    clearDataSource();
    penSet->unregisterBindingListener(this);
    penSet->release();
    penSet = nullptr;
    return 0;
}

void StudentPenSetting::initDataSourceWithPenSet()
{
    const QList<int> ids = penSet->getStudentPenIds();
    // Taking the last id as the highest relies on the list being in ascending order. Ids 1 and 3
    // give highest 3 and four rows, of which 2 and 4 are free; an empty list gives 0 and the
    // single free row 1.
    const int highest = ids.isEmpty() ? 0 : ids.last();
    tableWidget->setRowCount(highest + 1);
    for (int id = 1; id <= highest + 1; ++id)
        dataSources.append(generateDataSource(id, penSet->getStudentPen(id)));
}

StudentPenDataSource* StudentPenSetting::generateDataSource(int penId, KiruPenStudentPen* pen)
{
    // The row gets no QObject parent, so clearDataSource or removeLastRow has to delete it.
    auto* source = new StudentPenDataSource(penId);
    if (pen)
        source->setupWithStudentPen(pen);
    return source;
}

void StudentPenSetting::loadDataToTableView()
{
    for (StudentPenDataSource* source : std::as_const(dataSources))
        addingSrcIntoTable(source->getIndex() - 1, source);
}

void StudentPenSetting::addingSrcIntoTable(int row, StudentPenDataSource* source)
{
    // Needs a held pen set and a table that already has this row: setItem and setCellWidget do not
    // add rows.
    penSet->registerPenStatusListener(source);
    connect(source, &StudentPenDataSource::addPen, this, &StudentPenSetting::getPenAssigned);
    connect(source, &StudentPenDataSource::removePen, this, &StudentPenSetting::getPenRemoved);
    connect(source, &StudentPenDataSource::queryPen, this, &StudentPenSetting::getPenQuery);
    auto* id = new QTableWidgetItem(QString::number(source->getIndex()));
    id->setTextAlignment(Qt::AlignCenter);
    tableWidget->setItem(row, 0, id);
    // setCellWidget passes ownership of the widget to the table, while the row object keeps its
    // pointer to update it.
    tableWidget->setCellWidget(row, 1, source->getAssignBtn());
    tableWidget->setCellWidget(row, 2, source->getSignalStatusDisplayer());
    tableWidget->setCellWidget(row, 3, source->getBatteryStatusDisplayer());
    tableWidget->setCellWidget(row, 4, source->getQueryWidget());
    update();
}

void StudentPenSetting::clearDataSource()
{
    for (StudentPenDataSource* source : std::as_const(dataSources)) {
        // Without this the set would go on calling a deleted row.
        if (penSet)
            penSet->unregisterPenStatusListener(source);
        delete source;
    }
    dataSources.clear();
}

StudentPenDataSource* StudentPenSetting::rowOf(int penId) const
{
    // Row r stands for pen id r + 1.
    if (penId < 1 || penId > dataSources.size())
        return nullptr;
    return dataSources.at(penId - 1);
}

void StudentPenSetting::getPenAssigned(int penId)
{
    // A negative result means that nothing was started, so no dialog opens that would wait for a
    // callback.
    if (!penSet || penSet->startBinding(penId, bindingTimeoutMs) < 0)
        return;
    progressDialog->setText(tr("Pen binding"));
    progressDialog->centreOn(this);
    // Blocks here in a nested event loop until studentPenBound, penBindingFailed or penSetRemoved
    // closes the dialog. The table can change in the meantime.
    progressDialog->exec();
}

void StudentPenSetting::getPenRemoved(int penId)
{
    if (!penSet || penSet->removeBinding(penId) < 0)
        return;
    progressDialog->setText(tr("Pen removing"));
    progressDialog->centreOn(this);
    progressDialog->exec();
}

void StudentPenSetting::getPenQuery(int penId)
{
    if (penSet)
        penSet->queryPen(penId);
}

void StudentPenSetting::studentPenBound(KiruPenSet* set, KiruPenStudentPen* pen, int penId)
{
    if (set != penSet)
        return;
    // An id the table does not show was not asked for here: nothing to show.
    if (StudentPenDataSource* row = rowOf(penId)) {
        row->setupWithStudentPen(pen);
        // The free row at the end has just been used, so another follows. With three rows and id 3
        // bound, the new row has id 4 and table index 3, which is penId itself.
        if (row == dataSources.last()) {
            auto* free = new StudentPenDataSource(penId + 1);
            dataSources.append(free);
            tableWidget->setRowCount(int(dataSources.size()));
            addingSrcIntoTable(penId, free);
        }
    }
    progressDialog->close();
}

void StudentPenSetting::penBindingFailed(KiruPenSet* set, int penId, int)
{
    // Id 0 has no row on this page, so its failure leaves the dialog alone.
    if (set == penSet && penId != 0)
        progressDialog->close();
}

void StudentPenSetting::removeLastRow()
{
    StudentPenDataSource* last = dataSources.takeLast();
    if (penSet)
        penSet->unregisterPenStatusListener(last);
    // takeLast has already shortened the list, so its size is now the index of the table's last
    // row: from four rows, three remain and row 3 goes.
    tableWidget->removeRow(int(dataSources.size()));
    delete last;
}

void StudentPenSetting::penBindingRemoved(KiruPenSet* set, KiruPen_Pen*, int penId)
{
    if (set != penSet || penId == 0)
        return;
    if (StudentPenDataSource* row = rowOf(penId))
        row->releaseStudentPen();
    // Trims the end until one free row is left behind the last bound one. If 1 is bound and 4 of
    // five rows has just been released, with 2 and 3 free, rows 5, 4 and 3 go and 2 stays. A free
    // row ahead of a bound one is kept, since ids must match positions.
    while (dataSources.size() >= 2 && !dataSources.at(dataSources.size() - 2)->isStudentPenAssigned())
        removeLastRow();
    progressDialog->close();
}

void StudentPenSetting::nameTable()
{
    // The pens' table is named by the heading above it, in the page's language.
    tableWidget->setAccessibleName(label_2->text().trimmed());
}

void StudentPenSetting::changeLanguage(QString)
{
    // The form's retranslation refills the model selector; the teacher's
    // choice stays.
    const int model = penModelSelector->currentIndex();
    retranslateUi(this);
    // Follows the retranslation, because the name is copied from the heading's new text.
    nameTable();
    penModelSelector->setCurrentIndex(model);
    fitModelSelector();
    // The rows' buttons are not part of the form, so retranslateUi does not reach them.
    for (StudentPenDataSource* source : std::as_const(dataSources))
        source->changeLanguage();
}
