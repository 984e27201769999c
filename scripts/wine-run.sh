#!/bin/sh
# wine-run.sh PREFIX PROGRAM [ARGUMENT...]: runs a Windows program under Wine (64-bit) in the Wine
# prefix PREFIX, which it makes on first use, with Wine's own diagnostics off. The Windows build
# runs its tests through it; programs that open windows need a display (DISPLAY).
# A new prefix is a copy of COORDINATES_WINE_TEMPLATE when that names a prefix made before (its
# files hard-linked where Wine never writes to them), else made by wineboot.
set -eu
prefix=$1
shift
export WINEPREFIX="$prefix"
export WINEDEBUG=-all
# No offers to install Mono or Gecko while a prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The 64-bit loader wherever this Debian puts it: wine64 where there is one, else the loader of
# a Wine that runs 64-bit programs with its one "wine" (WoW64).
loader=
for candidate in /usr/lib/wine/wine64 /usr/lib/x86_64-linux-gnu/wine/wine64 \
  "$(command -v wine64 || true)" /usr/lib/wine/wine "$(command -v wine || true)"; do
  if [ -n "$candidate" ] && [ -x "$candidate" ]; then
    loader=$candidate
    break
  fi
done
if [ -z "$loader" ]; then
  echo "wine-run.sh: no Wine loader found (install the wine and wine64 packages)" >&2
  exit 127
fi

if [ ! -f "$prefix/.booted" ]; then
  mkdir -p "$(dirname "$prefix")"
  # Parallel runs: the first one makes the prefix, the others wait for it (a few seconds; five
  # minutes at most, as long as a busy machine may take to boot one).
  flock -w 300 -E 75 "$prefix.lock" sh -c '
    [ -f "$WINEPREFIX/.booted" ] && exit 0
    template=${COORDINATES_WINE_TEMPLATE:-}
    if [ -n "$template" ] && [ -f "$template/.booted" ]; then
      rm -rf "$WINEPREFIX" && mkdir -p "$WINEPREFIX"
      cp -a --link "$template/." "$WINEPREFIX/"
      # The registry is rewritten as the prefix is used.
      cp --remove-destination "$template"/*.reg "$WINEPREFIX/"
    else
      # Without address randomisation, as below.
      if ! timeout 300 setarch "$(uname -m)" -R "$1" wineboot --init >/dev/null 2>&1; then
        echo "wine-run.sh: wineboot did not make the prefix $WINEPREFIX within 300 s" >&2
        exit 1
      fi
      touch "$WINEPREFIX/.booted"
    fi' sh "$loader" || {
    status=$?
    [ "$status" -eq 75 ] && echo "wine-run.sh: another run kept $prefix.lock for 300 s" >&2
    exit "$status"
  }
fi
# The tests name the one font family their programs render with (tests/harness/fonts.py): the
# faces the program and its message boxes ask for (Wine's message font is Tahoma, which Debian's
# Wine does not bring) are that family in the prefix, by name, whatever else Wine finds. Once a
# prefix and family: the prefix keeps the family's name in .font.
family=${COORDINATES_WINE_FONT:-}
if [ -n "$family" ] && [ "$(cat "$prefix/.font" 2>/dev/null)" != "$family" ]; then
  flock -w 300 -E 75 "$prefix.lock" sh -c '
    [ "$(cat "$WINEPREFIX/.font" 2>/dev/null)" = "$2" ] && exit 0
    {
      printf "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n"
      for face in "Tahoma" "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" "Segoe UI"; do
        printf "\"%s\"=\"%s\"\r\n" "$face" "$2"
      done
    } >"$WINEPREFIX/.font.reg"
    if ! timeout 300 setarch "$(uname -m)" -R "$1" regedit /S "Z:$WINEPREFIX/.font.reg" \
      >/dev/null 2>&1; then
      echo "wine-run.sh: regedit did not set the font $2 in $WINEPREFIX within 300 s" >&2
      exit 1
    fi
    rm -f "$WINEPREFIX/.font.reg"
    # A new file, not one hard-linked to the template'"'"'s.
    printf %s "$2" >"$WINEPREFIX/.font.new" && mv -f "$WINEPREFIX/.font.new" "$WINEPREFIX/.font"
  ' sh "$loader" "$family" || {
    status=$?
    [ "$status" -eq 75 ] && echo "wine-run.sh: another run kept $prefix.lock for 300 s" >&2
    exit "$status"
  }
fi
# Debian's loader comes without Wine's preloader, which takes the fixed addresses Wine needs
# before anything else can. With the address space laid out at random, something now and then
# sits there first ("failed to map the shared user data") and the program never starts: about
# one Windows test stage in fifty. Without the randomisation the layout is the same every time.
exec setarch "$(uname -m)" -R "$loader" "$@"
