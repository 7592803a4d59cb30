#!/usr/bin/env bash
# Whole-process start-up with a chart file of 0, 10,000 and 100,000 random
# charts: from starting the program to its first window being mapped on an X
# server (Xvfb). selvanta-first-window-timer starts the program and blocks on
# the X connection until the map event comes, so nothing polls beside the
# program it measures. Every run gets a fresh document root (the data files,
# and a configuration with a home place so no first-start question comes).
# Prints each figure's median wall and CPU time in milliseconds and the load
# average it met.
#
#   bench/app/first-window.sh [runs] [build dir]...
#
# With several build dirs each makes its own data files (an older build's
# files are as its set-up made them) and the runs alternate between them, so
# the builds meet the same load. With two, the first build also starts on
# the second one's largest file, as on a file from before an upgrade.
# CHARTS="0 10000 100000" chooses the chart counts. Like a desktop session the
# runs share a session bus of their own (when dbus-daemon is there and none is
# set): without one, Qt tries to start one with dbus-launch at every start.
set -euo pipefail
runs=${1:-11}
[ $# -gt 0 ] && shift
[ $# -eq 0 ] && set -- "$(dirname "$0")/../../build/release"
builds=()
for b in "$@"; do builds+=("$(cd "$b" && pwd)"); done
timer=${builds[0]}/bench/app/selvanta-first-window-timer
fill=${builds[0]}/bench/app/selvanta-fill-charts
read -r -a counts <<<"${CHARTS:-0 10000 100000}"
for tool in Xvfb xdpyinfo "$timer" "$fill"; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

work=$(mktemp -d)
server=
bus=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; [ -n "$bus" ] && kill "$bus" 2>/dev/null; rm -rf "$work"' EXIT

if [ "${SESSION_BUS:-}" != no ] && [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-daemon >/dev/null \
    && { read -r address && read -r bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null); then
    export DBUS_SESSION_BUS_ADDRESS=$address
fi

# The data files of each build, then a copy of them per chart count with the
# same random charts in every build's copy.
for i in "${!builds[@]}"; do
    HOME=$work/gen-home QT_QPA_PLATFORM=offscreen "${builds[$i]}/data/selvanta-datagen" "$work/gen$i" >/dev/null
    for n in "${counts[@]}"; do
        mkdir -p "$work/data$i-$n"
        cp "$work/gen$i"/*.adb "$work/data$i-$n/"
        [ "$n" -gt 0 ] && HOME=$work/gen-home "$fill" "$work/data$i-$n" "$n" 7
    done
done

display=:$((90 + RANDOM % 500))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
for _ in $(seq 200); do
    xdpyinfo -display "$display" >/dev/null 2>&1 && break
    sleep 0.05
done

# One start: "wall cpu load" on the figure's file.
measure() {
    local program=$1 data=$2 home=$work/home
    rm -rf "$home"
    mkdir -p "$home/Documents/Selvanta9/dbfiles-2.5"
    cp "$data"/*.adb "$home/Documents/Selvanta9/dbfiles-2.5/"
    printf '[Parameters]\nBirthplace=Zurich\nCountry=756\n' >"$home/Documents/Selvanta9/astro.cfg"
    local load
    read -r load _ </proc/loadavg
    echo "$(env -u QT_QPA_PLATFORM -u FIREBIRD_LOCK HOME="$home" DISPLAY="$display" "$timer" "$program") $load"
}

declare -A results
figures=()
for n in "${counts[@]}"; do
    for i in "${!builds[@]}"; do figures+=("$i:$n:$i"); done
done
[ "${#builds[@]}" -ge 2 ] && figures+=("0:${counts[-1]}:1")
echo "load before: $(uptime)"
for run in $(seq "$runs"); do
    order=("${figures[@]}")
    # Every other run the other way round: neither build always goes first.
    if (( run % 2 == 0 )); then
        order=()
        for (( k=${#figures[@]}-1; k>=0; k-- )); do order+=("${figures[$k]}"); done
    fi
    for f in "${order[@]}"; do
        IFS=: read -r b n d <<<"$f"
        results[$f]+="$(measure "${builds[$b]}/src/app/selvanta" "$work/data$d-$n")"$'\n'
    done
done
echo "load after: $(uptime)"

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
for f in "${figures[@]}"; do
    IFS=: read -r b n d <<<"$f"
    rows=${results[$f]}
    what="${builds[$b]}, $n charts"
    [ "$b" != "$d" ] && what+=" in the files of ${builds[$d]}"
    printf '%s: %s ms (CPU %s ms), load %s, %s runs\n' "$what" \
        "$(cut -d' ' -f1 <<<"$rows" | grep . | median)" "$(cut -d' ' -f2 <<<"$rows" | grep . | median)" \
        "$(cut -d' ' -f3 <<<"$rows" | grep . | median)" "$runs"
done
