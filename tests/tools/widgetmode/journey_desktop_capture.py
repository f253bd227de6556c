"""A teacher shows a window (four colour bars) and captures the desktop from
Miniband's toolbar: the picture saved in the capture folder holds the bars.
Run on Xvfb (the X11 grab) and, with KIRU_JOURNEY_SESSION=wayland, on a real
headless Wayland desktop (the desktop portal's Screenshot); with "gnome" on a
headless GNOME (Miniband right below its top bar; the shell's screenshot
permission stored, or asked: KIRU_TEST_SCREENSHOT_PERMISSION) and with "kde"
on KWin and KDE's portal (which saves into a pictures folder Miniband makes)."""

import os
import re

import journey
from journey_miniband import fake_opener, find, on_bus

BARS = {
    "red": lambda p: p[0] > 190 and p[1] < 70 and p[2] < 70,
    "green": lambda p: p[0] < 70 and p[1] > 190 and p[2] < 70,
    "blue": lambda p: p[0] < 70 and p[1] < 70 and p[2] > 190,
    "yellow": lambda p: p[0] > 190 and p[1] > 190 and p[2] < 70,
}


def bar_shares(image):
    """The share of the picture each bar's colour covers."""
    rgb = image.convert("RGB")
    total = rgb.width * rgb.height
    return {name: journey.count_pixels(rgb, test) / total for name, test in BARS.items()}


def shows_pattern(image, least=0.03):
    return all(share >= least for share in bar_shares(image).values())


def strip_share(image, box):
    """The share of light grey in `box` (x, y, w, h): the toolbar's strip of
    buttons is light grey, the desktop behind it dark and the pattern coloured."""
    x, y, w, h = box
    part = image.convert("RGB").crop((x, y, x + w, y + h))
    return journey.count_pixels(part, lambda p: p[0] > 170 and abs(p[0] - p[1]) < 16
                                and abs(p[1] - p[2]) < 16) / (w * h)


PICTURE = r".*\.(jpg|png|tiff|bmp)"


def pictures_folder(j):
    return os.path.join(j.documents, "Kiru", "Media Library", "Picture")


def captured(j):
    folder = pictures_folder(j)
    return os.path.isdir(folder) and any(re.fullmatch(PICTURE, n) for n in os.listdir(folder))


def main(j):
    bin_folder, _ = fake_opener(j)
    j.start("kiru-pattern-window", "--size", "1100x620", "--at", "20,150")
    j.wait_for(lambda: shows_pattern(j.screenshot("pattern")), "the pattern window on the screen")

    permission = os.environ.get("KIRU_TEST_SCREENSHOT_PERMISSION", "stored")
    if journey.SESSION == "gnome" and permission == "unanswered":
        # The portal's answer awaited 3 s (30 s by default).
        store = os.path.join(j.config, "Kiru", "broker")
        os.makedirs(store, mode=0o700, exist_ok=True)
        with open(os.path.join(store, "settings.ini"), "w") as f:
            f.write("[Broker]\ndesktopPortalAnswerSeconds=3\n")
        os.chmod(os.path.join(store, "settings.ini"), 0o600)

    # Miniband picks its Qt platform itself (XWayland on a Wayland desktop
    # that has it); KIRU_TEST_MINIBAND_QPA forces one.
    platform = os.environ.get("KIRU_TEST_MINIBAND_QPA") or None
    j.start("miniband", env={"PATH": bin_folder + ":" + os.environ.get("PATH", ""), "QT_QPA_PLATFORM": platform})
    miniband = on_bus(j, "Miniband")
    capture = find(j, miniband, "push button", "Capture")
    j.wait_for(lambda: journey.is_enabled(capture), "Capture to be enabled with the camera's picture")
    # Its strip of buttons (350 x 50) at the top right of the screen, below
    # the desktop's top bar where it has one (GNOME's 32 px). The toolbar may
    # reach the screen a moment after its buttons reach the accessibility bus
    # (KWin's XWayland).
    inset = j.wayland.top_inset if j.wayland is not None else 0
    shares = []

    def strip_shown():
        screen = j.screenshot("before-capture")
        shares.append(strip_share(screen, (screen.width - 350, inset, 350, 50)))
        return shares[-1] > 0.6
    if platform is None:
        try:
            j.wait_for(strip_shown, "Miniband's toolbar at the top right of the screen", 10)
        except journey.JourneyFailed:
            j.check(False, f"Miniband's toolbar is not at the top right of the screen ({shares[-1]:.0%} of its strip)")
    else:
        strip_shown()
    print(f"light grey in the screen's top right 350 x 50 below row {inset}: {shares[-1]:.0%}")
    # On GNOME the first capture asks "Allow Applications to Take
    # Screenshots?": KIRU_TEST_SCREENSHOT_PERMISSION "stored" (allowed
    # before), "allow" (the teacher answers Allow), "unanswered" (nobody
    # answers: told after the portal's answer time; the next Capture asks again).
    if journey.SESSION == "gnome" and permission == "stored":
        j.wayland.store_screenshot_permission()
    j.press(capture)
    if journey.SESSION == "gnome" and permission == "unanswered":
        j.wait_for(lambda: j.wayland.access_dialog_button("Allow"), "the shell's dialog asking to allow screenshots")
        told = j.wait_for(lambda: next(iter(journey.find_all(miniband, None, "The desktop portal did not answer.")),
                                       None), "the teacher to be told the portal did not answer", 20)
        j.screenshot("not-answered")
        print(f"told: {told.name}")
        j.press(find(j, miniband, "push button", "OK"))
        # The shell's dialog still shows (it refuses a second one meanwhile):
        # the teacher answers it now and captures again. The portal keeps a
        # late Allow or asks once more.
        j.wayland.answer_access_dialog(allow=True)
        j.press(capture)
        j.wait_for(lambda: j.wayland.access_dialog_button("Allow") or captured(j),
                   "the capture, or the dialog asking again")
        if not captured(j):
            j.wayland.answer_access_dialog(allow=True)
    elif journey.SESSION == "gnome" and permission == "allow":
        j.wayland.answer_access_dialog(allow=True)

    path = j.wait_file(pictures_folder(j), PICTURE)
    from PIL import Image
    saved = Image.open(path)
    shares = bar_shares(saved)
    j.check(shows_pattern(saved), f"the capture {path} ({saved.width} x {saved.height}) lacks a bar: "
            + ", ".join(f"{name} {share:.1%}" for name, share in shares.items()))
    saved.convert("RGB").save(os.path.join(j.shots, "capture.png"))
    # Only the capture is in the folder: nothing half-written beside it.
    names = sorted(os.listdir(os.path.dirname(path)))
    j.check(names == [os.path.basename(path)], f"the capture folder holds {names}")


if __name__ == "__main__":
    journey.run(main)
