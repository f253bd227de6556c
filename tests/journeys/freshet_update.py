"""Freshet against a signed local update site: the newer version is offered,
downloaded, installed into a test install tree, and Freshet reports the new
version; a second site stalls half-way through the download: the progress
page, then the error page, and the tree stays as it was."""

import os
import re

import journey

NEWER = "2.5.2039.42"


def fixture(j, name, *extra):
    folder = os.path.join(j.scratch, name)
    site = j.start("kiru-update-site", "fixture", folder, NEWER, *extra)
    j.wait_file(folder, r"^updater\.ini$")
    return folder, site


def current_version(folder):
    with open(os.path.join(folder, "tree", "current", "VERSION")) as f:
        return f.read().strip()


def main(j):
    folder, site = fixture(j, "site")
    installed = current_version(folder)
    freshet = j.start("freshet", "KiruVision", env={"KIRU_UPDATER_CONFIG": os.path.join(folder, "updater.ini")})
    win = freshet.window("Freshet")
    freshet.find("table", "Select the updates you want to install")
    freshet.find("table cell", f"Velor Zadoz {NEWER}")
    j.screenshot("freshet-list", win)
    j.press(freshet.find("push button", "Start"))
    freshet.find("label", "The updates have been downloaded successfully.")
    j.screenshot("freshet-success", win)
    j.click(freshet.find("push button", "OK"))
    freshet.find("label", re.compile(f"Velor Zadoz {re.escape(NEWER)} is installed"))
    j.screenshot("freshet-installed")
    j.check(current_version(folder) == NEWER, f"the tree's current version is {current_version(folder)!r}")
    j.check(os.path.isdir(os.path.join(folder, "tree", "versions", installed)), "the previous version was removed")
    # The window has closed: the only OK on screen is the message's.
    j.press(freshet.find("push button", "OK"))
    code = freshet.wait_exit()
    j.check(code == 0, f"Freshet ended with exit code {code}")
    site.quit()

    folder, site = fixture(j, "stalling", "--stall-installer")
    freshet = j.start("freshet", "KiruVision", env={"KIRU_UPDATER_CONFIG": os.path.join(folder, "updater.ini")})
    win = freshet.window("Freshet")
    j.press(freshet.find("push button", "Start"))
    freshet.find("label", "Downloading updates...")
    bar = freshet.find("progress bar")
    j.wait_for(lambda: bar.queryValue().currentValue >= bar.queryValue().maximumValue / 3, "half the archive to arrive")
    j.screenshot("freshet-progress", win)
    freshet.find("label", "Unable to connect to update server.", timeout=40)
    j.screenshot("freshet-error", win)
    j.check(current_version(folder) == installed, "a stalled download changed the install tree")
    j.press(freshet.find("push button", "OK"))
    code = freshet.wait_exit()
    j.check(code == 0, f"Freshet ended with exit code {code}")
    site.quit()


journey.run(main)
