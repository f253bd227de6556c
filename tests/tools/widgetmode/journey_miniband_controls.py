"""Miniband with its camera controls open: every button that shows lies on
the screen and inside the toolbar, and works (Pause freezes the live
picture and lets it go); closed again, Record, Capture, Hide and Close are
back on the screen, a capture lands in the capture folder and Close ends
the toolbar."""

import os
import time

import journey

BUTTON_ROLES = ("push button", "toggle button", "check box")
TOOLS = {"Camera controls", "Record", "Capture", "Show/Hide vision", "Close"}
CONTROLS = {"Camera controls", "Auto focus", "Zoom in", "Zoom out", "Zoom reset", "Pause", "Rotate"}


def shown_buttons(j, app, window, expected):
    """The names of the buttons that show, once they are `expected`; each
    must lie on the screen and inside the toolbar's window."""
    screen_w, screen_h = (int(v) for v in journey.SCREEN.split("x")[:2])
    wx, wy, ww, wh = journey.extents(window)

    def names():
        return {journey.name_of(b) for role in BUTTON_ROLES for b in app.find_all(role)}
    j.wait_for(lambda: names() == expected,
               f"the buttons {sorted(expected)} (showing: {sorted(names())})\n" + "\n".join(journey.tree_lines(window)))
    for role in BUTTON_ROLES:
        for button in app.find_all(role):
            x, y, w, h = journey.extents(button)
            name = journey.name_of(button)
            j.check(0 <= x and x + w <= screen_w and 0 <= y and y + h <= screen_h,
                    f'"{name}" at x {x}..{x + w} lies past the {screen_w}-pixel screen')
            j.check(wx <= x and x + w <= wx + ww and wy <= y and y + h <= wy + wh,
                    f'"{name}" at x {x}..{x + w} lies outside the toolbar (x {wx}..{wx + ww})')


def main(j):
    miniband = j.start("miniband", env={"KIRU_SYNTHETIC_CAMERAS": "doc:Desk Camera A:1280x720"})
    window = miniband.window("Widget Mode")
    capture = miniband.find("push button", "Capture")
    j.wait_for(lambda: journey.is_enabled(capture), "Capture to be enabled with the camera's picture")
    x, y, w, h = journey.extents(window)
    picture = (x + 20, y + 70, w - 40, h - 90)
    shown_buttons(j, miniband, window, TOOLS)

    j.press(miniband.find(None, "Camera controls"))
    shown_buttons(j, miniband, window, CONTROLS)
    j.screenshot("miniband-camera-controls", window)

    # Pause holds the picture still (the synthetic page moves on otherwise).
    pause = miniband.find(None, "Pause")
    j.press(pause)
    j.wait_for(lambda: journey.is_checked(pause), "Pause to be checked")

    def still():
        # Two looks half a second apart (a measurement, not a wait): the
        # running picture's frame counter moves in between.
        first = j.grab(picture).tobytes()
        time.sleep(0.5)
        return first == j.grab(picture).tobytes()
    j.wait_for(still, "the paused picture to hold still")
    j.press(pause)
    j.wait_for(lambda: not journey.is_checked(pause), "Pause to be let go")
    j.wait_for(lambda: not still(), "the picture to move again")
    j.press(miniband.find("push button", "Zoom in"))
    j.press(miniband.find("push button", "Zoom reset"))

    j.press(miniband.find(None, "Camera controls"))
    shown_buttons(j, miniband, window, TOOLS)
    j.screenshot("miniband-tools-again", window)
    j.press(miniband.find("push button", "Capture"))
    pictures = os.path.join(j.documents, "Kiru", "Media Library", "Picture")
    j.wait_file(pictures, r".*\.(jpg|png|tiff|bmp)")
    j.press(miniband.find("push button", "Close"))
    j.check(miniband.wait_exit() == 0, "Miniband ends cleanly on Close")


journey.run(main)
