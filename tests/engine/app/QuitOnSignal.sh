#!/usr/bin/env bash
# QuitOnSignal.sh <game> <INT|TERM>: the game runs headless with no frame limit; it must sleep
# between frames (under half a second of processor time in a second of running), and the signal
# must end it through the normal quit: the store written and exit status 0.
set -euo pipefail
set -m  # the game is a job of its own, so it does not start with SIGINT ignored
game=$1 signal=$2

"$game" --headless &
pid=$!
processorTicks() {
    local fields
    read -ra fields < "/proc/$pid/stat"
    echo $((fields[13] + fields[14]))
}
# Start-up work (slow under the sanitizers on a busy machine) is not idling: look for one quiet
# second among the first few; a game that spins never has one.
half=$(($(getconf CLK_TCK) / 2))
for _ in $(seq 10); do
    before=$(processorTicks)
    sleep 1
    spent=$(($(processorTicks) - before))
    [[ $spent -lt $half ]] && break
done
kill -s "$signal" "$pid"
status=0
wait "$pid" || status=$?

echo "processor time over one second: $spent of $(getconf CLK_TCK) ticks; exit status $status"
[[ $status -eq 0 ]]
[[ $spent -lt $half ]]
[[ -f "$XDG_DATA_HOME/wordcards/prefs.db" ]]
