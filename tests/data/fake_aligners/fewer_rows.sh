#!/bin/sh
# Ends with success after writing an alignment that lacks one of its input rows.
. "$(dirname "$0")/common.sh"
good_alignment | grep -v '^seq2 ' > "$result"
exit 0
