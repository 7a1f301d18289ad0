#!/usr/bin/env bash
# Installs every Debian package Tintwise needs to build, run and test.
# Idempotent: apt-get runs only when something is missing.
# With --bench it also installs what only the benchmarks compare against (OpenCV); nothing
# else needs it, so the build and the tests never ask for it.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-l10n-tools
  libgl-dev libjpeg62-turbo-dev libxcb1-dev libxcb-ewmh-dev libxcb-xfixes0-dev libxcb-damage0-dev libx11-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev clang-format zlib1g-dev
  # fuzz targets: clang with libFuzzer and the sanitiser runtimes
  clang libclang-rt-dev
  # run and end-to-end tests: a real X server, window manager, input and accessibility client
  xvfb xauth openbox xdotool x11-utils x11-xserver-utils dbus dbus-bin dbus-x11 at-spi2-core python3-pyatspi python3-gi
  qt6-qpa-plugins libqt6dbus6
  # Qt's own dialogs and standard buttons in the chosen language
  qt6-translations-l10n
  # the screen reader test: Orca speaking through speech-dispatcher and eSpeak NG
  orca speech-dispatcher espeak-ng
  fonts-dejavu-core fonts-noto-cjk
  imagemagick
  # native Wayland: Qt's Wayland platform and the client library the capture backend talks with
  qt6-wayland libwayland-dev wayland-protocols
  # the wlroots protocol files (Debian ships them only inside this source package); the build
  # generates their code with wayland-scanner
  librust-wayland-protocols-dev
  # the Wayland end-to-end tier: a headless sway with XWayland, its solid backgrounds,
  # screenshots and typed keys
  sway swaybg xwayland grim wtype
  # GNOME and KDE through the desktop portals: the ScreenCast frames arrive through PipeWire
  libpipewire-0.3-dev
  # the GNOME end-to-end tier: a headless GNOME Shell, its portals, PipeWire with its session
  # manager, and a stream of known colours for the PipeWire consumer
  gnome-shell xdg-desktop-portal xdg-desktop-portal-gnome pipewire wireplumber
  gstreamer1.0-tools gstreamer1.0-pipewire gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # its settings (gsettings, gdbus) and the document portal's mount, undone at the end
  libglib2.0-bin fuse3
  # the whole-file benchmark's peak memory (bench/whole_file.sh)
  time
  # the icon's pictures, the man pages, the Debian package and its checks
  librsvg2-bin scdoc dpkg-dev file desktop-file-utils appstream lintian
)
if [ "${1:-}" = "--bench" ]; then
  packages+=(libopencv-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
