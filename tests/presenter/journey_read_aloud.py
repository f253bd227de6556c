"""A teacher opens the text-to-speech page from the presentation tools and
has the whole picture read aloud: the synthetic page's words are marked one
after another with the glass box (blue by default), the play button
pauses, and Escape stops the reading. The computer has no sound server:
speech goes on without sound."""

import journey
import presenter_journeys


def glass(pixel):
    r, g, b = pixel[:3]
    return b > 150 and b - r > 22


def marked_centre(image):
    """The centre of the glass-marked pixels, or None."""
    rgb = image.convert("RGB")
    width, height = rgb.size
    data = rgb.load()
    xs, ys, n = 0, 0, 0
    for yy in range(0, height, 3):
        for xx in range(0, width, 3):
            if glass(data[xx, yy]):
                xs += xx
                ys += yy
                n += 1
    return (xs // n, ys // n) if n > 30 else None


def main(j):
    app = j.start("corvik2", env={"KIRU_SPEECH_AUDIO": None, "PULSE_SERVER": "unix:/nonexistent"})
    window = app.window("Corvik2")
    picture = app.find(name="Live picture")
    box = j.wait_for(lambda: journey.extents(picture)[2] > 100 and journey.extents(picture),
                     "the live picture to take its place")

    presenter_journeys.open_page(j, app, "Presentation tools")
    j.press(app.find("push button", "Text to speech"))
    # Recognition shows a modal progress box: a real click, which does not
    # wait for the box to close.
    j.click(app.find("push button", "Full screen Text to Speech"))
    play = app.find("push button", "Play/Pause")
    # Recognition takes what the machine lends it: the rest of the journey's time.
    j.wait_for(lambda: journey.is_enabled(play), "the page to hold the recognised text", timeout=journey.budget())

    # Words are marked in turn: the marked place moves along the page.
    places = []
    def moved():
        centre = marked_centre(j.grab(box))
        if centre and (not places or abs(centre[0] - places[-1][0]) + abs(centre[1] - places[-1][1]) > 20):
            places.append(centre)
            if len(places) == 2:
                j.screenshot("read-aloud", window)
        return len(places) >= 4
    j.wait_for(moved, "four words to be marked in turn", timeout=60)

    j.press(play)
    j.screenshot("read-aloud-paused", window)

    # Escape stops the reading, paused or not, wherever the focus is: the
    # page is idle again (its effect button, off while the engine speaks or
    # pauses, comes back) and the mark fades. Paused, the reading cannot end
    # by itself meanwhile.
    effect = app.find("push button", "Effect", showing=False)
    j.check(not journey.is_enabled(effect), "the effect button is usable during the reading")
    # Keys go to the active window: Escape is pressed once Corvik2's is.
    import pyatspi
    j.wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE), "the Corvik2 window to be active")
    j.key("Escape")
    j.wait_for(lambda: journey.is_enabled(effect), "Escape to stop the reading")
    j.wait_for(lambda: marked_centre(j.grab(box)) is None, "the mark to fade when the reading stopped")
    j.screenshot("read-aloud-stopped", window)
    presenter_journeys.quit_corvik2(j, app)


journey.run(main)
