#!/usr/bin/env bash
# The workbench on a machine without a display, or whose DISPLAY names a
# display that does not answer: one French line on the error output saying
# how to go on, exit status 1, never Qt's abort.
# Usage: without_display.sh TAVORIX_BINARY
set -uo pipefail
binary="$1"

# A display number no server holds.
number=9999
while [[ -e "/tmp/.X11-unix/X$number" ]]; do number=$((number - 1)); done

check() {
  local label="$1" expected="$2"
  shift 2
  local out err status
  err="$(mktemp)"
  out="$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$binary" 2>"$err")"
  status=$?
  local lines
  lines="$(wc -l <"$err")"
  if [[ $status -ne 1 || -n "$out" || $lines -ne 1 ]] || ! grep -qF "$expected" "$err" ||
    ! grep -q "xvfb-run.*tavorix-cli" "$err"; then
    echo "$label: status $status, $lines line(s) on the error output:" >&2
    cat "$err" >&2
    rm -f "$err"
    return 1
  fi
  rm -f "$err"
}

check "no DISPLAY" "tavorix : aucun écran graphique (DISPLAY n'est pas défini)" env -u DISPLAY &&
  check "a silent display" "tavorix : aucun écran graphique (l'écran :$number ne répond pas)" env DISPLAY=":$number"
