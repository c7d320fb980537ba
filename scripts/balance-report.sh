#!/usr/bin/env bash
# Plays seeded autopilot runs of the shipped content with every ship and writes a balance
# report: build/balance/runs.json (every run) and build/balance/report.html with its plots.
# Usage: scripts/balance-report.sh [RUNS_PER_SHIP]   (default 200)
# BALANCE_JOBS sets how many runs play at once (default: the machine's cores);
# BALANCE_FIRST_SEED the first seed (default 1): every ship plays the same seeds.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs_per_ship="${1:-200}"
jobs="${BALANCE_JOBS:-$(nproc)}"
first_seed="${BALANCE_FIRST_SEED:-1}"
if ! [[ "$runs_per_ship" =~ ^[1-9][0-9]*$ && "$jobs" =~ ^[1-9][0-9]*$ && "$first_seed" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/balance-report.sh [RUNS_PER_SHIP]  (whole numbers; BALANCE_JOBS, BALANCE_FIRST_SEED likewise)" >&2
  exit 2
fi

cli="$("$root/scripts/build-cli.sh" "$jobs")"
out="$root/build/balance"
rm -rf "$out"
mkdir -p "$out"

echo "balance-report: $runs_per_ship runs for each ship, $jobs at once" >&2
"$cli" play "$root/content" --autopilot --ship all --runs "$runs_per_ship" --seed "$first_seed" --jobs "$jobs" \
  --json "$out/runs.json" >"$out/runs.log" ||
  { echo "balance-report: the runs failed; see $out/runs.log" >&2; exit 1; }
/usr/bin/python3 "$root/scripts/balance-report.py" "$out/runs.json" "$out"
echo "balance-report: $out/report.html" >&2
