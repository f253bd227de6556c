"""A teacher records the synthetic camera from the record page: Record,
about a second and a half, Pause for a second, resume, about a second and a
half more, Stop. A QuickTime movie of about three seconds (the pause left
out) is on disk and plays from start to end."""

import os
import subprocess
import time

import journey


def main(j):
    app = j.start("corvik2")
    window = app.window("Corvik2")
    picture = app.find(name="Live picture")
    j.wait_for(lambda: journey.extents(picture)[2] > 100, "the live picture to take its place")

    j.press(app.find("check box", "Recording"))
    record = app.find("check box", "Record")
    j.press(record)
    j.wait_for(lambda: journey.is_checked(record), "the recording to start")
    started = time.monotonic()
    time.sleep(1.5)
    j.screenshot("recording", window)
    pause = app.find("check box", "Pause")
    j.press(pause)
    j.wait_for(lambda: journey.is_checked(pause), "the recording to pause")
    paused = time.monotonic()
    time.sleep(1.0)
    j.press(pause)
    j.wait_for(lambda: not journey.is_checked(pause), "the recording to go on")
    resumed = time.monotonic()
    time.sleep(1.5)
    j.press(app.find("check box", "Stop"))
    stopped = time.monotonic()
    j.wait_for(lambda: not journey.is_checked(record), "the recording to stop")
    j.screenshot("stopped", window)

    videos = os.path.join(j.documents, "Kiru", "Media Library", "Video")
    path = j.wait_file(videos, r".*\.mov")
    recorded = (paused - started) + (stopped - resumed)
    probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration",
                            "-of", "default=noprint_wrappers=1:nokey=1", path],
                           capture_output=True, text=True)
    j.check(probe.returncode == 0, f"ffprobe cannot read {path}: {probe.stderr}")
    seconds = float(probe.stdout.strip())
    j.check(abs(seconds - recorded) < 1.0,
            f"the movie lasts {seconds:.2f} s, the recording {recorded:.2f} s without the pause")
    decode = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-f", "null", "-"],
                            capture_output=True, text=True)
    j.check(decode.returncode == 0 and not decode.stderr.strip(),
            f"the movie does not decode cleanly: {decode.stderr[-500:]}")
    app.quit()


journey.run(main)
