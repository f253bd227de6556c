"""A teacher puts two camera pictures side by side from the live view's
"Side by Side" tab, draws on one pane and captures the screen: a JPEG of the
comparison appears in the capture folder and holds the stroke. "Doc Camera"
leads back to the live picture."""

import os

import journey

CAMERAS = "doc:Desk Camera:1280x720@10;doc:Lab Camera:1280x720@10"


def red(pixel):
    r, g, b = pixel[:3]
    return r > 170 and g < 100 and b < 100


def main(j):
    app = j.start("corvik2", env={"KIRU_SYNTHETIC_CAMERAS": CAMERAS})
    window = app.window("Corvik2")
    app.find(name="Live picture")
    j.press(app.find(name="Side by Side"))

    panes = app.find(name="Side by side panes")
    x, y, w, h = j.wait_for(lambda: journey.extents(panes)[2] > 200 and journey.extents(panes),
                            "the comparison to take the window")
    j.wait_for(lambda: len(app.find_all("push button", "Source")) == 2, "two live panes")
    j.screenshot("side-by-side", window)

    pen = app.find("check box", "Freehand")
    if not journey.is_checked(pen):
        j.press(pen)
    j.drag([(x + w * 10 // 100, y + h * 40 // 100), (x + w * 25 // 100, y + h * 55 // 100),
            (x + w * 40 // 100, y + h * 40 // 100)])
    j.wait_for(lambda: journey.is_enabled(app.find("push button", "Undo")), "the stroke to be drawn")

    j.press(app.find("push button", "Full screen capture"))
    pictures = os.path.join(j.documents, "Kiru", "Media Library", "Picture")
    path = j.wait_file(pictures, r".*\.jpg")
    j.wait_for(lambda: os.path.getsize(path) > 0, f"{path} to be written")
    from PIL import Image
    with Image.open(path) as image:
        image.load()
        size = image.size
        strokes = journey.count_pixels(image.convert("RGB"), red)
    j.check(abs(size[0] - w) <= 2 and abs(size[1] - h) <= 2,
            f"the capture is {size[0]}x{size[1]}, not the panes' {w}x{h}")
    j.check(strokes > 50, f"the capture holds no red stroke ({strokes} red pixels) in {path}")
    j.screenshot("annotated", window)

    j.press(app.find(name="Doc Camera"))
    j.wait_for(lambda: journey.is_showing(app.find(name="Live picture")), "the live picture again")
    app.quit()


journey.run(main)
