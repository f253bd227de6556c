"""A teacher records the synthetic camera from the record page: Record,
about a second and a half, Pause for a second, resume, about a second and a
half more, Stop. A QuickTime movie of about three seconds (the pause left
out) is on disk and plays from start to end. The computer has no sound
server and so no microphone: the page shows the voice muted and the
recording goes on without sound."""

import os
import subprocess
import time

import journey
import presenter_journeys


def main(j):
    app = j.start("corvik2", env={"PULSE_SERVER": "unix:/nonexistent"})
    window = app.window("Corvik2")
    picture = app.find(name="Live picture")
    j.wait_for(lambda: journey.extents(picture)[2] > 100, "the live picture to take its place")

    presenter_journeys.open_page(j, app, "Recording")
    # No microphone: the voice button turns to muted and cannot be changed.
    voice = app.find(name="Unmute voice")
    j.wait_for(lambda: journey.is_checked(voice) and not journey.is_enabled(voice),
               "the voice to show muted without a microphone")
    record = app.find("check box", "Record")
    pause = app.find("check box", "Pause")

    def act(button, done, what):
        """Presses `button` and answers when the press took effect: between
        the two times, as a busy machine may take a while to show it."""
        before = time.monotonic()
        j.press(button)
        j.wait_for(done, what)
        return before, time.monotonic()

    started = act(record, lambda: journey.is_checked(record), "the recording to start")
    time.sleep(1.5)
    j.screenshot("recording", window)
    paused = act(pause, lambda: journey.is_checked(pause), "the recording to pause")
    time.sleep(1.0)
    j.screenshot("paused", window)
    resumed = act(pause, lambda: not journey.is_checked(pause), "the recording to go on")
    time.sleep(1.5)
    stopped = act(app.find("check box", "Stop"), lambda: not journey.is_checked(record), "the recording to stop")
    j.screenshot("stopped", window)

    videos = os.path.join(j.documents, "Kiru", "Media Library", "Video")
    path = j.wait_file(videos, r".*\.mov")
    # The shortest and the longest recording the presses allow, the pause
    # left out; a frame's length and the encoder's last fragment either side.
    shortest = (paused[0] - started[1]) + (stopped[0] - resumed[1]) - 0.5
    longest = (paused[1] - started[0]) + (stopped[1] - resumed[0]) + 0.5
    # No terminal for either tool: ffmpeg reads keys from its standard input
    # ("h" raises its log level), which under CTest may hold anything.
    probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration",
                            "-of", "default=noprint_wrappers=1:nokey=1", path],
                           stdin=subprocess.DEVNULL, capture_output=True, text=True)
    j.check(probe.returncode == 0, f"ffprobe cannot read {path}: {probe.stderr}")
    seconds = float(probe.stdout.strip())
    streams = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "stream=codec_type",
                              "-of", "csv=p=0", path],
                             stdin=subprocess.DEVNULL, capture_output=True, text=True)
    j.check(streams.stdout.split() == ["video"], f"the movie holds {streams.stdout.split()}, not one picture stream")
    j.check(shortest <= seconds <= longest,
            f"the movie lasts {seconds:.2f} s, the recording {shortest + 0.5:.2f} to {longest - 0.5:.2f} s "
            "without the pause")
    decode = subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", path, "-f", "null", "-"],
                            stdin=subprocess.DEVNULL, capture_output=True, text=True)
    j.check(decode.returncode == 0 and not decode.stderr.strip(),
            f"the movie does not decode cleanly: {decode.stderr[-500:]}")
    presenter_journeys.quit_corvik2(j, app)


journey.run(main)
