# Layer merge, capture names and exclusive writes, without a window.
suite_add_test(test_liveview_capturefile SOURCES tst_capturefile.cpp LIBS liveview)
# The road of one capture on a page with the synthetic camera and the real
# annotation module: stroke in the file and on the clipboard, targets,
# numbered names, storage refusals (set checker and a small tmpfs), series
# stop, high quality, area capture, print to PDF, push and its cancelling,
# merges from another thread.
suite_add_test(test_liveview_capture SOURCES tst_capture.cpp LiveviewFakes.h LiveviewFakes.cpp
  LIBS liveview annotation_canvas Qt6::PrintSupport
  ENV KIRU_CAMERA_BACKEND=synthetic KIRU_SYNTHETIC_CAMERAS=doc:Desk:640x480@15 KIRU_SPEECH_AUDIO=silent)
# Both link the real annotation module, so the fake one stays out.
target_compile_definitions(test_liveview_capture PRIVATE LIVEVIEW_FAKES_REAL_ANNOTATION)
