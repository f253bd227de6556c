"""A teacher opens File > Preferences, picks PNG as the capture format and a
new folder for captures, and presses OK: a capture from the capture page is
then a .png in that folder. After Corvik2 restarts the choice still holds:
the options show it and the next capture is a .png in the same folder."""

import os

import journey


def open_options(j, app):
    j.press(app.find("menu item", "Preferences...", showing=False))
    return app.window("Corvik2 Options")


def capture(j, app):
    j.press(app.find("check box", "Capture"))
    j.press(app.find("push button", "Capture"))


def main(j):
    folder = os.path.join(j.home, "Class 5b pictures")
    os.makedirs(folder)

    app = j.start("corvik2")
    app.window("Corvik2")
    options = open_options(j, app)

    # A combo box is named by its current item: the format list is the one
    # that holds the PNG item.
    png = app.find("list item", "PNG (Portable Network Graphic Files)", within=options, showing=False)
    j.click(png.parent.parent)
    j.click(app.find("list item", "PNG (Portable Network Graphic Files)"))
    j.wait_for(lambda: journey.name_of(png.parent.parent).startswith("PNG"), "PNG to be the capture format")
    j.click(app.find("push button", "Choose folder", within=options))
    chooser = app.window("Open Directory")
    j.type_text(app.find("text", "Directory:", within=chooser), folder)
    j.key("Return")
    location = app.find("text", "Default file location:", within=options)
    j.wait_for(lambda: journey.text_of(location) == folder, "the chosen folder in the options")
    j.screenshot("options-image-page", options)
    j.press(app.find("push button", "OK", within=options))

    capture(j, app)
    first = j.wait_file(folder, r"Capture.*\.png")
    j.check(os.path.getsize(first) > 0 or j.wait_for(lambda: os.path.getsize(first) > 0, "the capture written"),
            f"{first} is empty")
    app.quit()

    app = j.start("corvik2")
    app.window("Corvik2")
    options = open_options(j, app)
    location = app.find("text", "Default file location:", within=options)
    j.check(journey.text_of(location) == folder, f"the options show {journey.text_of(location)!r} as the folder")
    j.press(app.find("push button", "Cancel", within=options))
    capture(j, app)
    j.wait_for(lambda: len([n for n in os.listdir(folder) if n.endswith(".png")]) >= 2,
               "a second .png capture in the chosen folder after the restart")
    app.quit()


journey.run(main)
