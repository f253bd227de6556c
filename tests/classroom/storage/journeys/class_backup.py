"""A teacher backs up the classes (the local storage page's "Export full
classes"), deletes the class History with its students' notes, and
restores the backup ("Import full classes"): the class, every student with
the photo, and every note are back."""

import os
import re

from PIL import Image, ImageDraw

import classwin_common as cw
import journey
import storage_common as sc

STUDENTS = [("Ada", "Lovelace", "H1", (200, 60, 60)), ("Ben", "Okafor", "H2", (60, 160, 90)),
            ("Cleo", "Tan", "H3", (70, 110, 210))]


def add_students_as_the_classroom_would(j):
    """Students with photos and notes, written into the class database the
    way the class windows and the classroom leave them."""
    photos = os.path.join(j.data, "Kiru", "vision", "classManagement", "photos")
    os.makedirs(photos, exist_ok=True)
    originals = {}
    for i, (first, last, sid, colour) in enumerate(STUDENTS):
        image = Image.new("RGB", (300, 360), colour)
        ImageDraw.Draw(image).ellipse((80, 60, 220, 220), fill=(240, 205, 170))
        path = os.path.join(photos, f"2026010112000000{i}.png")
        image.save(path)
        with open(path, "rb") as f:
            originals[sid] = f.read()
        (cid,) = sc.query(j, "SELECT cid FROM Class WHERE subject = 'History'")[0]
        sc.query(j, "INSERT INTO Student (firstName, lastName, gender, studentId, photoPath, isActive, deviceId) "
                    "VALUES (?, ?, 1, ?, ?, 1, 1)", first, last, sid, path)
        (sid_row,) = sc.query(j, "SELECT sid FROM Student WHERE studentId = ?", sid)[0]
        sc.query(j, "INSERT INTO ClassStudent (cid, sid) VALUES (?, ?)", cid, sid_row)
        (csid,) = sc.query(j, "SELECT csid FROM ClassStudent WHERE sid = ?", sid_row)[0]
        sc.query(j, "INSERT INTO StudentNote (csid, dateTime, note) VALUES (?, '2026-01-0%d-09-00-00-000', ?)"
                    % (i + 1), csid, f"Note on {first}")
    return originals


def main(j):
    app = j.start("corvik2")
    classes = cw.open_class_list(j, app)
    cw.add_class(j, app, "History")
    app.quit()
    originals = add_students_as_the_classroom_would(j)

    app = j.start("corvik2")
    classes = cw.open_class_list(j, app)
    sc.open_local_page(j, app, classes)
    j.screenshot("local-page", app.window("Storage Setting"))
    backup = os.path.join(j.documents, "Kiru", "Class", "all-classes.zvq")
    j.click(app.find("push button", "Export full classes"))
    sc.choose_file(j, app, "Export full classes", backup, "Save")
    j.wait_file(os.path.dirname(backup), r"all-classes\.zvq$")
    sc.answer_message(j, app, "The classes were exported to " + backup + ".", "OK")

    # The teacher disables History and deletes it.
    tile = app.find(name="History", within=classes)
    j.click(app.find("push button", "Menu of History", within=tile))
    cw.choose_from_popup(j, 2)  # Disable
    # Asked first, told where the class goes.
    sc.answer_message(j, app, re.compile(r'^Disable the class "History"\?.*Sort > Disabled'), "Yes")
    j.wait_for(lambda: sc.query(j, "SELECT isActive FROM Class WHERE subject = 'History'") == [(0,)],
               "History to be disabled")
    # Disabled classes are listed in the sort menu's "Disabled" view.
    j.click(app.find("push button", "Sort", within=classes))
    cw.choose_from_popup(j, 5)  # Disabled
    tile = app.find(name="History", within=classes)
    j.click(app.find("push button", "Menu of History", within=tile))
    cw.choose_from_popup(j, 1)  # Delete
    j.press(app.find("push button", "Yes"))
    j.wait_for(lambda: sc.query(j, "SELECT count(*) FROM Class") == [(0,)], "History to be deleted")
    j.check(sc.query(j, "SELECT count(*) FROM StudentNote") == [(0,)], "the notes went with the class")
    j.wait_for(lambda: not app.find_all(name="History", within=classes), "the History tile to go")
    j.click(app.find("push button", "Sort", within=classes))
    cw.choose_from_popup(j, 4)  # Enabled

    # Restore the backup.
    sc.open_local_page(j, app, classes)
    j.click(app.find("push button", "Import full classes"))
    sc.choose_file(j, app, "Import full classes", backup, "Open")
    sc.answer_message(j, app, re.compile("^Restoring replaces the classes"), "Yes")
    sc.answer_message(j, app, "The classes were restored from the backup.", "OK")
    app.find(name="History", within=classes)
    j.screenshot("restored-class-list", classes)

    rows = sc.query(j, "SELECT s.studentId, s.firstName, s.photoPath FROM ClassStudent cs JOIN Class c USING (cid) "
                       "JOIN Student s ON s.sid = cs.sid WHERE c.subject = 'History' AND c.isActive = 1 "
                       "ORDER BY s.studentId")
    j.check([r[:2] for r in rows] == [(sid, first) for first, _, sid, _ in STUDENTS],
            f"the students of History are not all back: {rows}")
    for sid, _, photo in rows:
        j.check(photo and os.path.exists(photo), f"{sid} has no photo file ({photo!r})")
        with open(photo, "rb") as f:
            j.check(f.read() == originals[sid], f"{sid}'s photo is not the one backed up")
    notes = sc.query(j, "SELECT note FROM StudentNote ORDER BY dateTime")
    j.check(notes == [(f"Note on {first}",) for first, _, _, _ in STUDENTS], f"the notes are not back: {notes}")
    app.quit()


journey.run(main)
