# The parts factory that hands the presenter's pages to the live-view stage,
# and what the pages share.
target_sources(presenter PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HeldService.h
  ${CMAKE_CURRENT_LIST_DIR}/PresenterResources.h ${CMAKE_CURRENT_LIST_DIR}/PresenterResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PresenterParts.h
  ${CMAKE_CURRENT_LIST_DIR}/PresenterStageParts.h ${CMAKE_CURRENT_LIST_DIR}/PresenterStageParts.cpp
)
