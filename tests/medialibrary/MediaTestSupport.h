#pragma once
// Small helpers the media library's tests share: files with content and a
// chosen modification time, and waiting for the popup message centre's box.

#include "RecordingPrompt.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace MediaTest {

inline bool writeFile(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Gives `path` a modification time `seconds` away from its current one.
inline bool shiftModified(const QString& path, int seconds)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return file.setFileTime(QFileInfo(path).lastModified().addSecs(seconds), QFileDevice::FileModificationTime);
}

inline QStringList names(const QStringList& paths)
{
    QStringList result;
    for (const QString& path : paths)
        result.append(QFileInfo(path).fileName());
    return result;
}

// Waits until the prompt has been asked `count` boxes (the popup centre shows
// its box 500 ms after the last request).
inline bool waitForBoxes(const RecordingPrompt& prompt, int count, int timeoutMs = 3000)
{
    return QTest::qWaitFor([&] { return prompt.asked.size() >= count; }, timeoutMs);
}

}
