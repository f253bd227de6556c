"""Freshet finds nothing newer on a signed local update site: the teacher
clicks the middle of the "No new updates" page's OK button (not its edge),
and Freshet closes."""

import os

import journey


def main(j):
    folder = os.path.join(j.scratch, "site")
    site = j.start("kiru-update-site", "fixture", folder, "1.0.0.0")
    j.wait_file(folder, r"^updater\.ini$")
    freshet = j.start("freshet", "KiruVision", env={"KIRU_UPDATER_CONFIG": os.path.join(folder, "updater.ini")})
    win = freshet.window("Freshet")
    freshet.find("label", "There are no new updates available")
    ok = freshet.find("push button", "OK")
    j.screenshot("freshet-no-updates", win)
    j.click(journey.centre(ok))
    code = freshet.wait_exit()
    j.check(code == 0, f"Freshet ended with exit code {code}")
    site.quit()


journey.run(main)
