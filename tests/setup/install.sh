#!/usr/bin/env bash
# An install as a packager stages it: cmake --install with a prefix of its own into a temporary
# DESTDIR, so that nothing outside the temporary folder is touched, /etc included.
#   install.sh CMAKE BUILD SOURCE
# Both programs' icons lie in the hicolor theme and are the pictures that their windows show; both
# desktop entries name them, start the installed programs and pass desktop-file-validate without
# a hint. The install manifest names every file written. Installed again after the teachers and
# the administrator have worked, the install keeps the library and the setting exactly as they
# are; and where a library's database is gone, it writes the sample's without replacing a
# recording that is there. A tavlo.mdb that Lumora cannot open (a link to a disk not mounted now,
# no SQLite database) is kept too, with a warning. Into a folder given to the teachers' group, where
# a stopped install left a recording cut off under its temporary name, the install writes every
# file whole under its own name, the folder's group's and group-writable.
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
check_manifest() {
  [[ $(manifest) == "$(files)" ]] ||
    fail "the manifest does not name exactly the files installed: $(diff <(manifest) <(files))"
}
install_staged
[[ -f $setting ]] || fail "no setting in DESTDIR/etc/xdg: $(cat "$tmp/install.log")"
check_manifest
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
# As root the group users, otherwise one that the user is in besides its own, if there is one.
group=$(id -gn)
if [[ $(id -u) -eq 0 ]]; then
  getent group users >/dev/null && group=users
else
  for g in $(id -Gn); do [[ $g != "$group" ]] && group=$g && break; done
fi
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

# What Lumora cannot open is still the administrator's: kept as it is, nothing written beside it,
# and a warning that names it.
for kind in 'a link to a disk not mounted now' 'an empty file' 'another file'; do
  rm "$library/tavlo.mdb"
  case $kind in
  a\ link*) ln -s "$tmp/unmounted/tavlo.mdb" "$library/tavlo.mdb" ;;
  an\ empty*) : >"$library/tavlo.mdb" ;;
  *) echo 'Chapter 1' >"$library/tavlo.mdb" ;;
  esac
  before=$(state)
  install_staged
  [[ $(state) == "$before" ]] && grep -q 'Kept the library' "$tmp/install.log" ||
    fail "$kind as tavlo.mdb was not kept as it was: $(diff <(echo "$before") <(state)) $(cat "$tmp/install.log")"
  warning=$(sed -n '/^CMake Warning/,/^$/p' "$tmp/install.log" | tr -s ' \n' ' ')
  [[ $warning == *"$library/tavlo.mdb "*"Lumora cannot open it"* ]] ||
    fail "no warning that Lumora cannot open $kind as tavlo.mdb: $(cat "$tmp/install.log")"
done
echo "ok: a tavlo.mdb that is a dangling link, empty or another file is kept as it is, with a warning"

# The administrator gave a new library folder the group (setgid), and a voice library folder too
# (not setgid); a stopped install left a recording cut off under its temporary name.
whole=$tmp/whole.wav
cp "$library/字语音库/雨.wav" "$whole" || fail "no recording 字语音库/雨.wav"
rm -rf "$stage"
mkdir -p "$library/字语音库" && head -c 16384 "$whole" >"$library/字语音库/.雨.wav.new" &&
  chgrp -R "$group" "$library" && chmod 0775 "$library/字语音库" && chmod 2775 "$library" ||
  fail "cannot prepare the library folder for $group"
install_staged
check_manifest
cmp -s "$library/字语音库/雨.wav" "$whole" || fail "the cut-off recording was not written whole"
[[ $(grep -c "Installing: $library/" "$tmp/install.log") == $(find "$library" -type f | wc -l) ]] ||
  fail "the install did not say each file of the library that it wrote: $(cat "$tmp/install.log")"
unshared=$(find "$library" \( ! -group "$group" -o ! -perm -g=w \) -printf '%M %g %P\n')
[[ -z $unshared ]] || fail "written into a folder of $group, these are not its to write: $unshared"
note=
[[ $group == "$(id -gn)" ]] && note=" ($(id -un) is in no group but its own: only group write is told apart)"
echo "ok: into a folder of $group, a stopped install's cut-off recording is written whole, and all that is written is $group's to write$note"
