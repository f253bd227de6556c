# Stage and picture-in-picture geometry: fit, original size, clamping, quarter
# turns, visible part, inset sizes, corners and the pad.
suite_add_test(test_liveview_stagegeometry SOURCES tst_stagegeometry.cpp LIBS liveview)
# The live-view page and stage with the real camera base: layout, dragging,
# panel rows and their time-outs, main control bar, full screen,
# picture-in-picture, Delete, camera events, and a page made and destroyed
# 100 times.
suite_add_test(test_liveview_stage SOURCES tst_stage.cpp LiveviewFakes.h LiveviewFakes.cpp LIBS liveview
  ENV KIRU_CAMERA_BACKEND=none)
# The stage driven by the synthetic camera through the real camera base:
# streaming enables the page, size and turn reports, disconnect and reconnect.
suite_add_test(test_liveview_stagecamera SOURCES tst_stagecamera.cpp LiveviewFakes.h LiveviewFakes.cpp LIBS liveview
  ENV KIRU_CAMERA_BACKEND=synthetic)
# The page as the live-view controller makes it, with the synthetic camera:
# the real camera pages, view bar and annotation panels in place, a usable
# page once streaming, and 100 pages made and released by the controller.
suite_add_test(test_liveview_stagelive SOURCES tst_stagelive.cpp LiveviewFakes.h LiveviewFakes.cpp LIBS liveview
  ENV KIRU_CAMERA_BACKEND=synthetic)
