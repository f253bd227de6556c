# The file layer: the file manager with its browsing thread, folder monitor
# and searcher, locks and file records, the popup message centre, the file-name
# editor, opening with the desktop, and the delete and move-and-copy dialogs with their shared frame.
target_sources(medialibrary PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/MEFileManager.h ${CMAKE_CURRENT_LIST_DIR}/MEFileManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MEFileManagerPrivate.h
  ${CMAKE_CURRENT_LIST_DIR}/MEFileInfo.h ${CMAKE_CURRENT_LIST_DIR}/MEFileInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MEFolderBrowsingThread.h ${CMAKE_CURRENT_LIST_DIR}/MEFolderBrowsingThread.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MEFileMonitor.h ${CMAKE_CURRENT_LIST_DIR}/MEFileMonitor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FolderWatch.h ${CMAKE_CURRENT_LIST_DIR}/FolderWatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MEFileSearcher.h ${CMAKE_CURRENT_LIST_DIR}/MEFileSearcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FolderListing.h ${CMAKE_CURRENT_LIST_DIR}/FolderListing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MECustomMessage.h
  ${CMAKE_CURRENT_LIST_DIR}/MEPopupMessageCenter.h ${CMAKE_CURRENT_LIST_DIR}/MEPopupMessageCenter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileNameRules.h ${CMAKE_CURRENT_LIST_DIR}/FileNameRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileNameEdit.h ${CMAKE_CURRENT_LIST_DIR}/FileNameEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesktopOpening.h ${CMAKE_CURRENT_LIST_DIR}/DesktopOpening.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimingTipWidget.h ${CMAKE_CURRENT_LIST_DIR}/TimingTipWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileOperations.h ${CMAKE_CURRENT_LIST_DIR}/FileOperations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileOperationDialog.h ${CMAKE_CURRENT_LIST_DIR}/FileOperationDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeleteFolderDialog.h ${CMAKE_CURRENT_LIST_DIR}/DeleteFolderDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoveFolderDialog.h ${CMAKE_CURRENT_LIST_DIR}/MoveFolderDialog.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/DeleteFolderDialog.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/MoveFolderDialog.ui
)
