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

start_display() {
  # Xvfb picks a free number and writes it to fd 5.
  Xvfb -displayfd 5 -screen 0 "${1}x${2}x24" -nolisten tcp 5>"$tmp/display" 2>"$tmp/xvfb.log" &
  pids+=($!)
  # The number is complete once its line ends; the display is ready once it answers.
  for _ in $(seq 200); do (($(wc -l <"$tmp/display") > 0)) && break; sleep 0.1; done
  (($(wc -l <"$tmp/display") > 0)) || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
  export DISPLAY=:$(head -n 1 "$tmp/display")
  for _ in $(seq 200); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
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
