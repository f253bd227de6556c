/*
 * Lets tests run code that uses these modules without the modules themselves. Code under test
 * reaches a fake through its acquire function and sees just the interface, while the test reads
 * and sets the public fields of the same object through instance(). Those fields belong to one
 * object for the whole process, so counts and recorded calls carry over between tests until a test
 * resets them. The announce methods raise the interface's signals on demand, since no fake raises
 * one by itself.
 */
#pragma once
// Stand-ins for the modules the media library hands files to: upload,
// comparison and whiteboard. Each records what it is asked and counts its
// holds; the test sets what they answer.

#include "ImageComparsionIntf.h"
#include "UploadIntf.h"
#include "WhiteboardUIIntf.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QStringList>

class FakeUpload : public UploadIntf
{
    Q_OBJECT
public:
    static FakeUpload& instance();

    // Raised by the acquire function and lowered by release(), so 0 again means the code under
    // test gave back what it took; instance() leaves it alone.
    int holds = 0;
    // One entry for each addNewUploadTask() call, in call order, as site and files; the parent
    // widget is not kept.
    QList<QPair<int, QStringList>> tasks;
    int managerShown = 0;
    int retranslated = 0;

    void release() override { --holds; }
    int addNewUploadTask(int site, QList<QString> files, QWidget*) override
    {
        tasks.append({site, files});
        return 0;
    }
    void showUploadManager(QWidget*) override { ++managerShown; }
    void enableScheduledUpload(bool) override {}
    void updateLanguageUI() override { ++retranslated; }
    int getCurrentAccount(UploadIntf::SOCIALSITE, QString&, QString&, QString&, QString&) override { return 0; }
    int setCurrentAccount(UploadIntf::SOCIALSITE, QString, QString, QString) override { return 0; }
    int verifyAccount(UploadIntf::SOCIALSITE, QString, QString, QString) override { return 0; }
    int setCurrentUploadPath(UploadIntf::SOCIALSITE, QString, QString, QString) override { return 0; }
    int openDialogForBrowsingPath(UploadIntf::SOCIALSITE, QString, QString, QString) override { return 0; }
    bool isUploadProcess() override { return false; }
    void openWebBrowserToGetHttpToken(UploadIntf::SOCIALSITE) override {}
    void removeExistHttpToken(UploadIntf::SOCIALSITE) override {}
    void announceNewUpload() { emit notifyNewUploadEvent(); }
};

class FakeComparison : public ImageComparsionIntf
{
    Q_OBJECT
public:
    static FakeComparison& instance();

    int holds = 0;
    // Set by the test to pose as a running comparison: the recorded calls below change neither
    // this nor items.
    bool started = false;
    int items = 0;
    // "start 2", "add", "insert", "reset", in order.
    QStringList calls;
    // Holds only the images of the latest call, not a running list: a start with 2 images and then
    // an add leaves 1 here, while calls reads "start 2", "add".
    QList<QImage> images;

    void release() override { --holds; }
    QWidget* allocateComparsioWidget(QWidget*) override { return nullptr; }
    void releaseComparsionWidget(QWidget*) override {}
    void showViewBar(bool) override {}
    void enterFullScreen() override {}
    void leaveFullScreen() override {}
    void startNewComparsion(QList<QImage> list) override
    {
        calls.append(QStringLiteral("start %1").arg(list.size()));
        images = list;
    }
    bool addNewImage(QImage image) override
    {
        calls.append(QStringLiteral("add"));
        images = {image};
        return true;
    }
    void updateLanguageUI() override {}
    bool isImageComparsionStart() override { return started; }
    void printImageComparsion() override {}
    void startKiruCamComparison() override {}
    void startWebCamComparison() override {}
    int getCurrentItemNum() override { return items; }
    bool insertImage(QImage image) override
    {
        calls.append(QStringLiteral("insert"));
        images = {image};
        return true;
    }
    // Records the call and nothing more; images, started and items keep their values.
    void resetVision() override { calls.append(QStringLiteral("reset")); }
    void recordStatusChanged(bool) override {}
    void visionRecordingStatusChanged(bool) override {}
    void updateVisionItemNum(int) override {}
    void startTwoCamComparison() override {}
    bool getHasVision(int) override { return false; }
    void announceStart() { emit imageComparsionStarted(); }
    void announceEnd() { emit imageComparsionEnd(); }
};

class FakeWhiteboard : public WhiteboardUIIntf
{
    Q_OBJECT
public:
    static FakeWhiteboard& instance();

    int holds = 0;

    void release() override { --holds; }
    QWidget* allocateWhiteboardWidget(QWidget*) override { return nullptr; }
    void releaseWhiteboardWidget(QWidget*) override {}
    void showViewBar(bool) override {}
    void enterFullScreen() override {}
    void leaveFullScreen() override {}
    bool addNewPage() override { return true; }
    bool removeCurrentPage() override { return true; }
    bool gotoNextPage() override { return true; }
    bool gotoPrevPage() override { return true; }
    void startWhiteboardMode(WhiteboardUIIntf::FROMMODE) override {}
    void updateLanguageUI() override {}
    bool isWhiteboardStart() override { return false; }
    void recordStatusChanged(bool) override {}
    void printWhiteboardImage() override {}
    // isWhiteboardStart() still answers false after this, so the signal is the only sign of a
    // start that listeners get.
    void announceStart() { emit whiteboardModeStarted(); }
};
