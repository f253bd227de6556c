"""A teacher keeps the class list in Google Drive: Class Management, the
storage button, Google Drive, Next. The account is linked in the browser
(the first time), then the cloud page lists the backups of the folder
KiruClass. Backup puts the classes there and lists the new package; after
the class is deleted, Restore brings it back and the page closes."""

import os
import re

import classwin_common as cw
import journey
import online_services as online
import storage_common as sc


def rows(app, page):
    return [journey.name_of(n) for n in app.find_all(name=re.compile(r".*\.zvq$"), within=page)]


def main(j):
    standin, _, _, opened, env = online.start_web_sites(
        j, {"driveClientId": "journey-app", "storageConsumerKey": "journey-app"}, ["googledrive", "dropboxOAuth"])
    try:
        app = j.start("corvik2", env=env)
        classes = cw.open_class_list(j, app)
        cw.add_class(j, app, "Geography")

        j.click(app.find("push button", "Cloud storage", within=classes))
        dialog = app.window("Storage Setting")
        j.screenshot("storage-dialog", dialog)
        j.click(app.find("radio button", "Google Drive", within=dialog))
        j.press(app.find("push button", "Next", within=dialog))
        backup = app.find("push button", "Backup", timeout=60)
        j.check(os.path.exists(opened), "the browser was not asked to authorise the program")
        j.wait_for(lambda: not journey.is_showing(dialog), "the storage dialog to give way to the page")
        page = app.window("Storage Setting")
        app.find("label", "Google Drive", within=page)
        j.check(not rows(app, page), f"an empty folder lists {rows(app, page)}")

        j.press(backup)
        j.wait_for(lambda: len(rows(app, page)) == 1, "the new backup in the list", timeout=60)
        name = rows(app, page)[0]
        sc.answer_message(j, app, f"The classes were backed up as {name}.", "OK")
        j.check(re.match(r"^\d{4}-\d\d-\d\d_\d{6}\.zvq$", name), f"the backup is named {name!r}")
        j.screenshot("cloud-page", page)

        j.click(app.find("push button", "Back", within=page))
        # The page shares the dialog's title: only once it has gone is the
        # showing "Storage Setting" window the dialog.
        j.wait_for(lambda: not journey.is_showing(page), "the page to give way to the storage dialog")
        dialog = app.window("Storage Setting")
        j.click(app.find("push button", "Close", within=dialog))
        # Disabled, then deleted from the sort menu's "Disabled" view.
        tile = app.find(name="Geography", within=classes)
        j.click(app.find("push button", "Menu of Geography", within=tile))
        cw.choose_from_popup(j, 2)  # Disable
        sc.answer_message(j, app, re.compile(r'^Disable the class "Geography"\?'), "Yes")
        j.click(app.find("push button", "Sort", within=classes))
        cw.choose_from_popup(j, 5)  # Disabled
        tile = app.find(name="Geography", within=classes)
        j.click(app.find("push button", "Menu of Geography", within=tile))
        cw.choose_from_popup(j, 1)  # Delete
        j.press(app.find("push button", "Yes"))
        j.wait_for(lambda: not app.find_all(name="Geography", within=classes), "the Geography tile to go")
        j.click(app.find("push button", "Sort", within=classes))
        cw.choose_from_popup(j, 4)  # Enabled

        j.click(app.find("push button", "Cloud storage", within=classes))
        dialog = app.window("Storage Setting")
        j.click(app.find("radio button", "Google Drive", within=dialog))
        j.press(app.find("push button", "Next", within=dialog))
        # The dialog and the page share their title: the page is the one
        # with the list.
        cell = app.find(name=name, timeout=60)
        j.wait_for(lambda: not journey.is_showing(dialog), "the storage dialog to give way to the page")
        page = app.window("Storage Setting")
        j.click(cell)
        j.click(app.find("push button", "Restore", within=page))
        sc.answer_message(j, app, re.compile("^Restoring replaces the classes"), "Yes")
        sc.answer_message(j, app, "The classes were restored from the backup.", "OK")
        j.wait_for(lambda: not journey.is_showing(page), "the page to close after the restore", timeout=60)
        app.find(name="Geography", within=classes)
        app.quit()
    finally:
        standin.terminate()
        standin.wait(10)


journey.run(main)
