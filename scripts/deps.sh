#!/usr/bin/env bash
# Installs the Debian 12 packages the suite builds and runs with.
# Runs apt-get only when something is missing, so it is cheap to call again.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6sql6-sqlite qt6-multimedia-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-svg-dev libqt6svg6
  libgl-dev libxkbcommon-dev
  qtkeychain-qt6-dev
  libv4l-dev libudev-dev
  libespeak-ng-dev espeak-ng-data
  libtesseract-dev tesseract-ocr-eng
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev
  libcurl4-openssl-dev
  libjpeg62-turbo-dev
  libminizip-dev zlib1g-dev libssl-dev
  # the class database reads long listings through SQLite itself
  libsqlite3-dev
  # class packages and update archives in tests and benchmarks: the outside tools
  zip unzip util-linux
  fonts-dejavu-core qt6-image-formats-plugins
  sqlite3 python3 python3-pyftpdlib python3-openssl openssl iproute2
  fonts-noto-cjk
  # the layout check's desktop font set-ups (GNOME's Cantarell, KDE's Noto Sans)
  fonts-cantarell fonts-noto-core
  # end-to-end journeys (tests/journeys): Xvfb, a private D-Bus session, AT-SPI
  xvfb dbus-daemon at-spi2-core python3-pyatspi python3-pil
  # online services in tests: a private keyring on the session bus
  dbus gnome-keyring libsecret-1-0 libsecret-tools
  ffmpeg
  libvips-tools
  # Wayland sessions: the desktop portal's screen capture and screen casts, the
  # PipeWire stream they hand over, and Qt's Wayland platform; the journeys' headless
  # Wayland desktop (sway, the portals, PipeWire's session manager, XWayland, grim)
  libpipewire-0.3-dev qt6-wayland
  sway xwayland grim pipewire wireplumber xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk
  # the journeys' headless GNOME (gnome-shell on a virtual monitor, GNOME's portal backend,
  # gsettings) and KDE (KWin, KDE's portal backend, Qt 5's Wayland platform for it and the
  # QML modules its screen chooser loads)
  gnome-shell xdg-desktop-portal-gnome libglib2.0-bin
  kwin-wayland xdg-desktop-portal-kde qtwayland5
  qml-module-qtquick-layouts qml-module-qtquick-controls2 qml-module-org-kde-kirigami2
  qml-module-org-kde-pipewire plasma-workspace
  # clicks on X11 clients of the Wayland journeys (XTest through XWayland)
  xdotool
  # the Wayland journeys run as the user nobody: a checkout in a private folder is
  # opened to that user alone by an access-control entry
  acl
  # the layout check loads every form with Qt's UiTools, whose CMake package needs OpenGL's
  libqt6opengl6-dev
  # Qt's own dialogs (the file chooser) in the suite's languages
  qt6-translations-l10n
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
