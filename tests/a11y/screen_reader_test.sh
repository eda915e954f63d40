#!/usr/bin/env bash
# The app's real window under Xvfb with the desktop accessibility bus, worked by reader.py as
# a screen reader would. Every process it starts is ended by its id, whatever happens; the
# whole run is bounded by the test's timeout and each step by its own.
# Usage: screen_reader_test.sh PATH/TO/pocketsheet
set -uo pipefail
app=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
for tool in Xvfb dbus-launch /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run tools/install_deps.sh"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi"; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    [[ -n "${DBUS_SESSION_BUS_PID:-}" ]] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: the first free number from 90.
display=""
for n in $(seq 90 140); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 720x1280x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.1; done
    if [[ -e /tmp/.X11-unix/X$n ]]; then display=":$n"; break; fi
done
[[ -n "$display" ]] || { echo "no display could be started"; exit 1; }
export DISPLAY=$display

eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
sleep 1

data="$work/data"
mkdir -p "$data"
printf 'Kestrel\nOld Tam\n' > "$data/personajes.data"
cp "$here/kestrel.data" "$data/Kestrel.data"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$app" --data-dir "$data" \
    >"$work/app.log" 2>&1 &
app_pid=$!
pids=("$app_pid" "${pids[@]}")

timeout 90 /usr/bin/python3 "$here/reader.py"
status=$?
if [[ $status -ne 0 ]]; then
    echo "--- app log"; tail -20 "$work/app.log"
    echo "--- bus log"; tail -5 "$work/atspi.log"
fi
echo "$([[ $status -eq 0 ]] && echo 1 || echo 0) passed, $([[ $status -eq 0 ]] && echo 0 || echo 1) failed"
exit $status
