"""A teacher draws a stroke on the live picture, then captures the area
around it from the capture page: a JPEG appears in the media library's
picture folder and holds the red stroke."""

import os

from PIL import Image

import journey


def red(pixel):
    r, g, b = pixel[:3]
    return r > 170 and g < 100 and b < 100


def main(j):
    app = j.start("corvik2")
    window = app.window("Corvik2")
    picture = app.find(name="Live picture")
    x, y, w, h = j.wait_for(lambda: journey.extents(picture)[2] > 100 and journey.extents(picture),
                            "the live picture to take its place")

    # The tool bars hide themselves 3 s after they opened unless the pointer
    # rests on them, and a loaded machine may answer slower than that: their
    # controls are found whether shown or not, push buttons pressed through
    # their actions.
    j.press(app.find("check box", "Annotation"))
    pen = app.find("check box", "Freehand", showing=False)
    j.wait_for(lambda: journey.is_checked(pen) or journey.is_showing(pen), "the annotation tool bar to open")
    if not journey.is_checked(pen):
        j.press(pen)
    undo = app.find("push button", "Undo", within=pen.parent, showing=False)
    j.drag([(x + w * 40 // 100, y + h // 2), (x + w * 50 // 100, y + h * 55 // 100),
            (x + w * 60 // 100, y + h // 2)])
    j.wait_for(lambda: journey.is_enabled(undo), "the stroke to be drawn")

    j.press(app.find("check box", "Capture"))
    j.press(app.find("push button", "Area capture", showing=False))
    # The area around the stroke, dragged from corner to corner.
    j.drag([(x + w * 30 // 100, y + h * 35 // 100), (x + w * 50 // 100, y + h // 2),
            (x + w * 70 // 100, y + h * 65 // 100)])

    pictures = os.path.join(j.documents, "Kiru", "Media Library", "Picture")
    path = j.wait_file(pictures, r".*\.jpg")
    j.wait_for(lambda: os.path.getsize(path) > 0, f"{path} to be written")
    with Image.open(path) as image:
        image.load()
        size = image.size
        strokes = journey.count_pixels(image.convert("RGB"), red)
    # The dragged area is 40 % by 30 % of the picture: the file has its shape.
    wanted = (0.4 * w) / (0.3 * h)
    j.check(abs(size[0] / size[1] - wanted) < 0.1 * wanted,
            f"the capture is {size[0]}x{size[1]}, not the shape of the dragged area (ratio {wanted:.2f})")
    j.check(strokes > 50, f"the captured area holds no red stroke ({strokes} red pixels) in {path}")
    j.screenshot("area-captured", window)
    app.quit()


journey.run(main)
