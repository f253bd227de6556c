"""A teacher switches Corvik2 to Japanese from the Languages menu: the menus
change at once and stay Japanese after a restart; switching back to English
likewise survives a restart."""

import journey


def switch_to(j, app, language):
    item = app.find("menu item", language, showing=False)
    j.press(item)
    j.wait_for(lambda: journey.is_checked(item), f"{language} to be checked in the menu")


def main(j):
    app = j.start("corvik2")
    app.window("Corvik2")
    app.find("menu item", "File")
    switch_to(j, app, "日本語")
    app.find("menu item", "ファイル")
    j.check(not app.find_all("menu item", "File"), "the File menu kept its English title")
    j.screenshot("japanese", app.window())
    app.quit()

    app = j.start("corvik2")
    app.find("menu item", "ファイル")
    switch_to(j, app, "English")
    app.find("menu item", "File")
    app.quit()

    app = j.start("corvik2")
    app.find("menu item", "File")
    j.check(journey.is_checked(app.find("menu item", "English", showing=False)),
            "English is not the checked language after the restart")
    app.quit()


journey.run(main)
