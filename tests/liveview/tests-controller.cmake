# The camera-source controller: main camera choice, retries, start failures,
# passwords, take-over, promotion on removal, search by address.
suite_add_test(test_liveview_controller SOURCES tst_visionmainimpl.cpp LiveviewFakes.h LiveviewFakes.cpp LIBS liveview
  ENV KIRU_CAMERA_BACKEND=synthetic KIRU_SYNTHETIC_CAMERAS=none)
