"""A teacher keeps the school's FTP server in the options, then sends one of
the day's captures from the media library: the capture chosen, Upload media,
FTP, the upload window lists it under the account's folder, Upload. The
window shows the transfer's progress while it runs; the capture arrives on
the server byte for byte, the window closes, and the upload manager lists
it. With the server gone, the next capture opens the FTP login with the
server and user name filled in, and Escape closes it."""

import os
import random
import re

from PIL import Image, ImageDraw

import journey
import online_services as online

USER = "teacher"
PASSWORD = "Kl4sse-7b"


def make_captures(j):
    pictures = os.path.join(j.documents, "Kiru", "Media Library", "Picture")
    os.makedirs(pictures, exist_ok=True)
    paths = []
    for i, colour in enumerate([(200, 80, 60), (60, 140, 200), (90, 180, 90)]):
        image = Image.new("RGB", (1280, 960), colour)
        ImageDraw.Draw(image).ellipse([300, 200, 900, 800], fill=(240, 240, 240))
        if i == 0:
            # Grain, as a real photo has: a capture of a megabyte or more,
            # whose transfer lasts long enough to be watched.
            rng = random.Random(7)
            draw = ImageDraw.Draw(image)
            for _ in range(120000):
                draw.point((rng.randrange(1280), rng.randrange(960)),
                           fill=(rng.randrange(256), rng.randrange(256), rng.randrange(256)))
        path = os.path.join(pictures, f"Capture_{i + 1:02d}.jpg")
        image.save(path, quality=85)
        paths.append(path)
    return paths


def items(node):
    match = re.match(r"(\d+) item", node.description or "")
    return int(match.group(1)) if match else -1


def same_bytes(a, b):
    with open(a, "rb") as x, open(b, "rb") as y:
        return x.read() == y.read()


def main(j):
    captures = make_captures(j)
    root = os.path.join(j.tmp, "ftp-root")
    os.makedirs(root)
    keyring = online.start_keyring(j)
    server, port = online.start_ftp(j, root, USER, PASSWORD, throttle=64 * 1024)
    try:
        app = j.start("corvik2")
        app.window("Corvik2")
        options = online.add_ftp_account(j, app, USER, PASSWORD, f"127.0.0.1:{port}")
        j.press(app.find("push button", "OK", within=options))
        j.wait_for(lambda: not journey.is_showing(options), "the options to close")

        j.press(app.find(name="Media Library"))
        app.find("page tab", "Image")
        grid = app.find(name="Thumbnails", description=re.compile(r"\d+ item"))
        j.wait_for(lambda: items(grid) == 3, f"the 3 captures as thumbnails (the grid says {grid.description})")
        x, y, _, _ = journey.extents(grid)
        j.click((x + 55, y + 50))
        # The site buttons sit in a popup outside the accessible tree; it
        # opens with its lower left corner at the pointer, FTP in the last
        # row on the right.
        cx, cy = journey.centre(app.find(name="Upload media"))
        j.click((cx, cy))
        j.wait_for(lambda: journey.count_pixels(j.grab((cx, cy - 210, 130, 210)),
                                                lambda p: sum(p[:3]) < 60) > 5000, "the upload popup to open")
        j.click((cx + 90, cy - 44))

        upload = app.window("Upload to Ftp")
        app.find("label", "KiruVision", within=upload)
        j.wait_for(lambda: journey.count_pixels(j.grab(journey.extents(upload)),
                                                lambda p: p[0] > 150 and p[2] < 120) > 500,
                   "the thumbnails in the upload window")
        j.screenshot("upload-window-ftp", upload)
        j.press(app.find("push button", "Upload", within=upload))
        progress = app.find("progress bar", within=upload)
        j.wait_for(lambda: progress.queryValue().currentValue > 0, "the transfer's progress in the upload window")
        j.screenshot("upload-window-progress", upload)

        sent = os.path.join(root, "KiruVision", os.path.basename(captures[0]))
        j.wait_for(lambda: os.path.exists(sent) and same_bytes(captures[0], sent),
                   f"{os.path.basename(captures[0])} on the FTP server, byte for byte", timeout=60)
        j.check(len(os.listdir(os.path.dirname(sent))) == 1, f"more than the chosen capture sent: {os.listdir(os.path.dirname(sent))}")
        j.wait_for(lambda: not journey.is_showing(upload), "the upload window to close after the last file")

        j.press(app.find(name="Open upload manager"))
        manager = app.window(re.compile("(?i).*upload.*"))
        app.find("label", "Succeeded", within=manager)
        j.screenshot("upload-manager", manager)

        # The server goes away: the next capture's account check fails and
        # the login opens with what was typed before, but no password.
        online.stop(server)
        j.click((x + 55, y + 50))
        j.click((cx, cy))
        j.wait_for(lambda: journey.count_pixels(j.grab((cx, cy - 210, 130, 210)),
                                                lambda p: sum(p[:3]) < 60) > 5000, "the upload popup to open")
        j.click((cx + 90, cy - 44))
        login = app.window("Ftp login")
        user = app.find("text", "User name", within=login)
        j.check(user.queryText().getText(0, -1) == USER, "the FTP login does not offer the user name typed before")
        address = app.find("text", "Server", within=login)
        j.check(address.queryText().getText(0, -1) == f"127.0.0.1:{port}",
                "the FTP login does not offer the server typed before")
        j.screenshot("ftp-login-again", login)
        j.click(journey.centre(app.find("password text", within=login)))
        j.key("Escape")
        j.wait_for(lambda: not journey.is_showing(login), "Escape to close the FTP login")
        app.quit()
    finally:
        online.stop(server, keyring)


journey.run(main)
