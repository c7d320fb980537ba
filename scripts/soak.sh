#!/usr/bin/env bash
# Plays whole runs of the shipped game with the autopilot, batch after batch, for the given
# number of hours (fractions allowed), sampling each batch's resident memory. Every batch is
# one process playing many runs, so memory a run leaves behind shows up as growth. Fails when
# a batch exits with an error, a run gets stuck, or a batch's memory keeps growing: its last
# quarter may use at most 25 % (plus 8 MiB) more than its first quarter.
# Usage: scripts/soak.sh HOURS [RUNS_PER_BATCH]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
hours="${1:?usage: scripts/soak.sh HOURS [RUNS_PER_BATCH]}"
runs_per_batch="${2:-40}"

cli="$("$root/scripts/build-cli.sh")"
report_dir="$root/build/soak"
rm -rf "$report_dir"
mkdir -p "$report_dir"
report="$report_dir/report.txt"
# The runs keep their save apart from the player's own.
export VELMORA_DATA_DIR="$report_dir/data"

end_time=$(( $(date +%s) + $(awk -v h="$hours" 'BEGIN { printf "%d", h * 3600 }') ))
started=$(date +%s)
batches=0
runs=0
peak_kib=0
: >"$report"

# Resident memory of a process in KiB, or nothing once it has gone.
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || true; }

fail() { echo "soak: $*" | tee -a "$report" >&2; exit 1; }

while (( $(date +%s) < end_time )); do
  batch=$((batches + 1))
  first_seed=$((runs + 1))
  samples="$report_dir/batch-$batch.rss"
  log="$report_dir/batch-$batch.log"
  : >"$samples"
  "$cli" play "$root/content" --autopilot --runs "$runs_per_batch" --seed "$first_seed" >"$log" 2>&1 &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    kib="$(rss_kib "$pid")"
    [[ -n "$kib" ]] && echo "$kib" >>"$samples"
    sleep 0.5
  done
  status=0
  wait "$pid" || status=$?
  batches=$batch
  runs=$((runs + runs_per_batch))
  ((status == 0)) || fail "batch $batch (seeds $first_seed..$runs) exited with status $status; see $log"
  if stuck="$(grep -m1 ': stuck after' "$log")"; then fail "a run got stuck: $stuck"; fi
  read -r first last batch_peak < <(awk '
    { v[NR] = $1; if ($1 > peak) peak = $1 }
    END {
      q = int(NR / 4); if (q < 1) { print v[1], v[NR], peak; exit }
      for (i = 1; i <= q; i++) if (v[i] > first) first = v[i]
      for (i = NR - q + 1; i <= NR; i++) if (v[i] > last) last = v[i]
      print first, last, peak
    }' "$samples")
  (( batch_peak > peak_kib )) && peak_kib=$batch_peak
  wins=$(grep -c ': win after' "$log" || true)
  echo "batch $batch: seeds $first_seed..$runs, $wins won; rss first quarter ${first} KiB, last quarter ${last} KiB, peak ${batch_peak} KiB" | tee -a "$report"
  (( last <= first + first / 4 + 8192 )) || fail "memory grew during batch $batch (${first} KiB -> ${last} KiB)"
done

game_hours=$(cat "$report_dir"/batch-*.log | awk '/ after [0-9]+ s/ { for (i = 1; i <= NF; i++) if ($i == "after") s += $(i + 1) } END { printf "%.1f", s / 3600 }')
echo "soak: $runs runs ($game_hours game hours) in $batches batches over $(( ($(date +%s) - started) / 60 )) min, none failed or stuck; peak resident memory $((peak_kib / 1024)) MiB" | tee -a "$report"
