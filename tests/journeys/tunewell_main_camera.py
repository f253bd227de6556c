"""Corvik2 shows one of two synthetic cameras, a wide one and a 4:3 one. The
teacher opens Tunewell and connects the other camera: Tunewell marks it at
once and Corvik2's live picture switches to it (its picture changes shape)."""

import journey

CAMERAS = "doc:Desk Camera A:1280x720;doc:Desk Camera B:1024x768"


def connect_button_of(name_cell):
    """The centre of the Connect button of a camera row: the button sits at
    the left of the fourth column, after the 90-pixel status column."""
    x, y, w, h = journey.extents(name_cell)
    return (x + w + 90 + 37, y + h // 2)


def main(j):
    env = {"KIRU_SYNTHETIC_CAMERAS": CAMERAS}
    corvik = j.start("corvik2", env=env)
    corvik.window("Corvik2")
    picture = corvik.find(name="Live picture")

    # The live picture takes the shape of its camera's picture; once the
    # camera delivers, the middle of the picture is the page's paper.
    def paper_in_middle():
        x, y, w, h = journey.extents(picture)
        return w > 100 and min(j.grab((x + w // 2, y + h // 2, 1, 1)).getpixel((0, 0))[:3]) > 200
    j.wait_for(paper_in_middle, "Corvik2's camera picture")
    before = journey.extents(picture)[2]

    tunewell = j.start("tunewell", env=env)
    window = tunewell.window("Device Manager")
    cells = {name: tunewell.find("table cell", name) for name in ("Desk Camera A", "Desk Camera B")}
    marked = tunewell.find("table cell", "Connected")
    # One camera is marked; the other row offers its Connect button (a
    # widget inside the table's cell, reached with the mouse).
    marked_y = journey.centre(marked)[1]
    other = next(name for name, cell in cells.items() if abs(journey.centre(cell)[1] - marked_y) > 5)
    j.click(connect_button_of(cells[other]))
    j.wait_for(lambda: abs(journey.centre(tunewell.find("table cell", "Connected"))[1]
                           - journey.centre(cells[other])[1]) <= 5, f"Tunewell to mark {other}")
    j.screenshot("tunewell-connected", window)

    j.wait_for(lambda: abs(journey.extents(picture)[2] - before) > 100,
               f"Corvik2's live picture to change from {before} pixels wide to the other camera's shape")
    j.screenshot("corvik2-follows", corvik.window("Corvik2"))
    tunewell.quit()
    corvik.quit()


journey.run(main)
