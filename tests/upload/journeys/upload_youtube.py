"""A teacher puts today's recording on YouTube from the media library: the
recording chosen on the Video page, Upload media, YouTube. The program is
not yet allowed to upload, so the browser opens the consent page and comes
back to the program; the upload window then asks for the video's details.
She types a title, keywords and a description, makes it private and presses
Upload. The video arrives whole with those details, the window closes and
the upload manager lists it as done."""

import os
import re
import subprocess

import pyatspi

import journey
import online_services as online

TITLE = "plant cells lesson 4"
KEYWORDS = "biology"
DESCRIPTION = "Cells under the document camera, week 12."


def make_recording(j):
    videos = os.path.join(j.documents, "Kiru", "Media Library", "Video")
    os.makedirs(videos, exist_ok=True)
    path = os.path.join(videos, "Recording_01.mov")
    subprocess.run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc=duration=2:size=640x360:rate=25",
                    "-c:v", "mpeg4", "-y", path], check=True)
    return path


def items(node):
    match = re.match(r"(\d+) item", node.description or "")
    return int(match.group(1)) if match else -1


def type_keys(j, node, text):
    """Types `text` key by key into the focused `node`, as a teacher does (the
    window takes a title from the keys, not from text set from outside)."""
    j.click(node)
    # A key sent before the click has given the field its focus is lost.
    j.wait_for(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), "the field to take the focus")
    for c in text:
        j.key("space" if c == " " else c)
    j.wait_for(lambda: journey.text_of(node) == text, f"the field to read {text!r}")


def main(j):
    recording = make_recording(j)
    standin, base, authority, opened, env = online.start_web_sites(j, {"driveClientId": "journey-app"}, ["youtube"])
    try:
        app = j.start("corvik2", env=env)
        app.window("Corvik2")
        j.press(app.find(name="Media Library"))
        j.press(app.find("page tab", "Video"))
        grid = j.wait_for(lambda: next((g for g in app.find_all(name="Thumbnails") if items(g) == 1), None),
                          "the recording on the Video page")
        x, y, _, _ = journey.extents(grid)
        j.click((x + 55, y + 50))
        # The site buttons sit in a popup outside the accessible tree; it
        # opens with its lower left corner at the pointer, YouTube in the
        # middle row on the left.
        cx, cy = journey.centre(app.find(name="Upload media"))
        j.click((cx, cy))
        # The popup's own dark grey, not the black of the grid behind it.
        j.wait_for(lambda: journey.count_pixels(j.grab((cx, cy - 210, 130, 210)),
                                                lambda p: p[:3] == (20, 20, 20)) > 5000, "the upload popup to open")
        j.click((cx + 40, cy - 94))

        upload = app.window("Upload to YouTube", timeout=60)
        j.check(os.path.exists(opened), "the browser was not asked for the teacher's consent")
        type_keys(j, app.find("text", "Title", within=upload), TITLE)
        type_keys(j, app.find("text", "Keywords", within=upload), KEYWORDS)
        j.type_text(app.find("text", "Description", within=upload), DESCRIPTION)
        j.click(app.find("combo box", "Public", within=upload))
        j.key("Down")
        j.key("Return")
        app.find("combo box", "Private", within=upload)
        j.screenshot("upload-window-youtube", upload)
        j.press(app.find("push button", "Upload", within=upload))

        def arrived():
            return [f for f in online.standin_files(base, authority) if f["path"] == "/YouTube/" + TITLE]
        sent = j.wait_for(arrived, f"the video titled {TITLE!r} at the YouTube stand-in", timeout=60)
        j.check(len(sent) == 1, f"the video arrived {len(sent)} times")
        details = sent[0]["details"]
        j.check(sent[0]["size"] == os.path.getsize(recording),
                f"{sent[0]['size']} bytes arrived of {os.path.getsize(recording)}")
        j.check(details.get("description") == DESCRIPTION, f"the description arrived as {details.get('description')!r}")
        j.check(details.get("tags") == [KEYWORDS], f"the keywords arrived as {details.get('tags')!r}")
        j.check(details.get("privacyStatus") == "private", f"the privacy arrived as {details.get('privacyStatus')!r}")
        j.check(details.get("uploadContentType") == "video/quicktime",
                f"the video arrived typed {details.get('uploadContentType')!r}")
        j.wait_for(lambda: not journey.is_showing(upload), "the upload window to close after the video")

        j.press(app.find(name="Open upload manager"))
        manager = app.window(re.compile("(?i).*upload.*"))
        j.press(app.find("page tab", "Youtube", within=manager))
        app.find("label", "Succeeded", within=manager)
        app.find("label", TITLE, within=manager)
        j.screenshot("upload-manager-youtube", manager)
        app.quit()
    finally:
        standin.terminate()
        standin.wait(10)


journey.run(main)
