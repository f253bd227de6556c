"""A teacher draws a stroke on the live picture and takes a capture and a
high-quality capture from the capture page: two JPEGs that hold the red
stroke. Then a continuous capture of one minute, a picture every 20 s: three
more JPEGs, counted on the progress label, and the popup back at rest."""

import os
import re

from PIL import Image

import journey
import presenter_journeys


def red(pixel):
    r, g, b = pixel[:3]
    return r > 170 and g < 100 and b < 100


def jpegs(folder):
    if not os.path.isdir(folder):
        return []
    return sorted(f for f in os.listdir(folder) if f.lower().endswith(".jpg"))


def main(j):
    app = j.start("corvik2")
    window = app.window("Corvik2")
    picture = app.find(name="Live picture")
    x, y, w, h = j.wait_for(lambda: journey.extents(picture)[2] > 100 and journey.extents(picture),
                            "the live picture to take its place")

    presenter_journeys.open_page(j, app, "Annotation")
    pen = app.find("check box", "Freehand")
    # Found while the row shows: it hides once the pointer draws on the picture.
    undo = app.find("push button", "Undo")
    if not journey.is_checked(pen):
        j.press(pen)
    j.drag([(x + w * 30 // 100, y + h // 2), (x + w * 50 // 100, y + h * 52 // 100),
            (x + w * 70 // 100, y + h // 2)])
    j.wait_for(lambda: journey.is_enabled(undo), "the stroke to be drawn")

    pictures = os.path.join(j.documents, "Kiru", "Media Library", "Picture")
    presenter_journeys.open_page(j, app, "Capture")
    j.press(app.find("push button", "Capture"))
    j.wait_for(lambda: len(jpegs(pictures)) == 1, "the capture's JPEG")
    j.press(app.find("push button", "High quality capture"))
    j.wait_for(lambda: len(jpegs(pictures)) == 2, "the high-quality capture's JPEG")
    for name in jpegs(pictures):
        path = os.path.join(pictures, name)
        j.wait_for(lambda: os.path.getsize(path) > 0, f"{path} to be written")
        with Image.open(path) as image:
            image.load()
            strokes = journey.count_pixels(image.convert("RGB"), red)
        j.check(strokes > 100, f"{name} holds no red stroke ({strokes} red pixels)")
    j.screenshot("capture-page", window)

    # Continuous capture: one minute (the slider's start), every 20 s.
    presenter_journeys.open_page(j, app, "Capture")
    # The popup hides a few seconds after it opened unless the pointer comes
    # onto it, as a teacher's does at once. It is made when first opened; its
    # slider is found then and the popup opened again (a search of the whole
    # tree may take longer than its stay on a busy machine); the pointer goes
    # where the popup settled.
    continuous = app.find("push button", "Continuous capture")
    j.press(continuous)
    interval = app.find("slider", "Interval", showing=False)
    j.press(continuous)
    places = []

    def settled():
        places.append(journey.extents(interval))
        return journey.is_showing(interval) and len(places) > 1 and places[-1] == places[-2]
    j.wait_for(settled, "the popup to open")
    import pyatspi
    pyatspi.Registry.generateMouseEvent(*journey.centre(interval), pyatspi.MOUSE_ABS)
    interval.queryValue().currentValue = 3
    app.find("label", "20")
    j.screenshot("continuous-popup", window)
    start = app.find("check box", "Start or stop")
    j.press(start)
    j.wait_for(lambda: journey.is_checked(start), "the series to start")
    progress = app.find("label", re.compile(r"^[0-9]+/3$"), timeout=15)
    j.screenshot("continuous-running", window)
    j.wait_for(lambda: len(jpegs(pictures)) == 5, "three pictures of the series", timeout=75)
    j.wait_for(lambda: not journey.is_checked(start), "the popup to come back to rest", timeout=15)
    j.check(journey.name_of(progress) is not None, "the progress label went away")
    presenter_journeys.quit_corvik2(j, app)


journey.run(main)
