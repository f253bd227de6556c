"""Driver of the end-to-end journeys: starts the suite's built programs under
Xvfb in a private D-Bus session with the accessibility bridge on, and drives
them through AT-SPI as a teacher would.

A journey script is short:

    import journey

    def main(j):
        app = j.start("corvik2")
        j.press(app.find("push button", "Zoom in"))
        ...

    journey.run(main)

`run` does the set-up in two stages. The outer stage (what CTest starts)
checks the machine, makes the journey's private scratch folder (HOME, XDG
folders, TMPDIR), starts its own Xvfb and runs the script again inside
`dbus-run-session`. The inner stage runs `main` with a `Journey`. When it
fails, the outer stage attaches every program's output and log, and it ends
whatever process is still running, so a journey never leaves one behind.

Journeys wait on conditions (`wait_for`, `find`), never on fixed sleeps.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

# The Wayland desktop's module is plain Python with no side effects; its way of
# ending a process serves both sessions.
from wayland_session import end_process

INSIDE = "KIRU_JOURNEY_INSIDE"
# "wayland": the journey runs on a real headless Wayland desktop (sway,
# wayland_session.py) instead of Xvfb; "gnome" on a headless GNOME
# (gnome_session.py), "kde" on a headless KDE Plasma (kde_session.py).
SESSION = os.environ.get("KIRU_JOURNEY_SESSION", "x11")
WAYLAND_SESSIONS = ("wayland", "gnome", "kde")


# Each Wayland desktop's module and session class.
_DESKTOPS = {"wayland": ("wayland_session", "WaylandSession"), "gnome": ("gnome_session", "GnomeSession"),
             "kde": ("kde_session", "KdeSession")}


def _session_module():
    """The module of the Wayland desktop SESSION names (imported when asked:
    an X11 journey needs none)."""
    import importlib
    return importlib.import_module(_DESKTOPS[SESSION][0])
# Longest runtime folder path kept inside the scratch folder (see _outer()).
RUNTIME_PATH_LIMIT = 64
DEFAULT_WAIT_S = 30.0
POLL_S = 0.05
# The wall-clock time (seconds since the epoch) at which the driver ends the
# journey; set by the outer driver for the journey inside.
DEADLINE = "KIRU_JOURNEY_DEADLINE"
# What budget() keeps back for the journey's end (its failure, logs, shots).
END_MARGIN_S = 15.0
# How much longer than usual every wait may take: the suite's time scale
# (SUITE_TIMEOUT_SCALE: 4 under the sanitizers, whose programs run slower).
TIME_SCALE = float(os.environ.get("KIRU_JOURNEY_TIME_SCALE") or 1)
SCREEN = "1280x800x24"
PYTHON = "/usr/bin/python3"  # Debian's, which has python3-pyatspi

# What the machine needs, with the Debian package that brings it.
_PROGRAMS = [
    ("Xvfb", "xvfb"),
    ("dbus-run-session", "dbus-daemon"),
    ("dbus-daemon", "dbus-daemon"),
]
_FILES = [
    ("/usr/libexec/at-spi-bus-launcher", "at-spi2-core"),
    ("/usr/libexec/at-spi2-registryd", "at-spi2-core"),
]
_MODULES = [
    ("pyatspi", "python3-pyatspi"),
    ("PIL.ImageGrab", "python3-pil"),
]


class JourneyFailed(AssertionError):
    """A journey step did not happen; the message says which."""


# ----------------------------------------------------------------- outer stage

def _missing_packages():
    missing = []
    for program, package in _PROGRAMS:
        if not shutil.which(program):
            missing.append(f"{program} (Debian package {package})")
    for path, package in _FILES:
        if not os.access(path, os.X_OK):
            missing.append(f"{path} (Debian package {package})")
    for module, package in _MODULES:
        try:
            __import__(module)
        except Exception:  # noqa: BLE001 - any import failure means the same
            missing.append(f"Python module {module} for {PYTHON} (Debian package {package})")
    return missing


def _display_candidates():
    ranges = os.environ.get("KIRU_JOURNEY_DISPLAYS", "100-199")
    for part in ranges.split(","):
        part = part.strip()
        if not part:
            continue
        if "-" in part:
            lo, hi = part.split("-", 1)
            yield from range(int(lo), int(hi) + 1)
        else:
            yield int(part)


def _start_xvfb(log):
    """Starts Xvfb on the first free display of KIRU_JOURNEY_DISPLAYS and
    answers (process, display). Xvfb writes its display number to a pipe once
    it accepts clients, so nothing here sleeps."""
    for number in _display_candidates():
        if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        read_end, write_end = os.pipe()
        proc = subprocess.Popen(
            # -noreset: without it the server resets whenever its last client
            # leaves (the accessibility daemons come and go at start-up), and
            # a program connecting during the reset is refused.
            ["Xvfb", f":{number}", "-screen", "0", SCREEN, "-nolisten", "tcp", "-noreset",
             "-displayfd", str(write_end)],
            pass_fds=(write_end,), stdout=log, stderr=log, start_new_session=True)
        os.close(write_end)
        answer = b""
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            ready, _, _ = select.select([read_end], [], [], 0.5)
            if ready:
                chunk = os.read(read_end, 64)
                if not chunk:
                    break
                answer += chunk
                if b"\n" in answer:
                    break
            elif proc.poll() is not None:
                break
        os.close(read_end)
        if answer.strip().isdigit() and proc.poll() is None:
            return proc, f":{answer.strip().decode()}"
        end_process(proc)
    raise JourneyFailed("no free X display for Xvfb in KIRU_JOURNEY_DISPLAYS "
                        f"({os.environ.get('KIRU_JOURNEY_DISPLAYS', '100-199')})")


def _become_subreaper():
    """Orphans of this journey (daemons the D-Bus session activated, programs
    that outlived their parent) become our children, so that the outer stage
    can end every one of them."""
    PR_SET_CHILD_SUBREAPER = 36
    try:
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    except Exception:  # noqa: BLE001 - only Linux has it; the kill below still helps
        pass


def _descendants(root):
    parents = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as f:
                stat = f.read().decode(errors="replace")
        except OSError:
            continue
        # The command may hold spaces and parentheses: the state and the
        # ppid follow the last ')'. Zombies are only waiting to be reaped.
        fields = stat[stat.rfind(")") + 2:].split()
        if fields[0] != "Z":
            parents[int(entry)] = int(fields[1])
    found, frontier = [], [root]
    while frontier:
        pid = frontier.pop()
        for child, parent in parents.items():
            if parent == pid:
                found.append(child)
                frontier.append(child)
    return found


def _command_of(pid):
    """The process's command line; its name where the line is already gone
    (a process on its way out has none)."""
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            line = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
        if line:
            return line
        with open(f"/proc/{pid}/comm", "rb") as f:
            return f.read().decode(errors="replace").strip()
    except OSError:
        return "?"


def _reap():
    try:
        while os.waitpid(-1, os.WNOHANG)[0] > 0:
            pass
    except ChildProcessError:
        pass


def _end_leftovers():
    """Ends every process still below this one; answers their commands."""
    _reap()
    left = []
    for sig in (signal.SIGTERM, signal.SIGKILL):
        pids = _descendants(os.getpid())
        if not pids:
            break
        if sig == signal.SIGTERM:
            # A process whose command line is already gone is in its exit
            # (its memory released, not yet a zombie): it was not left running.
            left = [f"{pid} {command}" for pid in pids if (command := _command_of(pid))]
        for pid in pids:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            _reap()
            if not _descendants(os.getpid()):
                break
            time.sleep(POLL_S)
    return left


def _scratch_folders(scratch):
    return {name: os.path.join(scratch, name)
            for name in ("home", "config", "data", "cache", "runtime", "tmp", "logs", "shots")}


def _attach_logs(scratch):
    """Prints the programs' output and their own log files."""
    folders = _scratch_folders(scratch)
    files = []
    for top in (folders["logs"], os.path.join(folders["home"], "Documents")):
        for dirpath, _, names in os.walk(top):
            files += [os.path.join(dirpath, n) for n in sorted(names) if n.endswith((".log", ".out"))]
    for path in files:
        print(f"----- {os.path.relpath(path, scratch)} -----")
        try:
            with open(path, "r", errors="replace") as f:
                text = f.read()
        except OSError as error:
            text = f"(unreadable: {error})"
        print(text[-20000:] if len(text) > 20000 else text, end="" if text.endswith("\n") else "\n")
    if not files:
        print("----- no program output or log was written -----")


def _end_on_signal(signum, _frame):
    """SIGTERM or SIGHUP (ctest, a CI runner or `timeout` ending the journey):
    Python would stop at once and leave the programs, each in a session of
    its own, running into the next journey; as a failure the outer stage
    still ends everything it started. A second signal meanwhile is ignored."""
    for sig in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(sig, signal.SIG_IGN)
    raise JourneyFailed(f"the journey was ended from outside ({signal.Signals(signum).name})")


def _outer(script):
    for sig in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(sig, _end_on_signal)
    name = os.path.splitext(os.path.basename(script))[0]
    scratch = os.environ.get("KIRU_JOURNEY_SCRATCH") or os.path.join(
        os.environ.get("KIRU_JOURNEY_BUILD", "build"), "test-home", "journey_" + name)
    scratch = os.path.abspath(scratch)
    timeout = float(os.environ.get("KIRU_JOURNEY_TIMEOUT", "150"))

    missing = _missing_packages()
    if SESSION in WAYLAND_SESSIONS:
        missing += _session_module().missing_packages()
    if missing:
        print("JOURNEY FAILED: the journey suite needs what this machine lacks:\n  "
              + "\n  ".join(missing)
              + "\nInstall it with: bash scripts/deps.sh")
        return 1
    if not os.path.isdir(_build_dir()):
        print(f"JOURNEY FAILED: no build folder at {_build_dir()} (set KIRU_JOURNEY_BUILD)")
        return 1

    shutil.rmtree(scratch, ignore_errors=True)
    folders = _scratch_folders(scratch)
    for path in folders.values():
        os.makedirs(path, exist_ok=True)
    # The session's and the programs' sockets live in the runtime folder, and
    # a socket's path holds at most 107 bytes (sway's is
    # <runtime>/sway-ipc.<uid>.<pid>.sock): a deep build folder gets a short
    # runtime folder of its own, removed at the end.
    short_runtime = None
    if len(folders["runtime"]) > RUNTIME_PATH_LIMIT:
        short_runtime = folders["runtime"] = tempfile.mkdtemp(prefix="kiru-journey-")
    os.chmod(folders["runtime"], 0o700)

    _become_subreaper()
    # The journey's own end, for budget().
    os.environ[DEADLINE] = repr(time.time() + timeout)
    env = {k: v for k, v in os.environ.items()
           if k not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                        "SESSION_MANAGER", "DISPLAY", "XAUTHORITY",
                        "XDG_SESSION_TYPE")}
    env.update({
        INSIDE: "1",
        "KIRU_JOURNEY_SCRATCH": scratch,
        "KIRU_JOURNEY_BUILD": _build_dir(),
        "HOME": folders["home"],
        "XDG_CONFIG_HOME": folders["config"],
        "XDG_DATA_HOME": folders["data"],
        "XDG_CACHE_HOME": folders["cache"],
        "XDG_RUNTIME_DIR": folders["runtime"],
        "TMPDIR": folders["tmp"],
        "NO_AT_BRIDGE": "0",
        "GTK_A11Y": "atspi",
    })

    result = 1
    with open(os.path.join(folders["logs"], "xvfb.out"), "w") as xlog:
        xvfb = None
        try:
            command = ["dbus-run-session", "--", PYTHON, os.path.abspath(script)]
            if SESSION in WAYLAND_SESSIONS:
                import wayland_session
                # The session runs as the user nobody (sway and gnome-shell refuse root); a checkout under a
                # private folder such as /root is opened to that user alone, by an
                # access-control entry on each folder in the way.
                try:
                    for path in wayland_session.let_unprivileged_reach([_build_dir(), os.path.abspath(script)]):
                        print(f"journey: let the user nobody traverse {path} (access-control entry)")
                except RuntimeError as blocked:
                    raise JourneyFailed(f"the Wayland session runs as the user nobody (its compositor refuses root), who "
                                        f"cannot reach {blocked} and it could not be granted (setfacl, Debian "
                                        f"package acl): give it o+x (folders) or o+r (files)")
                wayland_session.hand_over([scratch] + ([short_runtime] if short_runtime else []))
                command = wayland_session.unprivileged(command)
            else:
                xvfb, display = _start_xvfb(xlog)
                env["DISPLAY"] = display
            session = subprocess.Popen(command, env=env, start_new_session=True)
            try:
                result = session.wait(timeout)
            except subprocess.TimeoutExpired:
                print(f"JOURNEY FAILED: {name} did not finish within {timeout:.0f} s "
                      "(a program hangs or a step waits for ever); everything it started is ended")
                end_process(session)
                result = 1
        except JourneyFailed as failure:
            print(f"JOURNEY FAILED: {failure}")
            result = 1
        finally:
            if xvfb is not None:
                end_process(xvfb)
            left = _end_leftovers()
            # The session's own daemons (the accessibility bus and registry,
            # and the keyring the bus starts when a program asks for its
            # secrets) may outlive it by a moment; ending them is the normal
            # close.
            session_daemons = ("at-spi", "dbus-daemon", "gnome-keyring", "xdg-document-portal",
                               "xdg-permission-store")
            stray = [line for line in left if not any(d in line for d in session_daemons)]
            if stray:
                print("JOURNEY FAILED: processes were left running and have been ended:\n  "
                      + "\n  ".join(stray))
                result = result or 1
            if short_runtime:
                shutil.rmtree(short_runtime, ignore_errors=True)
    if result != 0:
        _attach_logs(scratch)
    return result


# ----------------------------------------------------------------- inner stage

def _build_dir():
    return os.path.abspath(os.environ.get("KIRU_JOURNEY_BUILD", "build"))


def budget():
    """Seconds left of the journey's own time limit, less END_MARGIN_S: the
    timeout of a wait for a condition whose time depends on how busy the
    machine is (a thumbnail made, a grid scrolled), rather than a fixed share
    of that machine. At least DEFAULT_WAIT_S when no limit is known."""
    end = os.environ.get(DEADLINE)
    if not end:
        return DEFAULT_WAIT_S
    return max(1.0, float(end) - time.time() - END_MARGIN_S)


def wait_for(condition, what, timeout=DEFAULT_WAIT_S):
    """Polls `condition` until it answers something true and returns that.
    Fails naming `what` when `timeout` seconds pass first. Exceptions that
    the accessibility bus raises while a window is being built count as not
    yet. The time is scaled by TIME_SCALE, within the journey's own end."""
    timeout *= TIME_SCALE
    if os.environ.get(DEADLINE):
        timeout = min(timeout, budget())
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except JourneyFailed:
            raise
        except Exception as error:  # noqa: BLE001 - AT-SPI objects come and go
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise JourneyFailed(f"waited {timeout:.0f} s for {what}{detail}")
        time.sleep(POLL_S)


def check(condition, message):
    if not condition:
        raise JourneyFailed(message)


def _matches(value, wanted):
    if wanted is None:
        return True
    if isinstance(wanted, re.Pattern):
        return bool(wanted.search(value or ""))
    return (value or "") == wanted


def role_of(node):
    return node.getRoleName()


def name_of(node):
    return node.name or ""


def is_showing(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_SHOWING)


def is_checked(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_CHECKED)


def is_enabled(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_ENABLED)


def children(node):
    result = []
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            result.append(child)
    return result


def walk(node, depth=0):
    """Yields (node, depth) for `node` and everything below it."""
    yield node, depth
    for child in children(node):
        yield from walk(child, depth + 1)


def find_all(root, role=None, name=None, showing=True, description=None):
    """Every node below `root` with that role and name (a string matches
    exactly, a compiled regular expression by search)."""
    found = []
    for node, _ in walk(root):
        try:
            if (_matches(role_of(node), role) and _matches(name_of(node), name)
                    and _matches(node.description or "", description)
                    and (not showing or is_showing(node))):
                found.append(node)
        except Exception:  # noqa: BLE001 - a node that vanished mid-walk
            continue
    return found


def extents(node):
    """(x, y, width, height) of the node on the screen."""
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def centre(node):
    x, y, w, h = extents(node)
    return x + w // 2, y + h // 2


def do_action(node, wanted):
    """Runs the node's action named `wanted` ("showmenu", "press"), which it
    must offer."""
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    check(wanted in names, f'{role_of(node)} "{name_of(node)}" has no {wanted} ({names})')
    action.doAction(names.index(wanted))


def text_of(node):
    """The text a node shows: its text contents where it has them, else its
    name."""
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return name_of(node)


def count_pixels(image, predicate):
    """How many pixels of a PIL image satisfy predicate((r, g, b, ...))."""
    return sum(1 for pixel in image.getdata() if predicate(pixel))


def mean_brightness(image):
    """The mean of (r + g + b) / 3 over a PIL image, 0 to 255."""
    from PIL import ImageStat
    means = ImageStat.Stat(image.convert("RGB")).mean
    return sum(means) / 3


def tree_lines(root):
    """The accessible tree as indented lines 'role "name"', for messages."""
    lines = []
    for node, depth in walk(root):
        try:
            lines.append("  " * depth + f'{role_of(node)} "{name_of(node)}"')
        except Exception:  # noqa: BLE001
            lines.append("  " * depth + "(gone)")
    return lines


class App:
    """One started program: its process, its output file and, once it has
    registered on the accessibility bus, its accessible application."""

    def __init__(self, journey, program, process, output):
        self.journey = journey
        self.program = program
        self.process = process
        self.output = output
        self._root = None

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process.poll() is None

    def root(self, timeout=DEFAULT_WAIT_S):
        """The program's accessible application (waits for it to register)."""
        if self._root is None:
            import pyatspi

            def registered():
                self._fail_if_exited("registering on the accessibility bus")
                for app in pyatspi.Registry.getDesktop(0):
                    if app is not None and app.get_process_id() == self.pid:
                        return app
                return None
            self._root = wait_for(registered, f"{self.program} to appear on the accessibility bus", timeout)
        return self._root

    def window(self, name=None, timeout=DEFAULT_WAIT_S):
        """A showing top-level window of the program (a frame, a dialog, or
        whatever widget the program shows as a window)."""
        def top():
            self._fail_if_exited("showing its window")
            for node in children(self.root()):
                if _matches(name_of(node), name) and is_showing(node):
                    return node
            return None
        return wait_for(top, f"a window{' named ' + repr(name) if name else ''} of {self.program}", timeout)

    def find(self, role=None, name=None, within=None, showing=True, timeout=DEFAULT_WAIT_S, description=None):
        """The one control with that role and name; waits for it to appear.
        Fails when none appears; takes the first when several match."""
        def first():
            self._fail_if_exited(f"showing {role} {name!r}")
            found = find_all(within or self.root(), role, name, showing, description)
            return found[0] if found else None
        label = f"{role or 'a control'} named {name.pattern if isinstance(name, re.Pattern) else repr(name)}"
        return wait_for(first, f"{label} in {self.program}", timeout)

    def find_all(self, role=None, name=None, within=None, showing=True):
        return find_all(within or self.root(), role, name, showing)

    def _fail_if_exited(self, doing):
        code = self.process.poll()
        if code is not None:
            raise JourneyFailed(f"{self.program} exited with {_describe_exit(code)} before {doing}")

    def wait_exit(self, timeout=DEFAULT_WAIT_S):
        """Waits for the program to end by itself; answers its exit code."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise JourneyFailed(f"{self.program} did not exit within {timeout:.0f} s") from None

    def quit(self, timeout=DEFAULT_WAIT_S):
        """Ends the program the way the desktop does at log-out (SIGTERM runs
        its orderly shutdown) and fails when it does not end cleanly."""
        if self.running():
            self.process.send_signal(signal.SIGTERM)
        code = self.wait_exit(timeout)
        check(code == 0, f"{self.program} ended with {_describe_exit(code)} after SIGTERM")
        self._root = None
        return code


def _describe_exit(code):
    if code is None:
        return "no exit yet"
    if code < 0:
        try:
            return f"signal {signal.Signals(-code).name}"
        except ValueError:
            return f"signal {-code}"
    return f"exit code {code}"


class Journey:
    """What a journey's `main` gets: starts programs, finds and drives their
    controls, reads the screen and the disk."""

    def __init__(self):
        self.scratch = os.environ["KIRU_JOURNEY_SCRATCH"]
        self.build = _build_dir()
        folders = _scratch_folders(self.scratch)
        self.home = folders["home"]
        self.config = folders["config"]
        self.data = folders["data"]
        self.tmp = folders["tmp"]
        self.logs = folders["logs"]
        self.shots = folders["shots"]
        self.documents = os.path.join(self.home, "Documents")
        self.apps = []
        # The Wayland desktop when SESSION is "wayland" (started by _inner).
        self.wayland = None

    # --- programs
    def program_path(self, program):
        for folder in ("bin", "lib/kiru", "tools"):
            path = os.path.join(self.build, folder, program)
            if os.access(path, os.X_OK):
                return path
        raise JourneyFailed(f"{program} is not built in {self.build} (bin, lib/kiru, tools)")

    def start(self, program, *args, env=None, camera="synthetic"):
        """Starts a built program (found in bin/, lib/kiru/ or tools/) with
        the accessibility bridge on and the synthetic camera; `env` adds or
        overrides variables (a value of None removes one)."""
        child_env = dict(os.environ)
        child_env.pop(INSIDE, None)
        if self.wayland is not None:
            child_env.update(self.wayland.client_env())
        child_env.update({
            "QT_QPA_PLATFORM": "wayland" if self.wayland is not None else "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "KIRU_CAMERA_BACKEND": camera,
            "KIRU_SPEECH_AUDIO": "silent",
        })
        for key, value in (env or {}).items():
            if value is None:
                child_env.pop(key, None)
            else:
                child_env[key] = str(value)
        count = sum(1 for a in self.apps if a.program == program) + 1
        output_path = os.path.join(self.logs, f"{program}-{count}.out")
        output = open(output_path, "w")
        process = subprocess.Popen([self.program_path(program), *args], env=child_env,
                                   stdout=output, stderr=subprocess.STDOUT, start_new_session=True)
        app = App(self, program, process, output_path)
        self.apps.append(app)
        return app

    def stop_all(self):
        """Ends every program still running; answers those that had crashed."""
        crashed = []
        for app in self.apps:
            code = app.process.poll()
            if code is None:
                end_process(app.process, grace=10.0)
            elif code < 0:
                crashed.append(f"{app.program} ({_describe_exit(code)})")
        return crashed

    # --- driving
    def press(self, node, timeout=DEFAULT_WAIT_S):
        """Runs the control's default action (press, toggle, click) through
        AT-SPI, once the control is enabled. For a control that opens a
        modal box use `click`: the action answers only when the box closes."""
        wait_for(lambda: is_enabled(node), f'{role_of(node)} "{name_of(node)}" to be enabled', timeout)
        action = node.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        if "toggle" in names and "press" not in names:
            # Qt's toggle action calls QAbstractButton::toggle(), which emits
            # no clicked(); the programs act on clicked(), as a mouse click or
            # the space key gives it. So a check box is clicked, as a teacher would.
            wait_for(lambda: is_showing(node), f'{role_of(node)} "{name_of(node)}" to be on screen', timeout)
            self.click(node)
            return
        for preferred in ("press", "click", "activate", "showmenu", "toggle"):
            if preferred in names:
                action.doAction(names.index(preferred))
                return
        check(action.nActions > 0, f'{role_of(node)} "{name_of(node)}" has no action to press')
        action.doAction(0)

    def click(self, node_or_point, button=1):
        """A real mouse click at the centre of a node (or at an (x, y) point)."""
        import pyatspi
        x, y = node_or_point if isinstance(node_or_point, tuple) else centre(node_or_point)
        if self.wayland is not None:
            # XTest through XWayland: for X11 clients of the session, whose
            # positions AT-SPI knows.
            self.wayland.pointer_to(x, y)
            self.wayland.button(True, button)
            self.wayland.button(False, button)
            return
        pyatspi.Registry.generateMouseEvent(x, y, pyatspi.MOUSE_ABS)
        pyatspi.Registry.generateMouseEvent(x, y, f"b{button}c")

    def drag(self, points, button=1):
        """Presses at the first point, moves through the others and releases
        at the last: a stroke drawn with the mouse."""
        import pyatspi
        check(len(points) >= 2, "a drag needs two points at least")
        x, y = points[0]
        pyatspi.Registry.generateMouseEvent(x, y, pyatspi.MOUSE_ABS)
        pyatspi.Registry.generateMouseEvent(x, y, f"b{button}p")
        for x, y in points[1:]:
            pyatspi.Registry.generateMouseEvent(x, y, pyatspi.MOUSE_ABS)
        pyatspi.Registry.generateMouseEvent(x, y, f"b{button}r")

    def type_text(self, node, text):
        """Replaces the text of an editable control."""
        node.queryEditableText().setTextContents(text)

    _KEYSYMS = {"Escape": 0xff1b, "Return": 0xff0d, "Tab": 0xff09, "BackSpace": 0xff08,
                "Delete": 0xffff, "Left": 0xff51, "Up": 0xff52, "Right": 0xff53, "Down": 0xff54,
                "Home": 0xff50, "End": 0xff57, "Page_Down": 0xff56, "space": 0x20}

    def key(self, name, ctrl=False):
        """Presses and releases one key named as X names it ("Escape",
        "Return", "z"), with Ctrl held when `ctrl`."""
        import pyatspi
        keysym = self._KEYSYMS.get(name, ord(name) if len(name) == 1 else None)
        check(keysym is not None, f"unknown key {name!r}")
        control_mask = 1 << 2
        if ctrl:
            pyatspi.Registry.generateKeyboardEvent(control_mask, None, pyatspi.KEY_LOCKMODIFIERS)
        try:
            pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        finally:
            if ctrl:
                pyatspi.Registry.generateKeyboardEvent(control_mask, None, pyatspi.KEY_UNLOCKMODIFIERS)

    # --- reading the screen and the disk
    def screenshot(self, name, node=None):
        """Saves the screen (or the node's rectangle) as <scratch>/shots/<name>.png
        and answers the picture (a PIL image) for pixel checks."""
        from PIL import Image, ImageGrab
        path = os.path.join(self.shots, f"{name}.png")
        if self.wayland is not None:
            # Wayland tells no program where windows are: the whole output.
            self.wayland.grab(path)
            return Image.open(path)
        bbox = None
        if node is not None:
            x, y, w, h = extents(node)
            check(w > 0 and h > 0, f'{role_of(node)} "{name_of(node)}" has no area on the screen')
            bbox = (x, y, x + w, y + h)
        image = ImageGrab.grab(bbox=bbox, xdisplay=os.environ["DISPLAY"])
        image.save(path)
        return image

    def grab(self, box):
        """The screen's pixels inside box = (x, y, width, height), not saved."""
        from PIL import Image, ImageGrab
        x, y, w, h = box
        if self.wayland is not None:
            path = os.path.join(self.tmp, "grab.png")
            self.wayland.grab(path)
            return Image.open(path).crop((x, y, x + w, y + h))
        return ImageGrab.grab(bbox=(x, y, x + w, y + h), xdisplay=os.environ["DISPLAY"])

    def wait_file(self, folder, pattern=r".*", timeout=DEFAULT_WAIT_S):
        """Waits for a file whose name matches `pattern` in `folder` (searched
        below it) and answers its path."""
        regex = re.compile(pattern)

        def found():
            for dirpath, _, names in os.walk(folder):
                for n in sorted(names):
                    if regex.fullmatch(n):
                        return os.path.join(dirpath, n)
            return None
        return wait_for(found, f"a file matching {pattern} below {folder}", timeout)

    wait_for = staticmethod(wait_for)
    check = staticmethod(check)


def _inner(body):
    journey = Journey()
    failed = False
    try:
        if SESSION in WAYLAND_SESSIONS:
            import wayland_session
            module = _session_module()
            session = getattr(module, _DESKTOPS[SESSION][1])(os.environ["XDG_RUNTIME_DIR"], journey.logs,
                                                             os.environ["XDG_CONFIG_HOME"])
            try:
                journey.wayland = session.start()
            except wayland_session.SessionFailed as failure:
                raise JourneyFailed(f"the {session.desktop} session did not start: {failure}") from None
        body(journey)
    except JourneyFailed as failure:
        print(f"JOURNEY FAILED: {failure}")
        failed = True
    except Exception:  # noqa: BLE001 - report anything else the same way
        print("JOURNEY FAILED: the journey script raised")
        traceback.print_exc()
        failed = True
    if failed:
        try:
            journey.screenshot("failure")
            print(f"The screen at the failure: {os.path.join(journey.shots, 'failure.png')}")
        except Exception:  # noqa: BLE001 - the screen may be gone with the program
            pass
    try:
        pass
    finally:
        crashed = journey.stop_all()
        if journey.wayland is not None:
            lost = journey.wayland.lost()
            journey.wayland.stop()
            if lost:
                print(f"JOURNEY FAILED: parts of the {journey.wayland.desktop} session ended during the journey: "
                      + ", ".join(lost))
                failed = True
    if crashed:
        print("JOURNEY FAILED: crashed: " + ", ".join(crashed))
        failed = True
    return 1 if failed else 0


def run(body):
    """Entry point of a journey script: `journey.run(main)`."""
    if os.environ.get(INSIDE) == "1":
        sys.exit(_inner(body))
    script = os.path.abspath(sys.argv[0])
    sys.exit(_outer(script))
