"""Steps the class storage journeys share: the storage dialog's local page,
file dialogs, and writing students straight into the class database."""

import journey
# The class database, as every class journey reaches it.
from classwin_common import database, query  # noqa: F401


def open_local_page(j, app, classes):
    """From the class list: the storage button, Local side, Next."""
    j.click(app.find("push button", "Cloud storage", within=classes))
    dialog = app.window("Storage Setting")
    j.click(app.find("radio button", "Local side", within=dialog))
    j.press(app.find("push button", "Next", within=dialog))
    page = app.find("push button", "Export full classes")
    return page


def choose_file(j, app, title, path, button):
    """Answers the file dialog `title` with `path`, pressing `button`."""
    chooser = app.window(title)
    j.type_text(app.find("text", "File name:", within=chooser), path)
    j.press(app.find("push button", button, within=chooser))
    j.wait_for(lambda: not journey.is_showing(chooser), f"the file dialog {title!r} to close")



def answer_message(j, app, text, button):
    """Waits for the message box that says `text` (a string or a compiled
    pattern) and presses its `button`."""
    label = app.find("label", text)
    box = label.parent
    j.click(app.find("push button", button, within=box))
    j.wait_for(lambda: not journey.is_showing(label), f"the message {getattr(text, 'pattern', text)!r} to close")
