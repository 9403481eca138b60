#!/bin/sh
# Ends with success after writing an alignment of other sequences than its input.
. "$(dirname "$0")/common.sh"
good_alignment | sed -e 's/^seq1 /x    /' -e 's/^seq2 /y    /' > "$result"
exit 0
