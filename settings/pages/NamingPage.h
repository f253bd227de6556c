#pragma once

#include "StoredOptions.h"

#include <QDateTime>
#include <QObject>

#include <functional>

class LineEditValidator;
class QLineEdit;
class QWidget;
namespace Ui {
class SettingDialog;
}

// The naming halves of the Image and Video pages: file-name prefixes with
// their warnings, the suffix styles with a live example name, the image
// format, the save folders with their chooser. Nothing is stored here; the
// dialog takes the values on OK.
class NamingPage : public QObject
{
    Q_OBJECT
public:
    NamingPage(Ui::SettingDialog* ui, QWidget* dialog);

    // The clock of the example names (tests fix it).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // Shows stored values. Prefixes lose any refused character; they become
    // the last accepted prefixes.
    void load(const CaptureOptions& capture, const RecordOptions& record);
    // Fills the fields this page owns. An empty folder field keeps the folder
    // that was loaded.
    void fill(CaptureOptions& capture) const;
    void fill(RecordOptions& record) const;

    // Image format names by index of the format list, and back.
    static QString formatName(int index);
    static int formatIndex(const QString& format);

public slots:
    void showCapWarning();
    void hideCapWarning(QString text);
    void showRecWarning();
    void hideRecWarning(QString text);
    // A field left empty or blank gets its last accepted prefix back.
    void recoverCapLastPrefix();
    void recoverRecLastPrefix();
    // Redraws both example names (the argument is not used).
    void updateTimeFormat(int);
    void chooseVisionCapturePath();
    void chooseVisionRecordPath();

private:
    void connectControls();
    void chooseFolder(QLineEdit* field, const QString& mediaFolder);
    static void recover(QLineEdit* field, const QString& last);

    Ui::SettingDialog* ui;
    QWidget* m_dialog;
    LineEditValidator* m_captureNameValidator;
    LineEditValidator* m_recordNameValidator;
    QString m_lastCapturePrefix;
    QString m_lastRecordPrefix;
    QString m_loadedCaptureFolder;
    QString m_loadedRecordFolder;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
};
