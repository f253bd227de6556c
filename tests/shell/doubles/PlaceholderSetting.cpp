/*
 * Notes the settings module's release and turns a dialog request into a log entry. No dialog
 * opens: asking for tab 2 only records "showDoModelSettingDialog 2".
 */
#include "PlaceholderSetting.h"

#include "PlaceholderLog.h"
#include "PlaceholderSupport.h"

using namespace PlaceholderSupport;

PlaceholderSetting::PlaceholderSetting() = default;
PlaceholderSetting::~PlaceholderSetting() = default;

void PlaceholderSetting::release()
{
    note("release", "Setting");
    ModuleInstance<PlaceholderSetting>::release();
}

void PlaceholderSetting::showDoModelSettingDialog(QWidget*, int tab)
{
    PlaceholderLog::record(QStringLiteral("showDoModelSettingDialog %1").arg(tab));
}

SettingIntf* acquireSettingImpl()
{
    return acquireRecorded<PlaceholderSetting>("Setting");
}
