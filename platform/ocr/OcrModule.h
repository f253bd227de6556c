#pragma once
// The OCR module: the Tesseract engine is built into lib/kiru/libkiru_ocr.so
// and loaded when the first engine is asked for (SuiteModules.h), so that
// Tesseract and its image libraries stay out of the programs' start. The
// module exports one function that makes an engine; acquireOCREngine calls
// it. The name carries the table's version: a module of another build is
// refused as missing.

class OCRIntf;

namespace OcrModule {
inline constexpr char Name[] = "ocr";
inline constexpr char Entry[] = "kiru_ocr_create_engine_v1";
using EntryFunction = OCRIntf* (*)();
}
