#!/usr/bin/env bash
# Builds the Debian package from this build in a scratch folder and checks
# its files, its control fields and that it carries no scripts.
#   check-package.sh CPACK BUILD_DIR APP_ID
set -euo pipefail
cpack=$1 build=$2 id=$3

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

log=$("$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" 2>&1) || fail "cpack: $log"
debs=("$out"/zelvora_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single package in: $(ls "$out")"
deb=${debs[0]}
echo "package: $(basename "$deb")"

listing=$(dpkg-deb -c "$deb")
echo "$listing"
files=$(awk '{ print $NF }' <<<"$listing")
for path in ./usr/bin/zelvora ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/mime/packages/$id.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/doc/zelvora/LICENSE-LiberationSans.txt; do
    grep -qxF "$path" <<<"$files" || fail "$path is not in the package"
done
for n in 16 32 48 64 128 256; do
    grep -qxF "./usr/share/icons/hicolor/${n}x${n}/apps/$id.png" <<<"$files" || fail "the $n px icon is not in the package"
done
outside=$(grep -v '^\./usr/\(bin\|share\)\(/\|$\)' <<<"$files" | grep -vx '\./\|\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr/bin and /usr/share: $outside"

fields=$(dpkg-deb -f "$deb" Package Version Architecture Section Maintainer Depends Recommends)
echo "$fields"
grep -qx 'Package: zelvora' <<<"$fields" || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
# Found by dpkg-shlibdeps from the program's libraries.
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libutf8proc2 libqrencode4 libgumbo1 libc6 libstdc++6; do
    grep -q "\(^\|, \)$lib\( \|,\|$\)" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
grep -q 'qt6-image-formats-plugins' <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "Recommends lacks the image formats"

mkdir "$out/control"
dpkg-deb -e "$deb" "$out/control"
scripts=$(ls "$out/control" | grep -vx 'control\|md5sums' || true)
[ -z "$scripts" ] || fail "unexpected control members: $scripts"
