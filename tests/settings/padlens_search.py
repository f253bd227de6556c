"""A teacher finds a wireless camera by its address on the Padlens page of
Preferences: the simulated camera answers only to its address, so it is
listed only after the search. She marks it as one of My Padlens and presses
OK: the favourite is stored and the camera is recorded in
PadlensSetting.ini with its own id and the address she typed."""

import os
import random
import subprocess

import journey

CAMERA_ID = "02:4B:00:00:00:5A"


def start_simulator(j, host):
    """The camera simulator, found only at host:5150 (no discovery)."""
    plan = f"id={CAMERA_ID},name=Lab 7,host={host},control=5150,discover=no"
    sim = subprocess.Popen([j.program_path("kiru-wirelesscam-sim"), "--camera", plan],
                           stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    lines = []
    for line in sim.stdout:
        lines.append(line.strip())
        if line.startswith("READY") or line.startswith("FAILED"):
            break
    return sim, lines


def main(j):
    sim, lines = None, []
    for _ in range(5):
        host = f"127.{random.randint(1, 254)}.{random.randint(1, 254)}.{random.randint(2, 253)}"
        sim, lines = start_simulator(j, host)
        if lines and lines[-1].startswith("READY"):
            break
        sim.wait()
    j.check(lines and lines[-1].startswith("READY"), f"the camera simulator did not start: {lines}")
    discovery = next(line.split("port=")[1] for line in lines if line.startswith("DISCOVERY"))
    try:
        app = j.start("corvik2", env={"KIRU_CAMERA_BACKEND": "synthetic,wireless",
                                      "KIRU_WIRELESS_DISCOVERY": f"127.0.0.1:{discovery}"})
        app.window("Corvik2")
        j.press(app.find("menu item", "Preferences...", showing=False))
        options = app.window("Corvik2 Options")
        j.press(app.find("page tab", "Padlens", within=options))
        j.check(not app.find_all("table cell", "Lab 7", within=options), "the camera is listed before the search")

        j.click(app.find("push button", "IP search for WirelessCam", within=options))
        address = app.find("text", "IP address")
        j.type_text(address, f" {host} ")
        j.press(app.find("push button", "OK", within=address.parent))
        app.find("label", "The IP to a Successful Search.\n You can select this Padlens in main page now.")
        result = app.find("label", "IP Search")
        j.screenshot("search-succeeded")
        j.press(app.find("push button", "OK", within=result.parent.parent))

        app.find("table cell", "Lab 7", within=options)
        star = app.find("table cell", "My Padlens: Lab 7", within=options)
        j.check(star.description == "not marked", f"Lab 7 starts {star.description!r}")
        j.click(star)
        j.wait_for(lambda: star.description == "marked", "Lab 7 to be marked as My Padlens")
        j.screenshot("padlens-page", options)
        j.press(app.find("push button", "OK", within=options))

        settings = os.path.join(j.config, "Kiru", "broker", "settings.ini")
        j.wait_for(lambda: CAMERA_ID in open(settings).read().split("favotiteDocCams=")[1].split("\n")[0],
                   "the camera among the stored favourites")
        recorded = open(os.path.join(j.data, "Kiru", "PadlensSetting.ini")).read()
        j.check(f"PadlensMac={CAMERA_ID}" in recorded and f"IP={host}" in recorded,
                f"PadlensSetting.ini does not record the camera at {host}:\n{recorded}")
        app.quit()
    finally:
        sim.stdin.write("quit\n")
        sim.stdin.close()
        sim.wait(10)


journey.run(main)
