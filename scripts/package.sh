#!/usr/bin/env bash
# Builds the Debian package build/tavorix_<version>_amd64.deb from the
# optimised build: the programs, their data, the desktop entry, the kinds of
# file, the icon, the manual pages and the AppStream record, installed under
# /usr; its Depends computed from the programs' libraries.
#
#   bash scripts/package.sh                    # builds what is missing first
#   bash scripts/package.sh --no-build [DIR]   # packages the build in DIR as it is
#                                              # (the tests; DIR defaults to build)
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD

build_first=1
build_dir=build
if [[ "${1:-}" == --no-build ]]; then
  build_first=0
  build_dir="${2:-build}"
fi
build_dir="$(cd "$build_dir" 2>/dev/null && pwd || echo "$source_dir/$build_dir")"

die() {
  echo "package: $*" >&2
  exit 1
}

if ((build_first)); then
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"
  export CCACHE_BASEDIR="$source_dir" CCACHE_NOHASHDIR=1
  cmake --preset dev >/dev/null
  cmake --build --preset dev -j 2 --target tavorix tavorix-cli tavorix_data tavorix_desktop_files
fi
[[ -f "$build_dir/CMakeCache.txt" ]] || die "no build in $build_dir (run cmake --preset dev first)"
for program in tavorix tavorix-cli; do
  [[ -x "$build_dir/bin/$program" ]] || die "$build_dir/bin/$program is not built"
done

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")"
[[ -n "$version" ]] || die "no project version in $build_dir/CMakeCache.txt"
changelog_version="$(sed -n '1s/^tavorix (\([^)]*\)).*/\1/p' packaging/changelog)"
[[ "$changelog_version" == "$version" ]] ||
  die "packaging/changelog starts at version '$changelog_version', the project is at $version: add an entry"
architecture="$(dpkg --print-architecture)"
deb="$build_dir/tavorix_${version}_${architecture}.deb"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Laid out as Debian's helpers do (debian/<package>/), where dpkg-shlibdeps expects it.
root="$work/debian/tavorix"
DESTDIR="$root" cmake --install "$build_dir" --prefix /usr >/dev/null
mkdir -p "$root/DEBIAN"

# What Debian's helpers would do: stripped programs, compressed manual pages
# and documentation, the machine-readable copyright instead of the licence text.
doc="$root/usr/share/doc/tavorix"
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$root/usr/bin/tavorix" "$root/usr/bin/tavorix-cli"
rm -f "$doc/COPYING"
install -m 0644 packaging/copyright "$doc/copyright"
gzip -9n <packaging/changelog >"$doc/changelog.gz"
gzip -9n "$doc/README.md"
for page in "$root"/usr/share/man/man1/*.1; do
  gzip -9n "$page"
done
install -D -m 0644 packaging/lintian-overrides "$root/usr/share/lintian/overrides/tavorix"
find "$root" -type d -exec chmod 0755 {} +
find "$root" -type f -exec chmod 0644 {} +
chmod 0755 "$root/usr/bin/"*

# The libraries the programs link, as Debian package dependencies.
printf 'Source: tavorix\n\nPackage: tavorix\nArchitecture: any\n' >"$work/debian/control"
shlibs="$(cd "$work" && dpkg-shlibdeps -O --warnings=0 -edebian/tavorix/usr/bin/tavorix -edebian/tavorix/usr/bin/tavorix-cli |
  sed -n 's/^shlibs:Depends=//p')"
[[ -n "$shlibs" ]] || die "dpkg-shlibdeps found no library"

installed_size="$(du -sk --apparent-size "$root" | cut -f1)"
cat >"$root/DEBIAN/control" <<EOF
Package: tavorix
Version: $version
Architecture: $architecture
Maintainer: Équipe Tavorix <tavorix@example.org>
Installed-Size: $installed_size
Depends: $shlibs, clustalw, fonts-liberation, qt6-translations-l10n
Recommends: clustalo, muscle, rasmol, xdg-utils
Section: science
Priority: optional
Description: atelier de biologie moléculaire pour la classe
 Tavorix est un atelier de biologie moléculaire écrit pour les professeurs
 de sciences de la vie et leurs élèves. Il ouvre des fichiers de séquences
 d'ADN, d'ARN et de protéines et montre chaque séquence avec son brin
 complémentaire, son ARN et sa traduction ; il simule des mutations, aligne
 des séquences avec ClustalW (ou Clustal Omega, MUSCLE) et les compare,
 colore les différences de structures PDB dans un script pour RasMol,
 digère l'ADN par des enzymes de restriction et compose des figures.
 .
 Le paquet contient le poste de travail (tavorix), l'outil en ligne de
 commande (tavorix-cli) et leurs données. Tous les textes sont en français.
EOF
(cd "$root" && find usr -type f | LC_ALL=C sort | xargs -d '\n' md5sum) >"$root/DEBIAN/md5sums"
chmod 0644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "$deb"
