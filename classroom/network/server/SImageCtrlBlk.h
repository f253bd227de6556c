#pragma once
// Reassembly state of one picture that a student pushes in chunks.

#include <QByteArray>
#include <QString>

struct SImageCtrlBlk
{
    // An announced picture is unfinished.
    bool active = false;
    quint32 imageId = 0;
    // Announced size in bytes (never 0 while active).
    quint32 size = 0;
    quint16 chunkSize = 0;
    // (size + chunkSize - 1) / chunkSize.
    quint32 chunkCount = 0;
    quint32 nextChunk = 0;
    // "JPG" for format 0, else "PNG".
    QString format;
    // The chunks received so far, in order; grows chunk by chunk, so a
    // device holds only as much memory as it has actually sent.
    QByteArray data;
};
