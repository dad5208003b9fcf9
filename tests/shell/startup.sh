#!/usr/bin/env bash
# Lumora itself on a real X display (Xvfb with openbox, so that maximising works).
#   startup.sh check LUMORA SAMPLE_DIR DRIVER CONF PAINTWATCH   start-up on the sample library,
#       the menu on screen, quitting through the exit button; then start-up without a data source
#   startup.sh bench LUMORA SAMPLE_DIR DRIVER CONF PAINTWATCH   time to the menu's first paint on
#       the sample library and on one of 5,000 entries a lesson, run by turns, and the memory
# PAINTWATCH is tests/shell/paintwatch.cpp, built: it says when a process's window is painted.
set -uo pipefail

mode=$1 paintwatch=$(readlink -f "$6")
[[ -x $paintwatch ]] || { echo "missing inputs" >&2; exit 1; }

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/xdisplay.sh"
source "$here/../support/lumora.sh"
now_ms() { echo $(($(date +%s%N) / 1000000)); }

W=1024 H=768
start_display $W $H
prepare_lumora "$2" "$3" "$4" "$5"

# Waits up to $1 ms for the window of $app to show the painted menu (a picture, not a flat colour);
# sets $wid, and $painted_at to the time in ms at which the poll that saw it began.
await_paint() {
  local seen
  seen=$("$paintwatch" "$app" "$1" 2>"$tmp/paintwatch.log") || return 1
  read -r wid painted_at <<<"$seen"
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

# The buttons, from the menu's design: its 800 x 578 controls are centred on the screen.
minimise_button_x=$(((W - 800) / 2 + 578 + 48))
minimise_button_y=$(((H - 578) / 2 + 496 + 35))
quit_button_x=$(((W - 800) / 2 + 686 + 48))
quit_button_y=$(((H - 578) / 2 + 496 + 35))

if [[ $mode == check ]]; then
  start_lumora "$tmp/odbc"
  await_paint 20000 || fail "no painted main window within 20 s: $(cat "$tmp/paintwatch.log"); Lumora said: $(cat "$tmp/lumora.log")"
  read -r ww wh < <(xwininfo -id "$wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
  [[ "$ww x $wh" == "$W x $H" ]] || fail "the main window is $ww x $wh, not maximised to $W x $H"

  [[ -n ${LUM_SCREENSHOT:-} ]] && import -window root "$LUM_SCREENSHOT"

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
  start_lumora "$tmp/empty"
  await_exit 100 || fail "without a data source Lumora still runs after 10 s"
  ((rc == 0)) || fail "without a data source Lumora ended with $rc; it said: $(cat "$tmp/lumora.log")"
  echo "ok: without a data source Lumora ended by itself"

  # A display without a window manager, as a kiosk session has: the menu fills the screen itself.
  start_display $W $H bare
  start_lumora "$tmp/odbc"
  await_paint 20000 || fail "no painted main window without a window manager: $(cat "$tmp/paintwatch.log")"
  read -r wx wy ww wh < <(xwininfo -id "$wid" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
  [[ "$wx,$wy $ww x $wh" == "0,0 $W x $H" ]] || fail "without a window manager the menu is $ww x $wh at $wx,$wy"
  kill "$app"
  wait "$app" 2>/dev/null
  echo "ok: without a window manager the menu fills the screen"
  exit 0
fi

if [[ $mode == bench ]]; then
  # A library of the size a kindergarten reaches: 200 chapters and 5,000 entries in every lesson.
  mkdir -p "$tmp/big"
  cp "$sample/tavlo.mdb" "$tmp/big/tavlo.mdb"
  register_library "$tmp/odbc-big" "$tmp/big/tavlo.mdb"
  for lesson in "ZJ szSound 字号 字名 拼音词组" "xsZJ xsSound 诗号 诗名 诗" "xyyZJ xyySound 语号 英语名 汉语翻译"; do
    read -r chapters entries number name content <<<"$lesson"
    sqlite3 -bail "$tmp/big/tavlo.mdb" "
      DELETE FROM $entries; DELETE FROM $chapters;
      WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)
        INSERT INTO $chapters SELECT i, '第' || i || '章' FROM n;
      WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)
        INSERT INTO $entries ($number, $name, $content, 章节, 声音)
        SELECT i, '字' || i, 'zi' || i || ' 词组' || i, '第' || ((i - 1) / 25 + 1) || '章',
               '$sample/字语音库/' || i || '.wav' FROM n;" || fail "the large library could not be made"
  done

  # By turns, so that a change in the machine's load falls on both; the first round warms caches.
  runs=9 small=() big=() small_rss=() big_rss=()
  for r in $(seq 0 $runs); do
    for lib in small big; do
      [[ $lib == small ]] && odbc=$tmp/odbc || odbc=$tmp/odbc-big
      t0=$(now_ms)
      start_lumora "$odbc"
      await_paint 20000 || fail "the menu was not painted: $(cat "$tmp/paintwatch.log"); Lumora said: $(cat "$tmp/lumora.log")"
      t=$((painted_at - t0))
      sleep 1
      kb=$(awk '/^VmRSS:/{print $2}' "/proc/$app/status")
      kill "$app"
      wait "$app" 2>/dev/null
      ((r == 0)) && continue
      if [[ $lib == small ]]; then small+=("$t") small_rss+=("$kb"); else big+=("$t") big_rss+=("$kb"); fi
    done
  done
  # The value at a fraction p of the sorted runs (nearest rank).
  at() { local p=$1; shift; printf '%s\n' "$@" | sort -n | sed -n "$(((${#@} - 1) * p / 100 + 1))p"; }
  summary() { echo "median $(at 50 "$@") ms, spread $(at 0 "$@")-$(at 100 "$@") ms (middle half $(at 25 "$@")-$(at 75 "$@") ms; runs: $*)"; }
  ms=$(at 50 "${small[@]}") mb=$(at 50 "${big[@]}")
  echo "start-up to the painted menu, sample library:  $(summary "${small[@]}") (goal < 400 ms)"
  echo "start-up to the painted menu, 5,000 entries:   $(summary "${big[@]}") (goal < 400 ms)"
  echo "start-up on 5,000 entries against the sample: $(awk -v b="$mb" -v s="$ms" 'BEGIN{printf "%.2f", b / s}') x (goal within 1.15 x)"
  echo "resident memory with the menu shown: median $(($(at 50 "${small_rss[@]}") / 1024)) MB on the sample," \
    "$(($(at 50 "${big_rss[@]}") / 1024)) MB on 5,000 entries (goal < 80 MB)"
  exit 0
fi
fail "unknown mode $mode"
