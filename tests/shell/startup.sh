#!/usr/bin/env bash
# Lumora itself on a real X display (Xvfb with openbox, so that maximising works).
#   startup.sh check LUMORA SAMPLE_DIR DRIVER CONF   start-up on the sample library, the menu on
#       screen, quitting through the exit button; then start-up without a data source
#   startup.sh bench LUMORA SAMPLE_DIR DRIVER CONF   time to the menu's first paint, and its memory
set -uo pipefail

mode=$1 lumora=$(readlink -f "$2") sample=$(readlink -f "$3") driver=$4 conf=$5
[[ -x $lumora && -f $sample/tavlo.mdb && -f $driver && -f $conf ]] || { echo "missing inputs" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/../support/xdisplay.sh"
now_ms() { echo $(($(date +%s%N) / 1000000)); }

W=1024 H=768
start_display $W $H

# A private unixODBC set-up with the data source on a copy of the sample library, and Lumora's
# setting (the data-source password) where Qt's system settings are looked up.
mkdir -p "$tmp/odbc" "$tmp/xdg/Lumikids" "$tmp/run" "$tmp/empty"
chmod 700 "$tmp/run"
cp "$sample/tavlo.mdb" "$tmp/tavlo.mdb"
printf '[SQLite3]\nDriver=%s\n' "$driver" >"$tmp/odbc/odbcinst.ini"
printf '[Lumoradsn]\nDriver=SQLite3\nDatabase=%s\nNoCreat=1\n' "$tmp/tavlo.mdb" >"$tmp/odbc/odbc.ini"
cp "$tmp/odbc/odbcinst.ini" "$tmp/empty/odbcinst.ini"
: >"$tmp/empty/odbc.ini"
cp "$conf" "$tmp/xdg/Lumikids/Lumora.conf"

# Starts Lumora in the library folder with the given ODBCSYSINI; sets $app.
start() {
  (cd "$sample" && exec env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/run" ODBCSYSINI="$1" \
    XDG_CONFIG_DIRS="$tmp/xdg" "$lumora") >"$tmp/lumora.log" 2>&1 &
  app=$!
}

# The visible top-level window of $app, waited for up to $1 tenths of a second; sets $wid.
await_window() {
  wid=
  for _ in $(seq "$1"); do
    wid=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n 1)
    [[ -n $wid ]] && return 0
    kill -0 "$app" 2>/dev/null || return 1
    sleep 0.01
  done
  return 1
}

# Waits up to $1 tenths of a second for $app to end; sets $rc.
await_exit() {
  for _ in $(seq "$1"); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app" 2>/dev/null && return 1
  wait "$app"
  rc=$?
}

# Waits up to $1 tries for the screen to show the painted menu (a picture, not a flat colour);
# sets $painted_at to the time at which the first screenshot that shows it began, and $colours.
await_paint() {
  colours=0 painted_at=
  for _ in $(seq "$1"); do
    local t=$(now_ms)
    import -window root "$tmp/shot.png" 2>/dev/null
    colours=$(convert "$tmp/shot.png" -format '%k' info: 2>/dev/null || echo 0)
    ((colours > 1000)) && { painted_at=$t; return 0; }
  done
  return 1
}

# The buttons, from the menu's design: its 800 x 578 controls are centred on the screen.
minimise_button_x=$(((W - 800) / 2 + 578 + 48))
minimise_button_y=$(((H - 578) / 2 + 496 + 35))
quit_button_x=$(((W - 800) / 2 + 686 + 48))
quit_button_y=$(((H - 578) / 2 + 496 + 35))

if [[ $mode == check ]]; then
  start "$tmp/odbc"
  await_window 1000 || fail "no main window within 10 s (or Lumora ended); Lumora said: $(cat "$tmp/lumora.log")"
  read -r ww wh < <(xwininfo -id "$wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
  [[ "$ww x $wh" == "$W x $H" ]] || fail "the main window is $ww x $wh, not maximised to $W x $H"

  # Painted: the screen holds the picture, not a flat colour.
  await_paint 100 || fail "the screen shows only $colours colours"
  [[ -n ${LUM_SCREENSHOT:-} ]] && cp "$tmp/shot.png" "$LUM_SCREENSHOT"

  # The minimise button hides the menu; back from the taskbar it is maximised again.
  xdotool mousemove "$minimise_button_x" "$minimise_button_y" click 1
  for _ in $(seq 50); do xprop -id "$wid" WM_STATE | grep -q Iconic && break; sleep 0.1; done
  xprop -id "$wid" WM_STATE | grep -q Iconic || fail "the minimise button did not minimise the menu"
  xdotool windowactivate "$wid" 2>/dev/null
  for _ in $(seq 50); do xprop -id "$wid" WM_STATE | grep -q Normal && break; sleep 0.1; done
  read -r ww wh < <(xwininfo -id "$wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
  [[ "$ww x $wh" == "$W x $H" ]] || fail "restored, the main window is $ww x $wh, not $W x $H"

  # Quit as a user does: the exit button, then Return for the default answer, Yes.
  xdotool mousemove "$quit_button_x" "$quit_button_y" click 1
  box=
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '系统信息' 2>/dev/null | head -n 1)
    [[ -n $box ]] && break
    sleep 0.1
  done
  [[ -n $box ]] || fail "the exit button showed no confirmation"
  xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
  xdotool key --clearmodifiers Return
  await_exit 100 || fail "Lumora still runs 10 s after the exit was confirmed"
  ((rc == 0)) || fail "Lumora ended with $rc after the exit; it said: $(cat "$tmp/lumora.log")"
  echo "ok: started on the sample library, showed the menu maximised, minimised and restored it, ended through its exit button"

  # No data source: Lumora ends by itself, without a window that waits for a click.
  start "$tmp/empty"
  await_exit 100 || fail "without a data source Lumora still runs after 10 s"
  ((rc == 0)) || fail "without a data source Lumora ended with $rc; it said: $(cat "$tmp/lumora.log")"
  echo "ok: without a data source Lumora ended by itself"
  exit 0
fi

if [[ $mode == bench ]]; then
  runs=5 times=() rss=()
  for r in $(seq 0 $runs); do
    t0=$(now_ms)
    start "$tmp/odbc"
    await_window 2000 || fail "no main window; Lumora said: $(cat "$tmp/lumora.log")"
    await_paint 200 || fail "the menu was not painted; the screen shows only $colours colours"
    t1=$painted_at
    sleep 1
    kb=$(awk '/^VmRSS:/{print $2}' "/proc/$app/status")
    kill "$app"
    wait "$app" 2>/dev/null
    ((r == 0)) && continue # the first run warms the caches
    times+=($((t1 - t0)))
    rss+=("$kb")
  done
  median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
  mt=$(median "${times[@]}")
  mr=$(median "${rss[@]}")
  echo "start-up to the main menu's first paint: median ${mt} ms (runs: ${times[*]} ms; goal < 400 ms)"
  echo "resident memory with the menu shown: median $((mr / 1024)) MB (runs: ${rss[*]} kB; goal < 80 MB)"
  exit 0
fi
fail "unknown mode $mode"
