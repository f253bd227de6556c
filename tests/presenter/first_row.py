"""Pages of the first row for the presenter's journeys.

The row above the main buttons hides a few seconds after the pointer left
it. A teacher opens a page and moves the hand onto it; a journey that only
clicked the page's button and then searched the accessibility tree for a
control could take longer than that on a busy machine and find the row gone.
So a page is opened as a teacher does: its button, then the pointer onto the
row."""

import journey

# From the middle of a main button up into the row that sits on the panel.
ROW_ABOVE_BUTTON = 22


def rest_on_row(button):
    """Moves the pointer onto the first row, above the page's main button."""
    import pyatspi
    x, y, w, _ = journey.extents(button)
    pyatspi.Registry.generateMouseEvent(x + w // 2, y - ROW_ABOVE_BUTTON, pyatspi.MOUSE_ABS)


def open_page(j, app, page):
    """Shows the page of main button `page` (its accessible name) with the
    pointer resting on it; answers the button."""
    button = app.find("check box", page)
    if not journey.is_checked(button):
        j.press(button)
    j.wait_for(lambda: journey.is_checked(button), f'the page "{page}" to open')
    rest_on_row(button)
    return button
