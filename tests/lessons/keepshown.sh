#!/usr/bin/env bash
# Lumora on a real X display (Xvfb with openbox): a window with the close box only cannot be lost.
#   keepshown.sh LUMORA SAMPLE_DIR DRIVER CONF [PAINTWATCH]
# The pronunciation popup (of a character without a recording, so that it stays open) and the
# literacy help window are minimised through the window manager; each is on screen again within a
# second, on top and with the focus, and once it is closed the screen behind it takes clicks.
set -uo pipefail

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/xdisplay.sh"
source "$here/../support/lumora.sh"
W=1024 H=768
start_display $W $H
prepare_lumora "$1" "$2" "$3" "$4"
sqlite3 "$tmp/tavlo.mdb" "update szSound set 声音 = '' where 字名 = '一'" || fail "cannot prepare the database"
start_lumora "$tmp/odbc"
pids+=($app)

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
active() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$1")"; }

# Asks the window manager to minimise the window $wid (named $1); it must be back within a second.
minimise_and_expect_back() {
  xdotool windowminimize "$wid" 2>/dev/null
  local back=
  for _ in $(seq 10); do
    sleep 0.1
    if viewable "$wid" && xprop -id "$wid" WM_STATE | grep -q Normal && active "$wid"; then back=1; break; fi
  done
  [[ -n $back ]] || fail "$1 did not come back within a second of being minimised ($(xprop -id "$wid" WM_STATE | tr '\n' ' '))"
  echo "ok: $1, minimised, came back on top with the focus"
}

await_window Lumikids || fail "no main menu within 10 s"
# 幼儿识字 on the menu, whose 800 x 578 controls are centred on the screen.
xdotool mousemove $(((W - 800) / 2 + 80 + 75)) $(((H - 578) / 2 + 180 + 70)) click 1
await_window 识字教学 || fail "the literacy screen did not open"
screen=$wid
sleep 0.5

# The first character, 一, in the list below the 64 px top bar.
xdotool mousemove 68 137 click 1
await_window 小朋友,跟着发音一起来学字哦 || fail "no pronunciation popup after a click on a character"
popup=$wid
sleep 0.8 # its timer has found no recording and shows the notice
minimise_and_expect_back "the pronunciation popup"
# Its background closes it.
read -r px py < <(xwininfo -id "$popup" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
xdotool mousemove $((px + 5)) $((py + 5)) click 1
await_gone 小朋友,跟着发音一起来学字哦 || fail "the popup did not close on a click on its background"

# The screen takes clicks again: 使用方法 opens the help window.
xdotool mousemove 178 32 click 1
await_window 使用方法 || fail "the literacy screen took no click after the popup had closed"
help=$wid
minimise_and_expect_back "the help window"
xdotool windowfocus --sync "$help" 2>/dev/null
xdotool key --clearmodifiers alt+F4
await_gone 使用方法 || fail "the help window did not close with Alt+F4"

# And again: 返回→ closes the screen.
xdotool mousemove $((W - 8 - 36)) 32 click 1
await_gone 识字教学 || fail "the literacy screen took no click after the help window had closed"
echo "ok: the screen behind took clicks after each window had closed"
# The window manager minimised the whole group with each window; the menu is back on screen too.
find_window Lumikids && xprop -id "$wid" WM_STATE | grep -q Normal || fail "the main menu stayed minimised"
echo "ok: the main menu is on screen"
