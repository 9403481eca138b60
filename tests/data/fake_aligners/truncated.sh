#!/bin/sh
# Ends with success after writing a result cut in the middle of a block.
. "$(dirname "$0")/common.sh"
good_alignment | head -n 8 > "$result"
exit 0
