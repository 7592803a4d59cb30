#!/usr/bin/env bash
# Whole-process start-up: from starting the program to its first window being
# mapped on an X server (Xvfb), with a fresh document root (data files present,
# no configuration file, no lock folder) for every run. Prints each run's wall
# time and the CPU time the program had used by then, and the medians, in
# milliseconds.
#
#   bench/app/first-window.sh [runs] [build dir]
# PROGRAM=path runs another build of the program on the same data files.
# Like a desktop session, the runs share a session bus of their own (when
# dbus-daemon is there and none is set): without one, Qt tries to start one
# with dbus-launch at every start, which a desktop never does and which took
# 15-25 ms of the start here. SESSION_BUS=no measures without a bus.
set -euo pipefail
runs=${1:-11}
build=$(cd "${2:-$(dirname "$0")/../../build/release}" && pwd)
program=${PROGRAM:-$build/src/app/selvanta}
datagen=$build/data/selvanta-datagen
for tool in Xvfb xev stdbuf; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

work=$(mktemp -d)
server=
bus=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; [ -n "$bus" ] && kill "$bus" 2>/dev/null; rm -rf "$work"' EXIT

if [ "${SESSION_BUS:-}" != no ] && [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-daemon >/dev/null \
    && { read -r address && read -r bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null); then
    export DBUS_SESSION_BUS_ADDRESS=$address
    echo "session bus: own"
else
    echo "session bus: ${DBUS_SESSION_BUS_ADDRESS:-none}"
fi

# The data files once; each run copies them into a fresh document root.
HOME=$work/gen-home QT_QPA_PLATFORM=offscreen "$datagen" "$work/data" >/dev/null

display=:$((90 + RANDOM % 500))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do
    xev -display "$display" -root -event property >/dev/null 2>&1 & probe=$!
    sleep 0.05
    if kill "$probe" 2>/dev/null; then wait "$probe" 2>/dev/null || true; break; fi
done

# CPU time so far of a process, threads that ended included, in milliseconds
# (to the clock tick).
cpu_ms() {
    local stat
    stat=$(cat /proc/"$1"/stat 2>/dev/null) || { echo 0; return; }
    set -- ${stat##*) }
    echo $(( (${12} + ${13}) * 1000 / $(getconf CLK_TCK) ))
}

# Builds from before SIGTERM ended the program keep running on it: stop them.
stop() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.02
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

times=()
cpus=()
for run in $(seq "$runs"); do
    home=$work/home$run
    mkdir -p "$home/Documents/Selvanta9/dbfiles-2.5"
    cp "$work"/data/*.adb "$home/Documents/Selvanta9/dbfiles-2.5/"
    events=$work/events$run
    # MapNotify of a top-level window arrives on the root's substructure.
    stdbuf -oL xev -display "$display" -root -event substructure >"$events" 2>/dev/null &
    watcher=$!
    sleep 0.2
    start=$(date +%s%N)
    env -u QT_QPA_PLATFORM -u FIREBIRD_LOCK HOME="$home" DISPLAY="$display" "$program" >/dev/null 2>&1 &
    app=$!
    mapped=
    for _ in $(seq 20000); do
        if grep -q '^MapNotify' "$events"; then mapped=$(date +%s%N); cpu=$(cpu_ms "$app"); break; fi
        kill -0 "$app" 2>/dev/null || break
        sleep 0.0005
    done
    stop "$app"
    kill "$watcher" 2>/dev/null || true
    wait "$watcher" 2>/dev/null || true
    if [ -z "$mapped" ]; then
        echo "run $run: no window was mapped" >&2
        exit 1
    fi
    ms=$(( (mapped - start) / 1000000 ))
    times+=("$ms")
    cpus+=("$cpu")
    echo "run $run: $ms ms (CPU $cpu ms)"
done
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
echo "median: $(median "${times[@]}") ms (CPU $(median "${cpus[@]}") ms)"
