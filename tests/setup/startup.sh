#!/usr/bin/env bash
# Lumoset on a real X display (Xvfb with openbox), as an administrator uses it.
#   startup.sh LUMOSET SAMPLE_DIR
# Its window maps at 382 x 222 with its caption; 建立连接, Yes, a typed path in the file dialog
# registers the data source; 退出→ ends it.
set -uo pipefail

lumoset=$(readlink -f "$1") sample=$(readlink -f "$2")
[[ -x $lumoset && -f $sample/tavlo.mdb ]] || { echo "missing inputs" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../support/xdisplay.sh"
start_display 1024 768

# A private unixODBC folder without any odbc.ini yet, and a copy of the sample library.
mkdir -p "$tmp/odbc" "$tmp/run" "$tmp/library"
chmod 700 "$tmp/run"
cp "$sample/tavlo.mdb" "$tmp/library/tavlo.mdb"

(cd "$tmp" && exec env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/run" ODBCSYSINI="$tmp/odbc" "$lumoset") \
  >"$tmp/lumoset.log" 2>&1 &
app=$!
pids+=($app)

# Gives the window $wid the keyboard and types into it. (windowactivate --sync waits some 15 s
# on a Qt message box under openbox.)
keys() {
  xdotool windowfocus --sync "$wid"
  xdotool "$@"
}

await_window WizloV3 || fail "no window WizloV3 within 10 s; Lumoset said: $(cat "$tmp/lumoset.log")"
main=$wid
read -r x y w h < <(xwininfo -id "$main" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
  /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
[[ "$w x $h" == "382 x 222" ]] || fail "the window is $w x $h, not 382 x 222"
echo "ok: Lumoset's window WizloV3 mapped at 382 x 222"

# 建立连接, then Return for Yes, the path typed into the dialog, and the success message.
xdotool mousemove $((x + 56)) $((y + 176)) click 1
await_window 请注意 || fail "建立连接 asked nothing"
keys key --clearmodifiers Return
for _ in $(seq 100); do
  wid=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -vx "$main" | head -n 1)
  [[ -n $wid ]] && break
  sleep 0.1
done
[[ -n $wid ]] || fail "no file dialog after the confirmation"
sleep 0.5 # until its name box has the focus
keys type --delay 5 "$tmp/library/tavlo.mdb"
keys key --clearmodifiers Return
await_window 关于选取数据 || fail "no success message; odbc.ini holds: $(cat "$tmp/odbc/odbc.ini" 2>&1)"
keys key --clearmodifiers Return
grep -qx "Database=$tmp/library/tavlo.mdb" "$tmp/odbc/odbc.ini" || fail "odbc.ini holds: $(cat "$tmp/odbc/odbc.ini")"
echo "ok: 建立连接 registered the chosen database"

xdotool mousemove $((x + 138)) $((y + 176)) click 1
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "Lumoset still runs 10 s after 退出→"
wait "$app"
rc=$?
((rc == 0)) || fail "Lumoset ended with $rc; it said: $(cat "$tmp/lumoset.log")"
echo "ok: 退出→ ended Lumoset"
