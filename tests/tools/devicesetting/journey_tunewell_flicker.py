"""The teacher works with a USB document camera. In Tunewell she opens the
wireless page (a wireless camera is listed there, she never chose one) only to
set the flicker to 50 Hz, and presses OK. The flicker is stored, the USB
camera stays the main camera, and Corvik2 then starts on its live picture."""

import os
import re

import journey

USB = "doc:Desk Camera A:1280x720"


def stored(j):
    path = os.path.join(j.config, "Kiru", "broker", "settings.ini")
    values = {}
    for line in open(path):
        key, sep, value = line.strip().partition("=")
        if sep:
            values[key] = value
    return values


def main(j):
    sim = j.start("kiru-wirelesscam-sim", "--no-commands", "--camera", "id=02:4B:00:00:00:01,name=Room 101")
    port = j.wait_for(lambda: re.search(r"DISCOVERY port=(\d+)", open(sim.output).read()),
                      "the camera simulator to listen").group(1)
    env = {"KIRU_SYNTHETIC_CAMERAS": USB, "KIRU_WIRELESS_DISCOVERY": f"127.0.0.1:{port}"}

    tunewell = j.start("tunewell", camera="synthetic,wireless", env=env)
    window = tunewell.window("Device Manager")
    tunewell.find("table cell", "Desk Camera A")
    tunewell.find("table cell", "Connected")
    j.click(tunewell.find("combo box", re.compile(r"^\s*USB$")))
    j.key("Down")
    j.key("Return")
    tunewell.find("combo box", "All Padlens")
    tunewell.find("table cell", "Room 101")
    j.press(tunewell.find("radio button", "50Hz"))
    j.wait_for(lambda: journey.is_checked(tunewell.find("radio button", "50Hz")), "50Hz to be chosen")
    j.screenshot("tunewell-wireless-page-50hz", window)
    j.press(tunewell.find("push button", "OK"))
    j.check(tunewell.wait_exit() == 0, "Tunewell ends cleanly after OK")

    values = stored(j)
    j.check(values.get("visionFlickerHz") == "50", f"the flicker stored as 50 Hz (the store holds {values})")
    j.check(values.get("mainVisionType", "0") == "0",
            f"the USB camera still the main camera (the store holds {values})")

    corvik = j.start("corvik2", camera="synthetic,wireless", env=env)
    corvik.window("Corvik2")
    picture = corvik.find(name="Live picture")

    # Once the camera delivers, the middle of the picture is the page's paper.
    def paper_in_middle():
        x, y, w, h = journey.extents(picture)
        return w > 100 and min(j.grab((x + w // 2, y + h // 2, 1, 1)).getpixel((0, 0))[:3]) > 200
    j.wait_for(paper_in_middle, "Corvik2's live picture of the USB camera")
    j.screenshot("corvik2-live-picture", corvik.window("Corvik2"))
    corvik.quit()
    sim.quit()


journey.run(main)
