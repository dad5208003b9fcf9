#!/usr/bin/env bash
# An install as a packager stages it: cmake --install with a prefix of its own into a temporary
# DESTDIR, so that nothing outside the temporary folder is touched, /etc included.
#   install.sh CMAKE BUILD SOURCE
# Both programs' icons lie in the hicolor theme and are the pictures that their windows show; both
# desktop entries name them, start the installed programs and pass desktop-file-validate without
# a hint.
set -uo pipefail

cmake=$1 build=$2 source=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/xdisplay.sh"
command -v desktop-file-validate >/dev/null ||
  fail "desktop-file-validate is missing (scripts/install-deps.sh installs it)"

prefix=/opt/lumikids stage=$tmp/stage
DESTDIR=$stage "$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
  fail "the install failed: $(cat "$tmp/install.log")"
[[ -f $stage/etc/xdg/Lumikids/Lumora.conf ]] || fail "no setting in DESTDIR/etc/xdg: $(cat "$tmp/install.log")"
echo "ok: installed into $prefix under a temporary DESTDIR"

check_entry() { # PROGRAM PICTURE: its desktop entry, and the icon that the entry names
  local entry=$stage$prefix/share/applications/${1,,}.desktop out icon
  [[ -f $entry ]] || fail "no desktop entry $entry"
  out=$(desktop-file-validate "$entry" 2>&1) && [[ -z $out ]] || fail "desktop-file-validate: $out"
  grep -qx "Exec=$prefix/bin/$1" "$entry" && [[ -x $stage$prefix/bin/$1 ]] ||
    fail "$entry does not start the installed $1: $(cat "$entry")"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ -n $icon ]] || fail "$entry names no icon"
  icon=$stage$prefix/share/icons/hicolor/scalable/apps/$icon.svg
  cmp -s "$icon" "$source/$2" || fail "the icon $icon is missing or not $1's picture $2"
  echo "ok: $1's desktop entry validates and names its icon, $icon"
}
check_entry Lumora shell/pictures/icon.svg
check_entry Lumoset setup/pictures/icon.svg
