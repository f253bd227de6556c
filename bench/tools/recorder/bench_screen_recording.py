#!/usr/bin/python3
"""CPU per recorded second of a screen recording of a 1920x1080 screen that
moves (the pattern window's four bars sliding 30 times a second), by the
recorder's own code (RecorderService, as Miniband asks it), on the X11 path
and the Wayland path in the same run:

- the anchor: Xvfb, where the recorder grabs the X11 root window;
- the Wayland path: the portal's screen cast read through PipeWire. It is
  first asked of a real headless Wayland desktop (sway, PipeWire, the desktop
  portal); where that portal cannot cast (xdg-desktop-portal-wlr 0.7 on
  sway's pixman renderer, on a machine without a GPU) the compositor's side
  is played by bench-screencast-standin: the portal on a private bus and a
  PipeWire source of the same sliding bars, on a real PipeWire and
  WirePlumber. The recorder's side is the same code either way.

For each it prints the recorder's CPU per recorded second, and the same with
the session's servers added (Xvfb; PipeWire and WirePlumber, plus sway and
the portals on the real desktop); the compositor stand-in's own CPU is shown
apart. A third path is GNOME's: a real headless GNOME whose portal casts the
screen (its chooser answered through the accessibility bus), with the
shell's own CPU shown apart. Then the ratios Wayland / X11 and GNOME / X11
(goal <= 1.3 for the recorder). KIRU_BENCH_SECONDS sets
the length (default 10 s). Built from bench/tools/recorder/bench_screen_recording.py.
"""

import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

BUILD = "@CMAKE_BINARY_DIR@"
SOURCE = "@CMAKE_SOURCE_DIR@"
sys.path.insert(0, os.path.join(SOURCE, "tests", "journeys"))
import gnome_session  # noqa: E402
import wayland_session  # noqa: E402

SECONDS = float(os.environ.get("KIRU_BENCH_SECONDS", "10"))
SIZE = (1920, 1080)
INNER = os.path.join(BUILD, "tools", "bench-screen-recording-inner")
PATTERN = os.path.join(BUILD, "tools", "kiru-pattern-window")
STANDIN = os.path.join(BUILD, "tools", "bench-screencast-standin")
TICK = os.sysconf("SC_CLK_TCK")
DEBIAN_PYTHON = "/usr/bin/python3"


def cpu_of(pids):
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total / TICK


def private_env(scratch):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS")}
    for name in ("home", "config", "data", "cache", "runtime", "tmp", "logs", "movies"):
        os.makedirs(os.path.join(scratch, name), exist_ok=True)
    os.chmod(os.path.join(scratch, "runtime"), 0o700)
    env.update({"HOME": os.path.join(scratch, "home"), "XDG_CONFIG_HOME": os.path.join(scratch, "config"),
                "XDG_DATA_HOME": os.path.join(scratch, "data"), "XDG_CACHE_HOME": os.path.join(scratch, "cache"),
                "XDG_RUNTIME_DIR": os.path.join(scratch, "runtime"), "TMPDIR": os.path.join(scratch, "tmp"),
                "KIRU_CAMERA_BACKEND": "none", "QT_LOGGING_RULES": "qt.qpa.*=false"})
    return env


def record(env, servers, scratch, others=lambda: []):
    """Runs the inner program; answers its figures with the servers' CPU (and
    the others', counted apart) over the recording."""
    proc = subprocess.Popen([INNER, str(SECONDS), os.path.join(scratch, "movies")], env=env,
                            stdout=subprocess.PIPE, stderr=open(os.path.join(scratch, "logs", "inner.out"), "w"),
                            text=True)
    at_start = None
    others_at_start = 0
    result = None
    for line in proc.stdout:
        line = line.strip()
        if line == "started":
            at_start = cpu_of(servers())
            others_at_start = cpu_of(others())
        elif line.startswith("{"):
            result = json.loads(line)
            if at_start is not None:
                result["servers_cpu_s"] = cpu_of(servers()) - at_start
                result["others_cpu_s"] = cpu_of(others()) - others_at_start
    proc.wait(60)
    if result is None:
        result = {"error": f"the inner program ended with {proc.returncode} (log: {scratch}/logs/inner.out)"}
    return result


def start_xvfb(log):
    """Xvfb on the first free display from KIRU_BENCH_DISPLAY (240) up, as far
    as X display numbers go. A display whose lock or socket is there is
    skipped; one taken by another server between the look and the start makes
    Xvfb fail at once, and the next is tried. Xvfb writes its display number
    to a pipe once it accepts clients. Answers (process, ":<n>")."""
    first = int(os.environ.get("KIRU_BENCH_DISPLAY", "240"))
    for number in range(first, 65536):
        if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        read_end, write_end = os.pipe()
        proc = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", f"{SIZE[0]}x{SIZE[1]}x24", "-nolisten", "tcp",
                                 "-noreset", "-displayfd", str(write_end)], pass_fds=(write_end,), stdout=log,
                                stderr=log, start_new_session=True)
        os.close(write_end)
        ready, _, _ = select.select([read_end], [], [], 20)
        answer = os.read(read_end, 64).strip() if ready else b""
        os.close(read_end)
        if answer.isdigit() and proc.poll() is None:
            return proc, f":{answer.decode()}"
        proc.kill()
        proc.wait()
    raise RuntimeError(f"no free X display for Xvfb from :{first} up")


stop = wayland_session.end_process


def x11_stage(scratch):
    env = private_env(scratch)
    with open(os.path.join(scratch, "logs", "xvfb.out"), "w") as log:
        xvfb, display = start_xvfb(log)
        env.update({"DISPLAY": display, "QT_QPA_PLATFORM": "xcb"})
        pattern = subprocess.Popen([PATTERN, "--animate", "--size", f"{SIZE[0]}x{SIZE[1]}", "--at", "0,0"], env=env,
                                   start_new_session=True)
        try:
            time.sleep(1.0)  # the window mapped and painting
            return record(env, lambda: [xvfb.pid], scratch)
        finally:
            stop(pattern)
            stop(xvfb)


def desktop_stage(session_class, title, scratch, out, measure):
    """Runs inside the private D-Bus session (as the unprivileged user when
    root): starts the desktop `session_class`, shows the moving pattern on it
    and writes to `out` what measure(session, client_env) answers, or why the
    desktop (`title` in the message) did not start."""
    env = dict(os.environ)
    session = session_class(env["XDG_RUNTIME_DIR"], os.path.join(scratch, "logs"), env["XDG_CONFIG_HOME"], SIZE)
    result = {}
    try:
        session.start()
        client = session.client_env()
        client["QT_QPA_PLATFORM"] = "wayland"
        pattern = subprocess.Popen([PATTERN, "--animate", "--size", f"{SIZE[0]}x{SIZE[1]}"], env=client,
                                   start_new_session=True)
        try:
            result = measure(session, client)
        finally:
            stop(pattern)
    except wayland_session.SessionFailed as failure:
        result = {"error": f"the {title} session did not start: {failure}"}
    finally:
        session.stop()
    with open(out, "w") as f:
        json.dump(result, f)


def wayland_stage(scratch, out):
    """The Wayland path on sway (see desktop_stage)."""
    def measure(session, client):
        time.sleep(1.0)
        return record(client, lambda: [p.pid for _, p in session.procs], scratch)
    desktop_stage(wayland_session.WaylandSession, "Wayland", scratch, out, measure)


def gnome_stage(scratch, out):
    """The GNOME path (see desktop_stage): a headless GNOME whose portal
    really casts the screen; its Screen Share chooser is answered as the
    journeys answer it. The shell (the compositor) is counted apart from the
    other servers."""
    import threading

    def measure(session, client):
        answered = []
        chooser = threading.Thread(target=lambda: answered.append(session.answer_screen_share() or True),
                                   daemon=True)
        time.sleep(1.0)
        chooser.start()
        shell = [p.pid for n, p in session.procs if n == "gnome-shell"]
        result = record(client, lambda: [p.pid for n, p in session.procs if n != "gnome-shell"], scratch,
                        lambda: shell)
        result["compositor"] = "gnome-shell"
        return result
    desktop_stage(gnome_session.GnomeSession, "GNOME", scratch, out, measure)


def standin_stage(scratch):
    """The Wayland path with the compositor's side played (see the top)."""
    env = private_env(scratch)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    logs = os.path.join(scratch, "logs")
    procs = []
    # WirePlumber needs a session bus: a private one.
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                           stdout=subprocess.PIPE, stderr=open(os.path.join(logs, "dbus.out"), "w"), text=True,
                           start_new_session=True)
    env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    try:
        for name in ("pipewire", "wireplumber"):
            procs.append(subprocess.Popen([name], env=env, stdout=open(os.path.join(logs, f"{name}.out"), "w"),
                                          stderr=subprocess.STDOUT, start_new_session=True))
            if name == "pipewire":
                deadline = time.monotonic() + 10
                while not os.path.exists(os.path.join(env["XDG_RUNTIME_DIR"], "pipewire-0")):
                    if time.monotonic() > deadline:
                        return {"error": "PipeWire did not start"}
                    time.sleep(0.05)
        standin = subprocess.Popen([STANDIN], env=dict(env, QT_QPA_PLATFORM="offscreen"), stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, stderr=open(os.path.join(logs, "standin.out"), "w"),
                                   text=True, start_new_session=True)
        procs.append(standin)
        line = standin.stdout.readline().strip()
        if not line.startswith("ADDRESS "):
            return {"error": f"the screen cast stand-in did not start (log: {logs}/standin.out)"}
        client = dict(env, DBUS_SESSION_BUS_ADDRESS=line.split(" ", 1)[1], KIRU_SCREEN_BACKEND="portal",
                      QT_QPA_PLATFORM="offscreen")
        result = record(client, lambda: [procs[0].pid, procs[1].pid], scratch, lambda: [standin.pid])
        result["compositor"] = "stand-in"
        return result
    finally:
        for proc in reversed(procs):
            stop(proc)
        stop(bus)


def run_wayland(scratch, stage="--wayland-stage"):
    env = private_env(scratch)
    out = os.path.join(scratch, "result.json")
    blocked = wayland_session.unreachable_for_unprivileged([INNER, PATTERN, os.path.abspath(__file__)])
    if blocked:
        return {"error": f"the Wayland desktop runs as the user nobody, who cannot reach {blocked}"}
    wayland_session.hand_over([scratch])
    # Debian's python3, not the first on PATH (which may be one that the
    # unprivileged user cannot reach or that lacks this script's modules).
    command = wayland_session.unprivileged(["dbus-run-session", "--", DEBIAN_PYTHON, os.path.abspath(__file__),
                                            stage, scratch, out])
    subprocess.run(command, env=env, timeout=SECONDS + 120)
    try:
        with open(out) as f:
            return json.load(f)
    except OSError:
        return {"error": f"the Wayland stage wrote no result (logs in {scratch}/logs)"}


def per_second(result, key):
    return result[key] / result["recorded_s"]


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--wayland-stage":
        wayland_stage(sys.argv[2], sys.argv[3])
        return 0
    if len(sys.argv) == 4 and sys.argv[1] == "--gnome-stage":
        gnome_stage(sys.argv[2], sys.argv[3])
        return 0
    missing = wayland_session.missing_packages()
    if missing:
        print("bench_screen_recording needs: " + ", ".join(missing))
        return 1
    top = tempfile.mkdtemp(prefix="kiru-bench-screen-")
    os.chmod(top, 0o755)
    try:
        x11 = x11_stage(os.path.join(top, "x11"))
        desktop = run_wayland(os.path.join(top, "wayland"))
        wayland = desktop
        refused = False
        if desktop.get("error") == 3:
            try:
                with open(os.path.join(top, "wayland", "logs", "xdg-desktop-portal-wlr.out"), errors="replace") as f:
                    refused = "unable to receive a valid format from wlr_screencopy" in f.read()
            except OSError:
                pass
        if refused:
            print("The headless Wayland desktop's portal refused the cast (xdg-desktop-portal-wlr 0.7 on sway's "
                  "pixman renderer: no DMA-BUF format without a GPU); the compositor's side is played instead.")
            wayland = standin_stage(os.path.join(top, "standin"))
        gnome = (run_wayland(os.path.join(top, "gnome"), "--gnome-stage") if not gnome_session.missing_packages()
                 else {"error": "needs " + ", ".join(gnome_session.missing_packages())})
    finally:
        if not os.environ.get("KIRU_BENCH_KEEP"):
            shutil.rmtree(top, ignore_errors=True)
    print(f"screen recording of a moving {SIZE[0]}x{SIZE[1]} screen, {SECONDS:.0f} s, 15 fps, high quality")
    for name, result in (("X11 grab (anchor)", x11), ("Wayland portal + PipeWire", wayland),
                         ("GNOME portal + PipeWire", gnome)):
        if "error" in result:
            print(f"  {name}: FAILED: {result['error']}")
            continue
        line = (f"  {name}: recorder {per_second(result, 'cpu_s'):.3f} CPU s per recorded s; with the session's "
                f"servers {(result['cpu_s'] + result.get('servers_cpu_s', 0)) / result['recorded_s']:.3f}; "
                f"movie {result['bytes'] / 1e6:.1f} MB")
        if result.get("compositor") == "stand-in":
            line += f"; compositor stand-in {per_second(result, 'others_cpu_s'):.3f} (not counted)"
        elif result.get("compositor") == "gnome-shell":
            line += f"; the compositor (gnome-shell) {per_second(result, 'others_cpu_s'):.3f} (not counted)"
        print(line)
    if "error" in x11 or "error" in wayland:
        return 1
    recorder = per_second(wayland, "cpu_s") / per_second(x11, "cpu_s")
    total = ((wayland["cpu_s"] + wayland["servers_cpu_s"]) / wayland["recorded_s"]) / (
        (x11["cpu_s"] + x11["servers_cpu_s"]) / x11["recorded_s"])
    print(f"  ratio Wayland / X11: recorder {recorder:.2f}, with servers {total:.2f} (goal <= 1.3)")
    if "error" in gnome:
        return 1
    recorder = per_second(gnome, "cpu_s") / per_second(x11, "cpu_s")
    total = ((gnome["cpu_s"] + gnome["servers_cpu_s"]) / gnome["recorded_s"]) / (
        (x11["cpu_s"] + x11["servers_cpu_s"]) / x11["recorded_s"])
    print(f"  ratio GNOME / X11: recorder {recorder:.2f}, with servers (the compositor apart) {total:.2f} "
          "(goal <= 1.3 for the recorder)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
