"""Tunewell with the pen simulator: a dongle with the teacher pen and eight
student pens. The teacher opens the teacher-pen page (the pen bound, its
battery and signal), then the student-pen page (eight pens and a free row),
removes the binding of pen 2 (its row turns free) and binds it again, then
chooses the first student-pen model, whose dongle is absent, and applies it."""

import os

from PIL import ImageChops

import journey

SCRIPT = """# the teacher's dongle, which also serves the second student-pen model
set dongle 2
teacher dongle
""" + "".join(f"student dongle {i}\n" for i in range(1, 9)) + """wait 10
battery dongle 0 1
signal dongle 0 0
battery dongle 2 2
signal dongle 3 1
battery dongle 5 0
"""


def main(j):
    script = os.path.join(j.tmp, "pens.txt")
    with open(script, "w") as f:
        f.write(SCRIPT)
    # The second student-pen model, whose pens are on the teacher's dongle.
    store = os.path.join(j.config, "Kiru", "broker", "settings.ini")
    os.makedirs(os.path.dirname(store), mode=0o700, exist_ok=True)
    with open(store, "w") as f:
        f.write("[Broker]\nisPenIPriorityPlayGame=false\n")
    os.chmod(store, 0o600)

    tunewell = j.start("tunewell", camera="none",
                       env={"KIRU_PEN_BACKEND": "simulator", "KIRU_PEN_SIMULATION": script,
                            # The busy box lasts as long as the dongle's answer:
                            # long enough to be seen on a machine that is busy.
                            "KIRU_PEN_SIMULATION_DELAY_MS": str(round(1500 * journey.TIME_SCALE))})
    window = tunewell.window("Device Manager")
    j.press(tunewell.find("radio button", "Teacher pen"))
    tunewell.find("label", "Remove teacher pen:")
    tunewell.find("label", "Cursor speed:")
    j.screenshot("teacher-pen-page", window)

    j.press(tunewell.find("radio button", "Student pen"))
    for pen in range(1, 10):
        tunewell.find("table cell", str(pen), showing=False)
    j.screenshot("student-pen-page", window)

    # The row's button is a widget in a table cell (not in the accessible
    # tree), so it is clicked by position and the row is read from its
    # signal, battery and query cells: drawn while a pen is bound, blank
    # while free. Pen 1 (never touched, default statuses) is the reference
    # for a freshly bound pen; those cells carry no hover or focus.
    x1, y1, w, h = journey.extents(tunewell.find("table cell", "1"))
    x2, y2, _, _ = journey.extents(tunewell.find("table cell", "2"))
    # Inset by a few pixels: the bind button's focus frame reaches the edge.
    pen1 = (x1 + 2 * w + 3, y1 + 3, 3 * w - 6, h - 6)
    pen2 = (x2 + 2 * w + 3, y2 + 3, 3 * w - 6, h - 6)
    same = lambda a, b: not ImageChops.difference(j.grab(a), j.grab(b)).getbbox()
    assert not same(pen1, pen2), "pen 2's low battery should differ from pen 1"
    button = (x2 + w + w // 2, y2 + h // 2)
    bound = j.grab(pen2)

    # The dongle answers after the simulator's delay; meanwhile the busy box
    # shows over the window, and the next click waits until it has gone.
    def through_busy_box(text):
        j.click(button)
        tunewell.find("label", text)
        j.screenshot("busy-" + text.lower().replace(" ", "-"))
        j.wait_for(lambda: not tunewell.find_all("label", text), f'the "{text}" box to close')

    through_busy_box("Pen removing")
    j.wait_for(lambda: ImageChops.difference(bound, j.grab(pen2)).getbbox(), "pen 2's row to be freed")
    j.screenshot("student-pen-removed", window)
    through_busy_box("Pen binding")
    j.wait_for(lambda: same(pen1, pen2), "pen 2 bound again, shown like pen 1")

    # The first model's dongle (type 1) is not plugged in: after Apply the
    # page says so, and the choice is in the shared settings.
    j.click(tunewell.find("combo box", "QL7 Interactive Student Pen"))
    j.key("Up")
    j.key("Return")
    tunewell.find("combo box", "KiruPen Student Pen")
    j.press(tunewell.find("push button", "Apply"))
    tunewell.find("label", "Student pen USB dongle is not connected.")
    j.wait_for(lambda: "isPenIPriorityPlayGame=true" in open(store).read(), "the first model to be stored")
    j.screenshot("student-pen-first-model", window)
    tunewell.quit()


journey.run(main)
