"""A teacher adds the school's FTP server on the Upload page of the options:
user name, password and address typed, the folder button checks the account
and opens the server's folders, the class folder is chosen and shown, OK.
After Corvik2 restarts the page lists the account with its folder. The
password is in the desktop keyring and in no file of the teacher's."""

import os

import journey
import online_services as online

USER = "teacher"
PASSWORD = 'Kl4sse "7b" p\u00e4ss'
FOLDER = "Class 7b"


def open_upload_page(j, app):
    j.press(app.find("menu item", "Preferences...", showing=False))
    options = app.window("Corvik2 Options")
    j.press(app.find("page tab", "Upload", within=options))
    return options


def main(j):
    root = os.path.join(j.tmp, "ftp-root")
    os.makedirs(os.path.join(root, FOLDER))
    os.makedirs(os.path.join(root, "Staff room"))
    keyring = online.start_keyring(j)
    server, port = online.start_ftp(j, root, USER, PASSWORD)
    try:
        app = j.start("corvik2")
        app.window("Corvik2")
        options = online.add_ftp_account(j, app, USER, PASSWORD, f" 127.0.0.1:{port} ")
        j.click(app.find("push button", "FTP folder", within=options))

        # The account is checked with the server, then its folders are offered.
        browser = app.window("Select folder")
        j.click(app.find(name=FOLDER, within=browser))
        j.wait_for(lambda: journey.text_of(app.find("text", within=browser)) == FOLDER, "the class folder chosen")
        j.press(app.find("push button", "OK", within=browser))
        app.find("label", FOLDER, within=options)
        j.screenshot("accounts-page", options)
        j.press(app.find("push button", "OK", within=options))
        j.wait_for(lambda: not journey.is_showing(options), "the options to close")
        app.quit()

        app = j.start("corvik2")
        app.window("Corvik2")
        options = open_upload_page(j, app)
        user = app.find("text", "FTP user name", within=options)
        j.check(journey.text_of(user) == USER, f"the page lists {journey.text_of(user)!r} as the FTP user")
        address = journey.text_of(app.find("text", "FTP address", within=options))
        j.check(address == f"127.0.0.1:{port}", f"the page lists {address!r} as the FTP address")
        app.find("label", FOLDER, within=options)
        j.press(app.find("push button", "Cancel", within=options))
        app.quit()

        j.check(online.keyring_holds(PASSWORD), "the FTP password is not in the keyring")
        leaked = online.files_holding(j.scratch, PASSWORD)
        j.check(not leaked, f"files hold the FTP password: {leaked}")
    finally:
        online.stop(server, keyring)


journey.run(main)
