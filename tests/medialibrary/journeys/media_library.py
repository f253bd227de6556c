"""A teacher opens the media library from the live view's bar: the 50
captures and 5 recordings of the day are there as thumbnails, and so is the
picture captured now. She searches one by name, moves one to the Trash and
opens one in the viewer."""

import colorsys
import os
import re
import stat
import subprocess
import urllib.parse

from PIL import Image, ImageDraw

import journey


def make_media(j):
    pictures = os.path.join(j.documents, "Kiru", "Media Library", "Picture")
    videos = os.path.join(j.documents, "Kiru", "Media Library", "Video")
    os.makedirs(pictures, exist_ok=True)
    os.makedirs(videos, exist_ok=True)
    for i in range(50):
        r, g, b = (int(c * 255) for c in colorsys.hsv_to_rgb((i * 0.07) % 1, 0.55, 0.9))
        image = Image.new("RGB", (1600, 1200), (r, g, b))
        draw = ImageDraw.Draw(image)
        draw.rectangle([200 + i * 10, 300, 900 + i * 5, 900], fill=(255 - r, 255 - g, 255 - b))
        draw.ellipse([900, 200, 1400, 700], fill=(240, 240, 240))
        image.save(os.path.join(pictures, f"Capture_{i + 1:02d}.jpg"), quality=85)
    for i in range(5):
        subprocess.run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i",
                        "testsrc=duration=1:size=640x360:rate=25", "-c:v", "mpeg4", "-y",
                        os.path.join(videos, f"Recording_{i + 1:02d}.mov")], check=True)
    return pictures, videos


def fake_opener(j):
    """An xdg-open that writes down what it was asked to open."""
    folder = os.path.join(j.scratch, "bin")
    os.makedirs(folder, exist_ok=True)
    opened = os.path.join(j.scratch, "opened.txt")
    script = os.path.join(folder, "xdg-open")
    with open(script, "w") as f:
        f.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{opened}'\n")
    os.chmod(script, stat.S_IRWXU)
    return folder, opened


def items(node):
    match = re.match(r"(\d+) item", node.description or "")
    return int(match.group(1)) if match else -1


def main(j):
    pictures, _ = make_media(j)
    bin_folder, opened = fake_opener(j)
    app = j.start("corvik2", env={"PATH": bin_folder + ":" + os.environ.get("PATH", "")})
    window = app.window("Corvik2")

    j.press(app.find(name="Media Library"))
    app.find("page tab", "Image")
    grid = app.find(name="Thumbnails", description=re.compile(r"\d+ item"))
    j.wait_for(lambda: items(grid) == 50, f"50 captures as thumbnails (the grid says {grid.description})")

    # A picture captured now appears without a refresh.
    j.press(app.find("check box", "Capture"))
    j.press(app.find("push button", "Capture"))
    j.wait_for(lambda: items(grid) == 51, f"the new capture in the grid (it says {grid.description})")
    # The thumbnails come from the generators on the next repaint.
    j.wait_for(lambda: journey.count_pixels(j.grab(journey.extents(grid)), lambda p: p[:3] != (0, 0, 0)) > 20000,
               "thumbnails painted in the grid")
    j.screenshot("media-library-images", window)

    j.press(app.find("page tab", "Video"))
    j.wait_for(lambda: any(items(g) == 5 for g in app.find_all(name="Thumbnails")), "the 5 recordings")
    j.screenshot("media-library-videos", window)

    j.press(app.find("page tab", "Search"))
    field = app.find(name="Search keyword")
    j.click(field)
    j.type_text(field, "Capture_07")
    j.key("Return")
    app.find("label", "Total 1 photo")
    j.screenshot("media-library-search", window)

    # To the Trash from the menu of a selected cell.
    j.press(app.find("page tab", "Image"))
    grid = j.wait_for(lambda: next((g for g in app.find_all(name="Thumbnails") if items(g) == 51), None),
                      "the Image page's grid")
    x, y, _, _ = journey.extents(grid)
    first = (x + 55, y + 50)
    j.click(first)
    j.click(first, button=3)
    # A context menu is a popup outside the accessible tree: its third entry
    # (Preview, Upload, Delete, Rename) is chosen with the keys.
    j.wait_for(lambda: journey.count_pixels(j.grab((first[0], first[1], 120, 90)),
                                            lambda p: p[:3] == (255, 255, 255) or sum(p[:3]) > 600) > 2000,
               "the context menu to open")
    for _ in range(3):
        j.key("Down")
    j.key("Return")
    trash = os.path.join(j.data, "Trash", "files")
    gone = os.path.basename(j.wait_file(trash, r".*\.jpg"))
    j.check(not os.path.exists(os.path.join(pictures, gone)), f"{gone} is still in its folder")
    j.check(os.path.exists(os.path.join(j.data, "Trash", "info", gone + ".trashinfo")), f"no .trashinfo for {gone}")
    j.wait_for(lambda: items(grid) == 50, f"the trashed capture to leave the grid ({grid.description})")
    j.screenshot("media-library-trashed", window)

    # A double click opens the first one in the viewer.
    j.click(first)
    j.click(first)
    def handed():
        return urllib.parse.unquote(open(opened).read()) if os.path.exists(opened) else ""
    j.wait_for(lambda: pictures in handed(), "a capture handed to the viewer")
    j.check(gone not in handed(), f"the trashed {gone} was opened")

    # The Trash's progress box has come and gone: without a window manager
    # (Xvfb) nothing makes Corvik2's window active again but a click, and a
    # click into a window that is not yet active may leave the keys with
    # another widget. Keys reach the grid once the window is active and the
    # grid, clicked as a teacher would before pressing a key, holds the focus.
    import pyatspi
    j.wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE), "the Corvik2 window to be active")
    j.click(first)
    j.wait_for(lambda: grid.getState().contains(pyatspi.STATE_FOCUSED), "the grid to take the keyboard focus")

    # To the end of the grid: the cells shown there for the first time are
    # made with their names and thumbnails.
    # Scrolling there and making those thumbnails take what the machine
    # lends: they have the rest of the journey's time.
    before = j.grab(journey.extents(grid)).tobytes()
    j.key("End")
    j.wait_for(lambda: j.grab(journey.extents(grid)).tobytes() != before, "the grid to scroll to its end",
               journey.budget())
    # The pictures' own colours, not the grey and green default picture.
    j.wait_for(lambda: journey.count_pixels(j.grab(journey.extents(grid)),
                                            lambda p: max(p[:3]) - min(p[:3]) > 80) > 10000,
               "the pictures' thumbnails at the end of the grid", journey.budget())
    j.screenshot("media-library-end", window)
    app.quit()


journey.run(main)
