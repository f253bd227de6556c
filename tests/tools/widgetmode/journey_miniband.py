"""A teacher switches Corvik2 to widget mode: Miniband's toolbar appears at
the top right with the live picture, she captures the desktop from it (the
picture lands in the capture folder), opens the camera controls and hides the
picture, closes the toolbar and finds the capture in Corvik2's media
library."""

import os
import re
import stat

import journey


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


def on_bus(j, name):
    """An application on the accessibility bus that the journey did not start."""
    import pyatspi

    def found():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None
    return j.wait_for(found, f"{name} on the accessibility bus")


def find(j, root, role, name):
    return j.wait_for(lambda: next(iter(journey.find_all(root, role, name)), None), f"{role} {name!r}")


def main(j):
    bin_folder, opened = fake_opener(j)
    corvik2 = j.start("corvik2", env={"PATH": bin_folder + ":" + os.environ.get("PATH", "")})
    corvik2.window("Corvik2")
    j.press(corvik2.find("push button", "Widget mode"))

    miniband = on_bus(j, "Miniband")
    window = j.wait_for(lambda: next((w for w in journey.children(miniband)
                                      if journey.name_of(w) == "Widget Mode" and journey.is_showing(w)), None),
                        "Miniband's toolbar")
    x, y, w, h = journey.extents(window)
    j.check(w == 350 and h == 311, f"the toolbar is {w} x {h}")
    capture = find(j, miniband, "push button", "Capture")
    # The buttons wake up with the camera's picture.
    j.wait_for(lambda: journey.is_enabled(capture), "Capture to be enabled with the camera's picture")
    picture = (x + 20, y + 70, w - 40, h - 90)
    j.wait_for(lambda: journey.mean_brightness(j.grab(picture)) > 60, "the live picture in the toolbar")
    j.screenshot("miniband-tools", window)

    j.press(capture)
    pictures = os.path.join(j.documents, "Kiru", "Media Library", "Picture")
    path = j.wait_file(pictures, r".*\.(jpg|png|tiff|bmp)")
    j.check(os.path.getsize(path) > 10000, f"{path} is only {os.path.getsize(path)} bytes")

    j.press(find(j, miniband, None, "Camera controls"))
    find(j, miniband, "push button", "Zoom in")
    j.wait_for(lambda: journey.is_showing(find(j, miniband, "push button", "Rotate")), "the camera controls")
    j.screenshot("miniband-camera-controls", window)
    j.press(find(j, miniband, None, "Camera controls"))

    j.press(find(j, miniband, None, "Show/Hide vision"))
    j.wait_for(lambda: journey.extents(window)[3] == 50, "the toolbar to shrink to its strip")
    j.screenshot("miniband-hidden", window)

    j.press(find(j, miniband, "push button", "Close"))
    j.wait_for(lambda: not any(a is not None and a.name == "Miniband"
                               for a in __import__("pyatspi").Registry.getDesktop(0)), "Miniband to end")

    # Back in Corvik2, the media library lists the capture.
    j.press(corvik2.find(name="Media Library"))
    corvik2.find("page tab", "Image")
    grid = corvik2.find(name="Thumbnails", description=re.compile(r"\d+ item"))
    j.wait_for(lambda: (grid.description or "").startswith("1 item"),
               f"the capture in the media library (the grid says {grid.description})")
    corvik2.quit()


if __name__ == "__main__":
    journey.run(main)
