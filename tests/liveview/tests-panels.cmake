# Camera bars and adjustment pages: status word, commands to the main camera, reports followed.
suite_add_test(test_liveview_camctrlpanels SOURCES tst_camctrlpanels.cpp LiveviewFakes.h LiveviewFakes.cpp LIBS liveview
  ENV KIRU_CAMERA_BACKEND=none)
# Camera selection panel: layouts, slot marks, choosing, holds; CamMenu.
suite_add_test(test_liveview_selectcampanel SOURCES tst_selectcampanel.cpp LiveviewFakes.h LiveviewFakes.cpp LIBS liveview
  ENV KIRU_CAMERA_BACKEND=none)
# Live-view bar: favourites rule, camera buttons, menus, full screen, media library, selection panels.
suite_add_test(test_liveview_viewerbarpanel SOURCES tst_viewerbarpanel.cpp LiveviewFakes.h LiveviewFakes.cpp LIBS liveview
  ENV KIRU_CAMERA_BACKEND=synthetic "KIRU_SYNTHETIC_CAMERAS=web:Synthetic Webcam:640x480")
# Camera panels against the synthetic document camera: status word and value reports round trip.
suite_add_test(test_liveview_camctrlsynthetic SOURCES tst_camctrlsynthetic.cpp LiveviewFakes.h LiveviewFakes.cpp LIBS liveview
  ENV KIRU_CAMERA_BACKEND=synthetic)
