"""A teacher opens the File menu from the menu bar: it drops down below the
bar, as menus do on Linux, and does not cover the bar."""

import journey


def main(j):
    app = j.start("corvik2")
    app.window("Corvik2")
    app.find(name="Live picture")
    file_menu = app.find("menu item", "File")
    _, bar_y, _, bar_h = journey.extents(file_menu)
    j.click(file_menu)
    about = app.find("menu item", "About Corvik2")
    x, y, w, h = j.wait_for(lambda: journey.is_showing(about) and journey.extents(about)[3] > 0
                            and journey.extents(about), "the File menu to open")
    j.screenshot("file-menu")
    j.check(y >= bar_y + bar_h,
            f"the File menu's first entry is at y {y}, over the menu bar ending at y {bar_y + bar_h}")
    j.key("Escape")
    j.wait_for(lambda: not journey.is_showing(about), "the File menu to close")
    app.quit()


journey.run(main)
