#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop reads
# from it: the launcher entry and the AppStream file with their validators,
# the icon sizes, and the MIME type as shared-mime-info compiles it.
#   check-install.sh CMAKE BUILD_DIR APP_ID MIME_TYPE
set -euo pipefail
cmake=$1 build=$2 id=$3 mime=$4

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cmake" --install "$build" --prefix "$stage" >/dev/null
share=$stage/share
for path in bin/zelvora share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/mime/packages/$id.xml share/doc/zelvora/LICENSE-LiberationSans.txt; do
    [ -f "$stage/$path" ] || fail "$path is not installed"
done
[ -x "$stage/bin/zelvora" ] || fail "bin/zelvora is not executable"

# The validator exits with an error only for errors; its warnings and hints
# are worth failing on too.
report=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
echo "desktop-file-validate: no errors, warnings or hints"

appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

# PNG: width and height are the big-endian words at bytes 16 and 20.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1 * 16777216 + $2 * 65536 + $3 * 256 + $4,
        $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}
icons=$share/icons/hicolor
[ -f "$icons/scalable/apps/$id.svg" ] || fail "the scalable icon is not installed"
for n in 16 32 48 64 128 256; do
    png=$icons/${n}x${n}/apps/$id.png
    [ -f "$png" ] || fail "the $n px icon is not installed"
    size=$(png_size "$png")
    [ "$size" = "${n}x${n}" ] || fail "the $n px icon is $size"
done
echo "icons: scalable, 16 32 48 64 128 256 px"

grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "the launcher entry names another icon"
grep -qx "MimeType=$mime;" "$share/applications/$id.desktop" || fail "the launcher entry does not take $mime"

# shared-mime-info skips a package file it cannot read, says so and still
# succeeds, so anything it prints is a failure. (With the scratch folder in
# XDG_DATA_DIRS it does not note that desktops would not look there.) Compiled,
# the file gives the magic of the database files and no glob, which would
# claim other programs' .dat files.
report=$(XDG_DATA_DIRS=$share update-mime-database "$share/mime" 2>&1) || fail "update-mime-database: $report"
[ -z "$report" ] || fail "update-mime-database: $report"
! grep -qF ":$mime:" "$share/mime/globs2" || fail "a glob for $mime: $(cat "$share/mime/globs2")"
grep -qaF "[50:$mime]" "$share/mime/magic" || fail "no magic for $mime"
# Compiled magic, in hex: ">0=" with the 2 bytes "ZV", then one level
# deeper "1>2=" with the 4 bytes 20 00 00 00 (the integer 32).
magic=$(od -An -tx1 -v "$share/mime/magic" | tr -d ' \n')
case $magic in
*3e303d00025a560a313e323d0004200000000a*) ;;
*) fail "unexpected magic: $magic" ;;
esac
echo "MIME type $mime: magic compiled, no glob"
