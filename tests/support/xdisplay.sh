# Sourced by the end-to-end checks: a temporary folder $tmp and the processes in $pids, both gone
# on exit; fail MESSAGE; and start_display WIDTH HEIGHT [bare], a display of our own (Xvfb, with
# openbox so that maximising and modal windows work, unless bare, as in a kiosk session) in
# $DISPLAY; and, for the program whose process is $app, find_window / await_window / await_gone
# CAPTION.
tmp=$(mktemp -d)
pids=()
cleanup() {
  local p
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    p=${pids[i]}
    kill "$p" 2>/dev/null && wait "$p" 2>/dev/null
  done
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits for the Xvfb $1 to write its number to $tmp/display and to answer there; sets DISPLAY.
await_xvfb() {
  # The number is complete once its line ends.
  for _ in $(seq 200); do
    (($(wc -l <"$tmp/display") > 0)) && break
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  (($(wc -l <"$tmp/display") > 0)) || return 1
  export DISPLAY=:$(head -n 1 "$tmp/display")
  # Xvfb writes the number once it serves, so a few seconds are plenty.
  for _ in $(seq 30); do
    xprop -root >/dev/null 2>&1 && return 0
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

start_display() {
  local xvfb try
  # Xvfb picks a free number and writes it to fd 5. -noreset: else it resets as its last client
  # leaves, turning away one that connects meanwhile (openbox after xprop, say). Should the number
  # still not answer, or Xvfb die, while other servers start and end (ctest -j), another picks.
  for try in 1 2 3; do
    Xvfb -displayfd 5 -noreset -screen 0 "${1}x${2}x24" -nolisten tcp 5>"$tmp/display" 2>"$tmp/xvfb.log" &
    xvfb=$!
    await_xvfb "$xvfb" && break
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    xvfb=
  done
  [[ -n $xvfb ]] || fail "no Xvfb display answered in $try tries: $(cat "$tmp/xvfb.log")"
  pids+=("$xvfb")
  [[ ${3:-} == bare ]] && return 0
  openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 200); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>&1 | grep -q 'window id' || fail "openbox did not start: $(cat "$tmp/openbox.log")"
}

# The visible window of the process $app captioned exactly $1, if there is one; sets $wid.
# (xdotool's own name search does not match Chinese captions reliably.)
find_window() {
  local w
  wid=
  for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    if [[ $(xprop -id "$w" -notype _NET_WM_NAME 2>/dev/null) == "_NET_WM_NAME = \"$1\"" ]]; then
      wid=$w
      return 0
    fi
  done
  return 1
}
# Waits up to 10 s for the window captioned $1; sets $wid.
await_window() {
  for _ in $(seq 100); do
    find_window "$1" && return 0
    kill -0 "$app" 2>/dev/null || fail "the program ended before its window \"$1\" showed"
    sleep 0.1
  done
  return 1
}
# Waits up to 10 s until no visible window is captioned $1.
await_gone() {
  for _ in $(seq 100); do
    find_window "$1" || return 0
    sleep 0.1
  done
  return 1
}
