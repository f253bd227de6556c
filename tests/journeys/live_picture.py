"""Corvik2 starts on the synthetic camera and shows a live picture: the page
is on screen and the frame counter drawn into the picture advances."""

from PIL import ImageChops

import journey


def main(j):
    app = j.start("corvik2")
    app.window("Corvik2")
    picture = app.find(name="Live picture")
    x, y, w, h = j.wait_for(lambda: journey.extents(picture)[2] > 100 and journey.extents(picture),
                            "the live picture to take its place in the window")

    # The synthetic page is light paper on a dark desk: once the camera
    # delivers, the middle of the picture is paper.
    def paper_in_middle():
        r, g, b = j.grab((x + w // 2, y + h // 2, 1, 1)).getpixel((0, 0))[:3]
        return min(r, g, b) > 200
    j.wait_for(paper_in_middle, "the camera's page in the middle of the live picture")

    # The counter is drawn in the picture's top left corner, above the page.
    band = (x, y, w // 2, h // 8)
    first = j.grab(band)
    j.wait_for(lambda: ImageChops.difference(first, j.grab(band)).getbbox(),
               "the frame counter in the live picture to advance")
    j.screenshot("live-picture", app.window("Corvik2"))
    app.quit()


journey.run(main)
