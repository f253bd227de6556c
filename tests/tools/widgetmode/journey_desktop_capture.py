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


def main(j):
    bin_folder, _ = fake_opener(j)
    j.start("kiru-pattern-window", "--size", "1100x620", "--at", "20,150")
    j.wait_for(lambda: shows_pattern(j.screenshot("pattern")), "the pattern window on the screen")

    j.start("miniband", env={"PATH": bin_folder + ":" + os.environ.get("PATH", "")})
    miniband = on_bus(j, "Miniband")
    capture = find(j, miniband, "push button", "Capture")
    j.wait_for(lambda: journey.is_enabled(capture), "Capture to be enabled with the camera's picture")
    j.screenshot("before-capture")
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
