#!/usr/bin/env bash
# Plays seeded autopilot runs of the shipped content with every ship and every pilot and writes a
# balance report: build/balance/runs.json (every run) and build/balance/report.html with its plots.
# Usage: scripts/balance-report.sh [RUNS_PER_SHIP] [--pilots P,Q,...] [--scheduler tcp://HOST:PORT]
#   RUNS_PER_SHIP seeds for each pilot and ship (default 200); the pilots default to
#   perfect,expert,casual; with --scheduler the runs are played by the workers of that Dask
#   cluster (see README.md), else on this machine.
# BALANCE_JOBS sets how many runs play at once here (default: the machine's cores);
# BALANCE_FIRST_SEED the first seed (default 1): every ship and pilot plays the same seeds.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
usage="usage: scripts/balance-report.sh [RUNS_PER_SHIP] [--pilots P,Q,...] [--scheduler tcp://HOST:PORT]  (whole numbers; BALANCE_JOBS, BALANCE_FIRST_SEED likewise)"
runs_per_ship=200
pilots="perfect,expert,casual"
scheduler=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --scheduler) [[ $# -ge 2 ]] || { echo "$usage" >&2; exit 2; }; scheduler=(--scheduler "$2"); shift 2 ;;
    --pilots) [[ $# -ge 2 && -n "$2" ]] || { echo "$usage" >&2; exit 2; }; pilots="$2"; shift 2 ;;
    *) [[ "$1" =~ ^[1-9][0-9]*$ ]] || { echo "$usage" >&2; exit 2; }; runs_per_ship="$1"; shift ;;
  esac
done
jobs="${BALANCE_JOBS:-$(nproc)}"
first_seed="${BALANCE_FIRST_SEED:-1}"
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ && "$first_seed" =~ ^[0-9]+$ ]]; then
  echo "$usage" >&2
  exit 2
fi

cli="$("$root/scripts/build-cli.sh" "$jobs")"
out="$root/build/balance"
rm -rf "$out"
mkdir -p "$out"

echo "balance-report: $runs_per_ship runs for each ship and pilot ($pilots)" >&2
/usr/bin/python3 "$root/scripts/balance-sweep.py" "$cli" "$root/content" "$out/runs.json" --runs "$runs_per_ship" \
  --first-seed "$first_seed" --pilots "$pilots" --jobs "$jobs" "${scheduler[@]}" 2>"$out/runs.log" ||
  { echo "balance-report: the runs failed; see $out/runs.log" >&2; exit 1; }
/usr/bin/python3 "$root/scripts/balance-report.py" "$out/runs.json" "$out"
echo "balance-report: $out/report.html" >&2
