"""Steps the class window journeys share: opening the class list from
Corvik2's Class menu, adding a class and students, opening a class.

The steps find controls by their English names; `words` maps an English name
to the one a translated window shows (names it lacks stay English)."""

import os
import sqlite3

import pyatspi

import journey

# The English names the steps look for, as the class windows show them in
# Russian.
RUSSIAN = {
    "Class Management...": "Управление классами...",
    "Classes": "Классы",
    "Add class": "Добавить класс",
    "Class Information": "Сведения о классе",
    "Title": "Название",
    "Save": "Сохранить",
    "Students": "Ученики",
    "Student Profile": "Профиль ученика",
}


def _shown(words, name):
    return (words or {}).get(name, name)


def open_class_list(j, app, words=None):
    app.window("Corvik2")
    j.press(app.find("menu item", _shown(words, "Class Management..."), showing=False))
    return app.window(_shown(words, "Classes"))


def database(j):
    return os.path.join(j.data, "Kiru", "vision", "classManagement", "KiruVisionClassDatabase.db")


def query(j, sql, *args):
    with sqlite3.connect(database(j)) as db:
        return db.execute(sql, args).fetchall()


def double_click(node):
    x, y = journey.centre(node)
    pyatspi.Registry.generateMouseEvent(x, y, pyatspi.MOUSE_ABS)
    pyatspi.Registry.generateMouseEvent(x, y, "b1d")


def add_class(j, app, title, words=None):
    j.click(app.find("push button", _shown(words, "Add class")))
    editor = app.window(_shown(words, "Class Information"))
    j.type_text(app.find("text", _shown(words, "Title"), within=editor), title)
    j.press(app.find("push button", _shown(words, "Save"), within=editor))
    return app.find(name=title, within=app.window(_shown(words, "Classes")))


def open_class(j, app, title, words=None):
    classes = app.window(_shown(words, "Classes"))
    double_click(app.find(name=title, within=classes))
    return app.window(_shown(words, "Students"))


def fill_student(j, app, editor, first, last, student_id=None):
    j.type_text(app.find("text", "First name", within=editor), first)
    j.type_text(app.find("text", "Last name", within=editor), last)
    if student_id is not None:
        j.type_text(app.find("text", "Student ID", within=editor), student_id)


def choose_from_popup(j, position):
    """Chooses the entry at `position` (0 first) of the pop-up menu just
    opened, with the keyboard: pop-up menus are not in the accessible tree."""
    for _ in range(position + 1):
        j.key("Down")
    j.key("Return")


def add_student(j, app, students, first, last, student_id):
    j.press(app.find("push button", "Add student", within=students))
    choose_from_popup(j, 0)  # New
    editor = app.window("Student Profile")
    fill_student(j, app, editor, first, last, student_id)
    j.press(app.find("push button", "Save", within=editor))
    return app.find(name=f"{first} {last}", within=students)
