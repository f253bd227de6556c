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
