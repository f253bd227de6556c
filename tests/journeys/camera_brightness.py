"""A teacher opens the camera controls, the brightness page, and picks the
brightest step: the live picture gets brighter; the middle step brings it
back."""

import journey


def rest_on_row(button):
    """Moves the pointer onto the row just above a main button."""
    import pyatspi
    x, y, w, _ = journey.extents(button)
    pyatspi.Registry.generateMouseEvent(x + w // 2, y - 22, pyatspi.MOUSE_ABS)


def main(j):
    app = j.start("corvik2")
    window = app.window("Corvik2")
    picture = app.find(name="Live picture")
    x, y, w, h = j.wait_for(lambda: journey.extents(picture)[2] > 100 and journey.extents(picture),
                            "the live picture to take its place")
    # The desk around the page: dark grey until the brightness changes.
    desk = (x + w // 50, y + h // 4, w // 12, h // 2)
    j.wait_for(lambda: journey.mean_brightness(j.grab(desk)) > 20, "the camera's picture")
    before = journey.mean_brightness(j.grab(desk))

    # The rows above the main buttons hide themselves 3 s after the pointer
    # left them; a teacher's hand rests on the row, and a loaded machine may
    # answer the journey's lookups slower than that.
    controls = app.find("check box", "Camera controls")
    j.press(controls)
    j.wait_for(lambda: journey.is_checked(controls), "the camera controls to open")
    rest_on_row(controls)
    j.press(app.find("push button", "Image adjustment"))
    # The page is made when first opened; its steps are looked up then, and
    # the button pressed again should the lookup have outlasted the page.
    brightness = app.find("push button", "Brightness")
    j.press(brightness)
    steps = j.wait_for(lambda: app.find_all("check box", "+40%", showing=False), "the brightness page to be made")
    j.press(brightness)
    brightest = j.wait_for(lambda: next((s for s in steps if journey.is_showing(s)), None), "the brightness steps")
    j.press(brightest)
    j.wait_for(lambda: journey.mean_brightness(j.grab(desk)) > before + 40,
               f"the picture to get brighter than {before:.0f}")
    j.screenshot("brighter", window)

    j.press(app.find("check box", "0%"))
    j.wait_for(lambda: abs(journey.mean_brightness(j.grab(desk)) - before) < 10,
               f"the picture to return to {before:.0f}")
    app.quit()


journey.run(main)
