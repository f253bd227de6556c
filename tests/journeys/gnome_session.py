"""A real GNOME desktop (GNOME 43, Debian 12's default) for journeys and
benchmarks, started on this machine by the test itself: a private system bus,
PipeWire and WirePlumber, gnome-shell headless on a virtual monitor (mutter's
software renderer: no GPU needed) with its XWayland, and xdg-desktop-portal
with GNOME's backend, which casts the screen for real (shared-memory frames
through PipeWire), all inside the caller's private D-Bus session. Like the
sway session it runs as an unprivileged user when the tests run as root
(gnome-shell refuses root too).

    session = GnomeSession(runtime_dir, logs_dir, config_dir, (1280, 720))
    session.start()              # raises SessionFailed naming what did not start
    env = session.client_env()   # WAYLAND_DISPLAY, DISPLAY and XAUTHORITY (XWayland), ...
    session.grab("screen.png")   # the shell's own screenshot of the monitor
    session.answer_screen_share()  # the portal's chooser: the monitor, "Share"
    session.stop()

GNOME asks the teacher twice, the first time only: the Screen Share chooser
(answered through the accessibility bus, as a screen reader user would) and
"Allow Applications to Take Screenshots?" (the shell's own dialog, answered
with the keyboard through mutter's remote-desktop input, as a hand would).
"""

import os
import subprocess
import time

import wayland_session
from wayland_session import POLL_S, DesktopSession, SessionFailed, own_portal_folder

# The shell's top bar: windows placed at the top of the screen land below it.
TOP_BAR_PX = 32

PROGRAMS = [("gnome-shell", "gnome-shell"), ("gsettings", "libglib2.0-bin")] + wayland_session.DESKTOP_PROGRAMS
FILES = wayland_session.COMMON_FILES + [
    ("/usr/libexec/xdg-desktop-portal-gnome", "xdg-desktop-portal-gnome"),
    ("/usr/share/xdg-desktop-portal/portals/gnome-shell.portal", "gnome-shell"),
]


def missing_packages():
    return wayland_session.missing_packages(PROGRAMS, FILES)


class GnomeSession(DesktopSession):
    desktop = "GNOME"
    top_inset = TOP_BAR_PX
    programs = PROGRAMS
    files = FILES
    current_desktop = "GNOME"
    session_desktop = "gnome"
    desktop_env = {
        # Settings in a file of the session's own (no dconf service).
        "GSETTINGS_BACKEND": "keyfile",
        # The portal's chooser (GTK 4) on the accessibility bus.
        "NO_AT_BRIDGE": "0",
        "GTK_A11Y": "atspi",
    }

    def _start_compositor(self):
        width, height = self.size
        # A session without a display manager shows a lasting "Screen Lock
        # disabled" banner over the top of the screen: no banners.
        subprocess.run(["gsettings", "set", "org.gnome.desktop.notifications", "show-banners", "false"],
                       env=self._env(), capture_output=True, timeout=10)
        shell = self._spawn_compositor("gnome-shell", ["gnome-shell", "--headless", "--wayland", "--virtual-monitor",
                                                       f"{width}x{height}"], "gnome-shell's Wayland socket")
        self._wait(lambda: self._has_name("org.gnome.Shell") and self._has_name("org.gnome.Mutter.ScreenCast"),
                   "gnome-shell's org.gnome.Shell and org.gnome.Mutter.ScreenCast on the bus", shell)
        self._wait_xwayland(shell, "mutter's XWayland (its display and cookie)")
        self._update_activation_env()
        self._close_overview()

    def _activation_env(self):
        return super()._activation_env() + [("GSETTINGS_BACKEND", "keyfile")]

    def _close_overview(self):
        """The shell opens its overview a moment after start; it is closed
        once it has opened (closed earlier, it opens again)."""
        def opened():
            return "true" in self._dbus("--dest=org.gnome.Shell", "/org/gnome/Shell",
                                        "org.freedesktop.DBus.Properties.Get", "string:org.gnome.Shell",
                                        "string:OverviewActive")
        deadline = time.monotonic() + 5.0
        while time.monotonic() < deadline and not opened():
            time.sleep(POLL_S)
        for _ in range(50):
            self._dbus("--dest=org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Properties.Set",
                       "string:org.gnome.Shell", "string:OverviewActive", "variant:boolean:false")
            time.sleep(0.1)
            if not opened():
                return
        raise SessionFailed("gnome-shell's overview did not close")

    def _start_portals(self):
        self.portal_dir = own_portal_folder(self, ["gnome.portal", "gnome-shell.portal"])
        self._start_portal_backend("gnome", ["/usr/libexec/xdg-desktop-portal-gnome"],
                                   "GNOME's portal backend (xdg-desktop-portal-gnome)")
        self._start_desktop_portal()

    # --- reading the screen
    def grab(self, path):
        """The monitor as a PNG file, from the shell's own Screenshot
        interface, which answers only the desktop's screenshot tool: this
        process takes that tool's name on the bus first."""
        from gi.repository import Gio, GLib
        # A connection of its own for each screenshot: GNOME 43 answers the
        # name's owner once and "not allowed" to it afterwards (seen here).
        bus = Gio.DBusConnection.new_for_address_sync(
            os.environ["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        path = os.path.abspath(path)
        try:
            bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                          GLib.Variant("(su)", ("org.gnome.Screenshot", 4)), None, Gio.DBusCallFlags.NONE, 5000,
                          None)
            reply = bus.call_sync("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                                  "org.gnome.Shell.Screenshot", "Screenshot",
                                  GLib.Variant("(bbs)", (False, False, path)), None, Gio.DBusCallFlags.NONE, 20000,
                                  None)
        except GLib.Error as error:
            raise SessionFailed(f"the shell took no screenshot: {error.message}") from None
        finally:
            bus.close_sync(None)
        success, _ = reply.unpack()
        if not success or not os.path.exists(path):
            raise SessionFailed("the shell took no screenshot")
        return path

    # --- the desktop's dialogs, answered as a teacher would
    def store_screenshot_permission(self):
        """What the teacher's "Allow" in the shell's screenshot dialog
        stores: programs outside a sandbox may take screenshots."""
        reply = self._dbus("--dest=org.freedesktop.impl.portal.PermissionStore",
                           "/org/freedesktop/impl/portal/PermissionStore",
                           "org.freedesktop.impl.portal.PermissionStore.SetPermission", "string:screenshot",
                           "boolean:true", "string:screenshot", "string:", "array:string:yes")
        if not reply:
            raise SessionFailed("the permission store did not keep the screenshot permission")

    def screen_share_dialog(self):
        """The portal's Screen Share chooser on the accessibility bus, or None."""
        import pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or "xdg-desktop-portal-gnome" not in (app.name or ""):
                continue
            for k in range(app.childCount):
                window = app.getChildAtIndex(k)
                if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
        return None

    def answer_screen_share(self, share=True):
        """Chooses the monitor in the Screen Share chooser and presses
        "Share" (or presses "Cancel"); the chooser must be showing."""
        import pyatspi
        from journey import find_all, wait_for
        dialog = wait_for(self.screen_share_dialog, "GNOME's Screen Share chooser", 30)
        if share:
            def monitor_chosen():
                # GTK 4's list of monitors: its first row chosen.
                for node in find_all(dialog, "list", showing=False):
                    if "Selection" in node.get_interfaces() and node.childCount > 0:
                        node.querySelection().selectChild(0)
                        return node.querySelection().nSelectedChildren > 0
                return False
            wait_for(monitor_chosen, "the monitor chosen in the Screen Share chooser", 10)
        label = "Share" if share else "Cancel"

        def button_of():
            # GTK 4 names it by its mnemonic and its text ("_Share Share").
            for node in find_all(dialog, "push button", showing=False):
                name = node.name or ""
                if (name == label or name.endswith(" " + label)) and node.getState().contains(
                        pyatspi.STATE_SENSITIVE):
                    return node
            return None
        button = wait_for(button_of, f'"{label}" in the Screen Share chooser to be enabled', 10)
        action = button.queryAction()
        action.doAction(0)

    def access_dialog_button(self, label):
        """The button `label` of the shell's access dialog ("Allow
        Applications to Take Screenshots?") while it shows, or None."""
        import pyatspi
        from journey import find_all
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None or (app.name or "") != "gnome-shell":
                continue
            for button in find_all(app, "push button"):
                if (button.name or "") == label and button.getState().contains(pyatspi.STATE_SHOWING):
                    return button
        return None

    def answer_access_dialog(self, allow=True):
        """Answers the shell's access dialog with the keyboard as a teacher
        would: its focus starts on "Deny"; Tab moves it to "Allow"."""
        from journey import wait_for
        wait_for(lambda: self.access_dialog_button("Allow"), "the shell's dialog asking to allow screenshots", 20)
        self.press_keys(*((0xff09, 0xff0d) if allow else (0xff0d,)))  # Tab, Return / Return
        wait_for(lambda: not self.access_dialog_button("Allow"), "the shell's screenshot dialog to close", 10)

    def _remote_input(self, events):
        """Runs `events` (a list of (method, GLib.Variant)) on a remote-desktop
        session of mutter's: the desktop's own keyboard and pointer input, as
        a hand gives it (the shell's dialogs and top bar take no
        accessibility actions)."""
        from gi.repository import Gio
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        service = "org.gnome.Mutter.RemoteDesktop"
        (path,) = bus.call_sync(service, "/org/gnome/Mutter/RemoteDesktop", service, "CreateSession", None, None,
                                Gio.DBusCallFlags.NONE, 10000, None).unpack()
        session = service + ".Session"
        bus.call_sync(service, path, session, "Start", None, None, Gio.DBusCallFlags.NONE, 10000, None)
        from gi.repository import GLib
        try:
            for method, arguments in events:
                bus.call_sync(service, path, session, method, arguments, None, Gio.DBusCallFlags.NONE, 10000, None)
                time.sleep(0.05)
        except GLib.Error as error:
            # A click on the top bar's stop button ends every sharing, this
            # input's own session with it: the rest of the click is moot.
            gone = ("org.freedesktop.DBus.Error.UnknownMethod", "org.freedesktop.DBus.Error.UnknownObject")
            if Gio.DBusError.get_remote_error(error) not in gone:
                raise
            return
        # Its indicator leaves the top bar with it.
        bus.call_sync(service, path, session, "Stop", None, None, Gio.DBusCallFlags.NONE, 10000, None)

    def press_keys(self, *keysyms):
        """Keys pressed and released on the desktop's keyboard."""
        from gi.repository import GLib
        self._remote_input([("NotifyKeyboardKeysym", GLib.Variant("(ub)", (keysym, pressed)))
                            for keysym in keysyms for pressed in (True, False)])

    def click_at(self, x, y):
        """A left click at (x, y) with the desktop's pointer: taken to the
        bottom right corner first (the top left one opens the overview), then
        moved there."""
        from gi.repository import GLib
        left_button = 0x110  # BTN_LEFT
        width, height = self.size
        self._remote_input([
            ("NotifyPointerMotionRelative", GLib.Variant("(dd)", (10000.0, 10000.0))),
            ("NotifyPointerMotionRelative", GLib.Variant("(dd)", (float(x - width + 1), float(y - height + 1)))),
            ("NotifyPointerButton", GLib.Variant("(ib)", (left_button, True))),
            ("NotifyPointerButton", GLib.Variant("(ib)", (left_button, False))),
        ])

    def sharing_indicator(self):
        """Where the top bar's orange screen-sharing indicator is (the centre
        of its right end, its stop button), or None."""
        from PIL import Image
        path = os.path.join(self.runtime, "top-bar.png")
        self.grab(path)
        bar = Image.open(path).convert("RGB").crop((0, 0, self.size[0], TOP_BAR_PX))
        os.remove(path)
        xs = [x for x in range(bar.width) for y in range(4, TOP_BAR_PX - 4, 4)
              if (lambda p: p[0] > 170 and 100 < p[1] < 190 and p[2] < 80)(bar.getpixel((x, y)))]
        if len(xs) < 20:
            return None
        return max(xs) - 8, TOP_BAR_PX // 2

    def stop_screen_sharing(self):
        """Stops the screen sharing from the top bar, as the teacher would:
        a click on the indicator's stop button."""
        from journey import wait_for
        x, y = wait_for(self.sharing_indicator, "the top bar's screen-sharing indicator", 10)
        self.click_at(x, y)
