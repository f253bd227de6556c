#!/usr/bin/env python3
"""The suite's translation files (resources/languages/<program>_<code>.ts).

Each program has its own set: Corvik2_<code>.ts, Tunewell_<code>.ts, Miniband_<code>.ts and
VelorUpdater_<code>.ts (Freshet's). Only the texts of translated modules are
in a set: the sources listed in its list file (PROGRAMS below; folders or
files; a line starting with "!" leaves a folder out). A module's forms come
with it: every resources/forms/<Form>.ui whose ui_<Form>.h one of its sources
includes.

    translations.py update --lupdate <lupdate> [--program <name>]...
        Refreshes the .ts files from those sources: new texts arrive
        unfinished, texts no longer found are dropped. English is the source
        language: its file gets each source text as its translation.

    translations.py check --lupdate <lupdate> [--program <name>]...
        Fails (exit 1) on any entry of a listed module that is unfinished
        (untranslated, or a new text not yet in the file) or obsolete (in the
        file, no longer in the sources), and on a translation that lacks or
        adds a %1-style marker of its source. Nothing in the tree is changed.
        The sources are also scanned for the markers themselves (tr,
        QT_TR_NOOP, QT_TRANSLATE_NOOP, QCoreApplication::translate ...): a
        marker lupdate cannot read (its context or text a macro parameter or
        a variable) fails, and so does a marked text lupdate did not collect.
        Prints how many texts were found.

Without --program, Corvik2's set. A newly landed module is translated by
adding its folder to the list, running `cmake --build build --target
corvik2_lupdate` (tunewell_lupdate, freshet_lupdate for the others), and
translating what arrives.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
LANGUAGES = os.path.join(ROOT, "resources", "languages")
FORMS = os.path.join(ROOT, "resources", "forms")
# Program (file prefix) -> the list of its translated sources.
PROGRAMS = {
    "Corvik2": "translated-sources.txt",
    "Tunewell": "Tunewell-sources.txt",
    "Miniband": "Miniband-sources.txt",
    "VelorUpdater": "VelorUpdater-sources.txt",
}
CODES = ["en_US", "zh_TW", "ja_JP", "ru_RU"]
SOURCE_CODE = "en_US"
SUFFIXES = (".cpp", ".h")
MARKER = re.compile(r"%L?\d+|%n")


def ts_path(program, code):
    return os.path.join(LANGUAGES, f"{program}_{code}.ts")


def list_path(program):
    return os.path.join(LANGUAGES, PROGRAMS[program])


def listed_sources(program):
    """The source files of the program's translated modules, and their forms."""
    includes, excludes = [], []
    with open(list_path(program), encoding="utf-8") as listing:
        for line in listing:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            (excludes if line.startswith("!") else includes).append(line.lstrip("!").strip("/"))

    def excluded(rel):
        return any(rel == e or rel.startswith(e + "/") for e in excludes)

    files = set()
    for entry in includes:
        path = os.path.join(ROOT, entry)
        if os.path.isdir(path):
            for dirpath, _, names in os.walk(path):
                for name in names:
                    rel = os.path.relpath(os.path.join(dirpath, name), ROOT)
                    if name.endswith(SUFFIXES) and not excluded(rel):
                        files.add(rel)
        elif os.path.isfile(path):
            files.add(entry)
            partner = os.path.splitext(entry)[0] + (".h" if entry.endswith(".cpp") else ".cpp")
            if os.path.isfile(os.path.join(ROOT, partner)):
                files.add(partner)
        else:
            sys.exit(f"{list_path(program)}: {entry} does not exist")

    forms = set()
    for rel in files:
        with open(os.path.join(ROOT, rel), encoding="utf-8", errors="replace") as source:
            for form in re.findall(r'#include\s+"ui_(\w+)\.h"', source.read()):
                if os.path.isfile(os.path.join(FORMS, form + ".ui")):
                    forms.add(os.path.relpath(os.path.join(FORMS, form + ".ui"), ROOT))
    return sorted(files | forms)


def run_lupdate(lupdate, program, ts_files, keep_obsolete):
    sources = listed_sources(program)
    with tempfile.NamedTemporaryFile("w", suffix=".lst", delete=False) as lst:
        lst.write("\n".join(os.path.join(ROOT, s) for s in sources) + "\n")
    try:
        command = [lupdate, "-locations", "none", "-source-language", SOURCE_CODE,
                   "@" + lst.name, "-ts", *ts_files]
        if not keep_obsolete:
            command.insert(1, "-no-obsolete")
        result = subprocess.run(command, cwd=ROOT, capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"lupdate failed:\n{result.stdout}{result.stderr}")
    finally:
        os.unlink(lst.name)


# --- the markers lupdate does not see -------------------------------------------------------
# lupdate reads a marker's context and text only where they are string
# literals at the marker itself; a marker inside a macro whose context or
# text is a macro parameter, or a QT_TRANSLATE_NOOP whose context is a
# variable, marks a text no translation file will ever hold. The sources are
# scanned for every marker on their own, and each text a marker names must be
# among lupdate's.
TEXT_MARKERS = {  # marker -> (index of the context argument or None, index of the text argument)
    "tr": (None, 0), "QT_TR_NOOP": (None, 0), "QT_TR_N_NOOP": (None, 0),
    "QT_TRANSLATE_NOOP": (0, 1), "QT_TRANSLATE_NOOP3": (0, 1), "QT_TRANSLATE_N_NOOP": (0, 1),
    "QT_TRANSLATE_N_NOOP3": (0, 1), "translate": (0, 1),
}
# Markers that only mark (no lookup at run time): a context that is not a
# literal makes their text invisible to lupdate wherever they stand.
NOOP_MARKERS = {m for m in TEXT_MARKERS if m.startswith("QT_")}
TRANSLATE_OWNERS = {"QCoreApplication", "QApplication", "QGuiApplication", "qApp"}
TOKEN = re.compile(r"""
    (?P<newline>\n)
  | (?P<space>[ \t\r\f\v]+|\\\n)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\((?P<rawbody>.*?)\)(?P=delim)")
  | (?P<string>(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*")
  | (?P<char>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
  | (?P<name>[A-Za-z_]\w*)
  | (?P<number>\.?\d(?:[\w.']|[eEpP][+-])*)
  | (?P<punct>::|->|\#\#|.)
""", re.VERBOSE | re.DOTALL)
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
           "\\": "\\", "'": "'", '"': '"', "?": "?", "0": "\0"}


def decode_literal(token):
    """The text of a string literal token (escapes resolved, UTF-8 source)."""
    if token.split('"', 1)[0].endswith("R"):
        return token[token.index("(") + 1:token.rindex(")")]
    body = token[token.index('"') + 1:-1]
    return re.sub(r"\\(x[0-9A-Fa-f]+|[0-7]{1,3}|u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|.)",
                  lambda m: _escape(m.group(1)), body)


def _escape(code):
    if code[0] in "xuU":
        return chr(int(code[1:], 16))
    if code[0].isdigit():
        return chr(int(code, 8))
    return ESCAPES.get(code, code)


def tokens(text):
    """(kind, value, line, in_define) of a C++ source, comments dropped."""
    line, at_line_start, in_define = 1, True, False
    previous = None
    for match in TOKEN.finditer(text):
        kind = match.lastgroup if match.lastgroup not in ("delim", "rawbody") else "raw"
        value = match.group(kind)
        if kind == "newline":
            line += 1
            at_line_start, in_define = True, False
            continue
        line_here = line
        line += value.count("\n")
        if kind in ("space", "comment"):
            continue
        if at_line_start and value == "#":
            previous = "#"
            at_line_start = False
            continue
        if previous == "#" and kind == "name" and value == "define":
            in_define = True
        previous = value
        at_line_start = False
        yield ("string" if kind == "raw" else kind), value, line_here, in_define


def file_tokens(path):
    with open(path, encoding="utf-8", errors="replace") as source:
        return list(tokens(source.read()))


def call_arguments(toks, open_at):
    """The arguments (lists of (kind, value)) of the call whose "(" is toks[open_at],
    and the index of its ")"; None when it is not closed."""
    args, depth, current = [], 0, []
    for at in range(open_at + 1, len(toks)):
        kind, value = toks[at][0], toks[at][1]
        if value in ("(", "[", "{"):
            depth += 1
        elif value in (")", "]", "}"):
            if depth == 0:
                args.append(current)
                return args, at
            depth -= 1
        elif value == "," and depth == 0:
            args.append(current)
            current = []
            continue
        current.append((kind, value))
    return None, None


def translating_wrappers(path, toks=None):
    """Functions of a source file that look their own text parameter up at run
    time in a fixed context, as in `QString text(const char* s) { return
    QCoreApplication::translate("Ctx", s); }`: {name: (context, parameter index)}.
    lupdate sees no text in their calls; their literal arguments are texts.
    `toks`: the file's tokens, when the caller has them already."""
    toks = file_tokens(path) if toks is None else toks
    wrappers = {}
    for i, (kind, value, _, _) in enumerate(toks):
        if kind != "name" or value in TEXT_MARKERS or i + 1 >= len(toks) or toks[i + 1][1] != "(":
            continue
        params, close = call_arguments(toks, i + 1)
        if params is None:
            continue
        body = close + 1
        while body < len(toks) and toks[body][1] in ("const", "noexcept", "override"):
            body += 1
        if body >= len(toks) or toks[body][1] != "{":
            continue
        names = []
        for param in params:
            declared = [v for k, v in param if k == "name"]
            if "=" in [v for _, v in param]:
                declared = [v for k, v in param[:[v for _, v in param].index("=")] if k == "name"]
            names.append(declared[-1] if len(declared) > 1 else None)
        depth = 0
        for at in range(body, len(toks)):
            if toks[at][1] == "{":
                depth += 1
            elif toks[at][1] == "}":
                depth -= 1
                if depth == 0:
                    break
            elif toks[at][1] == "translate" and at + 1 < len(toks) and toks[at + 1][1] == "(" \
                    and toks[at - 1][1] in ("::", "->") and toks[at - 2][1] in TRANSLATE_OWNERS:
                args, _ = call_arguments(toks, at + 1)
                if not args or len(args) < 2 or len(args[1]) != 1 or args[1][0][0] != "name":
                    continue
                if not all(k == "string" for k, _ in args[0]) or not args[0]:
                    continue
                if args[1][0][1] in names:
                    context = "".join(decode_literal(v) for _, v in args[0])
                    wrappers[value] = (context, names.index(args[1][0][1]))
    return wrappers


def marker_calls(path, wrappers=None, toks=None):
    """(marker, context or None, text or None, line, in_define, context_literal) for every
    translation marker of a source file, and for every call of the translating
    `wrappers` ({name: (context, text argument index)}); None where the argument is
    no string literal. `toks` as for translating_wrappers."""
    wrappers = wrappers or {}
    toks = file_tokens(path) if toks is None else toks
    for i, (kind, value, line, in_define) in enumerate(toks):
        if kind != "name" or (value not in TEXT_MARKERS and value not in wrappers):
            continue
        if i + 1 >= len(toks) or toks[i + 1][1] != "(":
            continue
        if value == "translate":
            if i < 2 or toks[i - 1][1] not in ("::", "->") or toks[i - 2][1] not in TRANSLATE_OWNERS:
                continue
        elif i >= 1 and toks[i - 1][0] == "name" and toks[i - 1][1] not in ("return", "case", "else"):
            continue  # a declaration such as `QString tr(...)`
        args, _ = call_arguments(toks, i + 1)
        if args is None:
            continue

        def literal(index):
            if index is None or index >= len(args) or not args[index]:
                return None
            if not all(k == "string" for k, _ in args[index]):
                return None
            return "".join(decode_literal(v) for _, v in args[index])
        if value in wrappers and value not in TEXT_MARKERS:
            context, text_index = wrappers[value]
            text = literal(text_index)
            if text is not None:
                yield value, context, text, line, in_define, True
            continue
        context_index, text_index = TEXT_MARKERS[value]
        yield value, literal(context_index), literal(text_index), line, in_define, context_index is None or \
            literal(context_index) is not None


def scan_markers(program):
    """The texts the sources mark, and the markers lupdate cannot read:
    ({(context or None, text): "file:line"}, [problem])."""
    found, problems = {}, []
    sources = [rel for rel in listed_sources(program) if rel.endswith(SUFFIXES)]
    # Each file is tokenized once, for both scans.
    toks_of = {rel: file_tokens(os.path.join(ROOT, rel)) for rel in sources}
    # A file's translating functions serve the file itself and every file
    # that includes its header.
    wrapping = []  # (file, its header's name, its wrappers), for the files that have any
    for rel in sources:
        found_wrappers = translating_wrappers(os.path.join(ROOT, rel), toks_of[rel])
        if found_wrappers:
            wrapping.append((rel, os.path.splitext(os.path.basename(rel))[0] + ".h", found_wrappers))
    for rel in sources:
        with open(os.path.join(ROOT, rel), encoding="utf-8", errors="replace") as source:
            included = {os.path.basename(i) for i in re.findall(r'#include\s+"([^"]+)"', source.read())}
        wrappers = {}
        for other, header, found_wrappers in wrapping:
            if other == rel or header in included:
                wrappers.update(found_wrappers)
        for marker, context, text, line, in_define, context_ok in marker_calls(os.path.join(ROOT, rel), wrappers,
                                                                               toks_of[rel]):
            where = f"{rel}:{line}"
            if marker in NOOP_MARKERS or in_define:
                if text is None or not context_ok:
                    what = "text" if text is None else "context"
                    problems.append(f"{where}: {marker} takes its {what} from no string literal "
                                    f"({'a macro parameter' if in_define else 'a variable'}), "
                                    "so lupdate cannot collect it; write the marker with literals")
                    continue
            if text is None:
                continue  # a lookup at run time of a text marked elsewhere
            found.setdefault((context, text), where)
    return found, problems


def messages(path):
    """(context, source, translation element, message element) of a .ts file."""
    tree = ET.parse(path)
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source") or "", message.find("translation"), message


def translation_texts(translation):
    forms = translation.findall("numerusform")
    return [f.text or "" for f in forms] if forms else [translation.text or ""]


def fill_source_language(path):
    """English is the source language: each text is its own translation.
    Written the way lupdate writes, so that the next lupdate changes nothing."""
    with open(path, encoding="utf-8") as f:
        text = f.read()

    def finish(match):
        source = match.group(1)
        return f"<source>{source}</source>\n        <translation>{source}</translation>"
    text = re.sub(r"<source>([^<]*)</source>\s*<translation type=\"unfinished\">[^<]*</translation>", finish, text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def update(lupdate, program):
    run_lupdate(lupdate, program, [ts_path(program, c) for c in CODES], keep_obsolete=False)
    fill_source_language(ts_path(program, SOURCE_CODE))
    for code in CODES:
        left = sum(1 for _, _, t, _ in messages(ts_path(program, code)) if t.get("type") == "unfinished")
        print(f"{program}_{code}: {left} unfinished")


def check(lupdate, program):
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for code in CODES:
            if not os.path.isfile(ts_path(program, code)):
                problems.append(f"{code}: {ts_path(program, code)} is missing")
                continue
            copy = os.path.join(scratch, os.path.basename(ts_path(program, code)))
            shutil.copy(ts_path(program, code), copy)
            copies.append((code, copy))
        run_lupdate(lupdate, program, [c for _, c in copies], keep_obsolete=True)
        collected = set()
        for code, copy in copies:
            if code == SOURCE_CODE:
                collected = {(context, source) for context, source, translation, _ in messages(copy)
                             if translation is None or translation.get("type") not in ("obsolete", "vanished")}
        marked, unreadable = scan_markers(program)
        problems.extend(unreadable)
        collected_texts = {source for _, source in collected}
        for (context, text), where in sorted(marked.items(), key=lambda item: item[1]):
            seen = text in collected_texts if context is None else (context, text) in collected
            if not seen:
                problems.append(f"{where}: [{context or '?'}] {text!r} is marked but lupdate did not collect it")
        found = len(collected | {(c, t) for c, t in marked if c is not None}
                    | {(None, t) for c, t in marked if c is None and t not in collected_texts}) + len(unreadable)
        print(f"{program}: {found} texts found in the sources ({len(collected)} collected by lupdate)")
        for code, copy in copies:
            for context, source, translation, _ in messages(copy):
                where = f"{program}_{code}: [{context}] {source!r}"
                kind = translation.get("type") if translation is not None else "unfinished"
                if kind in ("obsolete", "vanished"):
                    problems.append(f"{where} is obsolete (no longer in the sources)")
                    continue
                texts = translation_texts(translation)
                if kind == "unfinished" or not all(t.strip() for t in texts):
                    problems.append(f"{where} is unfinished")
                    continue
                wanted = sorted(MARKER.findall(source))
                for text in texts:
                    if sorted(MARKER.findall(text)) != wanted and "%n" not in wanted:
                        problems.append(f"{where} has the markers {sorted(MARKER.findall(text))}, "
                                        f"its source {wanted}")
    if problems:
        print(f"{len(problems)} problems in {program}'s translations of the translated modules "
              f"(listed in {os.path.relpath(list_path(program), ROOT)}):")
        print("\n".join("  " + p for p in problems))
        print(f"Refresh with `cmake --build <build> --target {LUPDATE_TARGETS[program]}`, then translate "
              "the unfinished entries (texts of translated modules belong to the translations pass).")
        return 1
    print(f"{program} translations complete: {', '.join(CODES)}; "
          f"{sum(1 for _ in messages(ts_path(program, SOURCE_CODE)))} texts each")
    return 0


# The build targets that run `update` for each program.
LUPDATE_TARGETS = {"Corvik2": "corvik2_lupdate", "Tunewell": "tunewell_lupdate", "Miniband": "miniband_lupdate",
                   "VelorUpdater": "freshet_lupdate"}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["update", "check"])
    parser.add_argument("--lupdate", default=shutil.which("lupdate") or "/usr/lib/qt6/bin/lupdate")
    parser.add_argument("--program", action="append", choices=sorted(PROGRAMS),
                        help="the set to refresh or check (repeatable; Corvik2 when not given)")
    args = parser.parse_args()
    failed = 0
    for program in args.program or ["Corvik2"]:
        if args.mode == "update":
            update(args.lupdate, program)
        else:
            failed |= check(args.lupdate, program)
    return failed


if __name__ == "__main__":
    sys.exit(main())
