#!/bin/sh
# Start-up time of the program against a bare Qt window, both started the
# same way on a virtual X display with a window manager: the time from the
# start of the process until its window is mapped ("Was ist wo?" for the
# program, an empty QWidget for the yardstick), the CPU time used up to
# then, and the time until the process is idle after painting its window.
# The program finds an existing database and the start-up update check is
# off; both get the caller's session bus, if any. The two programs take
# turns, so a load on the machine hits both alike; the figures are medians.
#
#   tools/anlaufzeit.sh [RUNS [DISPLAY_NUMBER]]     (defaults: 30 and 99)
#
# Needs the packages xvfb, openbox and libxcb1-dev besides the build's own.
# BUILD names the build folder (default build-bench, configured with the
# benchmarks), JOBS the build's parallel jobs (default 2).
set -eu

RUNS=${1:-30}
DISPLAY_NR=${2:-99}
SRC=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD:-$SRC/build-bench}
JOBS=${JOBS:-2}

for p in Xvfb:xvfb openbox:openbox pkg-config:pkg-config; do
  command -v "${p%%:*}" >/dev/null || { echo "missing: ${p%%:*} (Debian package ${p#*:})" >&2; exit 1; }
done
pkg-config --exists xcb || { echo "missing: xcb headers (Debian package libxcb1-dev)" >&2; exit 1; }

[ -f "$BUILD/build.ninja" ] || cmake -S "$SRC" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORDALIS_BENCH=ON >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target anlaufzeit anlauf_warte >/dev/null

WORK=$(mktemp -d)
XPID=""
WMPID=""
cleanup() {
  [ -n "$WMPID" ] && kill "$WMPID" 2>/dev/null || true
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

"$BUILD/bench/anlauf/anlauf_daten" "$WORK/prog"
mkdir -p "$WORK/tmp"

Xvfb ":$DISPLAY_NR" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
i=0
while [ ! -S "/tmp/.X11-unix/X$DISPLAY_NR" ]; do
  i=$((i + 1)); [ $i -gt 100 ] && { echo "Xvfb :$DISPLAY_NR did not start" >&2; exit 1; }
  sleep 0.1
done
mkdir -m 700 "$WORK/run"
export DISPLAY=":$DISPLAY_NR" QT_QPA_PLATFORM=xcb TMPDIR="$WORK/tmp" ORDALIS_HOME="$WORK/prog" XDG_RUNTIME_DIR="$WORK/run"
openbox >/dev/null 2>&1 &
WMPID=$!
sleep 1

WARTE="$BUILD/bench/anlauf/anlauf_warte"
einmal() { # file title program
  "$WARTE" "$2" 30000 "$3" >>"$1"
  # A killed run leaves its lock files; a real start does not find them.
  rm -f "$WORK/run/MutexOrdalis.lock" "$WORK/prog/Ordalis.rbd.lock"
}

# One start of each to fill the file caches, not counted.
einmal /dev/null "Leeres Fenster" "$BUILD/bench/anlauf/anlauf_leer"
einmal /dev/null "Was ist wo?" "$BUILD/src/Ordalis"
n=0
while [ $n -lt "$RUNS" ]; do
  einmal "$WORK/leer" "Leeres Fenster" "$BUILD/bench/anlauf/anlauf_leer"
  einmal "$WORK/ordalis" "Was ist wo?" "$BUILD/src/Ordalis"
  n=$((n + 1))
done

median() { # file column
  cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
printf '%d runs each, medians in ms      %10s %10s %8s\n' "$RUNS" "Ordalis" "QWidget" "ratio"
for spalte in 1:"until the window is mapped" 2:"CPU time until then       " 3:"until idle after painting "; do
  k=${spalte%%:*}
  o=$(median "$WORK/ordalis" "$k")
  l=$(median "$WORK/leer" "$k")
  printf '%s           %10.1f %10.1f %8.2f\n' "${spalte#*:}" "$o" "$l" "$(echo "$o $l" | awk '{ print $1 / $2 }')"
done
