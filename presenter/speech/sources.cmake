# The text-to-speech page and its highlight effect popup with the glass and
# bulge setting pages.
target_sources(presenter PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TTSBaseCtrl.h ${CMAKE_CURRENT_LIST_DIR}/TTSBaseCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TTSCtrlOptions.h ${CMAKE_CURRENT_LIST_DIR}/TTSCtrlOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlassEffectOptions.h ${CMAKE_CURRENT_LIST_DIR}/GlassEffectOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BulgeEffectOptions.h ${CMAKE_CURRENT_LIST_DIR}/BulgeEffectOptions.cpp
  ${CMAKE_SOURCE_DIR}/resources/forms/TTSBaseCtrl.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/TTSCtrlOptions.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/GlassEffectOptions.ui
  ${CMAKE_SOURCE_DIR}/resources/forms/BulgeEffectOptions.ui
)
