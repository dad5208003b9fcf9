#!/usr/bin/env bash
# An install as a packager stages it: cmake --install with a prefix of its own into a temporary
# DESTDIR, so that nothing outside the temporary folder is touched, /etc included.
#   install.sh CMAKE BUILD SOURCE
# Both programs' icons lie in the hicolor theme and are the pictures that their windows show; both
# desktop entries name them, start the installed programs and pass desktop-file-validate without
# a hint. The install manifest names every file written. Installed again after the teachers and
# the administrator have worked, the install keeps the library and the setting exactly as they
# are; and where a library's database is gone, it writes the sample's without replacing a
# recording that is there.
set -uo pipefail

cmake=$1 build=$2 source=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/xdisplay.sh"
command -v desktop-file-validate >/dev/null ||
  fail "desktop-file-validate is missing (scripts/install-deps.sh installs it)"

prefix=/opt/lumikids stage=$tmp/stage
library=$stage$prefix/share/lumora setting=$stage/etc/xdg/Lumikids/Lumora.conf
install_staged() {
  DESTDIR=$stage "$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
    fail "the install failed: $(cat "$tmp/install.log")"
}
# What the install wrote: the files under DESTDIR that the manifest names, without DESTDIR.
manifest() { sort "$build/install_manifest.txt"; }
files() { (cd "$stage" && find . -type f | sed 's|^\.||' | sort); }
install_staged
[[ -f $setting ]] || fail "no setting in DESTDIR/etc/xdg: $(cat "$tmp/install.log")"
[[ $(manifest) == "$(files)" ]] ||
  fail "the manifest does not name exactly the files installed: $(diff <(manifest) <(files))"
for f in $prefix/share/applications/lumora.desktop $prefix/share/applications/lumoset.desktop \
  $prefix/share/lumora/tavlo.mdb "$prefix/share/lumora/字语音库/一.wav"; do
  grep -qxF "$f" "$build/install_manifest.txt" || fail "the manifest does not name $f"
done
echo "ok: installed into $prefix under a temporary DESTDIR; the manifest names all $(files | wc -l) files"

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

# The teachers add a chapter, record a new recording and record another again; the administrator
# gives them the library as the README says, and sets a password of his own.
sqlite3 "$library/tavlo.mdb" "insert into ZJ values (99, '老师的章')" || fail "cannot add a chapter"
echo new >"$library/字语音库/新.wav" && echo again >"$library/字语音库/一.wav" || fail "cannot record"
group=$(id -gn)
[[ $(id -u) -eq 0 ]] && getent group users >/dev/null && group=users
chgrp -R "$group" "$library" "$setting" && chmod -R g+w "$library" || fail "cannot give the library to $group"
echo 'Password=changed' >"$setting"
# Everything of the library and the setting that a user could tell apart.
state() { (cd "$stage" && find ".$prefix/share/lumora" ./etc -printf '%p %U %G %m %s %T@\n' | sort &&
  find ".$prefix/share/lumora" ./etc -type f -exec md5sum {} + | sort); }
before=$(state)
install_staged
[[ $(state) == "$before" ]] || fail "the second install changed the library or the setting: $(diff <(echo "$before") <(state))"
[[ $(grep -c 'Kept the library' "$tmp/install.log") -eq 1 ]] || fail "the install did not say once that it kept the library: $(cat "$tmp/install.log")"
! grep -q /share/lumora/ "$build/install_manifest.txt" || fail "the manifest names the kept library's files"
echo "ok: installed again, the library and the setting are kept as they were"

# The database moved away (a library has none): the sample's comes, the recordings stay.
recordings=$(cd "$library" && md5sum 字语音库/新.wav 字语音库/一.wav)
rm "$library/tavlo.mdb"
install_staged
[[ $(sqlite3 "$library/tavlo.mdb" "select count(*) from ZJ where 章号 = 99") == 0 ]] || fail "no sample database was written"
[[ $(cd "$library" && md5sum 字语音库/新.wav 字语音库/一.wav) == "$recordings" ]] || fail "a recording that was there was replaced"
grep -qxF "$prefix/share/lumora/tavlo.mdb" "$build/install_manifest.txt" &&
  ! grep -qF "$prefix/share/lumora/字语音库/一.wav" "$build/install_manifest.txt" ||
  fail "the manifest does not name just the library's files written: $(grep share/lumora "$build/install_manifest.txt")"
echo "ok: without a database the sample's is written, and no recording that was there is replaced"
