#!/bin/sh
# Pours megabytes on both outputs, then writes a good result.
. "$(dirname "$0")/common.sh"
yes "bruit bruit bruit bruit" | head -c 20000000
yes "bruit bruit bruit bruit" | head -c 20000000 >&2
good_alignment > "$result"
exit 0
