"""A real KDE Plasma desktop's compositor and portal (KWin 5.27 on a virtual
output, software rendering) for journeys, started on this machine by the
test itself: a private system bus, PipeWire and WirePlumber, kwin_wayland
with its XWayland, xdg-desktop-portal with KDE's backend, all inside the
caller's private D-Bus session, as an unprivileged user when the tests run as
root. KDE's portal takes screenshots here; its screen casts start but no
picture comes through them on a machine without a GPU.

    session = KdeSession(runtime_dir, logs_dir, config_dir, (1280, 720))
    session.start()              # raises SessionFailed naming what did not start
    session.grab("screen.png")   # the portal's own screenshot
    session.stop()
"""

import os
import shutil
import time

import gnome_session
from wayland_session import PORTAL, PORTAL_PATH, SessionFailed, WaylandSession, end_document_portal, own_portal_folder

KWIN = "/usr/bin/kwin_wayland"
KDE_PORTAL = "/usr/lib/x86_64-linux-gnu/libexec/xdg-desktop-portal-kde"

PROGRAMS = [
    ("Xwayland", "xwayland"),
    ("pipewire", "pipewire"),
    ("wireplumber", "wireplumber"),
    ("dbus-daemon", "dbus-daemon"),
    ("dbus-send", "dbus"),
    ("setpriv", "util-linux"),
    ("xdotool", "xdotool"),
]
FILES = [
    (KWIN, "kwin-wayland"),
    (KDE_PORTAL, "xdg-desktop-portal-kde"),
    ("/usr/libexec/xdg-desktop-portal", "xdg-desktop-portal"),
    # The portal's screen chooser (QML) loads these, or every cast is "cancelled" at once.
    ("/usr/lib/x86_64-linux-gnu/qt5/qml/QtQuick/Layouts", "qml-module-qtquick-layouts"),
    ("/usr/lib/x86_64-linux-gnu/qt5/qml/QtQuick/Controls.2", "qml-module-qtquick-controls2"),
    ("/usr/lib/x86_64-linux-gnu/qt5/qml/org/kde/kirigami.2", "qml-module-org-kde-kirigami2"),
    ("/usr/lib/x86_64-linux-gnu/qt5/qml/org/kde/pipewire", "qml-module-org-kde-pipewire"),
    ("/usr/lib/x86_64-linux-gnu/qt5/qml/org/kde/taskmanager", "plasma-workspace"),
    ("/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so", "qt6-wayland"),
]


def missing_packages():
    missing = [f"{program} (Debian package {package})" for program, package in PROGRAMS
               if not shutil.which(program)]
    missing += [f"{path} (Debian package {package})" for path, package in FILES
                if not os.path.exists(path)]
    return missing


class KdeSession(WaylandSession):
    desktop = "KDE"
    top_inset = 0  # KWin alone: no Plasma panel

    def __init__(self, runtime, logs, config, size=(1280, 720)):
        super().__init__(runtime, logs, config, size)
        self.system_bus = None
        self.xauthority = None

    def _env(self):
        env = super()._env()
        env.update({
            "XDG_CURRENT_DESKTOP": "KDE",
            "XDG_SESSION_DESKTOP": "KDE",
            "KDE_FULL_SESSION": "true",
            "KDE_SESSION_VERSION": "5",
            "QT_QPA_PLATFORM": "wayland",
            # The portal's chooser (Qt 5) on the accessibility bus.
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
        })
        if self.system_bus:
            env["DBUS_SYSTEM_BUS_ADDRESS"] = self.system_bus
        return env

    def client_env(self):
        env = super().client_env()
        if self.xauthority:
            env["XAUTHORITY"] = self.xauthority
        return env

    def start(self):
        missing = missing_packages()
        if missing:
            raise SessionFailed("the KDE session needs what this machine lacks: " + ", ".join(missing)
                                + " (install it with: bash scripts/deps.sh)")
        if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            raise SessionFailed("the KDE session must run inside a private D-Bus session")
        try:
            self.system_bus = gnome_session.private_system_bus(self)
            self._start_media()
            self._start_compositor()
            self._start_portals()
        except BaseException:
            self.stop()
            raise
        return self

    def _start_compositor(self):
        width, height = self.size
        # kwin_wayland carries a file capability (cap_sys_resource); where the
        # bounding set lacks it exec fails ("Operation not permitted"): a
        # plain copy runs the same.
        kwin = os.path.join(self.config, "kwin_wayland")
        shutil.copy(KWIN, kwin)
        before = set(os.listdir(self.runtime))
        compositor = self._spawn("kwin_wayland", [kwin, "--virtual", "--xwayland", "--width", str(width),
                                                  "--height", str(height), "--no-lockscreen",
                                                  "--no-global-shortcuts", "--no-kactivities"])

        def socket():
            for name in sorted(set(os.listdir(self.runtime)) - before):
                if name.startswith("wayland-") and not name.endswith(".lock"):
                    return name
            return None
        self.wayland_display = self._wait(socket, "KWin's Wayland socket", compositor)
        self.x_display, self.xauthority = self._wait(
            lambda: gnome_session.xwayland_of(self.runtime, need_auth=False), "KWin's XWayland", compositor)
        pairs = ",".join(f'"{k}","{v}"' for k, v in (
            ("WAYLAND_DISPLAY", self.wayland_display), ("DISPLAY", self.x_display),
            ("XAUTHORITY", self.xauthority or ""), ("XDG_RUNTIME_DIR", self.runtime),
            ("XDG_CURRENT_DESKTOP", "KDE"), ("XDG_SESSION_TYPE", "wayland"),
            ("DBUS_SYSTEM_BUS_ADDRESS", self.system_bus)))
        self._dbus("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                   "org.freedesktop.DBus.UpdateActivationEnvironment", f"dict:string:string:{pairs}")

    def _start_portals(self):
        self.portal_dir = own_portal_folder(self, ["kde.portal"])
        kde = self._spawn("xdg-desktop-portal-kde", [KDE_PORTAL])
        self._wait(lambda: self._has_name("org.freedesktop.impl.portal.desktop.kde"),
                   "KDE's portal backend (xdg-desktop-portal-kde) on the bus", kde)
        portal = self._spawn("xdg-desktop-portal", ["/usr/libexec/xdg-desktop-portal"])

        def interfaces():
            if not self._has_name(PORTAL):
                return None
            text = self._introspect(PORTAL, PORTAL_PATH)
            return text if ("org.freedesktop.portal.Screenshot" in text
                            and "org.freedesktop.portal.ScreenCast" in text) else None
        self._wait(interfaces, "the desktop portal with its Screenshot and ScreenCast interfaces", portal)

    def stop(self):
        super().stop()
        end_document_portal(self.runtime)
        gnome_session.remove_x_leftovers(self.x_display)

    def grab(self, path):
        """The screen as a PNG file, through the portal's own Screenshot (KDE's
        backend answers without a dialog); its file is moved to `path`."""
        # The portal saves into the pictures folder, which must exist; one
        # made for the grab is removed again (Miniband must cope without it).
        pictures = os.path.join(os.environ["HOME"], "Pictures")
        made = not os.path.isdir(pictures)
        os.makedirs(pictures, exist_ok=True)
        try:
            picture = gnome_session.portal_screenshot(timeout=20)
            if not picture:
                raise SessionFailed("KDE's portal took no screenshot")
            shutil.move(picture, os.path.abspath(path))
        finally:
            if made:
                shutil.rmtree(pictures, ignore_errors=True)
        return path
