"""A teacher on the whiteboard records the whole screen: Full screen
recording starts the recorder program, which records the screen while the
camera's record page waits; the same button stops it. A playable QuickTime
movie of the white page, of the recorded length, is in the recording
folder. The computer has no sound server."""

import os
import subprocess
import time

from PIL import Image

import journey
import presenter_journeys


def white(pixel):
    r, g, b = pixel[:3]
    return r > 230 and g > 230 and b > 230


def main(j):
    app = j.start("corvik2", env={"PULSE_SERVER": "unix:/nonexistent"})
    window = app.window("Corvik2")
    app.find(name="Live picture")
    # The camera's record page, out of sight on the whiteboard.
    camera_record = app.find("check box", "Record", showing=False)
    j.press(app.find(name="Whiteboard"))
    app.find(name="Whiteboard page")
    button = app.find("push button", "Full screen recording")

    before = time.monotonic()
    j.press(button)
    j.wait_for(lambda: not journey.is_enabled(camera_record), "the screen recording to start")
    started = (before, time.monotonic())
    time.sleep(2.5)
    j.screenshot("screen-recording", window)
    before = time.monotonic()
    j.press(button)
    j.wait_for(lambda: journey.is_enabled(camera_record), "the screen recording to end")
    stopped = (before, time.monotonic())

    videos = os.path.join(j.documents, "Kiru", "Media Library", "Video")
    path = j.wait_file(videos, r".*\.mov")
    probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration:stream=codec_type,width,height",
                            "-of", "default=noprint_wrappers=1", path],
                           stdin=subprocess.DEVNULL, capture_output=True, text=True)
    j.check(probe.returncode == 0, f"ffprobe cannot read {path}: {probe.stderr}")
    fields = dict(line.split("=", 1) for line in probe.stdout.split())
    j.check(fields.get("codec_type") == "video", f"the movie holds no picture stream: {probe.stdout}")
    width, height = int(fields["width"]), int(fields["height"])
    j.check(abs(width / height - 1280 / 800) < 0.02, f"the movie is {width}x{height}, not the screen's shape")
    seconds = float(fields["duration"])
    shortest = stopped[0] - started[1] - 0.5
    longest = stopped[1] - started[0] + 0.5
    j.check(shortest <= seconds <= longest,
            f"the movie lasts {seconds:.2f} s, the recording {shortest + 0.5:.2f} to {longest - 0.5:.2f} s")

    # The middle frame shows the screen: mostly the white page.
    frame = os.path.join(j.scratch, "tmp", "middle.png")
    decode = subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-ss", f"{seconds / 2:.2f}", "-i", path,
                             "-frames:v", "1", frame],
                            stdin=subprocess.DEVNULL, capture_output=True, text=True)
    j.check(decode.returncode == 0 and not decode.stderr.strip(), f"the movie does not decode: {decode.stderr[-500:]}")
    with Image.open(frame) as image:
        share = journey.count_pixels(image.convert("RGB"), white) / float(width * height)
    j.check(share > 0.4, f"the middle frame is not the whiteboard ({share:.0%} white)")
    presenter_journeys.quit_corvik2(j, app)


journey.run(main)
