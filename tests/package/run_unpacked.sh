#!/usr/bin/env bash
# Unpacks the Debian package into a temporary root and runs its programs from
# there, started in an empty folder with no TAVORIX_DATA: they must find their
# data in the package's share/tavorix beside their bin/ folder.
#
# Usage: run_unpacked.sh DEB EXAMPLES_DIR
set -euo pipefail
deb="$1"
examples="$2"
[[ -f "$deb" ]] || { echo "no package $deb: the package_build test makes it" >&2; exit 1; }

root="$(mktemp -d)"
start="$(mktemp -d)"
trap 'rm -rf "$root" "$start"' EXIT
dpkg-deb -x "$deb" "$root"
cp "$examples/pPCP1.edi" "$start/"
cd "$start"
unset TAVORIX_DATA
status=0

# The default enzyme list comes from the package's data folder.
sites="$("$root/usr/bin/tavorix-cli" sites pPCP1.edi --enzyme EcoRI)"
expected=$'sequence\tenzyme\tsites\tcuts\npPCP1\tEcoRI\t546,1962,8753\t546,1962,8753'
if [[ "$sites" != "$expected" ]]; then
  echo "FAIL: the unpacked tavorix-cli sites gave:"$'\n'"$sites" >&2
  status=1
fi

# Without that folder the same command fails: the list above came from it.
mv "$root/usr/share/tavorix" "$root/usr/share/tavorix-moved"
if "$root/usr/bin/tavorix-cli" sites pPCP1.edi --enzyme EcoRI >/dev/null 2>&1; then
  echo "FAIL: tavorix-cli found an enzyme list without the package's data folder" >&2
  status=1
fi
mv "$root/usr/share/tavorix-moved" "$root/usr/share/tavorix"

# The workbench starts from the package on the file given, pictures itself and ends.
if ! QT_QPA_PLATFORM=offscreen TAVORIX_SCREENSHOT="$start/workbench.png" timeout 120 \
  "$root/usr/bin/tavorix" "$start/pPCP1.edi" >"$start/workbench.log" 2>&1; then
  echo "FAIL: the unpacked workbench did not end well:" >&2
  cat "$start/workbench.log" >&2
  status=1
elif [[ ! -s "$start/workbench.png" ]]; then
  echo "FAIL: the unpacked workbench made no picture" >&2
  status=1
fi

if ((status == 0)); then
  echo "the unpacked package runs and finds its data"
fi
exit "$status"
