#!/bin/sh
# Ends with success after writing an alignment of other sequences than its input.
. "$(dirname "$0")/common.sh"
good_alignment | sed -e 's/^a /x /' -e 's/^b /y /' > "$result"
exit 0
