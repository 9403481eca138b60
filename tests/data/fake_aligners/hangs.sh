#!/bin/sh
# Never ends, and ignores the polite request to stop.
. "$(dirname "$0")/common.sh"
trap '' TERM
sleep 1000
