"""What the presenter's journeys share: opening a page of the first row, and
quitting Corvik2 together with the recorder program it started.

The row above the main buttons hides a few seconds after the pointer left
it. A teacher opens a page and moves the hand onto it; a journey that only
clicked the page's button and then searched the accessibility tree for a
control could take longer than that on a busy machine and find the row gone.
So a page is opened as a teacher does: its button, then the pointer onto the
row."""

import os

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


def recorders(j):
    """Process ids of the recorder programs this journey's Corvik2 started
    (known by the journey's scratch folder in their environment); a program
    that has ended (a zombie) has no environment left and is not counted."""
    marker = f"KIRU_JOURNEY_SCRATCH={j.scratch}".encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/comm", "rb") as f:
                if f.read().strip() != b"velorrecorder":
                    continue
            with open(f"/proc/{entry}/environ", "rb") as f:
                if marker in f.read().split(b"\0"):
                    found.append(int(entry))
        except OSError:
            continue
    return found


def quit_corvik2(j, app):
    """Quits Corvik2 and waits for its recorder program to end too: the
    recorder serves no one then and must not outlive the program. (On a busy
    machine it may take a moment, which the journey would otherwise take for a
    process left running.)"""
    app.quit()
    j.wait_for(lambda: not recorders(j), "the recorder program to end after Corvik2")
