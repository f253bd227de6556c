"""A teacher shows a window (four colour bars) and records the screen for
about three seconds from Miniband's toolbar: the movie in the recording
folder lasts that long (ffprobe) and its pictures show the bars. Run on Xvfb
(the X11 grab) and, with KIRU_JOURNEY_SESSION=wayland, on a real headless
Wayland desktop (the portal's ScreenCast read through PipeWire). With
KIRU_JOURNEY_SESSION=gnome on a headless GNOME, whose portal really casts the
screen: the teacher answers its Screen Share chooser, and a second recording
asks nothing; KIRU_TEST_RECORDING=cancel cancels the chooser (told, nothing
written), =stop-sharing stops the sharing from the top bar (told, the movie
so far kept). With "kde" on KWin and KDE's portal, whose cast starts but
brings no picture on a machine without a GPU: the teacher is told so."""

import json
import os
import re
import subprocess
import time

import journey
from journey_desktop_capture import bar_shares, shows_pattern
from journey_miniband import fake_opener, find, on_bus

RECORD_S = 3.0


def probe(j, path):
    result = subprocess.run(["ffprobe", "-v", "error", "-print_format", "json", "-show_format", "-show_streams",
                             path], capture_output=True, text=True, timeout=60)
    j.check(result.returncode == 0, f"ffprobe could not read {path}: {result.stderr.strip()}")
    return json.loads(result.stdout)


def frame_at(j, path, seconds, name):
    out = os.path.join(j.shots, f"{name}.png")
    result = subprocess.run(["ffmpeg", "-v", "error", "-y", "-ss", f"{seconds:.2f}", "-i", path, "-frames:v", "1",
                             out], capture_output=True, text=True, timeout=60)
    j.check(result.returncode == 0 and os.path.exists(out),
            f"ffmpeg could not take the picture at {seconds} s of {path}: {result.stderr.strip()}")
    from PIL import Image
    return Image.open(out)


def portal_cannot_cast(j):
    """xdg-desktop-portal-wlr 0.7 refuses every cast when wlroots renders
    with pixman (no DRM render node): its screencopy offers no DMA-BUF format."""
    try:
        with open(os.path.join(j.logs, "xdg-desktop-portal-wlr.out"), errors="replace") as f:
            return "unable to receive a valid format from wlr_screencopy" in f.read()
    except OSError:
        return False


def click_slowly(j, node):
    """A click as a hand gives it: the pointer comes onto the button (which
    grows its icon), then presses and releases. The toolbar's buttons miss a
    press that comes with the pointer's arrival."""
    import pyatspi
    x, y = journey.centre(node)
    if j.wayland is not None:
        j.wayland.pointer_to(x, y)
        time.sleep(0.3)
        j.wayland.button(True)
        time.sleep(0.1)
        j.wayland.button(False)
        return
    pyatspi.Registry.generateMouseEvent(x, y, pyatspi.MOUSE_ABS)
    time.sleep(0.3)
    pyatspi.Registry.generateMouseEvent(x, y, "b1p")
    time.sleep(0.1)
    pyatspi.Registry.generateMouseEvent(x, y, "b1r")


def movies_folder(j):
    return os.path.join(j.documents, "Kiru", "Media Library", "Video")


def movies(j):
    folder = movies_folder(j)
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


def told(miniband, text):
    return next(iter(journey.find_all(miniband, None, re.compile(re.escape(text)))), None)


def check_movie(j, path, least_s, name):
    """The movie lasts `least_s` seconds at least, is H.264, and its pictures
    at the start, the middle and the end hold the pattern's four bars."""
    def finished():
        info = probe(j, path)
        return info if float(info.get("format", {}).get("duration", 0)) >= least_s else None
    info = j.wait_for(finished, f"{path} to hold {least_s:.1f} s of movie at least")
    video = next((s for s in info["streams"] if s.get("codec_type") == "video"), None)
    j.check(video is not None and video.get("codec_name") == "h264", f"{path} has no H.264 picture: {info['streams']}")
    duration = float(info["format"]["duration"])
    j.check(duration <= RECORD_S + 3.0, f"{path} lasts {duration:.1f} s for a {RECORD_S:.0f} s recording")
    for at in (0.5, duration / 2, duration - 0.5):
        picture = frame_at(j, path, at, f"{name}-{at:.1f}s")
        shares = bar_shares(picture)
        j.check(shows_pattern(picture), f"the movie's picture at {at:.1f} s lacks a bar: "
                + ", ".join(f"{bar} {share:.1%}" for bar, share in shares.items()))
    print(f"{os.path.basename(path)}: {duration:.1f} s, {video.get('width')}x{video.get('height')}")
    return duration


def main(j):
    bin_folder, _ = fake_opener(j)
    j.start("kiru-pattern-window", "--size", "1100x620", "--at", "20,150")
    j.wait_for(lambda: shows_pattern(j.screenshot("pattern")), "the pattern window on the screen")

    kde = journey.SESSION == "kde"
    if kde:
        # The teacher chose the screen once before (KDE's chooser takes no
        # accessibility action): the portal's token, kept by the recorder.
        token = j.wayland.store_screen_choice()
        store = os.path.join(j.config, "Kiru", "broker")
        os.makedirs(store, mode=0o700, exist_ok=True)
        with open(os.path.join(store, "settings.ini"), "w") as f:
            f.write(f'[Broker]\nscreenCastRestoreToken="{token}"\n')
        os.chmod(os.path.join(store, "settings.ini"), 0o600)

    j.start("miniband", env={"PATH": bin_folder + ":" + os.environ.get("PATH", ""), "QT_QPA_PLATFORM": None})
    miniband = on_bus(j, "Miniband")
    record = find(j, miniband, None, "Record")
    j.wait_for(lambda: journey.is_enabled(record), "Record to be enabled with the camera's picture")
    gnome = journey.SESSION == "gnome"
    case = os.environ.get("KIRU_TEST_RECORDING", "record")
    click_slowly(j, record)

    if gnome:
        # The first cast asks which screen to share.
        if case == "cancel":
            j.wayland.answer_screen_share(share=False)
            j.wait_for(lambda: told(miniband, "the choice of screen was cancelled"),
                       "the teacher to be told the choice was cancelled")
            j.screenshot("cancelled")
            j.press(find(j, miniband, "push button", "OK"))
            j.wait_for(lambda: not journey.is_checked(record), "Record to be released")
            j.check(movies(j) == [], f"a cancelled cast left {movies(j)}")
            return
        j.wayland.answer_screen_share(share=True)
    if kde:
        # KWin here: the cast starts, its stream agrees a format, and no
        # picture ever comes through it (no GPU).
        j.wait_for(lambda: told(miniband, "No picture arrived from the screen share"),
                   "the teacher to be told no picture arrived from the screen share", 30)
        j.screenshot("no-picture")
        j.check(not told(miniband, "PipeWire is missing"), "the teacher was told PipeWire is missing")
        j.press(find(j, miniband, "push button", "OK"))
        j.wait_for(lambda: not journey.is_checked(record), "Record to be released")
        j.check(movies(j) == [], f"a cast without pictures left {movies(j)}")
        return

    def movie():
        names = movies(j)
        return os.path.join(movies_folder(j), names[-1]) if names else None

    def refusal():
        return told(miniband, "refused the screen cast")
    # The movie exists once the first picture came (on Wayland: the cast started).
    j.wait_for(lambda: movie() or refusal(), "the movie to start, or the teacher told why it did not")
    if movie() is None and journey.SESSION == "wayland" and portal_cannot_cast(j):
        # Known on a machine without a GPU: told, and nothing written.
        j.screenshot("cast-refused")
        print("The portal refused the screen cast: xdg-desktop-portal-wlr 0.7 on sway's pixman renderer "
              "offers no DMA-BUF format (no render node here); the teacher was told and nothing was written")
        j.press(find(j, miniband, "push button", "OK"))
        j.wait_for(lambda: not journey.is_checked(record), "Record to be released")
        j.check(movie() is None, f"a refused cast left {movie()}")
        return
    path = j.wait_for(movie, "the movie in the recording folder")
    j.check(path.endswith(".mov"), f"the recording folder holds {path}")
    j.wait_for(lambda: journey.is_checked(record), "Record to be checked while the screen is recorded")
    # The length of the recording the teacher makes.
    time.sleep(RECORD_S)
    j.screenshot("recording")
    if gnome and case == "stop-sharing":
        # The teacher stops the sharing from GNOME's top bar: told, and the
        # movie so far kept.
        j.wayland.stop_screen_sharing()
        j.wait_for(lambda: told(miniband, "What was recorded until then was kept"),
                   "the teacher to be told the recording stopped and was kept")
        j.screenshot("sharing-stopped")
        j.press(find(j, miniband, "push button", "OK"))
        j.wait_for(lambda: not journey.is_checked(record), "Record to be released")
        check_movie(j, path, RECORD_S - 0.5, "stopped")
        j.check(movies(j) == [os.path.basename(path)], f"the recording folder holds {movies(j)}")
        return
    click_slowly(j, record)
    j.wait_for(lambda: not journey.is_checked(record), "Record to be released when the recording stopped")
    check_movie(j, path, RECORD_S - 0.5, "movie")
    j.check(movies(j) == [os.path.basename(path)], f"the recording folder holds {movies(j)}")

    if gnome:
        # The second recording asks nothing: the portal's restore token, kept
        # by the recorder, stands for the teacher's choice.
        click_slowly(j, record)
        second = j.wait_for(lambda: len(movies(j)) == 2 or j.wayland.screen_share_dialog(),
                            "the second movie to start without the chooser")
        j.check(second is True, "the Screen Share chooser asked again at the second recording")
        j.wait_for(lambda: journey.is_checked(record), "Record to be checked at the second recording")
        time.sleep(RECORD_S)
        click_slowly(j, record)
        j.wait_for(lambda: not journey.is_checked(record), "Record to be released after the second recording")
        path = os.path.join(movies_folder(j), [n for n in movies(j) if n != os.path.basename(path)][0])
        check_movie(j, path, RECORD_S - 0.5, "second")


if __name__ == "__main__":
    journey.run(main)
