#include "Placeholders.h"

#include "PlaceholderLog.h"
#include "PlaceholderSupport.h"

using namespace PlaceholderSupport;

// --- Media library -----------------------------------------------------------

PlaceholderMediaLibrary::PlaceholderMediaLibrary() = default;
PlaceholderMediaLibrary::~PlaceholderMediaLibrary() = default;

// The entry is written before the use is given back, so the log shows the request ahead of
// anything the release sets off.
void PlaceholderMediaLibrary::release()
{
    note("release", "MediaLibrary");
    ModuleInstance<PlaceholderMediaLibrary>::release();
}

QWidget* PlaceholderMediaLibrary::allocateMediaLibraryWidget(QWidget* parent)
{
    // Held until return, so the log entry and the list change belong together and no page release
    // under the same mutex can come between them.
    QMutexLocker locker(&ModuleInstance<PlaceholderMediaLibrary>::mutex());
    note("allocate", "MediaLibrary");
    QWidget* widget = makePage(QStringLiteral("Media library"), parent);
    // A new page takes the module's present state: allocated after showMediaLibrary() it is shown
    // like the others, before it it is hidden explicitly. An explicitly hidden child also stays
    // hidden when its parent is shown.
    widget->setVisible(m_shown);
    m_widgets.append(widget);
    return widget;
}

void PlaceholderMediaLibrary::releaseMediaLibraryWidget(QWidget* widget)
{
    QMutexLocker locker(&ModuleInstance<PlaceholderMediaLibrary>::mutex());
    note("releaseWidget", "MediaLibrary");
    // The page is deleted only if the list's take() accepts it; otherwise the pointer is left
    // alone. The log entry above is written in both cases.
    if (m_widgets.take(widget))
        delete widget;
}

void PlaceholderMediaLibrary::showMediaLibrary()
{
    // Makes repeated calls silent: two shows in a row emit mediaLibraryShowed once, and a hide is
    // needed before it can be emitted again.
    if (m_shown)
        return;
    for (QWidget* widget : m_widgets.widgets())
        widget->show();
    // Set before the signal, so a directly connected slot that asks isMediaLibraryShow() already
    // gets true.
    m_shown = true;
    emit mediaLibraryShowed();
}

void PlaceholderMediaLibrary::hideMediaLibrary()
{
    if (!m_shown)
        return;
    for (QWidget* widget : m_widgets.widgets())
        widget->hide();
    // As in showMediaLibrary(), the flag changes before the signal so that slots see the new
    // state.
    m_shown = false;
    emit mediaLibraryHidden();
}

// The request is logged, but the page labels keep their text.
void PlaceholderMediaLibrary::updateLanguageUI()
{
    note("updateLanguageUI", "MediaLibrary");
}

// Returns the interface type, so the caller depends on which definition of this function is linked
// and not on the placeholder class.
MediaLibraryIntf* acquireMediaLibraryImpl()
{
    return acquireRecorded<PlaceholderMediaLibrary>("MediaLibrary");
}

// --- Image comparison ----------------------------------------------------------

PlaceholderImageComparsion::PlaceholderImageComparsion() = default;
PlaceholderImageComparsion::~PlaceholderImageComparsion() = default;

void PlaceholderImageComparsion::release()
{
    note("release", "ImageComparsion");
    ModuleInstance<PlaceholderImageComparsion>::release();
}

// Visibility is left to Qt here, unlike the media library page: a page added to a parent not yet
// shown appears with it, while one added to a visible parent stays hidden until someone shows it.
QWidget* PlaceholderImageComparsion::allocateComparsioWidget(QWidget* parent)
{
    QMutexLocker locker(&ModuleInstance<PlaceholderImageComparsion>::mutex());
    note("allocate", "ImageComparsion");
    QWidget* widget = makePage(QStringLiteral("Image comparison"), parent);
    m_widgets.append(widget);
    return widget;
}

void PlaceholderImageComparsion::releaseComparsionWidget(QWidget* widget)
{
    QMutexLocker locker(&ModuleInstance<PlaceholderImageComparsion>::mutex());
    note("releaseWidget", "ImageComparsion");
    if (m_widgets.take(widget))
        delete widget;
}

// Only the request is logged; no page is resized and no signal is sent, so a host waiting for a
// reaction gets none from here.
void PlaceholderImageComparsion::enterFullScreen()
{
    note("enterFullScreen", "ImageComparsion");
}

void PlaceholderImageComparsion::leaveFullScreen()
{
    note("leaveFullScreen", "ImageComparsion");
}

void PlaceholderImageComparsion::updateLanguageUI()
{
    note("updateLanguageUI", "ImageComparsion");
}

// The log text is "print ImageComparsion", not the method's name, so a test must look for that.
void PlaceholderImageComparsion::printImageComparsion()
{
    note("print", "ImageComparsion");
}

ImageComparsionIntf* acquireImageComparsionImpl()
{
    return acquireRecorded<PlaceholderImageComparsion>("ImageComparsion");
}

// --- Whiteboard screen ----------------------------------------------------------

PlaceholderWhiteboardUI::PlaceholderWhiteboardUI() = default;
PlaceholderWhiteboardUI::~PlaceholderWhiteboardUI() = default;

void PlaceholderWhiteboardUI::release()
{
    note("release", "WhiteboardUI");
    ModuleInstance<PlaceholderWhiteboardUI>::release();
}

QWidget* PlaceholderWhiteboardUI::allocateWhiteboardWidget(QWidget* parent)
{
    QMutexLocker locker(&ModuleInstance<PlaceholderWhiteboardUI>::mutex());
    note("allocate", "WhiteboardUI");
    QWidget* widget = makePage(QStringLiteral("Whiteboard"), parent);
    m_widgets.append(widget);
    return widget;
}

// Follows the same rule as the other page releases: take the page off the list first, then delete
// it, so the list does not keep a pointer to a deleted page.
void PlaceholderWhiteboardUI::releaseWhiteboardWidget(QWidget* widget)
{
    QMutexLocker locker(&ModuleInstance<PlaceholderWhiteboardUI>::mutex());
    note("releaseWidget", "WhiteboardUI");
    if (m_widgets.take(widget))
        delete widget;
}

void PlaceholderWhiteboardUI::enterFullScreen()
{
    note("enterFullScreen", "WhiteboardUI");
}

void PlaceholderWhiteboardUI::leaveFullScreen()
{
    note("leaveFullScreen", "WhiteboardUI");
}

void PlaceholderWhiteboardUI::updateLanguageUI()
{
    note("updateLanguageUI", "WhiteboardUI");
}

// Logged as "print WhiteboardUI", in the same short form as the comparison module.
void PlaceholderWhiteboardUI::printWhiteboardImage()
{
    note("print", "WhiteboardUI");
}

WhiteboardUIIntf* acquireWhiteboardUIImpl()
{
    return acquireRecorded<PlaceholderWhiteboardUI>("WhiteboardUI");
}

// --- Settings ------------------------------------------------------------------

PlaceholderSetting::PlaceholderSetting() = default;
PlaceholderSetting::~PlaceholderSetting() = default;

void PlaceholderSetting::release()
{
    note("release", "Setting");
    ModuleInstance<PlaceholderSetting>::release();
}

// Returns at once without opening a dialog and without touching busy. The page number goes into
// the text: tab 3 (UploadPage) gives "showDoModelSettingDialog 3". This entry carries no module
// name.
void PlaceholderSetting::showDoModelSettingDialog(QWidget*, int tab)
{
    PlaceholderLog::record(QStringLiteral("showDoModelSettingDialog %1").arg(tab));
}

SettingIntf* acquireSettingImpl()
{
    return acquireRecorded<PlaceholderSetting>("Setting");
}

// --- Upload --------------------------------------------------------------------

PlaceholderUpload::PlaceholderUpload() = default;
PlaceholderUpload::~PlaceholderUpload() = default;

void PlaceholderUpload::release()
{
    note("release", "Upload");
    ModuleInstance<PlaceholderUpload>::release();
}

// The flag is written as a word, so true gives "enableScheduledUpload on" and false gives
// "enableScheduledUpload off". Nothing is scheduled and the value is not kept.
void PlaceholderUpload::enableScheduledUpload(bool enable)
{
    PlaceholderLog::record(QStringLiteral("enableScheduledUpload %1").arg(enable ? "on" : "off"));
}

UploadIntf* acquireUploadImpl()
{
    return acquireRecorded<PlaceholderUpload>("Upload");
}
