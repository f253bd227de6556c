"""A Russian teacher's media library on a machine without a desktop opener:
sixty captures of the lesson, named by the minute they were taken, keep
names she can tell apart; a wheel notch scrolls about one row and Page Down
a screenful; opening a picture or the folder's file manager tells her that
no program could; a taken name and a name too long for the file system are
refused in Russian; a folder's title shows whole the first time it shows."""

import os
import re

from PIL import Image, ImageDraw

import journey

FOLDER = "Урок биологии, 5 класс"
CAPTURES = [f"Capture12-18-2026 10-{minute:02d}-35.jpg" for minute in range(60)]


def make_media(j):
    pictures = os.path.join(j.documents, "Kiru", "Media Library", "Picture")
    os.makedirs(os.path.join(pictures, FOLDER), exist_ok=True)
    for i, name in enumerate(CAPTURES):
        image = Image.new("RGB", (320, 240), (40 + 3 * i, 90, 200 - 2 * i))
        ImageDraw.Draw(image).ellipse([60, 40, 260, 200], fill=(240, 240, 240))
        image.save(os.path.join(pictures, name), quality=80)
    Image.new("RGB", (320, 240), (200, 60, 60)).save(os.path.join(pictures, FOLDER, "Клетка.jpg"))
    return pictures


def items(node):
    match = re.match(r"(\d+)", node.description or "")
    return int(match.group(1)) if match else -1


def cells(grid):
    return [c for c in journey.children(grid) if journey.role_of(c) == "list item"]


def cell_named(j, grid, name):
    return j.wait_for(lambda: next((c for c in cells(grid) if journey.name_of(c) == name), None),
                      f'the thumbnail "{name}"')


def box_saying(j, app, pattern, shot):
    """Waits for a message box whose text matches, looks at it, closes it."""
    text = journey.name_of(app.find("label", re.compile(pattern)))
    j.screenshot(shot)
    j.key("Return")
    j.wait_for(lambda: not app.find_all("label", re.compile(pattern)), f"the box {shot} to close")
    return text


def wheel(x, y, notches):
    import pyatspi
    pyatspi.Registry.generateMouseEvent(x, y, pyatspi.MOUSE_ABS)
    for _ in range(notches):
        pyatspi.Registry.generateMouseEvent(x, y, "b5c")  # X button 5: the wheel towards the user


def rename(j, app, grid, name, typed):
    cell = cell_named(j, grid, name)
    j.press(cell)
    journey.do_action(cell, "showmenu")
    j.press(app.find("menu item", "Переименовать"))
    editor = app.find(name="Новое имя")
    j.type_text(editor, typed)
    j.key("Return")


def main(j):
    pictures = make_media(j)
    # No xdg-open (nor anything else) on the programs' PATH: no desktop opener.
    bare = os.path.join(j.scratch, "bare-bin")
    os.makedirs(bare, exist_ok=True)
    env = {"LANG": "ru_RU.UTF-8", "LC_ALL": None, "LC_MESSAGES": None, "LANGUAGE": None, "PATH": bare}
    app = j.start("corvik2", env=env)
    window = app.window("Corvik2")
    j.press(app.find(name="Медиатека"))
    app.find("page tab", "Изображения")
    grid = app.find("list", "Эскизы", description=re.compile(r"\d+"))
    j.wait_for(lambda: items(grid) == 61, f"the folder and 60 captures (the grid says {grid.description})")
    j.wait_for(lambda: journey.count_pixels(j.grab(journey.extents(grid)), lambda p: p[:3] != (0, 0, 0)) > 20000,
               "thumbnails painted in the grid")
    j.screenshot("names-apart", window)

    # The wheel: one notch about one row (100 px), three notches three rows.
    bar = app.find("scroll bar", "Вертикальная полоса прокрутки")
    value = bar.queryValue()
    x, y, w, h = journey.extents(grid)
    j.check(value.currentValue == 0, f"the grid starts scrolled by {value.currentValue}")
    wheel(x + w // 2, y + h // 2, 1)
    one = j.wait_for(lambda: value.currentValue or None, "the grid to scroll by a notch")
    j.check(80 <= one <= 120, f"one wheel notch scrolled {one} px, not about one row of 100 px")
    wheel(x + w // 2, y + h // 2, 2)
    j.wait_for(lambda: value.currentValue >= 3 * one, f"two more notches (at {value.currentValue})")
    j.check(value.currentValue == 3 * one, f"three notches scrolled {value.currentValue} px, not {3 * one}")
    j.screenshot("three-notches", window)
    # Page Down: a screenful, the grid's visible height.
    before = value.currentValue
    j.click((x + 55, y + 50))
    j.key("Page_Down")
    j.wait_for(lambda: value.currentValue > before, "Page Down to scroll")
    step = value.currentValue - before
    j.check(abs(step - h) <= 40, f"Page Down scrolled {step} px, the grid shows {h} px")
    j.key("Home")
    j.wait_for(lambda: value.currentValue == 0, "Home to go back to the top")

    # Opening a picture: no program can, and she is told so in Russian.
    first = cell_named(j, grid, CAPTURES[0])
    fx, fy = journey.centre(first)
    j.click((fx, fy))
    j.click((fx, fy))
    text = box_saying(j, app, "Ни одна программа", "no-program-for-picture")
    j.check(CAPTURES[0] in text, f"the box names another file: {text}")
    j.press(first)
    journey.do_action(first, "showmenu")
    j.click(app.find("menu item", "Просмотр"))
    box_saying(j, app, "Ни одна программа", "no-program-for-preview")
    # The folder button reads the Linux wording and tells the same.
    explorer = app.find(name="Открыть в файловом менеджере")
    j.click(explorer)
    text = box_saying(j, app, "Ни один файловый менеджер", "no-file-manager")
    j.check(pictures in text, f"the box names another folder: {text}")

    # A taken name, and a name longer than the file system holds.
    rename(j, app, grid, CAPTURES[0], CAPTURES[1][:-4])
    box_saying(j, app, "^Файл уже существует$", "name-taken")
    rename(j, app, grid, CAPTURES[0], "Ж" * 140)
    text = box_saying(j, app, "255 байт", "name-too-long")
    j.check("127 букв кириллицы" in text, f"the box does not say what fits: {text}")
    j.check(os.path.exists(os.path.join(pictures, CAPTURES[0])), "the refused renames changed the file")

    # Into the folder: its title shows whole the first time.
    folder = cell_named(j, grid, FOLDER)
    j.click(journey.centre(folder))
    j.click(journey.centre(folder))
    title = app.find("label", FOLDER)
    j.screenshot("folder-title", window)
    j.check(journey.extents(title)[2] > 150, f"the title is {journey.extents(title)[2]} px wide")
    app.quit()


journey.run(main)
