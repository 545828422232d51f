#!/usr/bin/env bash
# Inside the private D-Bus session of verifie-accessibilite.sh: a display, the accessibility bus,
# the program with Qt's bridge on, and the walk.
set -euo pipefail
programme="$1"
ecran=:$((90 + RANDOM % 100))
Xvfb "$ecran" -screen 0 1280x1024x24 -nolisten tcp -ac > /dev/null 2>&1 &
xvfb=$!
export DISPLAY="$ecran"
/usr/libexec/at-spi-bus-launcher --launch-immediately > /dev/null 2>&1 &
bus=$!
arrete() {
  kill "${quillane:-}" "$bus" "$xvfb" 2> /dev/null || true
  wait 2> /dev/null || true
}
trap arrete EXIT
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$programme" > "$TMPDIR/programme.log" 2>&1 &
quillane=$!
if ! /usr/bin/python3 "$(dirname "$0")/accessibilite.py" "$quillane"; then
  echo "--- sortie du programme" >&2
  tail -n 40 "$TMPDIR/programme.log" >&2
  exit 1
fi
