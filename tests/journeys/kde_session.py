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

import wayland_session
from wayland_session import DesktopSession, SessionFailed, own_portal_folder

KWIN = "/usr/bin/kwin_wayland"
KDE_PORTAL = "/usr/lib/x86_64-linux-gnu/libexec/xdg-desktop-portal-kde"

PROGRAMS = wayland_session.DESKTOP_PROGRAMS
FILES = wayland_session.COMMON_FILES + [
    (KWIN, "kwin-wayland"),
    (KDE_PORTAL, "xdg-desktop-portal-kde"),
    # The portal's screen chooser (QML) loads these, or every cast is "cancelled" at once.
    ("/usr/lib/x86_64-linux-gnu/qt5/qml/QtQuick/Layouts", "qml-module-qtquick-layouts"),
    ("/usr/lib/x86_64-linux-gnu/qt5/qml/QtQuick/Controls.2", "qml-module-qtquick-controls2"),
    ("/usr/lib/x86_64-linux-gnu/qt5/qml/org/kde/kirigami.2", "qml-module-org-kde-kirigami2"),
    ("/usr/lib/x86_64-linux-gnu/qt5/qml/org/kde/pipewire", "qml-module-org-kde-pipewire"),
    ("/usr/lib/x86_64-linux-gnu/qt5/qml/org/kde/taskmanager", "plasma-workspace"),
]


def missing_packages():
    return wayland_session.missing_packages(PROGRAMS, FILES)


class KdeSession(DesktopSession):
    desktop = "KDE"
    top_inset = 0  # KWin alone: no Plasma panel
    programs = PROGRAMS
    files = FILES
    current_desktop = "KDE"
    session_desktop = "KDE"
    desktop_env = {
        "KDE_FULL_SESSION": "true",
        "KDE_SESSION_VERSION": "5",
        "QT_QPA_PLATFORM": "wayland",
        # The portal's chooser (Qt 5) on the accessibility bus.
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_ACCESSIBILITY": "1",
    }

    def _start_compositor(self):
        width, height = self.size
        # kwin_wayland carries a file capability (cap_sys_resource); where the
        # bounding set lacks it exec fails ("Operation not permitted"): a
        # plain copy runs the same.
        kwin = os.path.join(self.config, "kwin_wayland")
        shutil.copy(KWIN, kwin)
        compositor = self._spawn_compositor(
            "kwin_wayland", [kwin, "--virtual", "--xwayland", "--width", str(width), "--height", str(height),
                             "--no-lockscreen", "--no-global-shortcuts", "--no-kactivities"],
            "KWin's Wayland socket")
        self._wait_xwayland(compositor, "KWin's XWayland")
        self._update_activation_env()

    def _start_portals(self):
        self.portal_dir = own_portal_folder(self, ["kde.portal"])
        # No "do not disturb" while the screen is shared: it would have the
        # bus start Plasma's notification server, which this session lacks
        # (its waiting helper outlives the session).
        with open(os.path.join(os.environ.get("XDG_CONFIG_HOME", self.config), "plasmanotifyrc"), "w") as f:
            f.write("[DoNotDisturb]\nWhenScreenSharing=false\n")
        self._start_portal_backend("kde", [KDE_PORTAL], "KDE's portal backend (xdg-desktop-portal-kde)")
        self._start_desktop_portal()

    def store_screen_choice(self, token="7a1c1f0e-1111-4222-8333-944445555666"):
        """What the teacher's choice of the screen in KDE's chooser, with
        "Allow restoring on future sessions", leaves in the permission
        store: `token` (a UUID) restores the screen at 0,0 for programs
        outside a sandbox. KDE's restore data is ("KDE", 1, <bytes>), the
        bytes a QDataStream of {"outputs": ["0x0"], "windows": []} (Qt 5:
        big-endian lengths, UTF-16 text, variants as type and null flag)."""
        import struct
        from gi.repository import Gio, GLib

        def text(value):
            data = value.encode("utf-16-be")
            return struct.pack(">I", len(data)) + data
        string_type, list_type, string_list_type = 10, 9, 11
        outputs = (struct.pack(">IB", list_type, 0) + struct.pack(">I", 1)
                   + struct.pack(">IB", string_type, 0) + text("0x0"))
        windows = struct.pack(">IB", string_list_type, 0) + struct.pack(">I", 0)
        payload = struct.pack(">I", 2) + text("windows") + windows + text("outputs") + outputs
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        store = "org.freedesktop.impl.portal.PermissionStore"
        try:
            bus.call_sync(store, "/org/freedesktop/impl/portal/PermissionStore", store, "Set",
                          GLib.Variant("(sbsa{sas}v)", ("screencast", True, token, {"": ["yes"]},
                                                        GLib.Variant("(suv)", ("KDE", 1, GLib.Variant("ay", payload))))),
                          None, Gio.DBusCallFlags.NONE, 10000, None)
        except GLib.Error as error:
            raise SessionFailed(f"the permission store did not keep the screen choice: {error.message}") from None
        return token

    def grab(self, path):
        """The screen as a PNG file, through the portal's own Screenshot (KDE's
        backend answers without a dialog); its file is moved to `path`."""
        # The portal saves into the pictures folder, which must exist; one
        # made for the grab is removed again (Miniband must cope without it).
        pictures = os.path.join(os.environ["HOME"], "Pictures")
        made = not os.path.isdir(pictures)
        os.makedirs(pictures, exist_ok=True)
        try:
            picture = wayland_session.portal_screenshot(timeout=20)
            if not picture:
                raise SessionFailed("KDE's portal took no screenshot")
            shutil.move(picture, os.path.abspath(path))
        finally:
            if made:
                shutil.rmtree(pictures, ignore_errors=True)
        return path
