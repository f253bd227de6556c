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
    // The chunks received so far, in order. Without a class-wide budget it
    // grows chunk by chunk, so a device holds only as much memory as it has
    // actually sent; within one its announced size is allocated at once
    // (StudentImageAssembler::announce).
    QByteArray data;
    // Bytes of the class-wide picture budget held for this picture.
    qint64 reserved = 0;
    // Alive checks since the last chunk (or the announcement).
    int idleChecks = 0;
};
