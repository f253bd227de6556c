"""A teacher opens the class list from Corvik2's Class menu, creates a class,
adds three students to it and renames one; after quitting and starting
Corvik2 again, the class and its students are all there."""

import classwin_common as cw
import journey


def main(j):
    app = j.start("corvik2")
    classes = cw.open_class_list(j, app)
    cw.add_class(j, app, "Grade 5 Science")
    j.screenshot("class-list", classes)

    students = cw.open_class(j, app, "Grade 5 Science")
    for first, last, sid in (("Ada", "Lovelace", "S1"), ("Ben", "Okafor", "S2"), ("Cleo", "Tan", "S3")):
        cw.add_student(j, app, students, first, last, sid)
    # The teacher renames Ben: a double click on his tile opens the editor.
    cw.double_click(app.find(name="Ben Okafor", within=students))
    editor = app.window("Student Profile")
    cw.fill_student(j, app, editor, "Benjamin", "Okafor")
    j.press(app.find("push button", "Save", within=editor))
    app.find(name="Benjamin Okafor", within=students)
    j.screenshot("students", students)
    app.quit()

    app = j.start("corvik2")
    cw.open_class_list(j, app)
    students = cw.open_class(j, app, "Grade 5 Science")
    for name in ("Ada Lovelace", "Benjamin Okafor", "Cleo Tan"):
        app.find(name=name, within=students)
    j.check(not app.find_all(name="Ben Okafor", within=students), "the old name is still on a tile")
    j.screenshot("after-restart", students)
    app.quit()


journey.run(main)
