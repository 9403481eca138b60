#!/bin/sh
# Writes a complete result, then never ends.
. "$(dirname "$0")/common.sh"
good_alignment > "$result"
sleep 1000
