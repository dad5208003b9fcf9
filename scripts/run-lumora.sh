#!/usr/bin/env bash
# Starts Lumora on the sample library of a build folder: registers the data source Lumoradsn for
# BUILD/sample-library/tavlo.mdb in a private unixODBC folder (BUILD/odbc) as Lumoset does, writes
# Lumora's setting into BUILD/run/xdg, and runs Lumora in the library folder, where the arithmetic
# recordings are.
set -euo pipefail

die() { echo "run-lumora: $*" >&2; exit 1; }

build=$(readlink -f "${1:-build}")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
library=$build/sample-library
lumora=$build/bin/Lumora
register=$build/bin/lumoset-register
[[ -f $library/tavlo.mdb ]] || die "no sample library in $library: build first (make build)"
[[ -x $lumora ]] || die "no Lumora in $build/bin: build first (make build)"
[[ -x $register ]] || die "no lumoset-register in $build/bin: build first (make build)"

# The SQLite 3 ODBC driver: the one the build found, else the one unixODBC knows as SQLite3.
driver=$(sed -n 's/^SQLITE_ODBC_DRIVER:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
if [[ ! -f $driver ]]; then
  driver=$(odbcinst -q -d -n SQLite3 2>/dev/null | sed -n 's/^Driver=//p' | head -n 1)
  [[ $driver == /* ]] || driver=/usr/lib/x86_64-linux-gnu/odbc/${driver:-libsqlite3odbc.so}
fi
[[ -f $driver ]] || die "the SQLite 3 ODBC driver is missing (scripts/install-deps.sh installs it)"

# Written whole each time and moved into place, so an interrupted run never leaves half a file.
put() { # file mode: the text on stdin
  local tmp
  tmp=$(mktemp "$1.XXXXXX")
  cat >"$tmp"
  chmod "$2" "$tmp"
  mv -f "$tmp" "$1"
}

odbc=$build/odbc
mkdir -p "$odbc"
put "$odbc/odbcinst.ini" 0644 <<INI
[SQLite3]
Description=SQLite3 ODBC Driver
Driver=$driver
INI
# The data source, written as Lumoset writes it.
ODBCSYSINI=$odbc "$register" "$library/tavlo.mdb" || die "could not register the data source in $odbc"

xdg=$build/run/xdg
mkdir -p "$xdg/Lumikids"
put "$xdg/Lumikids/Lumora.conf" 0640 <"$here/../library/Lumora.conf"

cd "$library"
ODBCSYSINI=$odbc XDG_CONFIG_DIRS=$xdg exec "$lumora"
