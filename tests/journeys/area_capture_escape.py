"""A teacher starts an area capture from the capture page, begins to drag
the area and thinks better of it: Escape, half-way through the drag, leaves
area capture: the next drag on the picture saves no area, and the capture
taken then is the only picture saved, the whole picture."""

import os

from PIL import Image

import journey


def main(j):
    app = j.start("corvik2")
    window = app.window("Corvik2")
    picture = app.find(name="Live picture")
    x, y, w, h = j.wait_for(lambda: journey.extents(picture)[2] > 100 and journey.extents(picture),
                            "the live picture to take its place")

    j.press(app.find("check box", "Capture"))
    j.press(app.find("push button", "Area capture", showing=False))

    # Half an area dragged, then Escape while the button is still down.
    import pyatspi
    start = (x + w * 30 // 100, y + h * 30 // 100)
    pyatspi.Registry.generateMouseEvent(*start, pyatspi.MOUSE_ABS)
    pyatspi.Registry.generateMouseEvent(*start, "b1p")
    for step in range(1, 6):
        pyatspi.Registry.generateMouseEvent(start[0] + step * w // 30, start[1] + step * h // 40, pyatspi.MOUSE_ABS)
    j.screenshot("half-way", window)
    # Keys go to the active window: Escape is pressed once Corvik2's is.
    j.wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE), "the Corvik2 window to be active")
    j.key("Escape")
    end = (x + w * 60 // 100, y + h * 55 // 100)
    pyatspi.Registry.generateMouseEvent(*end, pyatspi.MOUSE_ABS)
    pyatspi.Registry.generateMouseEvent(*end, "b1r")

    # The next drag is no area: a capture then is the one picture saved.
    j.drag([(x + w * 40 // 100, y + h * 40 // 100), (x + w * 50 // 100, y + h * 55 // 100),
            (x + w * 70 // 100, y + h * 70 // 100)])
    j.press(app.find("push button", "Capture", showing=False))
    pictures = os.path.join(j.documents, "Kiru", "Media Library", "Picture")

    def shapes():
        found = []
        for name in sorted(os.listdir(pictures)) if os.path.isdir(pictures) else []:
            if name.endswith(".jpg") and os.path.getsize(os.path.join(pictures, name)) > 0:
                try:
                    with Image.open(os.path.join(pictures, name)) as image:
                        found.append(image.size)
                except OSError:
                    return None  # still being written
        return found
    whole = lambda size: abs(size[0] / size[1] - w / h) < 0.05 * w / h
    saved = j.wait_for(lambda: (lambda s: s if s and any(whole(size) for size in s) else None)(shapes()),
                       "the capture of the whole picture")
    j.screenshot("captured-after-escape", window)
    j.check(len(saved) == 1, f"areas were saved after Escape: pictures of {saved}")
    app.quit()


journey.run(main)
