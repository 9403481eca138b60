#!/bin/sh
# Says what it does, as ClustalW does, then writes a complete result.
. "$(dirname "$0")/common.sh"
echo "Sequences (1:2) Aligned. Score:  93"
good_alignment > "$result"
exit 0
