# Precompiled Qt headers for every target of the tree.
#
# Most of a translation unit's compile time here is the Qt headers it pulls
# in. Three small donor targets precompile the headers most files include:
# QtCore's; QtCore's and QtGui's; those and QtWidgets'. Every other target
# reuses the one of the Qt modules it compiles with (REUSE_FROM).
#
# GCC takes a precompiled header only where the macros it was made with are
# defined the same way. The donors therefore define no more than what every
# target defines (QT_CORE_LIB, QT_NO_DEBUG in optimised builds) and the list
# below holds no QtTest header (those test QT_GUI_LIB and the test folder
# macros, which differ between targets). -Winvalid-pch makes any target that
# cannot take its donor's header say why in the build output; it then
# compiles the headers itself, which is only slower.
#
# ccache caches such compiles only with extra settings (sloppiness
# pch_defines,time_macros), so a build with a compiler launcher leaves the
# headers to ccache unless SUITE_PRECOMPILE_HEADERS is set on.

set(suite_pch_default ON)
if(CMAKE_CXX_COMPILER_LAUNCHER OR SUITE_FUZZ)
  set(suite_pch_default OFF)
endif()
option(SUITE_PRECOMPILE_HEADERS "Precompile the Qt headers most files include" ${suite_pch_default})

set(SUITE_PCH_CORE_HEADERS
  <QByteArray> <QCoreApplication> <QDateTime> <QDebug> <QDir> <QElapsedTimer>
  <QFile> <QFileInfo> <QHash> <QList> <QMap> <QMutex> <QObject> <QPointer>
  <QProcess> <QRegularExpression> <QSet> <QString> <QStringList>
  <QTemporaryDir> <QThread> <QTimer> <QUrl> <QVariant>)
set(SUITE_PCH_GUI_HEADERS
  <QColor> <QFont> <QGuiApplication> <QImage> <QMouseEvent> <QPainter>
  <QPixmap> <QScreen> <QTransform>)
set(SUITE_PCH_WIDGETS_HEADERS
  <QAbstractButton> <QApplication> <QDialog> <QGraphicsItem> <QGraphicsScene>
  <QGraphicsView> <QLabel> <QMenu> <QPushButton> <QWidget>)

# Sets <out> to the Qt headers that <target> compiles with: WIDGETS, GUI,
# CORE or NONE, from the targets whose usage requirements reach its compile
# (its own links, then their public links; $<LINK_ONLY:x> reaches only the
# link). SKIP when one of them is an outside library that adds compile
# definitions or options of its own (pkg-config's -D_REENTRANT, OpenMP's
# -fopenmp): GCC refuses a precompiled header made without them.
function(suite_qt_level target out)
  set(seen)
  get_target_property(todo ${target} LINK_LIBRARIES)
  if(NOT todo)
    set(todo)
  endif()
  set(core OFF)
  set(gui OFF)
  set(widgets OFF)
  while(todo)
    list(POP_FRONT todo current)
    # $<LINK_GROUP:feature,x,y> names targets inside; other expressions
    # ($<LINK_ONLY:x> among them) do not reach the compile.
    if(current MATCHES "^\\$<LINK_GROUP:[^,]*,(.*)>$")
      string(REPLACE "," ";" group "${CMAKE_MATCH_1}")
      list(APPEND todo ${group})
      continue()
    endif()
    # Imported targets belong to the folder that found them, so they are not
    # seen from here: pkg-config's flags are in the cache; OpenMP's are
    # -fopenmp, which defines _OPENMP.
    if(current MATCHES "^PkgConfig::(.*)$")
      if(${CMAKE_MATCH_1}_CFLAGS_OTHER)
        set(${out} SKIP PARENT_SCOPE)
        return()
      endif()
    elseif(current MATCHES "^OpenMP::")
      set(${out} SKIP PARENT_SCOPE)
      return()
    endif()
    if(current MATCHES "\\$<" OR current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    if(current STREQUAL "Qt6::Widgets")
      set(widgets ON)
    elseif(current STREQUAL "Qt6::Gui")
      set(gui ON)
    elseif(current STREQUAL "Qt6::Core")
      set(core ON)
    endif()
    get_target_property(imported ${current} IMPORTED)
    if(imported AND NOT current MATCHES "^Qt6::")
      get_target_property(definitions ${current} INTERFACE_COMPILE_DEFINITIONS)
      get_target_property(options ${current} INTERFACE_COMPILE_OPTIONS)
      if(definitions OR options)
        set(${out} SKIP PARENT_SCOPE)
        return()
      endif()
    endif()
    get_target_property(usage ${current} INTERFACE_LINK_LIBRARIES)
    if(usage)
      list(APPEND todo ${usage})
    endif()
  endwhile()
  if(widgets)
    set(${out} WIDGETS PARENT_SCOPE)
  elseif(gui)
    set(${out} GUI PARENT_SCOPE)
  elseif(core)
    set(${out} CORE PARENT_SCOPE)
  else()
    set(${out} NONE PARENT_SCOPE)
  endif()
endfunction()

function(suite_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    suite_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once at the end of the top-level CMakeLists.txt, after every target.
function(suite_precompile_qt_headers)
  if(NOT SUITE_PRECOMPILE_HEADERS)
    return()
  endif()
  suite_collect_targets(${CMAKE_SOURCE_DIR} targets)
  set(anchor ${CMAKE_BINARY_DIR}/generated/suite_pch_anchor.cpp)
  file(WRITE ${anchor} "// Gives the precompiled header donors a source of their own.\n")
  # Each donor has the include folders of its Qt modules, but only the
  # QT_CORE_LIB definition that every user of it has.
  foreach(level core gui widgets)
    add_library(suite_pch_${level} OBJECT ${anchor})
    set_target_properties(suite_pch_${level} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(suite_pch_${level} PRIVATE Qt6::Core)
  endforeach()
  target_include_directories(suite_pch_gui SYSTEM PRIVATE
    $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>)
  target_include_directories(suite_pch_widgets SYSTEM PRIVATE
    $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>
    $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
  target_precompile_headers(suite_pch_core PRIVATE ${SUITE_PCH_CORE_HEADERS})
  target_precompile_headers(suite_pch_gui PRIVATE ${SUITE_PCH_CORE_HEADERS} ${SUITE_PCH_GUI_HEADERS})
  target_precompile_headers(suite_pch_widgets PRIVATE
    ${SUITE_PCH_CORE_HEADERS} ${SUITE_PCH_GUI_HEADERS} ${SUITE_PCH_WIDGETS_HEADERS})
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    if(target MATCHES "^suite_pch_")
      continue()
    endif()
    suite_qt_level(${target} level)
    if(level MATCHES "^(CORE|GUI|WIDGETS)$")
      string(TOLOWER ${level} donor)
      target_precompile_headers(${target} REUSE_FROM suite_pch_${donor})
    else()
      continue()
    endif()
    target_compile_options(${target} PRIVATE -Winvalid-pch)
  endforeach()
endfunction()
