"""A teacher opens her class on the class page of the media library; five
student devices (the student simulator) join and their tiles light up, one
student sends a picture, the roll call shows all five present, and a
picture pushed from the live view reaches all five devices."""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "windows", "journeys"))

import classnet_common as cn  # noqa: E402
import classwin_common as cw  # noqa: E402
import journey  # noqa: E402
from PIL import Image, ImageDraw  # noqa: E402

CLASS = "Grade 5 Science"
STUDENTS = [("Ada", "Lovelace", "ada1"), ("Ben", "Okafor", "ben2"), ("Cleo", "Tan", "cleo3"),
            ("Dev", "Rao", "dev4"), ("Eli", "Moss", "eli5")]


def main(j):
    port = cn.free_port()
    env = {"KIRU_CLASS_PORT": str(port), "KIRU_CLASS_INTERFACES": "lo"}
    app = j.start("corvik2", env=env)
    cw.open_class_list(j, app)
    cw.add_class(j, app, CLASS)
    app.quit()
    cn.seed_class(j, CLASS, STUDENTS, ("Ann", "Lee"))

    app = j.start("corvik2", env=env)
    window = app.window("Corvik2")
    j.press(app.find(name="Media Library"))
    j.press(app.find("page tab", "Class"))
    # The picker runs its own loop: a real click, not an action.
    j.click(app.find("push button", "Switch class"))
    tile = app.find(name=CLASS)
    cw.double_click(tile)
    # The panel elides the name to its width.
    app.find("label", re.compile(r"^Grade 5 Sci"))
    page = app.find(name="Student tiles")

    sim = cn.Simulator(j, port, [sid for _, _, sid in STUDENTS])
    try:
        j.wait_for(lambda: len(sim.events("ADMITTED")) == 5, f"five devices admitted ({sim.lines})")
        # Online and total both read 5.
        j.wait_for(lambda: len(app.find_all("label", "5")) == 2, "five students online on the class page")
        picture = os.path.join(j.tmp, "ben.jpg")
        image = Image.new("RGB", (800, 600), (250, 220, 90))
        ImageDraw.Draw(image).ellipse((250, 150, 550, 450), fill=(40, 120, 200))
        image.save(picture, quality=90)
        sim.say(f"push ben2 {picture}")
        student_folder = os.path.join(j.documents, "Kiru", "Media Library", "Picture", "Class", CLASS, "Student")
        j.wait_file(student_folder, r"ben2_\d\d\.\d\d\.\d\d\.jpg")
        j.wait_for(lambda: journey.count_pixels(j.grab(journey.extents(page)),
                                                lambda p: p[0] > 200 and p[1] > 180 and p[2] < 140) > 200,
                   "the picture Ben sent on his tile")
        j.screenshot("class-page", window)

        # The roll call.
        j.click(app.find("push button", "Class online information"))
        roll_call = app.window("Class online information")
        app.find("label", CLASS, within=roll_call)
        app.find("label", "Ann Lee", within=roll_call)
        j.wait_for(lambda: len(app.find_all("label", "5", within=roll_call)) == 2, "five present in the roll call")
        j.screenshot("roll-call", roll_call)
        j.key("Escape")
        j.wait_for(lambda: not journey.is_showing(roll_call), "the roll call to close")

        # A picture pushed from the live view reaches every device.
        # A real click: the live view's bar takes no accessibility actions.
        j.click(app.find("push button", "Push image"))
        j.wait_for(lambda: len({line.split()[1] for line in sim.events("TEACHER-IMAGE")}) == 5,
                   f"the pushed picture on all five devices ({sim.events('TEACHER-IMAGE')})")
        teacher_folder = os.path.join(j.documents, "Kiru", "Media Library", "Picture", "Class", CLASS, "Teacher")
        j.wait_file(teacher_folder, r".+\.jpg")
    finally:
        sim.stop()
    app.quit()


journey.run(main)
