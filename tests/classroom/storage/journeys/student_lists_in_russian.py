"""A Russian teacher imports her school's student lists through the file
dialog, as the spreadsheet saved them: one in Windows-1251 (what a Russian
spreadsheet writes as "CSV"), one separated by semicolons. OK with no file
chosen first says what to choose. The file dialog offers student lists
first, a typed path opens, the names arrive as written, and the students
join their class."""

import os
import re

import classwin_common as cw
import journey

CLASS = "Физика 8А"
RU = cw.RUSSIAN
CP1251 = [("Анна", "Смирнова", "r1", "female"), ("Ёжик", "Туманов", "r2", "male")]
SEMICOLON = [("Глеб", "Орлов-Задунайский", "r3", "male"), ("Дарья", "Лебедева", "r4", "female")]


def write_list(path, rows, separator, encoding):
    header = separator.join(["Имя", "Фамилия", "Номер", "Пол", "Класс"])
    lines = [header] + [separator.join([first, last, sid, gender, CLASS]) for first, last, sid, gender in rows]
    with open(path, "wb") as out:
        out.write(("\r\n".join(lines) + "\r\n").encode(encoding))


def open_import(j, app):
    """From the class list: storage, local, Import students; answers the
    small import dialog and its "..." button."""
    classes = app.window(RU["Classes"])
    j.click(app.find("push button", "Облачное хранилище", within=classes))
    storage = app.window("Настройки хранилища")
    # The choice's name beside its icon, not only its small round button,
    # chooses it (the section above it is called "Локально" too).
    j.click(app.find_all("label", "Локально", within=storage)[-1])
    j.press(app.find("push button", "Далее", within=storage))
    j.click(app.find("push button", "Импорт учеников"))
    choose = app.find("push button", "Выбрать исходный файл")
    return choose.parent, choose


def import_through_dialog(j, app, path, shot, rows):
    dialog, choose = open_import(j, app)
    j.click(choose)
    chooser = app.window("Импорт учеников")
    # Student lists come first: the type shown is the CSV filter.
    kind = app.find("combo box", re.compile(r"\(\*\."), within=chooser)
    j.check("csv" in journey.name_of(kind).lower(),
            f"the file dialog should show CSV files first, not {journey.name_of(kind)!r}")
    j.screenshot(f"{shot}-file-dialog", chooser)
    j.type_text(app.find("text", "Имя файла:", within=chooser), path)
    j.press(app.find("push button", "Открыть", within=chooser))
    j.wait_for(lambda: not journey.is_showing(chooser), "the file dialog to close")
    j.click(app.find("push button", "ОК", within=dialog))
    selection = app.window("Импорт профилей учеников")
    for first, last, _, _ in rows:
        app.find(name=f"{first} {last}", within=selection)
    j.screenshot(f"{shot}-selection", selection)
    j.click(app.find("check box", "Выбрать всех", within=selection))
    j.press(app.find("push button", "ОК", within=selection))
    j.wait_for(lambda: not journey.is_showing(selection), "the selection window to close")


def main(j):
    env = {"LANG": "ru_RU.UTF-8", "LC_ALL": None, "LC_MESSAGES": None, "LANGUAGE": None}
    app = j.start("corvik2", env=env)
    app.window("Corvik2")
    cw.open_class_list(j, app, RU)
    cw.add_class(j, app, CLASS, RU)

    # OK before a file is chosen: a message says what to choose; the
    # dialog stays.
    dialog, _ = open_import(j, app)
    j.click(app.find("push button", "ОК", within=dialog))
    told = app.find("label", re.compile("^Сначала выберите список учеников"))
    j.screenshot("no-source-message", told.parent)
    j.press(app.find("push button", re.compile("^(OK|ОК)$"), within=told.parent))
    j.wait_for(lambda: not journey.is_showing(told), "the message to close")
    j.check(journey.is_showing(dialog), "the import dialog should stay open for the choice")
    j.press(app.find("push button", "Отмена", within=dialog))
    j.wait_for(lambda: not journey.is_showing(dialog), "the import dialog to close")
    page = app.window("Настройки хранилища")
    j.press(app.find("push button", "Закрыть", within=page))
    j.wait_for(lambda: not journey.is_showing(page), "the local storage page to close")

    cp1251 = os.path.join(j.tmp, "8А из таблицы.csv")
    write_list(cp1251, CP1251, ",", "cp1251")
    import_through_dialog(j, app, cp1251, "cp1251", CP1251)
    semicolons = os.path.join(j.tmp, "8А точка с запятой.csv")
    write_list(semicolons, SEMICOLON, ";", "utf-8")
    import_through_dialog(j, app, semicolons, "semicolon", SEMICOLON)

    stored = cw.query(j, "SELECT firstName, lastName, studentId, gender FROM Student "
                         "JOIN ClassStudent USING (sid) JOIN Class USING (cid) WHERE subject = ? ORDER BY studentId",
                      CLASS)
    expected = [(f, l, s, 0 if g == "female" else 1) for f, l, s, g in CP1251 + SEMICOLON]
    j.check(stored == expected, f"the class should hold {expected}, not {stored}")
    students = cw.open_class(j, app, CLASS, RU)
    for first, last, _, _ in CP1251 + SEMICOLON:
        app.find(name=f"{first} {last}", within=students)
    j.screenshot("class-students", students)
    app.quit()


journey.run(main)
