"""A teacher shows a window (four colour bars) and captures the desktop from
Miniband's toolbar: the picture saved in the capture folder holds the bars.
Run on Xvfb (the X11 grab) and, with KIRU_JOURNEY_SESSION=wayland, on a real
headless Wayland desktop (the desktop portal's Screenshot)."""

import os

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


def main(j):
    bin_folder, _ = fake_opener(j)
    j.start("kiru-pattern-window", "--size", "1100x620", "--at", "20,150")
    j.wait_for(lambda: shows_pattern(j.screenshot("pattern")), "the pattern window on the screen")

    # Miniband picks its Qt platform itself (XWayland on a Wayland desktop
    # that has it); KIRU_TEST_MINIBAND_QPA forces one.
    platform = os.environ.get("KIRU_TEST_MINIBAND_QPA") or None
    j.start("miniband", env={"PATH": bin_folder + ":" + os.environ.get("PATH", ""), "QT_QPA_PLATFORM": platform})
    miniband = on_bus(j, "Miniband")
    capture = find(j, miniband, "push button", "Capture")
    j.wait_for(lambda: journey.is_enabled(capture), "Capture to be enabled with the camera's picture")
    screen = j.screenshot("before-capture")
    # Its strip of buttons (350 x 50) at the top right of the screen.
    share = strip_share(screen, (screen.width - 350, 0, 350, 50))
    print(f"light grey in the screen's top right 350 x 50: {share:.0%}")
    if platform is None:
        j.check(share > 0.6, f"Miniband's toolbar is not at the top right of the screen ({share:.0%} of its strip)")
    j.press(capture)

    pictures = os.path.join(j.documents, "Kiru", "Media Library", "Picture")
    path = j.wait_file(pictures, r".*\.(jpg|png|tiff|bmp)")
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
