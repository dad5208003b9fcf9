#!/usr/bin/env bash
# Builds the sample lesson library into OUTDIR: the lesson database tavlo.mdb, the voice libraries
# 字语音库, 诗语音库 and 英语语音库, and the arithmetic recordings, all spoken by espeak-ng.
#
#   build-library.sh OUTDIR [ROOT]
#
# The database names its recordings by full path under ROOT, which is OUTDIR unless the library
# is built for another place (a staged install). Everything is made in a temporary folder first and
# tavlo.mdb is moved into place last, so an interrupted build leaves the previous library usable.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
content=$here/content
zh_voice=cmn-latn-pinyin # the plain cmn voice reads the dictionary's tone digits as English numbers
en_voice=en-us

die() { echo "build-library: $*" >&2; exit 1; }

(($# >= 1 && $# <= 2)) || die "usage: build-library.sh OUTDIR [ROOT]"
for tool in sqlite3 espeak-ng xargs; do
  command -v "$tool" >/dev/null || die "$tool is missing (scripts/install-deps.sh installs it)"
done

mkdir -p "$1"
out=$(cd "$1" && pwd)
root=${2:-$out}
[[ $root == /* ]] || die "ROOT must be an absolute path: $root"
root=${root%/}

tmp=$(mktemp -d "$out/.build.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
trap 'exit 1' INT TERM HUP
db=$tmp/tavlo.mdb

sql() { sqlite3 -batch -bail "$db" "$@"; }

cat "$here/schema.sql" "$content"/literacy.sql "$content"/poems.sql "$content"/english.sql |
  sqlite3 -batch -bail "$db" || die "the schema or the content does not load"

# Mistakes in the content that the schema cannot refuse.
problems=$(sql -separator ' ' "
  SELECT 'entry names a missing chapter:', 字名, 章节 FROM szSound WHERE 章节 NOT IN (SELECT 章节 FROM ZJ)
  UNION ALL SELECT 'entry names a missing chapter:', 诗名, 章节 FROM xsSound WHERE 章节 NOT IN (SELECT 章节 FROM xsZJ)
  UNION ALL SELECT 'entry names a missing chapter:', 英语名, 章节 FROM xyySound WHERE 章节 NOT IN (SELECT 章节 FROM xyyZJ)
  UNION ALL SELECT 'number is not positive:', 章节, 章号 FROM ZJ WHERE 章号 < 1
  UNION ALL SELECT 'number is not positive:', 章节, 章号 FROM xsZJ WHERE 章号 < 1
  UNION ALL SELECT 'number is not positive:', 章节, 章号 FROM xyyZJ WHERE 章号 < 1
  UNION ALL SELECT 'number is not positive:', 字名, 字号 FROM szSound WHERE 字号 < 1
  UNION ALL SELECT 'number is not positive:', 诗名, 诗号 FROM xsSound WHERE 诗号 < 1
  UNION ALL SELECT 'number is not positive:', 英语名, 语号 FROM xyySound WHERE 语号 < 1;
  WITH r(p) AS (SELECT 声音 FROM szSound UNION ALL SELECT 声音 FROM xsSound
                UNION ALL SELECT 声音 FROM xyySound)
  SELECT 'bad recording path:', p FROM r
   WHERE p <> '' AND (p LIKE '/%' OR p LIKE '%..%' OR p NOT LIKE '%_/_%.wav' OR p LIKE '%' || char(9) || '%')
  UNION ALL SELECT 'recording named twice:', p FROM r WHERE p <> '' GROUP BY p HAVING count(*) > 1;")
[[ -z $problems ]] || die "the content has mistakes:"$'\n'"$problems"

# One job a line: voice, file inside the library, text to say (line breaks read as pauses).
jobs=$tmp/jobs
sql -separator $'\t' "
  SELECT '$zh_voice', 声音, 字名 FROM szSound WHERE 声音 <> ''
  UNION ALL SELECT '$zh_voice', 声音, 诗名 || '。' || replace(replace(诗, char(13), ''), char(10), ' ')
    FROM xsSound WHERE 声音 <> ''
  UNION ALL SELECT '$en_voice', 声音, replace(replace(英语名, char(13), ''), char(10), ' ')
    FROM xyySound WHERE 声音 <> '';" >"$jobs"
while IFS=$'\t' read -r file text; do
  [[ -n $file ]] && printf '%s\t%s\t%s\n' "$zh_voice" "$file" "$text"
done <"$content/arithmetic.tsv" >>"$jobs"

cut -f2 "$jobs" | while IFS= read -r file; do dirname "$tmp/$file"; done | sort -u |
  xargs -d '\n' mkdir -p

speak() {
  local voice file text
  IFS=$'\t' read -r voice file text <<<"$1"
  # espeak-ng writes 16-bit PCM mono WAV; it still exits 0 on some failures, so check the file.
  printf '%s\n' "$text" | espeak-ng -v "$voice" -w "$2/$file" 2>/dev/null &&
    [[ -s $2/$file ]] || { echo "build-library: espeak-ng could not say: $text" >&2; return 1; }
}
export -f speak
xargs -d '\n' -P "$(nproc)" -I{} bash -c 'speak "$1" "$2"' _ {} "$tmp" <"$jobs" ||
  die "making the recordings failed"

r=${root//\'/\'\'}
sql "UPDATE szSound SET 声音 = '$r/' || 声音 WHERE 声音 <> '';
     UPDATE xsSound SET 声音 = '$r/' || 声音 WHERE 声音 <> '';
     UPDATE xyySound SET 声音 = '$r/' || 声音 WHERE 声音 <> '';" || die "writing the recording paths failed"
[[ $(sql "PRAGMA integrity_check;") == ok ]] || die "the new database is damaged"

# Recordings first, database last: a stopped build leaves the old database, older than its sources.
rm -rf "$tmp/jobs"
for item in "$tmp"/*; do
  name=${item##*/}
  [[ $name == tavlo.mdb ]] && continue
  if [[ -d $item ]]; then
    rm -rf "$out/$name.old"
    [[ -e $out/$name ]] && mv "$out/$name" "$out/$name.old"
    mv "$item" "$out/$name"
    rm -rf "$out/$name.old"
  else
    mv -f "$item" "$out/$name"
  fi
done
mv -f "$db" "$out/tavlo.mdb"
