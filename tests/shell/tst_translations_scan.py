"""The source scan of scripts/translations.py: which markers it reads, and
which it reports as unreadable by lupdate."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import translations  # noqa: E402

CASES = {
    # name: (source, expected [(marker, context, text, in_define, context_literal)])
    "tr and noop": ('void A::f() { tr("Open"); QT_TR_NOOP("Close"); }',
                    [("tr", None, "Open", False, True), ("QT_TR_NOOP", None, "Close", False, True)]),
    "translate with literals": ('x = QCoreApplication::translate("Ctx", "Save %1", nullptr, n);',
                                [("translate", "Ctx", "Save %1", False, True)]),
    "translate at run time": ('x = QCoreApplication::translate(context, text);',
                              [("translate", None, None, False, False)]),
    "adjacent literals and escapes": ('QT_TRANSLATE_NOOP("C", "one\\n" "two \\"q\\"")',
                                      [("QT_TRANSLATE_NOOP", "C", 'one\ntwo "q"', False, True)]),
    "macro with a literal context": ('#define T { QT_TRANSLATE_NOOP("C", "a"), \\\n QT_TRANSLATE_NOOP("C", "b") }\n',
                                     [("QT_TRANSLATE_NOOP", "C", "a", True, True),
                                      ("QT_TRANSLATE_NOOP", "C", "b", True, True)]),
    "macro with a parameter context": ('#define T(CTX) QT_TRANSLATE_NOOP(CTX, "a")\nint x;\nQT_TR_NOOP("after")',
                                       [("QT_TRANSLATE_NOOP", None, "a", True, False),
                                        ("QT_TR_NOOP", None, "after", False, True)]),
    "declaration and comments": ('QString tr(const char* t); // tr("no")\n/* QT_TR_NOOP("no") */ m.translate(1, 2);',
                                 []),
    "raw string": ('tr(R"x(a "b")x")', [("tr", None, 'a "b"', False, True)]),
}


WRAPPER = """
namespace {
QString text(const char* source, int n = -1)
{
    return QCoreApplication::translate("Bar", source, nullptr, n);
}
QString fixed(const char* source) { return QCoreApplication::translate("Bar", "Fixed"); }
}
void f()
{
    show(text("Disk is full."));
    show(text(QT_TRANSLATE_NOOP("Bar", "Marked")));
    QString text("not a call of the wrapper");
    fixed("no text of its own");
}
"""


class ScanTest(unittest.TestCase):
    def test_translating_functions(self):
        # A function that looks its parameter up in a fixed context makes its
        # callers' literals texts of that context.
        with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as f:
            f.write(WRAPPER)
        try:
            wrappers = translations.translating_wrappers(f.name)
            self.assertEqual(wrappers, {"text": ("Bar", 0)})
            found = [(m, c, t) for m, c, t, *_ in translations.marker_calls(f.name, wrappers) if t]
            self.assertEqual(found, [("translate", "Bar", "Fixed"), ("text", "Bar", "Disk is full."),
                                     ("QT_TRANSLATE_NOOP", "Bar", "Marked")])
        finally:
            os.unlink(f.name)

    def test_markers(self):
        for name, (source, expected) in CASES.items():
            with self.subTest(name), tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as f:
                f.write(source)
            try:
                found = [(m, c, t, d, ok) for m, c, t, _, d, ok in translations.marker_calls(f.name)]
                self.assertEqual(found, expected, name)
            finally:
                os.unlink(f.name)


if __name__ == "__main__":
    unittest.main()
