"""A teacher picks two still pictures in the media library and compares
them side by side: both show in the side by side panes."""

import os
import re

from PIL import Image

import journey

PICTURES = {"Leaf.jpg": (200, 30, 30), "Sky.jpg": (30, 60, 210)}


def items(node):
    match = re.match(r"(\d+) item", node.description or "")
    return int(match.group(1)) if match else -1


def main(j):
    import pyatspi
    folder = os.path.join(j.documents, "Kiru", "Media Library", "Picture")
    os.makedirs(folder, exist_ok=True)
    for name, colour in PICTURES.items():
        Image.new("RGB", (800, 600), colour).save(os.path.join(folder, name), quality=95)
    app = j.start("corvik2")
    window = app.window("Corvik2")
    j.press(app.find(name="Media Library"))
    app.find("page tab", "Image")
    grid = app.find("list", "Thumbnails", description=re.compile(r"\d+ item"))
    j.wait_for(lambda: items(grid) == 2, f"2 thumbnails ({grid.description})")
    for name in PICTURES:
        cell = app.find("list item", name, within=grid)
        j.press(cell)
        j.wait_for(lambda: cell.getState().contains(pyatspi.STATE_SELECTED), f"{name} selected")
    # The media library's Compare button waits for the side by side mode.
    j.press(app.find(name="Side by Side"))
    j.press(app.find("push button", "Compare images"))
    panes = app.find(name="Side by side panes")
    j.wait_for(lambda: journey.is_showing(panes), "the side by side panes")

    def colours():
        shot = j.grab(journey.extents(panes))
        red = journey.count_pixels(shot, lambda p: p[0] > 150 and p[1] < 80 and p[2] < 80)
        blue = journey.count_pixels(shot, lambda p: p[2] > 150 and p[0] < 80 and p[1] < 110)
        return red, blue
    j.wait_for(lambda: min(colours()) > 5000, f"both pictures in the panes (red, blue pixels: {colours()})")
    j.screenshot("side-by-side-pictures", window)
    app.quit()


journey.run(main)
