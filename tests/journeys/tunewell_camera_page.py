"""Tunewell's camera page with three USB cameras and four wireless cameras
of the simulator. First the USB list with the resolution row and the
anti-flicker choice; then, with a
wireless camera stored as the main camera, the wireless list: the stored
camera connects by itself, one camera is held by another computer, and the
teacher connects a second camera with its Connect button."""

import os
import re

import journey

USB = "doc:KiruVision YK2:1024x768|1920x1080;doc:Desk Camera A:1280x720;doc:Desk Camera B:1280x720"
WIRELESS = [
    "id=02:4B:00:00:00:01,name=Room 101",
    "id=02:4B:00:00:00:02,name=Library,owner=other",
    "id=02:4B:00:00:00:03,name=Science Lab",
    "id=02:4B:00:00:00:04,name=Art Room",
]


def connect_button_of(name_cell):
    """The centre of a row's Connect button: a widget inside the table (so
    reached with the mouse), at the left of the fourth column, after the
    90-pixel status column."""
    x, y, w, h = journey.extents(name_cell)
    return (x + w + 90 + 37, y + h // 2)


def main(j):
    args = ["--no-commands"]
    for camera in WIRELESS:
        args += ["--camera", camera]
    sim = j.start("kiru-wirelesscam-sim", *args)
    port = j.wait_for(lambda: re.search(r"DISCOVERY port=(\d+)", open(sim.output).read()),
                      "the camera simulator to listen").group(1)
    env = {"KIRU_SYNTHETIC_CAMERAS": USB, "KIRU_WIRELESS_DISCOVERY": f"127.0.0.1:{port}"}

    tunewell = j.start("tunewell", camera="synthetic,wireless", env=env)
    window = tunewell.window("Device Manager")
    for name in ("KiruVision YK2", "Desk Camera A", "Desk Camera B"):
        tunewell.find("table cell", name)
    tunewell.find("table cell", "Connected")
    tunewell.find("label", "  Resolution")
    # The anti-flicker choice applies to the USB camera too: it is shown here.
    tunewell.find("radio button", "50Hz")
    tunewell.find("radio button", "60Hz")
    j.screenshot("camera-page-usb", window)
    tunewell.quit()

    # A wireless camera stored as the main camera (as Corvik2 or an earlier
    # Tunewell would have stored it).
    store = os.path.join(j.config, "Kiru", "broker", "settings.ini")
    with open(store, "w") as f:
        f.write('[Broker]\nmainVisionType=1\nmainVisionId="02-4B-00-00-00-01"\n'
                'currentPadlensMac="02-4B-00-00-00-01"\n')
    os.chmod(store, 0o600)
    tunewell = j.start("tunewell", camera="synthetic,wireless", env=env)
    window = tunewell.window("Device Manager")
    cells = {name: tunewell.find("table cell", name) for name in ("Room 101", "Library", "Science Lab", "Art Room")}
    tunewell.find("table cell", "Occupied")
    j.wait_for(lambda: tunewell.find_all("table cell", "Connected"), "Room 101 to connect by itself")

    j.click(connect_button_of(cells["Art Room"]))
    box = tunewell.window("Tunewell")
    j.screenshot("connection-successful")
    j.press(tunewell.find("push button", "OK", within=box))
    art_y = journey.centre(cells["Art Room"])[1]
    j.wait_for(lambda: any(abs(journey.centre(c)[1] - art_y) <= 5 for c in tunewell.find_all("table cell", "Connected")),
               "Art Room to show Connected")
    j.screenshot("camera-page-wireless", window)
    tunewell.quit()
    sim.quit()


journey.run(main)
