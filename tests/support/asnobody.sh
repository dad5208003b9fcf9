#!/usr/bin/env bash
# Runs a test program as the unprivileged user nobody, as an ordinary user runs it, when the tests
# run as root; as an ordinary user the test's own run is that run already, and this one skips.
# The program runs from a copy in a folder of its own, which nobody can reach wherever the build
# tree lies.
#   asnobody.sh PROGRAM [ARGS...]
set -euo pipefail
if [[ $(id -u) -ne 0 ]]; then
  echo "skipped: the tests run as an ordinary user already"
  exit 77
fi
program=$1
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
chmod 755 "$dir"
cp "$program" "$dir/"
cd "$dir"
HOME=$dir setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups -- "$dir/$(basename "$program")" "$@"
