# Sourced by Lumora's end-to-end checks, after xdisplay.sh: Lumora as a newcomer runs it.
#   prepare_lumora LUMORA SAMPLE_DIR DRIVER CONF
# makes a private unixODBC folder $tmp/odbc whose data source Lumoradsn is registered, through the
# same code as Lumoset's, on a copy of the sample library ($tmp/tavlo.mdb); $tmp/empty, a folder
# without any data source; and Lumora's setting where Qt's system settings are looked up.
#   register_library ODBC_DIR DATABASE   registers another database in another folder
#   start_lumora ODBC_DIR                starts Lumora in the library folder; sets $app
prepare_lumora() {
  lumora=$(readlink -f "$1") sample=$(readlink -f "$2") driver=$3
  local conf=$4
  register=$(dirname "$lumora")/lumoset-register
  [[ -x $lumora && -x $register && -f $sample/tavlo.mdb && -f $driver && -f $conf ]] || fail "missing inputs"
  mkdir -p "$tmp/xdg/Lumikids" "$tmp/run" "$tmp/empty"
  chmod 700 "$tmp/run"
  cp "$conf" "$tmp/xdg/Lumikids/Lumora.conf"
  printf '[SQLite3]\nDriver=%s\n' "$driver" >"$tmp/empty/odbcinst.ini"
  : >"$tmp/empty/odbc.ini"
  cp "$sample/tavlo.mdb" "$tmp/tavlo.mdb"
  register_library "$tmp/odbc" "$tmp/tavlo.mdb"
}

register_library() {
  mkdir -p "$1"
  cp "$tmp/empty/odbcinst.ini" "$1/odbcinst.ini"
  : >"$1/odbc.ini"
  ODBCSYSINI=$1 "$register" "$2" || fail "the data source could not be registered for $2"
}

start_lumora() {
  (cd "$sample" && exec env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp/run" ODBCSYSINI="$1" \
    XDG_CONFIG_DIRS="$tmp/xdg" "$lumora") >"$tmp/lumora.log" 2>&1 &
  app=$!
}
