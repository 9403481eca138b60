#!/usr/bin/env bash
# Installs the Debian 12 packages Tavorix needs to build, test and run.
# Skips everything already present; must run as root (or through sudo).
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-svg-dev
  libpng-dev libgif-dev libjpeg-dev zlib1g-dev
  libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  clustalw clustalo muscle rasmol python3-biopython fonts-liberation fontconfig
  xvfb xauth clang-format
  poppler-utils librsvg2-bin
  lintian desktop-file-utils appstream man-db
  python3-biopython
  primer3 emboss
  phylip
  qt6-translations-l10n
  at-spi2-core dbus dbus-x11 python3-pyatspi
)
if [[ "${TAVORIX_FUZZ:-0}" == 1 ]]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
