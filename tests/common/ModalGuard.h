#pragma once
// Every test program fails at once, naming the dialog, when a modal dialog
// opens that the test did not arrange to answer: QDialog::exec() and the
// QMessageBox functions wait in their own event loop for a click that nobody
// makes, and the test would hang until its time runs out. A modal window
// shown without a loop of its own (show(), open()) is the test's to answer
// as it goes on. The programs' own seams answer modal dialogs in tests
// (RecordingPrompt for Prompt, the modal runners of the windows); a test that
// lets a real dialog wait in its loop and answers it from there says so, for
// as long as it does, with a ModalGuard::Expected.
//
// The guard is built into every test program (suite_add_test) and watches
// from the application's start; a refused dialog is rejected, so that the
// test goes on to its end.

namespace ModalGuard {

class Expected
{
public:
    Expected();
    ~Expected();
    Expected(const Expected&) = delete;
    Expected& operator=(const Expected&) = delete;
};

}
