"""A teacher imports a class list from a spreadsheet (CSV): the local
storage page's "Import students" reads the file, the selection window shows
its forty students, all are picked and written, and the class window lists
them in their class. Imported again with two names changed, the replace
window asks before the stored students are overwritten."""

import os

import classwin_common as cw
import journey
import storage_common as sc

FIRST = ["Ada", "Ben", "Cleo", "Dev", "Emma", "Finn", "Gia", "Hugo", "Iris", "Jon",
         "Kai", "Lena", "Milo", "Nora", "Omar", "Pia", "Quinn", "Rosa", "Sam", "Tara"]
LAST = ["Alvarez", "Brown", "Chen", "Dubois", "Evans", "Fischer", "García", "Hoffmann", "Ito", "Jensen"]


def write_list(path, rename=()):
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write("First Name,Last Name,Student ID,Gender,Class\r\n")
        for i in range(40):
            first = FIRST[i % 20] + ("" if i < 20 else " 2")
            if i in rename:
                first = "Renamed"
            gender = "female" if i % 2 else "male"
            out.write(f'{first},"{LAST[i % 10]}",ID{i:03d},{gender},Science 8\r\n')


def import_list(j, app, classes, path):
    sc.open_local_page(j, app, classes)
    j.click(app.find("push button", "Import students"))
    choose = app.find("push button", "Choose the source file")
    dialog = choose.parent
    j.click(choose)
    sc.choose_file(j, app, "Import students", path, "Open")
    j.click(app.find("push button", "OK", within=dialog))
    return app.window("Import Student's Profile")


def main(j):
    first_list = os.path.join(j.tmp, "science.csv")
    write_list(first_list)
    app = j.start("corvik2")
    classes = cw.open_class_list(j, app)
    cw.add_class(j, app, "Science 8")
    j.screenshot("class-list", classes)

    selection = import_list(j, app, classes, first_list)
    app.find(name="Ada Alvarez", within=selection)
    j.screenshot("selection-40-students", selection)
    j.click(app.find("check box", "Select all", within=selection))
    j.press(app.find("push button", "OK", within=selection))
    j.wait_for(lambda: not journey.is_showing(selection), "the selection window to close")
    count = sc.query(j, "SELECT count(*) FROM ClassStudent JOIN Class USING (cid) WHERE subject = 'Science 8'")
    j.check(count == [(40,)], f"40 students should have joined Science 8, not {count}")

    students = cw.open_class(j, app, "Science 8")
    for name in ("Ada Alvarez", "Iris 2 Ito", "Gia García"):
        app.find(name=name, within=students)
    j.screenshot("class-students", students)

    # Again, with two names changed: the replace window asks first.
    second_list = os.path.join(j.tmp, "science-changed.csv")
    write_list(second_list, rename=(3, 7))
    classes = cw.open_class_list(j, app)
    selection = import_list(j, app, classes, second_list)
    j.click(app.find("check box", "Select all", within=selection))
    j.press(app.find("push button", "OK", within=selection))
    replace = app.find("check box", "Yes to all")
    window = app.window("Import Student's Profile")
    app.find(name="Renamed Dubois", within=window)
    j.screenshot("replace-window", window)
    j.click(replace)
    j.press(app.find("push button", "OK", within=window))
    j.wait_for(lambda: sc.query(j, "SELECT count(*) FROM Student WHERE firstName = 'Renamed'") == [(2,)],
               "the two confirmed students to be replaced")
    app.quit()


journey.run(main)
