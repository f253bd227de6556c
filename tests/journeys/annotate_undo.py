"""A teacher opens the annotation tool bar, draws a stroke on the live
picture with the pen and undoes it: the red stroke appears on the picture
and is gone again after Undo."""

import journey


def red(pixel):
    r, g, b = pixel[:3]
    return r > 180 and g < 90 and b < 90


def main(j):
    app = j.start("corvik2")
    window = app.window("Corvik2")
    picture = app.find(name="Live picture")
    x, y, w, h = j.wait_for(lambda: journey.extents(picture)[2] > 100 and journey.extents(picture),
                            "the live picture to take its place")

    j.press(app.find("check box", "Annotation"))
    # The tool bar hides itself 3 s after it opened unless the pointer rests
    # on it, and a loaded machine may answer slower than that: its controls
    # are found whether shown or not (the live view's bar comes first in the
    # tree) and its push buttons pressed through their actions.
    pen = app.find("check box", "Freehand", showing=False)
    j.wait_for(lambda: journey.is_checked(pen) or journey.is_showing(pen), "the annotation tool bar to open")
    if not journey.is_checked(pen):
        j.press(pen)
    j.wait_for(lambda: journey.is_checked(pen), "the pen to be the current tool")
    undo = app.find("push button", "Undo", within=pen.parent, showing=False)
    redo = app.find("push button", "Redo", within=pen.parent, showing=False)
    j.check(not journey.is_enabled(undo), "Undo is enabled before anything was drawn")

    # A zigzag across the middle of the page.
    stroke = [(x + w * (30 + 4 * i) // 100, y + h * (45 if i % 2 else 55) // 100) for i in range(11)]
    band = (x + w // 4, y + h * 2 // 5, w // 2, h // 5)
    j.drag(stroke)
    j.wait_for(lambda: journey.is_enabled(undo), "Undo to be enabled by the stroke")
    j.wait_for(lambda: journey.count_pixels(j.grab(band), red) > 200, "the red stroke on the live picture")
    j.screenshot("stroke", window)

    j.press(undo)
    j.wait_for(lambda: journey.count_pixels(j.grab(band), red) == 0, "the stroke to vanish after Undo")
    j.wait_for(lambda: journey.is_enabled(redo), "Redo to be offered")
    j.screenshot("undone", window)
    app.quit()


journey.run(main)
