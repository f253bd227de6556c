#pragma once

#include "KiruPenBindingEventListener.h"
#include "ui_StudentPenSetting.h"

#include <QList>
#include <QWidget>

class KiruPenSet;
class ProgressDialog;
class StudentPenDataSource;
class VelorDataManager;

// The student-pen page: the student-pen model (stored in the shared
// settings on Apply and OK), whether that model's dongle is plugged in, and
// one table row per pen id with its binding, pictures and query, always
// ending with one free row. Pen-library callbacks come in the GUI thread.
class StudentPenSetting : public QWidget, public KiruPenBindingEventListener, public Ui::StudentPenSetting
{
    Q_OBJECT
public:
    static constexpr int BindingTimeoutMs = 60000;

    explicit StudentPenSetting(QWidget* parent = nullptr);
    ~StudentPenSetting() override;

    void setDataManager(VelorDataManager* dm);
    void changeLanguage(QString lang);
    void save();
    int penSetDetected(KiruPenSet* set);
    int penSetRemoved(KiruPenSet* set);

    void setBindingTimeout(int ms) { bindingTimeoutMs = ms; }
    ProgressDialog* bindingDialog() const { return progressDialog; }
    KiruPenSet* currentSet() const { return penSet; }
    const QList<StudentPenDataSource*>& rows() const { return dataSources; }

    void teacherPenBound(KiruPenSet*, KiruPenTeacherPen*) override {}
    void studentPenBound(KiruPenSet* set, KiruPenStudentPen* pen, int penId) override;
    void penBindingFailed(KiruPenSet* set, int penId, int code) override;
    void penBindingRemoved(KiruPenSet* set, KiruPen_Pen* pen, int penId) override;

public slots:
    void getPenAssigned(int penId);
    void getPenRemoved(int penId);
    void getPenQuery(int penId);

private:
    void nameTable();
    void clearDataSource();
    void initDataSourceWithPenSet();
    StudentPenDataSource* generateDataSource(int penId, KiruPenStudentPen* pen);
    void loadDataToTableView();
    void addingSrcIntoTable(int row, StudentPenDataSource* source);
    StudentPenDataSource* rowOf(int penId) const;
    void removeLastRow();
    void fitModelSelector();

    KiruPenSet* penSet = nullptr;
    QList<StudentPenDataSource*> dataSources;
    ProgressDialog* progressDialog = nullptr;
    VelorDataManager* dataManager = nullptr;
    int bindingTimeoutMs = BindingTimeoutMs;
};
