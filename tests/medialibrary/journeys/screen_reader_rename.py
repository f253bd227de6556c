"""A teacher with a screen reader renames a capture in the media library
through the accessibility bus alone: she reaches one thumbnail among the
captures of the day (their names differ only in the time), opens its
context menu, chooses Rename and types the new name. The new name is shown
once. Then she deletes the picture and takes it back from the desktop's
Trash folder, and it is shown once again."""

import configparser
import os
import re
import shutil
import urllib.parse

from PIL import Image

import journey

NAMES = [f"Capture12-18-2026 10-15-0{i}.jpg" for i in range(1, 4)]


def items(node):
    match = re.match(r"(\d+) item", node.description or "")
    return int(match.group(1)) if match else -1


def cells(grid):
    return [journey.name_of(c) for c in journey.children(grid) if journey.role_of(c) == "list item"]


def open_menu_of(j, app, grid, name):
    cell = j.wait_for(lambda: next((c for c in journey.children(grid) if journey.name_of(c) == name), None),
                      f'the thumbnail "{name}" among {cells(grid)}')
    j.press(cell)
    import pyatspi
    j.wait_for(lambda: cell.getState().contains(pyatspi.STATE_SELECTED), f'"{name}" selected')
    journey.do_action(cell, "showmenu")
    return cell


def main(j):
    pictures = os.path.join(j.documents, "Kiru", "Media Library", "Picture")
    os.makedirs(pictures, exist_ok=True)
    for i, name in enumerate(NAMES):
        Image.new("RGB", (640, 480), (40 + 60 * i, 120, 200 - 50 * i)).save(os.path.join(pictures, name))
    app = j.start("corvik2")
    window = app.window("Corvik2")
    j.press(app.find(name="Media Library"))
    app.find("page tab", "Image")
    grid = app.find("list", "Thumbnails", description=re.compile(r"\d+ item"))
    j.wait_for(lambda: items(grid) == 3 and len(cells(grid)) == 3, f"3 thumbnails (the grid has {cells(grid)})")
    j.check(cells(grid) == NAMES, f"the thumbnails are named by their files: {cells(grid)}")

    # One thumbnail, its menu, Rename: all through the bus.
    open_menu_of(j, app, grid, NAMES[1])
    rename = app.find("menu item", "Rename")
    shown = [journey.name_of(m) for m in journey.children(rename.parent)]
    j.check(shown == ["Preview", "Upload", "Delete", "Rename"], f"the menu offers {shown}")
    j.screenshot("thumbnail-menu", window)
    j.press(rename)
    editor = app.find(name="New name")
    j.wait_for(lambda: journey.text_of(editor) == "Capture12-18-2026 10-15-02", f"the old name in the editor ({journey.text_of(editor)!r})")
    j.type_text(editor, "Fractions lesson")
    j.key("Return")
    renamed = "Fractions lesson.jpg"
    j.wait_file(pictures, re.escape(renamed))
    # The monitor tells of the folder's change too; a later capture comes after it.
    Image.new("RGB", (640, 480), (200, 200, 40)).save(os.path.join(pictures, "Later.jpg"))
    j.wait_for(lambda: items(grid) == 4, f"4 thumbnails after the later picture ({cells(grid)})")
    j.check(sorted(cells(grid)) == sorted([NAMES[0], renamed, NAMES[2], "Later.jpg"]),
            f"the renamed picture is shown once: {cells(grid)}")
    j.screenshot("renamed-once", window)

    # Delete, then take it back from the Trash as the desktop's Trash does.
    open_menu_of(j, app, grid, renamed)
    j.press(app.find("menu item", "Delete"))
    trash = os.path.join(j.data, "Trash")
    trashed = j.wait_file(os.path.join(trash, "files"), re.escape(renamed))
    j.wait_for(lambda: renamed not in cells(grid), f"{renamed} to leave the grid ({cells(grid)})")
    info_path = os.path.join(trash, "info", os.path.basename(trashed) + ".trashinfo")
    with open(info_path, encoding="utf-8") as f:
        raw = f.read()
    # The Trash's Path is a percent-encoded URL path: the space as %20.
    j.check(f"Path={urllib.parse.quote(os.path.join(pictures, renamed))}\n" in raw, f"the .trashinfo reads {raw!r}")
    info = configparser.ConfigParser(interpolation=None)
    info.read(info_path)
    original = urllib.parse.unquote(info["Trash Info"]["Path"])
    j.check(original == os.path.join(pictures, renamed), f"the Trash remembers {original}")
    shutil.move(trashed, original)
    os.remove(os.path.join(trash, "info", os.path.basename(trashed) + ".trashinfo"))
    j.wait_for(lambda: cells(grid).count(renamed) == 1 and items(grid) == 4,
               f"the restored picture shown once ({cells(grid)})")
    j.screenshot("restored", window)
    app.quit()


journey.run(main)
