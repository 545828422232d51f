#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those missing, and those named as arguments
# (the tools a benchmark needs).
set -euo pipefail

paquets=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  # French for Qt's own dialogs (open a file, colours, fonts).
  qt6-translations-l10n
  libzip-dev libsdl2-mixer-dev libsodium-dev
  # The program loads these at its first archive and its first sound: no link of the program names them.
  libzip4 libsdl2-mixer-2.0-0
  libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev
  # The worksheet tests read the PDFs back (pdftotext) and draw their pages (pdftoppm).
  poppler-utils
  # The benchmarks build their texts from a French word list.
  wfrench
  fonts-liberation zip unzip lame tzdata
  clang libclang-rt-dev clang-format ccache
  # The screen-reader check: the accessibility bus, its Python library, a display and the keyboard.
  at-spi2-core python3-pyatspi dbus-daemon xvfb xauth xdotool
)
paquets+=("$@")

manquants=()
for p in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    manquants+=("$p")
  fi
done

if [ ${#manquants[@]} -eq 0 ]; then
  exit 0
fi

sudo_si_besoin=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_si_besoin=(sudo)
fi
echo "Installation de : ${manquants[*]}"
"${sudo_si_besoin[@]}" apt-get -o DPkg::Lock::Timeout=300 update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_si_besoin[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y -qq \
  --no-install-recommends "${manquants[@]}"
