#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed game
# from other folders: its assets come from the prefix, its save files,
# replays and screenshots go to the user's data folder (or --data-dir), and
# nothing lands in the folder it was started from or anywhere else.
# usage: install_test.sh BUILD_DIR CMAKE APP_ID
set -euo pipefail
build=$1 cmake=$2 app_id=$3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/yose-install-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Everything found under a folder, one path a line, relative to it.
tree() { (cd "$1" && find . -mindepth 1 | sort); }

prefix=$tmp/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
icon=$prefix/share/icons/hicolor/256x256/apps/$app_id.png
for file in "$prefix/bin/yose" "$prefix/share/yose/GameData/img/system/title/titlelogo.png" "$desktop" "$metainfo" "$icon"; do
  [[ -f $file ]] || fail "${file#"$prefix"/} is not installed"
done

# The icon is a PNG of 256 x 256 or more (its size lies at bytes 16..23).
[[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "the icon is no PNG"
read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
  awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
((width >= 256 && height >= 256)) || fail "the icon is only ${width} x ${height}"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
else
  echo "desktop-file-validate is missing: the desktop entry is not checked"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.txt" || fail "$(cat "$tmp/appstream.txt")"
else
  echo "appstreamcli is missing: the AppStream metadata is not checked"
fi

# Runs the installed game in folder $1 with the rest as its options and
# environment given by the caller; its output goes to $tmp/out.txt.
run_in() {
  local cwd=$1
  shift
  mkdir -p "$cwd"
  (cd "$cwd" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$prefix/bin/yose" --windowed --fast "$@") \
    >"$tmp/out.txt" 2>&1 || fail "the installed game failed: $(cat "$tmp/out.txt")"
}

# A story run: a screenshot, then the pause menu's "back to the title", which
# keeps the run as a replay.
cat >"$tmp/leave.txt" <<'SCRIPT'
0
100 screenshot
102
200 pause
202
230 down
232
260 shot
262
290 up
292
320 shot
322
SCRIPT
mkdir -p "$tmp/home" "$tmp/data"
HOME=$tmp/home XDG_DATA_HOME=$tmp/data run_in "$tmp/cwd" \
  --frames 400 --start story:1:0:17 --input "$tmp/leave.txt" --dump-state "$tmp/dump.json"
[[ -z $(tree "$tmp/cwd") ]] || fail "the game wrote in the folder it was started from: $(tree "$tmp/cwd")"
[[ -z $(tree "$tmp/home") ]] || fail "the game wrote in the home folder: $(tree "$tmp/home")"
data=$tmp/data/yose
for name in Config PadConfig Score Flags Spells SpellP; do
  [[ -f $data/$name.svd ]] || fail "$name.svd is not in the data folder: $(tree "$tmp/data")"
done
compgen -G "$data/replays/*-story-easy-A.replay" >/dev/null || fail "no replay kept: $(tree "$tmp/data")"
compgen -G "$data/screenshots/yose-*.png" >/dev/null || fail "no screenshot kept: $(tree "$tmp/data")"
unexpected=$(tree "$tmp/data" | grep -Ev '^\./yose(/[A-Za-z]+\.svd|/replays(/.*\.replay)?|/screenshots(/.*\.png)?)?$' || true)
[[ -z $unexpected ]] || fail "unexpected files in the data folder: $unexpected"
[[ $(stat -c %a "$data") == 700 ]] || fail "the data folder is not private: $(stat -c %a "$data")"

# Without XDG_DATA_HOME the files go to ~/.local/share/yose, Options.cfg among
# them: the one placed there chooses English over the Japanese locale.
mkdir -p "$tmp/home2/.local/share/yose"
echo "language = en" >"$tmp/home2/.local/share/yose/Options.cfg"
(
  unset XDG_DATA_HOME
  HOME=$tmp/home2 LC_ALL=ja_JP.UTF-8 run_in "$tmp/cwd2" --no-draw --frames 60 --dump-state "$tmp/dump2.json"
)
[[ -f $tmp/home2/.local/share/yose/PadConfig.svd ]] || fail "PadConfig.svd is not in ~/.local/share/yose"
grep -q '"language": "en"' "$tmp/dump2.json" || fail "Options.cfg in ~/.local/share/yose was not read"
[[ -z $(tree "$tmp/cwd2") ]] || fail "the game wrote in the folder it was started from: $(tree "$tmp/cwd2")"

# --data-dir names the folder, relative to the one the game starts in.
HOME=$tmp/home XDG_DATA_HOME=$tmp/data3 run_in "$tmp/cwd3" --no-draw --frames 60 --data-dir saves/mine
[[ -f $tmp/cwd3/saves/mine/PadConfig.svd ]] || fail "--data-dir was not used: $(tree "$tmp/cwd3")"
[[ ! -e $tmp/data3 ]] || fail "--data-dir still wrote in XDG_DATA_HOME"
echo "installed into $prefix and played from other folders"
