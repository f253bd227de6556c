"""A teacher turns the live picture with "Rotate right" of the camera
controls, four times round: after each turn the picture has the turned
shape, its page lies where the turn puts it, and the picture keeps moving."""

from PIL import ImageChops

import journey


def rest_on_row(button):
    """Moves the pointer onto the row just above a main button."""
    import pyatspi
    x, y, w, _ = journey.extents(button)
    pyatspi.Registry.generateMouseEvent(x + w // 2, y - 22, pyatspi.MOUSE_ABS)


def paper(pixel):
    return min(pixel[:3]) > 200


# The synthetic page is light paper on a dark desk, in the lower 84 % of the
# frame and the middle 80 % of its width; the desk above it carries the frame
# counter. Where each turn puts paper (True) and desk, as fractions of the
# picture shown, above the camera controls' row that covers the picture's
# foot: each turn has a point that the picture of the turn before, drawn into
# the new shape, would get wrong.
TURNS = [
    # 90: the page's foot on the left, the desk's band on the right.
    (90, True, {(0.06, 0.5): True, (0.5, 0.5): True, (0.94, 0.5): False}),
    # 180: the page hangs from the top.
    (180, False, {(0.5, 0.05): True, (0.5, 0.5): True, (0.05, 0.5): False}),
    # 270: the page's foot on the right, the band on the left.
    (270, True, {(0.94, 0.5): True, (0.5, 0.5): True, (0.06, 0.5): False}),
    # 0: upright again, the band on top.
    (0, False, {(0.5, 0.05): False, (0.5, 0.5): True, (0.05, 0.5): False}),
]


def main(j):
    app = j.start("corvik2")
    window = app.window("Corvik2")
    picture = app.find(name="Live picture")
    j.wait_for(lambda: journey.extents(picture)[2] > 100, "the live picture to take its place")
    j.wait_for(lambda: paper(j.grab(journey.centre(picture) + (1, 1)).getpixel((0, 0))),
               "the camera's page in the middle of the live picture")

    controls = app.find("check box", "Camera controls")
    j.press(controls)
    j.wait_for(lambda: journey.is_checked(controls), "the camera controls to open")
    rest_on_row(controls)
    rotate = app.find("push button", "Rotate right", showing=False)

    for degrees, upright, places in TURNS:
        j.press(rotate)
        rest_on_row(controls)

        def shaped():
            _, _, w, h = journey.extents(picture)
            return (h > 1.5 * w) if upright else (w > 1.5 * h)
        j.wait_for(shaped, f"the live picture to take the shape of a {degrees} degree turn")
        rect = journey.extents(picture)
        x, y, w, h = rect

        def page_in_place():
            shot = j.grab(rect)
            return all(paper(shot.getpixel((int(fx * (w - 1)), int(fy * (h - 1))))) == light
                       for (fx, fy), light in places.items())
        j.wait_for(page_in_place, f"the page to lie as a {degrees} degree turn puts it")
        first = j.grab(rect)
        j.wait_for(lambda: ImageChops.difference(first, j.grab(rect)).getbbox(),
                   f"the live picture to keep moving after a {degrees} degree turn")
        j.screenshot(f"turned-{degrees}", window)
    app.quit()


journey.run(main)
