# Read aloud: word picking, the speech view's selection and highlights, and
# readings of the synthetic page through Tesseract and espeak-ng with no
# audio device (whole page, area, bulge, failures, reset).
suite_add_test(test_liveview_readaloud SOURCES tst_readaloud.cpp LiveviewFakes.h LiveviewFakes.cpp
  LIBS liveview annotation_canvas
  ENV KIRU_CAMERA_BACKEND=synthetic KIRU_SYNTHETIC_CAMERAS=doc:Page:1280x960@10 KIRU_SPEECH_AUDIO=silent
  TIMEOUT 600)
target_compile_definitions(test_liveview_readaloud PRIVATE LIVEVIEW_FAKES_REAL_ANNOTATION)
