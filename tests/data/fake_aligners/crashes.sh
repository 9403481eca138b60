#!/bin/sh
# Writes the first block of its result, then dies of a segmentation fault.
. "$(dirname "$0")/common.sh"
good_alignment | head -n 7 > "$result"
kill -SEGV $$
