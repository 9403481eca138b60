#!/usr/bin/env bash
# Runs one end-to-end road on a private virtual display (Xvfb) inside a
# private D-Bus session, whose accessibility bus (AT-SPI) the session starts
# on demand. The road runs with Debian's own python3, where pyatspi lives.
# Usage: run_road.sh ROAD.py   (TAVORIX_BIN names the workbench binary)
# A road line "# screen: 1024x768" sets the display's size (1280x1024 else).
set -euo pipefail
road="$1"
here="$(cd "$(dirname "$0")" && pwd)"
screen="$(sed -n 's/^# screen: \([0-9]*x[0-9]*\)$/\1/p' "$road" | head -n1)"
screen="${screen:-1280x1024}"

work="$(mktemp -d /tmp/tavorix-e2e-XXXXXX)"
xvfb_pid=""
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display number of its own, away from the low numbers desktops and other
# test runs take; Xvfb writes it back once it accepts connections, or ends at
# once when another server holds it. -noreset: without it the server resets
# when its last client leaves (the accessibility bus launcher does, early),
# refusing connections for that moment.
start_xvfb() {
  local number="$1"
  : >"$work/display"
  Xvfb ":$number" -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 200); do
    [[ -s "$work/display" ]] && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || { wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=""; return 1; }
    sleep 0.05
  done
  return 1
}
for _ in $(seq 20); do
  start_xvfb $((100 + RANDOM % 800)) && break
done
[[ -n "$xvfb_pid" && -s "$work/display" ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

# Settings, recent files and runtime files stay in the run's own folder.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" HOME="$work"
export PYTHONPATH="$here${PYTHONPATH:+:$PYTHONPATH}" PYTHONDONTWRITEBYTECODE=1
# The session's daemons report their routine start and stop on stderr; only
# the rest is worth reading.
routine='Failed to set fd limit|Activating service|Successfully activated|SpiRegistry daemon|X connection to'
status=0
dbus-run-session -- /usr/bin/python3 "$road" 2> >(grep -Ev "$routine" >&2) || status=$?
if ((status)); then
  echo "The virtual display ($DISPLAY) said:" >&2
  cat "$work/xvfb.log" >&2
fi
exit "$status"
