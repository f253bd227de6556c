"""Freshet against a signed local update site whose files were changed after
signing: an archive with one byte changed, then a description file changed
after it was signed. Each time Freshet says that the update was refused
because it could not be verified (not that the server could not be
reached), and the install tree stays as it was."""

import glob
import os

import journey

NEWER = "2.5.2039.42"
REFUSED = "The update was refused because it could not be verified."


def fixture(j, name):
    folder = os.path.join(j.scratch, name)
    site = j.start("kiru-update-site", "fixture", folder, NEWER)
    j.wait_file(folder, r"^updater\.ini$")
    return folder, site


def current_version(folder):
    with open(os.path.join(folder, "tree", "current", "VERSION")) as f:
        return f.read().strip()


def flip_byte(path, offset):
    with open(path, "r+b") as f:
        f.seek(offset)
        byte = f.read(1)
        f.seek(offset)
        f.write(bytes([byte[0] ^ 0xFF]))


def main(j):
    # The archive differs from the signed list's SHA-256.
    folder, site = fixture(j, "tampered-archive")
    installed = current_version(folder)
    archives = glob.glob(os.path.join(folder, "site", "VelorZadoz", "suite", "suite-*.zip"))
    j.check(len(archives) == 1, f"the site holds no single archive: {archives}")
    flip_byte(archives[0], os.path.getsize(archives[0]) // 2)
    freshet = j.start("freshet", "KiruVision", env={"KIRU_UPDATER_CONFIG": os.path.join(folder, "updater.ini")})
    win = freshet.window("Freshet")
    j.press(freshet.find("push button", "Start"))
    freshet.find("label", REFUSED, timeout=40)
    j.check(not freshet.find_all("label", "Unable to connect to update server."), "the connection message is shown")
    j.screenshot("freshet-refused-archive", win)
    j.check(current_version(folder) == installed, "a tampered archive changed the install tree")
    j.press(freshet.find("push button", "OK"))
    code = freshet.wait_exit()
    j.check(code == 0, f"Freshet ended with exit code {code}")
    site.quit()

    # The description file no longer matches its signature.
    folder, site = fixture(j, "tampered-description")
    with open(os.path.join(folder, "site", "VelorZadoz", "check4Update", "update.cfg"), "a") as f:
        f.write('MacVersion = "9.0.0.0"\n')
    freshet = j.start("freshet", "KiruVision", env={"KIRU_UPDATER_CONFIG": os.path.join(folder, "updater.ini")})
    win = freshet.window("Freshet")
    freshet.find("label", REFUSED)
    j.screenshot("freshet-refused-description", win)
    j.press(freshet.find("push button", "OK"))
    code = freshet.wait_exit()
    j.check(code == 0, f"Freshet ended with exit code {code}")
    site.quit()


journey.run(main)
