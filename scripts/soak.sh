#!/usr/bin/env bash
# Plays the shipped game headless, one seeded run after another, for the given number of
# hours (fractions allowed), sampling each run's resident memory. Fails when a run exits
# with an error or its memory keeps growing: the last quarter of a run may use at most
# 25 % (plus 8 MiB) more than the first quarter once warmed up.
# Usage: scripts/soak.sh HOURS [GAME_SECONDS_PER_RUN]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
hours="${1:?usage: scripts/soak.sh HOURS [GAME_SECONDS_PER_RUN]}"
game_seconds="${2:-36000}"

"$root/scripts/setup.sh"
(
  cd "$root"
  cmake --preset release >/dev/null
  cmake --build --preset release --target velmora-cli --parallel "$(nproc)" >/dev/null
)
cli="$root/build/release/apps/cli/velmora-cli"
report_dir="$root/build/soak"
mkdir -p "$report_dir"
report="$report_dir/report.txt"

end_time=$(( $(date +%s) + $(awk -v h="$hours" 'BEGIN { printf "%d", h * 3600 }') ))
runs=0
peak_kib=0
: >"$report"

# Resident memory of a process in KiB, or nothing once it has gone.
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || true; }

while (( $(date +%s) < end_time )); do
  seed=$((runs + 1))
  samples="$report_dir/run-$seed.rss"
  : >"$samples"
  "$cli" run "$root/content" --seconds "$game_seconds" --seed "$seed" >"$report_dir/run-$seed.log" 2>&1 &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    kib="$(rss_kib "$pid")"
    [[ -n "$kib" ]] && echo "$kib" >>"$samples"
    sleep 0.5
  done
  status=0
  wait "$pid" || status=$?
  runs=$((runs + 1))
  if ((status != 0)); then
    echo "soak: run with seed $seed exited with status $status; see $report_dir/run-$seed.log" | tee -a "$report" >&2
    exit 1
  fi
  read -r first last run_peak < <(awk '
    { v[NR] = $1; if ($1 > peak) peak = $1 }
    END {
      q = int(NR / 4); if (q < 1) { print v[1], v[NR], peak; exit }
      for (i = 1; i <= q; i++) if (v[i] > first) first = v[i]
      for (i = NR - q + 1; i <= NR; i++) if (v[i] > last) last = v[i]
      print first, last, peak
    }' "$samples")
  (( run_peak > peak_kib )) && peak_kib=$run_peak
  echo "run $seed: $(tail -1 "$report_dir/run-$seed.log"); rss first quarter ${first} KiB, last quarter ${last} KiB" | tee -a "$report"
  if (( last > first + first / 4 + 8192 )); then
    echo "soak: memory grew during the run with seed $seed (${first} KiB -> ${last} KiB)" | tee -a "$report" >&2
    exit 1
  fi
done

echo "soak: $runs runs in $hours h, none failed; peak resident memory $((peak_kib / 1024)) MiB" | tee -a "$report"
