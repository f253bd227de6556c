/*
 * Notes the upload module's release and logs scheduled-upload switches as "enableScheduledUpload
 * on" or "enableScheduledUpload off". Nothing is scheduled and the uploading flag stays as it was.
 */
#include "PlaceholderUpload.h"

#include "PlaceholderLog.h"
#include "PlaceholderSupport.h"

using namespace PlaceholderSupport;

PlaceholderUpload::PlaceholderUpload() = default;
PlaceholderUpload::~PlaceholderUpload() = default;

void PlaceholderUpload::release()
{
    note("release", "Upload");
    ModuleInstance<PlaceholderUpload>::release();
}

void PlaceholderUpload::enableScheduledUpload(bool enable)
{
    PlaceholderLog::record(QStringLiteral("enableScheduledUpload %1").arg(enable ? "on" : "off"));
}

UploadIntf* acquireUploadImpl()
{
    return acquireRecorded<PlaceholderUpload>("Upload");
}
