"""A real Wayland desktop for journeys and benchmarks, started on this machine
by the test itself: sway with its headless backend and the pixman renderer,
PipeWire and WirePlumber, xdg-desktop-portal with its wlroots backend (and
the GTK one, which lends the Access interface the Screenshot portal needs),
XWayland for X11 clients, all inside the caller's private D-Bus session.

sway refuses to run as root, so a root caller runs the whole session (and the
programs under test) as an unprivileged user: `unprivileged()` wraps the
command that starts the private D-Bus session, `hand_over()` gives that user
the scratch folders.

    session = WaylandSession(runtime_dir, logs_dir, config_dir, (1280, 720))
    session.start()              # raises SessionFailed naming what did not start
    env = session.client_env()   # WAYLAND_DISPLAY, DISPLAY (XWayland), ...
    session.grab("screen.png")   # grim: what the headless output shows
    session.stop()
"""

import glob
import os
import shutil
import signal
import subprocess
import time

UNPRIVILEGED_ID = 65534  # "nobody" on Debian
START_WAIT_S = 20.0
POLL_S = 0.05

# What every desktop's session needs, with the Debian package that brings it.
COMMON_PROGRAMS = [
    ("Xwayland", "xwayland"),
    ("pipewire", "pipewire"),
    ("wireplumber", "wireplumber"),
    ("dbus-send", "dbus"),
    ("setpriv", "util-linux"),
    ("xdotool", "xdotool"),
]
COMMON_FILES = [
    ("/usr/libexec/xdg-desktop-portal", "xdg-desktop-portal"),
    ("/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so", "qt6-wayland"),
]
# A full desktop's (DesktopSession's) also runs a private system bus.
DESKTOP_PROGRAMS = COMMON_PROGRAMS + [("dbus-daemon", "dbus-daemon")]

# What the sway session needs.
PROGRAMS = [("sway", "sway"), ("grim", "grim")] + COMMON_PROGRAMS
FILES = COMMON_FILES + [
    ("/usr/libexec/xdg-desktop-portal-wlr", "xdg-desktop-portal-wlr"),
    ("/usr/libexec/xdg-desktop-portal-gtk", "xdg-desktop-portal-gtk"),
]

PORTAL = "org.freedesktop.portal.Desktop"
PORTAL_PATH = "/org/freedesktop/portal/desktop"


class SessionFailed(RuntimeError):
    """The Wayland session could not start; the message says which part."""


def missing_packages(programs=PROGRAMS, files=FILES):
    """What of `programs` and `files` this machine lacks, each with its Debian package."""
    missing = [f"{program} (Debian package {package})" for program, package in programs
               if not shutil.which(program)]
    missing += [f"{path} (Debian package {package})" for path, package in files
                if not os.path.exists(path)]
    return missing


def needs_unprivileged_user():
    return os.geteuid() == 0


def unreachable_for_unprivileged(paths):
    """The first of `paths` (or a folder above it) that the unprivileged user
    cannot reach (as root only): a folder it may not traverse, or a file it may
    not read, asked of the system as that user (so access-control entries
    count). None when all are reachable."""
    if not needs_unprivileged_user():
        return None
    for path in paths:
        path = os.path.abspath(path)
        parts = path.split(os.sep)
        for i in range(2, len(parts) + 1):
            step = os.sep.join(parts[:i]) or os.sep
            if not os.path.exists(step):
                return step
            test = ["test", "-x" if os.path.isdir(step) else "-r", step]
            if subprocess.run(unprivileged(test)).returncode != 0:
                return step
    return None


def let_unprivileged_reach(paths):
    """As root: lets the unprivileged user reach `paths` by an access-control
    entry for that user alone on each folder or file in the way (traverse for
    folders, read for files); nobody else gains anything. Returns what was
    granted, or raises RuntimeError naming what could not be."""
    granted = []
    while True:
        blocked = unreachable_for_unprivileged(paths)
        if not blocked:
            return granted
        if blocked in granted or not shutil.which("setfacl"):
            raise RuntimeError(blocked)
        entry = "x" if os.path.isdir(blocked) else "r"
        done = subprocess.run(["setfacl", "-m", f"u:{UNPRIVILEGED_ID}:{entry}", blocked],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if done.returncode != 0:
            raise RuntimeError(blocked)
        granted.append(blocked)


def hand_over(paths):
    """Gives the unprivileged user the scratch folders (as root only)."""
    if not needs_unprivileged_user():
        return
    for top in paths:
        for dirpath, dirnames, filenames in os.walk(top):
            for name in [dirpath] + [os.path.join(dirpath, n) for n in dirnames + filenames]:
                os.lchown(name, UNPRIVILEGED_ID, UNPRIVILEGED_ID)


def unprivileged(command):
    """The command as the unprivileged user when run as root; as it is otherwise."""
    if not needs_unprivileged_user():
        return command
    return ["setpriv", f"--reuid={UNPRIVILEGED_ID}", f"--regid={UNPRIVILEGED_ID}", "--clear-groups",
            "--", *command]


def end_process(proc, grace=5.0):
    """Ends a process started in its own session (and its process group):
    SIGTERM, then SIGKILL after `grace` seconds. Journeys end their programs,
    Xvfb and the D-Bus session with it as well."""
    if proc.poll() is not None:
        return
    try:
        os.killpg(proc.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        proc.wait()


def end_document_portal(runtime, grace=3.0):
    """Ends the document portal the bus started for this session (found by
    its XDG_RUNTIME_DIR) and its FUSE helpers (fusermount3, which would
    outlive the session otherwise): it unmounts on SIGTERM, starting one more
    helper for that, and the helpers end with it. The permission store the
    bus started too is ended with them: it leaves only some time after its
    bus has gone, which a busy machine stretches past the session's end."""
    wanted = f"XDG_RUNTIME_DIR={runtime}".encode()

    def ours():
        pids = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    command = f.read().split(b"\0")[0]
                if not command.endswith((b"xdg-document-portal", b"fusermount3", b"xdg-permission-store")):
                    continue
                with open(f"/proc/{entry}/environ", "rb") as f:
                    if wanted not in f.read().split(b"\0"):
                        continue
            except OSError:
                continue
            if _running(int(entry)):
                pids.append(int(entry))
        return pids
    deadline = time.monotonic() + grace
    signalled = set()
    while (pids := ours()) and time.monotonic() < deadline:
        for pid in pids:
            if pid in signalled:
                continue
            signalled.add(pid)
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        time.sleep(POLL_S)


def _running(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def own_portal_folder(session, names):
    """Only this desktop's .portal files, in a folder of its own
    (XDG_DESKTOP_PORTAL_DIR): every installed desktop's file would otherwise
    lend its interfaces (Access above all: GNOME's and KDE's) to this session
    too."""
    folder = os.path.join(session.config, f"portals-{session.desktop.lower()}")
    os.makedirs(folder, exist_ok=True)
    for name in names:
        shutil.copy(os.path.join("/usr/share/xdg-desktop-portal/portals", name), folder)
    return folder


def private_system_bus(session, name="system-bus"):
    """An empty bus standing in for the system bus (gnome-shell and KWin end
    at start without one); calls to logind, polkit and the like just fail on
    it. Answers its address."""
    socket = os.path.join(session.runtime, "system_bus_socket")
    config = os.path.join(session.config, f"{name}.conf")
    with open(config, "w") as f:
        f.write('<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN" '
                '"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
                f"<busconfig><type>session</type><listen>unix:path={socket}</listen>"
                "<auth>EXTERNAL</auth><policy context=\"default\">"
                "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                "<allow own=\"*\"/></policy></busconfig>\n")
    bus = session._spawn(name, ["dbus-daemon", "--nofork", f"--config-file={config}"])
    session._wait(lambda: os.path.exists(socket), "the private system bus's socket", bus)
    return f"unix:path={socket}"


def xwayland_of(compositor):
    """The display and -auth file (None without one) of the Xwayland that
    the compositor process started (read from its command line); None before
    it runs. Other sessions of the same user run their own."""
    for status in glob.glob("/proc/[0-9]*/status"):
        try:
            with open(status) as f:
                parent = next((int(line.split()[1]) for line in f if line.startswith("PPid:")), None)
            if parent != compositor:
                continue
            with open(status.replace("status", "cmdline"), "rb") as f:
                args = f.read().split(b"\0")
        except (OSError, ValueError):
            continue
        if not args or not args[0].endswith(b"Xwayland"):
            continue
        args = [a.decode(errors="replace") for a in args if a]
        display = next((a for a in args[1:] if a.startswith(":")), None)
        auth = args[args.index("-auth") + 1] if "-auth" in args[:-1] else None
        if display:
            return display, auth
    return None


def remove_x_leftovers():
    """This user's lock files and sockets in /tmp of X displays whose server
    has ended: an ended compositor's XWayland leaves them, for every display
    it held (mutter holds two, one more than the clients' display). A lock
    whose process still runs (another session of this user) stays."""
    for lock in glob.glob("/tmp/.X*-lock"):
        number = os.path.basename(lock)[len(".X"):-len("-lock")]
        if not number.isdigit():
            continue
        try:
            if os.stat(lock).st_uid != os.geteuid():
                continue
            with open(lock) as f:
                pid = int(f.read().strip())
        except (OSError, ValueError):
            continue
        if os.path.exists(f"/proc/{pid}"):
            continue
        for path in (lock, f"/tmp/.X11-unix/X{number}"):
            try:
                os.remove(path)
            except OSError:
                pass


def portal_screenshot(timeout=20):
    """A non-interactive Screenshot asked of the desktop portal; answers the
    path of the portal's file, or None when it answered otherwise."""
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    token = f"journey_{os.getpid()}_{int(time.monotonic() * 1000)}"
    sender = bus.get_unique_name()[1:].replace(".", "_")
    request = f"{PORTAL_PATH}/request/{sender}/{token}"
    loop = GLib.MainLoop()
    answer = {}

    def response(_bus, _sender, _path, _interface, _signal, parameters):
        code, results = parameters.unpack()
        answer["uri"] = results.get("uri") if code == 0 else None
        loop.quit()
    subscription = bus.signal_subscribe(PORTAL, "org.freedesktop.portal.Request", "Response", request, None,
                                        Gio.DBusSignalFlags.NONE,
                                        response)
    try:
        bus.call_sync(PORTAL, PORTAL_PATH, "org.freedesktop.portal.Screenshot", "Screenshot",
                      GLib.Variant("(sa{sv})", ("", {"handle_token": GLib.Variant("s", token),
                                                     "interactive": GLib.Variant("b", False)})),
                      None, Gio.DBusCallFlags.NONE, timeout * 1000, None)
        GLib.timeout_add(timeout * 1000, loop.quit)
        loop.run()
    finally:
        bus.signal_unsubscribe(subscription)
    uri = answer.get("uri")
    return GLib.filename_from_uri(uri)[0] if uri else None


class WaylandSession:
    desktop = "sway"
    # How failures name the session.
    title = "Wayland"
    # Rows at the top of the screen the desktop keeps for itself (a top bar).
    top_inset = 0
    # What the session needs (see missing_packages()).
    programs = PROGRAMS
    files = FILES
    # XDG_CURRENT_DESKTOP and XDG_SESSION_DESKTOP, and the desktop's own
    # variables, for every part of the session and the programs under test.
    current_desktop = "sway"
    session_desktop = "sway"
    desktop_env = {}

    def __init__(self, runtime, logs, config, size=(1280, 720)):
        self.runtime = runtime
        self.logs = logs
        self.config = config
        self.size = size
        self.procs = []
        self.wayland_display = None
        self.x_display = None
        self.portal_dir = None

    # --- start and stop
    def _env(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update({
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CURRENT_DESKTOP": self.current_desktop,
            "XDG_SESSION_TYPE": "wayland",
            "XDG_SESSION_DESKTOP": self.session_desktop,
        })
        env.update(self.desktop_env)
        if self.wayland_display:
            env["WAYLAND_DISPLAY"] = self.wayland_display
        if self.portal_dir:
            env["XDG_DESKTOP_PORTAL_DIR"] = self.portal_dir
        return env

    def _spawn(self, name, command, extra_env=None):
        env = self._env()
        env.update(extra_env or {})
        log = open(os.path.join(self.logs, f"{name}.out"), "w")
        proc = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT,
                                stdin=subprocess.DEVNULL, start_new_session=True)
        self.procs.append((name, proc))
        return proc

    def _wait(self, condition, what, proc=None):
        deadline = time.monotonic() + START_WAIT_S
        while time.monotonic() < deadline:
            value = condition()
            if value:
                return value
            if proc is not None and proc.poll() is not None:
                raise SessionFailed(f"{what}: the process ended with exit code {proc.returncode}"
                                    f" (its output: {self.logs}/{self._name_of(proc)}.out)")
            time.sleep(POLL_S)
        raise SessionFailed(f"{what} did not happen within {START_WAIT_S:.0f} s")

    def _name_of(self, proc):
        return next((n for n, p in self.procs if p is proc), "?")

    def start(self):
        missing = missing_packages(self.programs, self.files)
        if missing:
            raise SessionFailed(f"the {self.title} session needs what this machine lacks: " + ", ".join(missing)
                                + " (install it with: bash scripts/deps.sh)")
        if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            raise SessionFailed(f"the {self.title} session must run inside a private D-Bus session")
        try:
            self._start_parts()
        except BaseException:
            self.stop()
            raise
        return self

    def _start_parts(self):
        """The session's parts, in the order they start."""
        self._start_compositor()
        self._start_media()
        self._start_portals()

    def _spawn_compositor(self, name, command, what, extra_env=None):
        """Starts the compositor and waits for the Wayland socket it makes in
        the runtime folder (`what` names it in a failure)."""
        before = set(os.listdir(self.runtime))
        compositor = self._spawn(name, command, extra_env)

        def socket():
            for entry in sorted(set(os.listdir(self.runtime)) - before):
                if entry.startswith("wayland-") and not entry.endswith(".lock"):
                    return entry
            return None
        self.wayland_display = self._wait(socket, what, compositor)
        return compositor

    def _activation_env(self):
        """What services the bus starts by itself (the accessibility bus,
        the document portal) take from this desktop."""
        return [("WAYLAND_DISPLAY", self.wayland_display), ("DISPLAY", self.x_display),
                ("XDG_RUNTIME_DIR", self.runtime), ("XDG_CURRENT_DESKTOP", self.current_desktop),
                ("XDG_SESSION_TYPE", "wayland")]

    def _update_activation_env(self):
        pairs = ",".join(f'"{k}","{v}"' for k, v in self._activation_env())
        self._dbus("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                   "org.freedesktop.DBus.UpdateActivationEnvironment", f"dict:string:string:{pairs}")

    def _start_compositor(self):
        width, height = self.size
        config = os.path.join(self.config, "sway-journey.conf")
        xdisplay_file = os.path.join(self.runtime, "xwayland-display")
        with open(config, "w") as f:
            f.write(f"output HEADLESS-1 resolution {width}x{height} position 0 0 bg #404040 solid_color\n"
                    # Windows float as on a stock desktop, each where it asks to be.
                    "for_window [title=\".*\"] floating enable, border none\n"
                    "default_border none\n"
                    "default_floating_border none\n"
                    "focus_on_window_activation none\n"
                    "xwayland enable\n"
                    # sway hands its children the XWayland display: written down
                    # for the programs that run as X11 clients.
                    f"exec sh -c 'printf %s \"$DISPLAY\" > {xdisplay_file}'\n")
        sway = self._spawn_compositor("sway", ["sway", "-c", config], "sway's Wayland socket", {
            "WLR_BACKENDS": "headless",
            "WLR_RENDERER": "pixman",
            "WLR_LIBINPUT_NO_DEVICES": "1",
            "WLR_HEADLESS_OUTPUTS": "1",
        })

        def xdisplay():
            try:
                with open(xdisplay_file) as f:
                    return f.read().strip() or None
            except OSError:
                return None
        self.x_display = self._wait(xdisplay, "sway's XWayland display", sway)
        self._update_activation_env()

    def _start_media(self):
        pipewire = self._spawn("pipewire", ["pipewire"])
        self._wait(lambda: os.path.exists(os.path.join(self.runtime, "pipewire-0")), "PipeWire's socket", pipewire)
        self._spawn("wireplumber", ["wireplumber"])

    def _start_portals(self):
        config = os.path.join(self.config, "xdpw-journey.conf")
        with open(config, "w") as f:
            # The one headless output, without a chooser.
            f.write("[screencast]\nchooser_type=none\noutput_name=HEADLESS-1\nmax_fps=30\n")
        # The GTK backend lends the Access interface the Screenshot portal needs.
        self.portal_dir = own_portal_folder(self, ["wlr.portal", "gtk.portal"])
        self._start_portal_backend("wlr", ["/usr/libexec/xdg-desktop-portal-wlr", "-l", "INFO", "-c", config],
                                   "the wlroots portal backend")
        self._start_portal_backend("gtk", ["/usr/libexec/xdg-desktop-portal-gtk"], "the GTK portal backend",
                                   {"GDK_BACKEND": "wayland"})
        self._start_desktop_portal()

    def _start_portal_backend(self, name, command, what, extra_env=None):
        """Starts the portal backend `name` (xdg-desktop-portal-<name>) and
        waits for its name on the bus (`what` names it in a failure)."""
        backend = self._spawn(f"xdg-desktop-portal-{name}", command, extra_env)
        self._wait(lambda: self._has_name(f"org.freedesktop.impl.portal.desktop.{name}"), f"{what} on the bus",
                   backend)

    def _start_desktop_portal(self):
        """xdg-desktop-portal itself, once the desktop's backends are on the
        bus; waits for its Screenshot and ScreenCast interfaces."""
        portal = self._spawn("xdg-desktop-portal", ["/usr/libexec/xdg-desktop-portal"])

        def interfaces():
            # Asked only once the name is taken: asking earlier would have the
            # bus start a second portal of its own.
            if not self._has_name(PORTAL):
                return None
            text = self._introspect(PORTAL, PORTAL_PATH)
            return text if ("org.freedesktop.portal.Screenshot" in text
                            and "org.freedesktop.portal.ScreenCast" in text) else None
        self._wait(interfaces, "the desktop portal with its Screenshot and ScreenCast interfaces", portal)

    def _dbus(self, *args):
        result = subprocess.run(["dbus-send", "--session", "--print-reply", *args], env=self._env(),
                                capture_output=True, text=True, timeout=10)
        return result.stdout if result.returncode == 0 else ""

    def _has_name(self, name):
        return f'"{name}"' in self._dbus("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                          "org.freedesktop.DBus.ListNames")

    def _introspect(self, dest, path):
        return self._dbus(f"--dest={dest}", path, "org.freedesktop.DBus.Introspectable.Introspect")

    def stop(self):
        for _, proc in reversed(self.procs):
            end_process(proc)
        self.procs = []
        end_document_portal(self.runtime)

    def lost(self):
        """The parts of the session that have ended by themselves."""
        return [f"{name} (exit code {proc.returncode})" for name, proc in self.procs if proc.poll() is not None]

    # --- for the programs under test
    def client_env(self):
        env = self._env()
        env["DISPLAY"] = self.x_display
        return env

    # The headless compositor has no pointer device, so Wayland clients get
    # no pointer; X11 clients of the session (XWayland) take XTest input.
    def _xdotool(self, *command):
        result = subprocess.run(["xdotool", *command], env=self.client_env(), capture_output=True, text=True,
                                timeout=10)
        if result.returncode != 0:
            raise SessionFailed(f"xdotool {' '.join(command)}: {result.stderr.strip()}")

    def pointer_to(self, x, y):
        """Moves XWayland's pointer to (x, y), as a hand would."""
        self._xdotool("mousemove", str(x), str(y))

    def button(self, pressed, button=1):
        self._xdotool("mousedown" if pressed else "mouseup", str(button))

    def grab(self, path):
        """What the headless output shows, as a PNG file (grim)."""
        result = subprocess.run(["grim", "-t", "png", path], env=self._env(), capture_output=True, text=True,
                                timeout=30)
        if result.returncode != 0:
            raise SessionFailed(f"grim could not grab the screen: {result.stderr.strip()}")
        return path


class DesktopSession(WaylandSession):
    """A full desktop's compositor (gnome-shell, KWin): it needs a system bus
    (a private one stands in) and starts an XWayland of its own, with a
    cookie; PipeWire runs before it. Each desktop's module (gnome_session,
    kde_session) adds its data and its own steps."""

    def __init__(self, runtime, logs, config, size=(1280, 720)):
        super().__init__(runtime, logs, config, size)
        self.system_bus = None
        self.xauthority = None

    @property
    def title(self):
        return self.desktop

    def _env(self):
        env = super()._env()
        if self.system_bus:
            env["DBUS_SYSTEM_BUS_ADDRESS"] = self.system_bus
        return env

    def client_env(self):
        env = super().client_env()
        if self.xauthority:
            env["XAUTHORITY"] = self.xauthority
        return env

    def _start_parts(self):
        self.system_bus = private_system_bus(self)
        self._start_media()
        self._start_compositor()
        self._start_portals()

    def _wait_xwayland(self, compositor, what):
        self.x_display, self.xauthority = self._wait(lambda: xwayland_of(compositor.pid), what, compositor)

    def _activation_env(self):
        env = super()._activation_env()
        env.insert(2, ("XAUTHORITY", self.xauthority or ""))
        return env + [("DBUS_SYSTEM_BUS_ADDRESS", self.system_bus)]

    def stop(self):
        super().stop()
        # The lock files and sockets the compositor's XWayland may leave.
        remove_x_leftovers()
