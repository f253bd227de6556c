"""Steps the class window journeys share: opening the class list from
Corvik2's Class menu, adding a class and students, opening a class."""

import pyatspi

import journey


def open_class_list(j, app):
    app.window("Corvik2")
    j.press(app.find("menu item", "Class Management...", showing=False))
    return app.window("Classes")


def double_click(node):
    x, y = journey.centre(node)
    pyatspi.Registry.generateMouseEvent(x, y, pyatspi.MOUSE_ABS)
    pyatspi.Registry.generateMouseEvent(x, y, "b1d")


def add_class(j, app, title):
    j.click(app.find("push button", "Add class"))
    editor = app.window("Class Information")
    j.type_text(app.find("text", "Title", within=editor), title)
    j.press(app.find("push button", "Save", within=editor))
    return app.find(name=title, within=app.window("Classes"))


def open_class(j, app, title):
    classes = app.window("Classes")
    double_click(app.find(name=title, within=classes))
    return app.window("Students")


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
