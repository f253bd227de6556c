"""A teacher gives a student a photo in the student editor (choosing the
file in the photo cropper); the classroom, which is not built yet, is
played by writing a note and an evaluation of today into the class
database, as it would. After a restart the student's tile shows the photo
and the Reports tab counts the evaluation; the note is kept."""

import datetime
import os
import sqlite3

from PIL import Image, ImageDraw

import classwin_common as cw
import journey


def greenish(pixel):
    r, g, b = pixel[:3]
    return g > 150 and r < 100 and b < 100


def main(j):
    photo = os.path.join(j.tmp, "dana.jpg")
    image = Image.new("RGB", (600, 720), (30, 180, 60))
    ImageDraw.Draw(image).ellipse((170, 150, 430, 470), fill=(240, 205, 170))
    image.save(photo, quality=90)

    app = j.start("corvik2")
    cw.open_class_list(j, app)
    cw.add_class(j, app, "History")
    students = cw.open_class(j, app, "History")
    cw.add_student(j, app, students, "Dana", "Reyes", "D1")

    cw.double_click(app.find(name="Dana Reyes", within=students))
    editor = app.window("Student Profile")
    j.click(app.find(name="Photo", within=editor))
    j.click(app.find("push button", "Choose..."))
    chooser = app.window("Open")
    name_field = app.find("text", "File name:", within=chooser)
    j.type_text(name_field, photo)
    j.press(app.find("push button", "Open", within=chooser))
    j.wait_for(lambda: not journey.is_showing(chooser), "the file chooser to close")
    cropper = app.find("push button", "Choose...")
    j.press(app.find("push button", "OK"))
    j.wait_for(lambda: not journey.is_showing(cropper), "the photo cropper to close")
    j.screenshot("editor-with-photo", editor)
    j.press(app.find("push button", "Save", within=editor))
    j.wait_for(lambda: not journey.is_showing(editor), "the student editor to save and close")
    app.quit()

    # The classroom's part: a note and an evaluation of today.
    database = os.path.join(j.data, "Kiru", "vision", "classManagement", "KiruVisionClassDatabase.db")
    stamp = datetime.datetime.now().strftime("%Y-%m-%d-%H-%M-%S-000")
    with sqlite3.connect(database) as db:
        (csid,) = db.execute("SELECT csid FROM ClassStudent JOIN Student USING (sid) WHERE studentId = 'D1'").fetchone()
        db.execute("INSERT INTO StudentNote (csid, dateTime, note) VALUES (?, ?, 'Great map of Rome')", (csid, stamp))
        db.execute("INSERT INTO StudentEvaluation (csid, dateTime, note) VALUES (?, ?, 'good')", (csid, stamp))
        (stored_photo,) = db.execute("SELECT photoPath FROM Student WHERE studentId = 'D1'").fetchone()
    j.check(stored_photo and os.path.dirname(stored_photo).endswith("photos") and os.path.exists(stored_photo),
            f"the photo was not copied into the class database's photo folder ({stored_photo!r})")

    app = j.start("corvik2")
    cw.open_class_list(j, app)
    students = cw.open_class(j, app, "History")
    tile = app.find(name="Dana Reyes", within=students)
    x, y, w, h = journey.extents(tile)
    j.wait_for(lambda: journey.count_pixels(j.grab((x, y, w, h // 2)), greenish) > 200,
               "the tile to show the photo")
    j.screenshot("student-with-photo", students)

    j.click(app.find(name="Reports", within=students))
    j.wait_for(lambda: app.find_all("label", "1", within=students), "the report to count one evaluation")
    j.screenshot("report", students)
    with sqlite3.connect(database) as db:
        notes = db.execute("SELECT note FROM StudentNote").fetchall()
    j.check(notes == [("Great map of Rome",)], f"the note is not kept: {notes}")
    app.quit()


journey.run(main)
