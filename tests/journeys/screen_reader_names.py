"""What a screen reader finds on the bus in Corvik2 and Tunewell, in English
and after a switch to Japanese: Tunewell's camera tables named by their
labels, the options window named as it is titled, a thumbnail's context
menu and the upload site chooser in the tree (the chooser named), each
tile's menu button named after its tile, and the names following the
language switch. Only the bus is used; every tree is kept in the scratch
folder."""

import os

from PIL import Image

import journey

TABLES = {"en": ["Select a Padlens to connect:", "Select a DocCam to connect:", "Student pen manager"],
          "ja": ["接続する Padlens を選択:", "接続する書画カメラを選択:", "生徒用ペンの管理"]}
SITES = ["Dropbox", "Google Photos", "Youtube", "Facebook", "Ftp", "GoogleDrive"]


def keep_tree(j, app, name):
    with open(os.path.join(j.scratch, f"tree-{name}.txt"), "w") as listing:
        listing.write("\n".join(journey.tree_lines(app.root())) + "\n")


def table_names(app):
    return [journey.name_of(t) for t in app.find_all("table", showing=False)]


def tables_named(app, language):
    """Every table of Tunewell (on every page) has its name in `language`."""
    return table_names(app) == TABLES[language]


def menu_buttons(app, within):
    return [journey.name_of(b) for b in app.find_all("push button", within=within, showing=False)
            if "Menu" in journey.name_of(b) or "メニュー" in journey.name_of(b)]


def main(j):
    pictures = os.path.join(j.documents, "Kiru", "Media Library", "Picture")
    os.makedirs(pictures, exist_ok=True)
    Image.new("RGB", (640, 480), (40, 120, 200)).save(os.path.join(pictures, "Fractions.jpg"))
    app = j.start("corvik2")
    window = app.window("Corvik2")
    tunewell = j.start("tunewell")
    tunewell.window("Device Manager")
    j.wait_for(lambda: tables_named(tunewell, "en"), f"Tunewell's tables named ({table_names(tunewell)})")

    # The options window is named by its title.
    j.press(app.find("menu item", "Preferences...", showing=False))
    options = app.window("Corvik2 Options")
    j.check(journey.role_of(options) == "dialog", f"the options window is a {journey.role_of(options)}")
    j.press(app.find("push button", "Cancel", within=options))

    # A thumbnail's context menu, then the upload site chooser, in the tree.
    j.press(app.find(name="Media Library"))
    grid = app.find("list", "Thumbnails")
    cell = j.wait_for(lambda: next((c for c in journey.children(grid) if journey.name_of(c) == "Fractions.jpg"), None),
                      "the thumbnail Fractions.jpg")
    j.press(cell)
    journey.do_action(cell, "showmenu")
    j.press(app.find("menu item", "Upload"))
    chooser = app.window("Upload")
    found = [journey.name_of(b) for b in app.find_all("push button", within=chooser)]
    j.check(found == SITES, f"the upload site chooser offers {found}")
    keep_tree(j, app, "upload-chooser")
    j.screenshot("upload-chooser", window)
    j.key("Escape")
    j.wait_for(lambda: not journey.is_showing(chooser), "the chooser to close")

    # Each tile's menu button is named after its tile.
    j.press(app.find("menu item", "Class Management...", showing=False))
    classes = app.window("Classes")
    j.wait_for(lambda: menu_buttons(app, classes) == ["Menu of All students"],
               f"the tile's menu button named after its tile ({menu_buttons(app, classes)})")
    keep_tree(j, app, "classes-en")

    # Japanese, with the windows open: names follow.
    j.press(app.find("menu item", "日本語", showing=False))
    app.window("クラス")
    j.wait_for(lambda: menu_buttons(app, classes) == ["すべての生徒 のメニュー"],
               f"the tile's menu button named in Japanese ({menu_buttons(app, classes)})")
    app.find(name="すべての生徒", within=classes)
    j.wait_for(lambda: tables_named(tunewell, "ja"), f"Tunewell's tables named in Japanese ({table_names(tunewell)})")
    keep_tree(j, app, "classes-ja")
    keep_tree(j, tunewell, "tunewell-ja")
    j.screenshot("classes-ja", classes)
    tunewell.quit()
    app.quit()


journey.run(main)
