"""A Russian teacher's class, start to end: Corvik2 starts in Russian (the
system language), she makes a class in the class list, opens it, edits a
student's profile (gender, parent's phone and e-mail, Save) and takes the
roll call on the class page while three student devices join, after two
students came in from a class list through the student import. Every window
is looked at: no English on it, no text cut (screenshots in shots/)."""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "windows", "journeys"))

import classnet_common as cn  # noqa: E402
import classwin_common as cw  # noqa: E402
import journey  # noqa: E402

CLASS = "Биология 5Б"
STUDENTS = [("Анна", "Иванова", "an1"), ("Борис", "Петров", "bo2"), ("Вера", "Соколова", "ve3")]
TEACHER = ("Ольга", "Смирнова")
# What the class windows are called in Russian.
RU = cw.RUSSIAN
# Latin words a Russian window may show: the suite's names, the class and
# student data typed in Latin letters, and abbreviations kept in Russian.
KEPT = {"Corvik2", "ID", "an1", "bo2", "ve3", "example", "ru", "mama", "petrova", "csv", "CSV", "zvq"}


def english_on(app, window, kept=()):
    """The visible texts of the window's controls that hold a Latin word
    other than the kept ones."""
    found = []
    for node, _ in journey.walk(window):
        try:
            if not journey.is_showing(node) or journey.role_of(node) not in (
                    "label", "push button", "check box", "radio button", "page tab", "menu item",
                    "combo box", "list item", "column header", "frame", "dialog", "window"):
                continue
            text = journey.name_of(node)
        except Exception:  # noqa: BLE001 - a node going away is no finding
            continue
        if text.startswith("/"):
            continue  # a folder's path
        words = [w for w in re.findall(r"[A-Za-z][A-Za-z'-]+", text) if w not in KEPT | set(kept)]
        if words:
            found.append(f'{journey.role_of(node)} "{text}"')
    return found


def no_english(j, app, window, what, kept=()):
    left = english_on(app, window, kept)
    j.check(not left, f"English left on the {what}: " + "; ".join(left))


def main(j):
    port = cn.free_port()
    env = {"KIRU_CLASS_PORT": str(port), "KIRU_CLASS_INTERFACES": "lo",
           # Corvik2 takes the system language when the suite has it.
           "LANG": "ru_RU.UTF-8", "LC_ALL": None, "LC_MESSAGES": None, "LANGUAGE": None}
    app = j.start("corvik2", env=env)
    app.window("Corvik2")
    app.find("menu item", "Файл", showing=False)
    classes = cw.open_class_list(j, app, RU)
    cw.add_class(j, app, CLASS, RU)
    no_english(j, app, classes, "class list")
    j.screenshot("class-list", classes)
    app.quit()
    cn.seed_class(j, CLASS, STUDENTS, TEACHER)

    app = j.start("corvik2", env=env)
    cw.open_class_list(j, app, RU)
    students = cw.open_class(j, app, CLASS, RU)
    for first, last, _ in STUDENTS:
        app.find(name=f"{first} {last}", within=students)
    no_english(j, app, students, "students window")
    j.screenshot("students", students)

    # Boris's profile: gender, parent's phone and e-mail.
    cw.double_click(app.find(name="Борис Петров", within=students))
    editor = app.window(RU["Student Profile"])
    # A closed box is named by its choice on this desktop.
    gender = app.find("combo box", "Мужской", within=editor)
    j.click(gender)
    cw.choose_from_popup(j, 0)  # from Мужской down to Женский
    app.find("combo box", "Женский", within=editor)
    j.type_text(app.find("text", "Телефон родителя", within=editor), "+7 495 123-45-67")
    j.type_text(app.find("text", "Эл. почта родителя", within=editor), "mama.petrova@example.ru")
    no_english(j, app, editor, "student profile")
    j.screenshot("student-profile", editor)
    j.press(app.find("push button", RU["Save"], within=editor))
    j.wait_for(lambda: not journey.is_showing(editor), "the student profile to close")
    stored = cw.query(j, "SELECT gender, parentPhone, parentEmail FROM Student WHERE studentId = 'bo2'")
    j.check(stored == [(0, "+7 495 123-45-67", "mama.petrova@example.ru")],
            f"Boris's profile was stored as {stored}")

    # Two more students from a class list (CSV) through the local storage page.
    roster = os.path.join(j.tmp, "новые.csv")
    with open(roster, "w", encoding="utf-8", newline="") as out:
        out.write(f"First Name,Last Name,Student ID,Gender,Class\r\nГлеб,Орлов,gl4,male,{CLASS}\r\n"
                  f"Дарья,Лебедева,da5,female,{CLASS}\r\n")
    classes = cw.open_class_list(j, app, RU)
    j.click(app.find("push button", "Облачное хранилище", within=classes))
    storage = app.window("Настройки хранилища")
    j.click(app.find("radio button", "Локально", within=storage))
    j.press(app.find("push button", "Далее", within=storage))
    j.click(app.find("push button", "Импорт учеников"))
    choose = app.find("push button", "Выбрать исходный файл")
    source = choose.parent
    j.click(choose)
    chooser = app.window("Импорт учеников")
    # The journey's home folder is called "home".
    no_english(j, app, chooser, "file dialog", kept=("home",))
    j.screenshot("import-file-dialog", chooser)
    j.type_text(app.find("text", "Имя файла:", within=chooser), roster)
    j.press(app.find("push button", "Открыть", within=chooser))
    j.wait_for(lambda: not journey.is_showing(chooser), "the file dialog to close")
    j.click(app.find("push button", "ОК", within=source))
    selection = app.window("Импорт профилей учеников")
    app.find(name="Глеб Орлов", within=selection)
    no_english(j, app, selection, "student selection")
    j.screenshot("import-selection", selection)
    j.click(app.find("check box", "Выбрать всех", within=selection))
    j.press(app.find("push button", "ОК", within=selection))
    j.wait_for(lambda: not journey.is_showing(selection), "the selection window to close")
    j.wait_for(lambda: cw.query(j, "SELECT count(*) FROM ClassStudent JOIN Class USING (cid) WHERE subject = ?",
                                CLASS) == [(5,)], "five students in the class")
    app.quit()

    # The roll call on the class page.
    app = j.start("corvik2", env=env)
    window = app.window("Corvik2")
    j.press(app.find(name="Медиатека"))
    j.press(app.find("page tab", "Класс"))
    j.click(app.find("push button", "Сменить класс"))
    picker = app.window("Выберите один класс")
    no_english(j, app, picker, "class picker")
    j.screenshot("class-picker", picker)
    cw.double_click(app.find(name=CLASS, within=picker))
    app.find("label", re.compile("^Биология"))
    sim = cn.Simulator(j, port, [sid for _, _, sid in STUDENTS])
    try:
        j.wait_for(lambda: len(sim.events("ADMITTED")) == 3, f"three devices admitted ({sim.lines})")
        # Online and total: 3 and 5.
        j.wait_for(lambda: app.find_all("label", "3") and app.find_all("label", "5"),
                   "three of five students online on the class page")
        j.screenshot("class-page", window)
        j.click(app.find("push button", "Кто из класса в сети"))
        roll_call = app.window("Кто из класса в сети")
        app.find("label", CLASS, within=roll_call)
        app.find("label", " ".join(TEACHER), within=roll_call)
        j.wait_for(lambda: app.find_all("label", "3", within=roll_call) and app.find_all("label", "5", within=roll_call),
                   "three of five present in the roll call")
        no_english(j, app, roll_call, "roll call")
        j.screenshot("roll-call", roll_call)
        j.key("Escape")
        j.wait_for(lambda: not journey.is_showing(roll_call), "the roll call to close")
    finally:
        sim.stop()
    app.quit()


journey.run(main)
