#!/usr/bin/env bash
# Checks what a screen reader receives: starts the program built by scripts/tests.sh (build-tests/)
# on a copy of its demonstration installation, under Xvfb with a private D-Bus session and the
# accessibility bus, drives it by the keyboard through the demonstration course and the author's
# windows, and reads the accessibility tree over AT-SPI at each step (scripts/accessibilite.py).
# Fails on the first object the keyboard can reach or act on that has no role or no name.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$racine/build-tests"
"$racine/scripts/installe-dependances.sh"
if [ ! -x "$construction/programme/quillane4" ]; then
  cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Debug -DQUILLANE_SANITIZE=ON -DQUILLANE_WERROR=ON \
    -DQUILLANE_TESTS=ON -DQUILLANE_BENCH=ON > /dev/null
  cmake --build "$construction" -j"$(nproc)" --target quillane4 > /dev/null
fi

# The installation is copied: the walk registers a pupil and writes results, never in the build.
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
cp -a "$construction/programme" "$travail/programme"
mkdir -p "$travail/tmp" "$travail/home"
chmod 700 "$travail/tmp"

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy
exec dbus-run-session -- env HOME="$travail/home" TMPDIR="$travail/tmp" XDG_RUNTIME_DIR="$travail/tmp" \
  bash "$racine/scripts/accessibilite-session.sh" "$travail/programme/quillane4" "$@"
