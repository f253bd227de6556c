"""A teacher turns the spotlight on from the presentation tools, then takes a
capture: the JPEG is grey where the spotlight covers the picture and shows
the camera's page inside the hole."""

import os

from PIL import Image

import journey
import presenter_journeys


def grey(pixel):
    r, g, b = pixel[:3]
    return abs(r - 150) < 16 and abs(g - 150) < 16 and abs(b - 150) < 16


def share(image, centre, half=8):
    cx, cy = centre
    block = image.crop((cx - half, cy - half, cx + half, cy + half))
    return journey.count_pixels(block, grey) / float(4 * half * half)


def main(j):
    app = j.start("corvik2")
    window = app.window("Corvik2")
    picture = app.find(name="Live picture")
    j.wait_for(lambda: journey.extents(picture)[2] > 100, "the live picture to take its place")

    presenter_journeys.open_page(j, app, "Presentation tools")
    spotlight = app.find("check box", "Spotlight")
    j.press(spotlight)
    j.wait_for(lambda: journey.is_checked(spotlight), "the spotlight to be on")
    j.screenshot("spotlight", window)

    pictures = os.path.join(j.documents, "Kiru", "Media Library", "Picture")
    presenter_journeys.open_page(j, app, "Capture")
    j.press(app.find("push button", "Capture"))
    path = j.wait_file(pictures, r".*\.jpg")
    j.wait_for(lambda: os.path.getsize(path) > 0, f"{path} to be written")
    with Image.open(path) as image:
        image.load()
        rgb = image.convert("RGB")
    width, height = rgb.size
    j.check(share(rgb, (20, 20)) > 0.9, "the corner of the capture is not the spotlight's grey")
    j.check(share(rgb, (width - 20, height - 20)) > 0.9, "the far corner of the capture is not grey")
    # The hole sits in the middle of the picture area.
    j.check(share(rgb, (width // 2, height // 2)) < 0.3, "the capture shows no picture inside the spotlight")
    presenter_journeys.quit_corvik2(j, app)


journey.run(main)
