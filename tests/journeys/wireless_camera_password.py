"""A wireless camera with a password, in the desktop keyring. The teacher
connects the camera in Tunewell and types its password once; Tunewell
closes. The keyring holds the password and the shared settings file none.
Corvik2 then starts on that camera with the stored password: the live
picture comes and nothing asks for the password. A password an earlier
version left in the settings file is moved to the keyring at Corvik2's
next start. When the camera's password has changed, Corvik2 says that the
stored one was refused, and the one typed is kept for the next start."""

import os
import re

import journey
import online_services

PASSWORD = "Cl@ss-Room 7b"
OLD_PASSWORD = "older-Pass-9"
NEW_PASSWORD = "changed-Pass-3"
ROOM = "id=02:4B:00:00:00:07,name=Art Room,password=" + PASSWORD


def connect_button_of(name_cell):
    """The centre of a row's Connect button: a widget inside the table (so
    reached with the mouse), at the left of the fourth column, after the
    90-pixel status column."""
    x, y, w, h = journey.extents(name_cell)
    return (x + w + 90 + 37, y + h // 2)


def settings_text(j):
    with open(os.path.join(j.config, "Kiru", "broker", "settings.ini"), encoding="utf-8") as f:
        return f.read()


def wait_for_picture(j, corvik):
    picture = corvik.find(name="Live picture")

    def paper_in_middle():
        x, y, w, h = journey.extents(picture)
        return w > 100 and min(j.grab((x + w // 2, y + h // 2, 1, 1)).getpixel((0, 0))[:3]) > 200
    j.wait_for(paper_in_middle, "Corvik2's live picture of the wireless camera")


def corvik_shows_the_camera(j, env):
    corvik = j.start("corvik2", camera="wireless", env=env)
    corvik.window("Corvik2")
    wait_for_picture(j, corvik)
    j.check(not corvik.find_all(name="Enter Padlens access password"), "Corvik2 asked for the stored password")
    return corvik


def main(j):
    keyring = online_services.start_keyring(j)
    sim = j.start("kiru-wirelesscam-sim", "--no-commands", "--camera", ROOM)
    port = j.wait_for(lambda: re.search(r"DISCOVERY port=(\d+)", open(sim.output).read()),
                      "the camera simulator to listen").group(1)
    env = {"KIRU_WIRELESS_DISCOVERY": f"127.0.0.1:{port}"}

    # Tunewell shows the wireless cameras (the kind stored, no camera yet).
    store = os.path.join(j.config, "Kiru", "broker", "settings.ini")
    os.makedirs(os.path.dirname(store), exist_ok=True)
    with open(store, "w") as f:
        f.write('[Broker]\nmainVisionType=1\nmainVisionId=""\n')
    os.chmod(store, 0o600)
    tunewell = j.start("tunewell", camera="wireless", env=env)
    tunewell.window("Device Manager")
    j.click(connect_button_of(tunewell.find("table cell", "Art Room")))
    question = tunewell.window("Enter Padlens access password")
    tunewell.find("label", re.compile(r"This Padlens asks for a password"), within=question)
    j.screenshot("tunewell-password-question", question)
    j.type_text(tunewell.find("password text", within=question), PASSWORD)
    j.press(tunewell.find("push button", "OK", within=question))
    box = tunewell.window("Tunewell")
    tunewell.find("label", "Connection successful", within=box)
    j.press(tunewell.find("push button", "OK", within=box))
    tunewell.quit()

    j.check(online_services.keyring_holds(PASSWORD), "the keyring does not hold the camera's password")
    j.check(PASSWORD not in settings_text(j), "settings.ini holds the camera's password")

    corvik = corvik_shows_the_camera(j, env)
    j.screenshot("corvik-wireless-with-password", corvik.window("Corvik2"))
    corvik.quit()
    j.check(PASSWORD not in settings_text(j), "settings.ini holds the camera's password after Corvik2")

    # An earlier version's password in the clear: moved, and still used.
    # (The camera is told to take the old one by the simulator's plan.)
    sim.quit()
    sim = j.start("kiru-wirelesscam-sim", "--no-commands", "--camera", ROOM.replace(PASSWORD, OLD_PASSWORD))
    port = j.wait_for(lambda: re.search(r"DISCOVERY port=(\d+)", open(sim.output).read()),
                      "the camera simulator to listen again").group(1)
    env = {"KIRU_WIRELESS_DISCOVERY": f"127.0.0.1:{port}"}
    text = settings_text(j).replace("[Broker]\n", '[Broker]\nwifiVisionPasscodes={"02-4B-00-00-00-07":"%s"}\n'
                                    % OLD_PASSWORD, 1)
    text = re.sub(r"wifiVisionPasscodeStamps=.*\n", "", text)
    with open(store, "w") as f:
        f.write(text)
    corvik = corvik_shows_the_camera(j, env)
    corvik.quit()
    j.check(OLD_PASSWORD not in settings_text(j), "the earlier password stayed in settings.ini")
    j.check(online_services.keyring_holds(OLD_PASSWORD), "the earlier password did not reach the keyring")
    sim.quit()

    # The camera's password was changed on the camera: Corvik2 says that the
    # stored one was refused, and the one typed is kept for the next start.
    sim = j.start("kiru-wirelesscam-sim", "--no-commands", "--camera", ROOM.replace(PASSWORD, NEW_PASSWORD))
    port = j.wait_for(lambda: re.search(r"DISCOVERY port=(\d+)", open(sim.output).read()),
                      "the camera simulator to listen a third time").group(1)
    env = {"KIRU_WIRELESS_DISCOVERY": f"127.0.0.1:{port}"}
    corvik = j.start("corvik2", camera="wireless", env=env)
    question = corvik.window("Enter Padlens access password")
    corvik.find("label", re.compile(r"^The password was refused\."), within=question)
    j.screenshot("corvik-password-refused", question)
    j.type_text(corvik.find("password text", within=question), NEW_PASSWORD)
    j.press(corvik.find("push button", "OK", within=question))
    wait_for_picture(j, corvik)
    corvik.quit()
    j.check(online_services.keyring_holds(NEW_PASSWORD), "the typed password did not reach the keyring")
    corvik = corvik_shows_the_camera(j, env)
    corvik.quit()
    j.check(NEW_PASSWORD not in settings_text(j), "settings.ini holds the typed password")
    sim.quit()
    online_services.stop(keyring)


journey.run(main)
