#!/usr/bin/env bash
# The program on a private virtual screen with its own session bus and
# accessibility bus, read by accessibility_tree.py as a screen reader would.
# Exit 77 (skipped) only when what the bus needs is not installed or the bus
# cannot start; needs xvfb, dbus-daemon, at-spi2-core and python3-pyatspi.
#
#   tests/accessibility_bus.sh PROGRAM
set -uo pipefail

program=$(realpath "$1")
skript=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/accessibility_tree.py
python=/usr/bin/python3

for nastroj in Xvfb dbus-run-session xprop; do
    command -v "$nastroj" >/dev/null || { echo "skipped: $nastroj is missing"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: at-spi2-core is missing"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is missing"; exit 77; }

if [ -z "${ZELVORA_NA_ZBERNICI:-}" ]; then
    # Again inside a session bus of its own, which goes with it.
    ZELVORA_NA_ZBERNICI=1 exec dbus-run-session -- "$0" "$@"
fi

docasny=$(mktemp -d)
pid_xvfb='' pid_programu=''
upratanie() {
    for pid in $pid_programu $pid_xvfb; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$docasny"
}
trap upratanie EXIT

n=70
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pid_xvfb=$!
export DISPLAY=":$n"
for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
xprop -root >/dev/null 2>&1 || { echo "skipped: the virtual screen did not start"; exit 77; }

# The accessibility bus, as a desktop session starts it.
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "skipped: the accessibility bus does not start"
    exit 77
fi
# As a screen reader would announce itself.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1 || true

cd "$docasny"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid_programu=$!
"$python" "$skript"
