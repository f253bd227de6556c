"""A teacher opens the whiteboard from the live view's "Whiteboard" tab,
draws on the first page, adds a page, goes back to the first one and
captures the board: a JPEG appears in the capture folder, white with the
stroke of the first page. "Doc Camera" leads back to the live picture."""

import os

import journey


def red(pixel):
    r, g, b = pixel[:3]
    return r > 170 and g < 100 and b < 100


def white(pixel):
    return min(pixel[:3]) > 235


def main(j):
    app = j.start("corvik2")
    window = app.window("Corvik2")
    app.find(name="Live picture")
    j.press(app.find(name="Whiteboard"))

    page = app.find(name="Whiteboard page")
    x, y, w, h = j.wait_for(lambda: journey.extents(page)[2] > 200 and journey.extents(page),
                            "the whiteboard to take the window")
    app.find("label", "1/1")

    pen = app.find("check box", "Freehand")
    if not journey.is_checked(pen):
        j.press(pen)
    j.drag([(x + w * 20 // 100, y + h * 30 // 100), (x + w * 35 // 100, y + h * 50 // 100),
            (x + w * 50 // 100, y + h * 30 // 100)])
    j.wait_for(lambda: journey.is_enabled(app.find("push button", "Undo")), "the stroke to be drawn")

    j.press(app.find("push button", "Add page"))
    app.find("label", "2/2")
    j.wait_for(lambda: not journey.is_enabled(app.find("push button", "Undo")), "a fresh undo history")
    j.screenshot("second-page", window)
    j.press(app.find("push button", "Previous page"))
    app.find("label", "1/2")

    j.press(app.find("push button", "Full screen capture"))
    pictures = os.path.join(j.documents, "Kiru", "Media Library", "Picture")
    path = j.wait_file(pictures, r".*\.jpg")
    j.wait_for(lambda: os.path.getsize(path) > 0, f"{path} to be written")
    from PIL import Image
    with Image.open(path) as image:
        image.load()
        rgb = image.convert("RGB")
        strokes = journey.count_pixels(rgb, red)
        ground = journey.count_pixels(rgb, white)
        total = image.size[0] * image.size[1]
    j.check(strokes > 50, f"the board's capture holds no red stroke ({strokes} red pixels) in {path}")
    j.check(ground > total * 0.9, f"the board is not white ({ground} of {total} pixels)")
    j.screenshot("first-page", window)

    j.press(app.find(name="Doc Camera"))
    j.wait_for(lambda: journey.is_showing(app.find(name="Live picture")), "the live picture again")
    app.quit()


journey.run(main)
