#!/bin/sh
# Ends at once with success, leaving no result.
. "$(dirname "$0")/common.sh"
exit 0
