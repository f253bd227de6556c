"""A teacher adds the school's FTP server on the Upload page of the options:
user name, password and address typed, the folder button checks the account
and opens the server's folders, the class folder is chosen and shown, OK.
After Corvik2 restarts the page lists the account with its folder. The
password is in the desktop keyring and in no file of the teacher's."""

import os
import subprocess
import sys

import journey

USER = "teacher"
PASSWORD = 'Kl4sse "7b" p\u00e4ss'
FOLDER = "Class 7b"
HERE = os.path.dirname(os.path.abspath(__file__))
FTP_SERVER = os.path.join(HERE, "..", "..", "tools", "testing", "ftpserver", "kiru_ftp_server.py")


def start_keyring(j):
    """gnome-keyring on the journey's own session bus, unlocked."""
    keyring = subprocess.Popen(["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
                               stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    keyring.stdin.write(b"journey-keyring")
    keyring.stdin.close()

    def answers():
        probe = subprocess.run(["secret-tool", "store", "--label=probe", "kiru-journey", "probe"],
                               input=b"probe", capture_output=True, timeout=10)
        return probe.returncode == 0
    j.wait_for(answers, "the desktop keyring on the session bus")
    return keyring


def start_ftp(j, root):
    server = subprocess.Popen([sys.executable, FTP_SERVER, "--root", root, "--user", USER, "--password", PASSWORD,
                               "--lifetime", "300"],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    first = server.stdout.readline().strip()
    j.check(first.startswith("PORT "), f"the FTP server did not start: {first!r}")
    return server, int(first.split()[1])


def open_upload_page(j, app):
    j.press(app.find("menu item", "Preferences...", showing=False))
    options = app.window("Setting")
    j.press(app.find("page tab", "Upload", within=options))
    return options


def files_holding(folder, secret):
    wanted = secret.encode("utf-8")
    found = []
    for base, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(base, name)
            try:
                with open(path, "rb") as f:
                    if wanted in f.read():
                        found.append(path)
            except OSError:
                pass
    return found


def main(j):
    root = os.path.join(j.tmp, "ftp-root")
    os.makedirs(os.path.join(root, FOLDER))
    os.makedirs(os.path.join(root, "Staff room"))
    keyring = start_keyring(j)
    server, port = start_ftp(j, root)
    try:
        app = j.start("corvik2")
        app.window("Corvik2")
        options = open_upload_page(j, app)
        j.type_text(app.find("text", "FTP user name", within=options), USER)
        j.type_text(app.find("password text", "FTP password", within=options), PASSWORD)
        j.type_text(app.find("text", "FTP address", within=options), f" 127.0.0.1:{port} ")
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

        kept = subprocess.run(["secret-tool", "search", "--all", "--unlock", "service", "Kiru online accounts"],
                              capture_output=True, text=True, timeout=10)
        everything = subprocess.run(["secret-tool", "search", "--all", "--unlock", "xdg:schema",
                                     "org.qt.keychain"], capture_output=True, text=True, timeout=10)
        j.check(PASSWORD in kept.stdout + kept.stderr + everything.stdout + everything.stderr,
                "the FTP password is not in the keyring")
        leaked = files_holding(j.scratch, PASSWORD)
        j.check(not leaked, f"files hold the FTP password: {leaked}")
    finally:
        server.stdin.close()
        server.wait(10)
        keyring.terminate()
        keyring.wait(10)


journey.run(main)
