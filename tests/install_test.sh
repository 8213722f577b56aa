#!/usr/bin/env bash
# install_test.sh BUILD_DIR SCREENSHOT_DIR APP_ID VERSION files|sound|package
#
# Installs the build into a fresh prefix with a space in its name, as a player might choose, and
# checks what a desktop reads of it ("files"), or that the installed game finds its sounds however
# it is started: from its menu entry in a home folder, or from another folder, each with "Music"
# and "Sounds" folders of the player's own ("sound"); or makes the build's Debian package and
# checks what it holds and declares, and what lintian finds in it ("package"). Every failure says
# what was found and what was expected.
set -uo pipefail

build=$1 screenshots=$2 id=$3 version=$4 check=$5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/Quelt prefix"
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The width and height of a PNG file, from its header.
png_size() {
  local w h
  read -r w h < <(od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  echo "${w}x${h}"
}

# A folder of a player's own with "Music" and "Sounds" folders that are not the game's, as a home
# folder has: a song, a ring tone, and a folder by the name of the game's music.
own_folder() {
  mkdir -p "$1/Music/Music.mo3" "$1/Sounds"
  echo "a song of the player's" >"$1/Music/holiday.ogg"
  echo "a ring tone" >"$1/Sounds/ring.ogg"
}

# Runs an installed quelt-headless (PROGRAM) on a SCRIPT from a folder of the player's own, with
# any further arguments.
play_from_elsewhere() {
  own_folder "$scratch/elsewhere"
  mkdir -p "$scratch/data"
  (cd "$scratch/elsewhere" && printf '%s' "$2" | XDG_DATA_HOME="$scratch/data" SDL_VIDEODRIVER=dummy \
     SDL_AUDIODRIVER=dummy "$1" "${@:3}")
}

# Fails unless PROGRAM, an installed quelt-headless, speaks English when asked, its catalogue
# found beside it however it is started.
expect_english_from() {
  local out
  out=$(play_from_elsewhere "$1" $'send getPlayers ""\nsend newPlayer "Anna"\nframes 184\ndump\n' --lang en 2>&1)
  grep -q $'^button\t.*\tPlay\t' <<<"$out" || fail "$1 --lang en shows no \"Play\" button: $(grep -m3 $'^button' <<<"$out")"
  ! grep -q 'no catalogue' <<<"$out" || fail "$1 finds no English catalogue: $out"
}

# Fails unless a run's OUTPUT shows all 30 sound files loaded from the folder SHARE, by WHO.
expect_sounds_from() {
  local out=$1 share=$2 who=$3 music loaded
  music=$(grep $'^audio\t0\tMusicLoad' <<<"$out")
  [[ $music == *"\"$share/Music/Music.mo3\" -> "[1-9]* ]] ||
    fail "$who did not load its music from $share: ${music:-no MusicLoad line}"
  loaded=$(grep -c $'^audio\t0\tSampleLoad\t"'"$share/Sounds/.*"' -> [1-9]' <<<"$out")
  [ "$loaded" -eq 29 ] || fail "$who loaded $loaded of its 29 effects from $share"
  ! grep -q $'^title\t.*????' <<<"$out" || fail "the title of $who says the sound failed"
}

# Starts the game as a desktop's menu does: the entry's Exec line, in the home folder, with nothing
# but HOME to say where the player lives. Once its store is open the sounds are loaded, and it is
# closed as a desktop closes a program (SDL takes SIGTERM for the window's close). Prints what it
# said on standard error, and its exit status last.
start_from_the_menu() {
  local home="$scratch/home" exec_line game waited=0
  own_folder "$home"
  exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop")
  eval "set -- $exec_line"  # the entry's quoting is the shell's, for a path without $ or `
  (cd "$home" && exec env -u XDG_DATA_HOME HOME="$home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$@") \
    2>"$scratch/menu.err" &
  game=$!
  while [ ! -e "$home/.local/share/quelt/registry.sqlite" ] && [ $waited -lt 600 ] && kill -0 $game 2>/dev/null; do
    sleep 0.1
    waited=$((waited + 1))
  done
  kill -TERM $game 2>/dev/null
  wait $game
  local status=$?
  cat "$scratch/menu.err"
  echo "exit status $status"
}

if [ "$check" = package ]; then
  if ! (cd "$build" && cpack -G DEB -B "$scratch/package") >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack -G DEB failed" >&2
    exit 1
  fi
  deb=$(echo "$scratch"/package/quelt_"$version"_*.deb)
  [ -f "$deb" ] || { echo "FAIL: no quelt_${version}_*.deb made: $(ls "$scratch/package")" >&2; exit 1; }
  depends=$(dpkg-deb -f "$deb" Depends)
  for needed in libsdl2-2.0-0 libcairo2 libpango-1.0-0 libopenmpt0 libvorbisfile3 libsqlite3-0 fonts-dejavu-core; do
    [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] || fail "Depends lacks $needed: $depends"
  done
  maintainer=$(dpkg-deb -f "$deb" Maintainer)
  [[ $maintainer == *" <"*@*">" ]] || fail "the Maintainer is no name with an address: $maintainer"
  contents=$(dpkg-deb -c "$deb")
  # Debian keeps games in /usr/games.
  for file in usr/games/quelt usr/share/quelt/Music/Music.mo3 usr/share/locale/en/LC_MESSAGES/quelt.mo \
              usr/share/applications/$id.desktop \
              usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/metainfo/$id.metainfo.xml \
              usr/share/doc/quelt/copyright usr/share/doc/quelt/changelog.gz; do
    grep -q " \./$file\$" <<<"$contents" || fail "the package lacks /$file"
  done
  ! grep -q ' \./usr/bin/' <<<"$contents" || fail "the package puts programs in /usr/bin: $(grep ' ./usr/bin/' <<<"$contents")"
  dpkg-deb -x "$deb" "$scratch/unpacked"
  grep -qx 'Exec="/usr/games/quelt"' "$scratch/unpacked/usr/share/applications/$id.desktop" ||
    fail "the packaged entry does not start /usr/games/quelt: $(grep ^Exec= "$scratch/unpacked/usr/share/applications/$id.desktop")"
  head -n 1 "$scratch/unpacked/usr/share/doc/quelt/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in Debian's machine-readable form"
  out=$(play_from_elsewhere "$scratch/unpacked/usr/games/quelt-headless" $'frames 1\n' 2>&1)
  expect_sounds_from "$out" "$scratch/unpacked/usr/share/quelt" "the packaged game"
  expect_english_from "$scratch/unpacked/usr/games/quelt-headless"
  if command -v lintian >/dev/null; then
    # Run as root it says so on standard error, which is no finding.
    out=$(lintian --fail-on error "$deb" 2>&1) || fail "lintian finds errors in the package: $out"
  else
    fail "lintian is not installed (scripts/install-deps installs it)"
  fi
  [ "$failures" -eq 0 ]
  exit
fi

if ! cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log" >&2
  echo "FAIL: cmake --install into \"$prefix\" failed" >&2
  exit 1
fi

case $check in
files)
  for program in quelt quelt-headless; do
    [ -x "$prefix/bin/$program" ] || fail "no program bin/$program"
  done
  answer=$("$prefix/bin/quelt" --version)
  [ "$answer" = "Quelt $version" ] || fail "the installed quelt --version says \"$answer\", expected \"Quelt $version\""

  [ -f "$prefix/share/quelt/Music/Music.mo3" ] || fail "no share/quelt/Music/Music.mo3"
  effects=$(find "$prefix/share/quelt/Sounds" -name '*.ogg' 2>/dev/null | wc -l)
  [ "$effects" -eq 29 ] || fail "share/quelt/Sounds holds $effects effects, expected 29"

  entry="$prefix/share/applications/$id.desktop"
  if [ -f "$entry" ]; then
    out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate refuses the entry: $out"
    [ -z "$out" ] || fail "desktop-file-validate warns: $out"
    grep -qx "Exec=\"$prefix/bin/quelt\"" "$entry" || fail "the entry does not start the installed game: $(grep ^Exec= "$entry")"
    grep -qx "Icon=$id" "$entry" || fail "the entry's icon is not $id: $(grep ^Icon= "$entry")"
  else
    fail "no desktop entry share/applications/$id.desktop"
  fi

  icons="$prefix/share/icons/hicolor"
  [ -s "$icons/scalable/apps/$id.svg" ] && grep -q '<svg' "$icons/scalable/apps/$id.svg" ||
    fail "no SVG icon at share/icons/hicolor/scalable/apps/$id.svg"
  for size in 16 22 24 32 48 64 128 256 512; do
    png="$icons/${size}x${size}/apps/$id.png"
    if [ -f "$png" ]; then
      got=$(png_size "$png")
      [ "$got" = "${size}x${size}" ] || fail "icon ${size}x${size} is $got"
    else
      fail "no ${size}x${size} icon"
    fi
  done

  [ -f "$prefix/share/doc/quelt/copyright" ] || fail "no share/doc/quelt/copyright"
  [ -f "$prefix/share/locale/en/LC_MESSAGES/quelt.mo" ] || fail "no share/locale/en/LC_MESSAGES/quelt.mo"
  expect_english_from "$prefix/bin/quelt-headless"

  metainfo="$prefix/share/metainfo/$id.metainfo.xml"
  if [ -f "$metainfo" ]; then
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli refuses the metainfo: $out"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
    grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metainfo names no MIT licence"
    # Each screenshot it shows is one the build took, at the size it states.
    for shot in $(grep -o '/[a-z]*\.png</image>' "$metainfo" | sed 's#^/##; s#</image>##'); do
      if [ -f "$screenshots/$shot" ]; then
        got=$(png_size "$screenshots/$shot")
        [ "$got" = 800x600 ] || fail "screenshot $shot is $got, expected 800x600"
      else
        fail "the metainfo shows $shot, which the build did not take"
      fi
    done
  else
    fail "no metainfo share/metainfo/$id.metainfo.xml"
  fi

  out=$(play_from_elsewhere "$prefix/bin/quelt-headless" $'frames 10\n' 2>&1)
  [ $? -eq 0 ] && grep -q $'^exit\t' <<<"$out" || fail "the installed quelt-headless did not run from another folder: $out"
  ;;
sound)
  out=$(start_from_the_menu)
  [ "$(tail -n 1 <<<"$out")" = "exit status 0" ] || fail "the game started from its menu entry did not end cleanly: $out"
  ! grep -q 'sound file' <<<"$out" || fail "the game started from its menu entry in the home folder misses sounds: $out"

  out=$(play_from_elsewhere "$prefix/bin/quelt-headless" $'frames 1\n' 2>&1)
  expect_sounds_from "$out" "$prefix/share/quelt" "the installed game"
  ;;
*)
  echo "unknown check $check" >&2
  exit 2
  ;;
esac

[ "$failures" -eq 0 ]
