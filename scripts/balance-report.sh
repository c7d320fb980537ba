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

"$root/scripts/setup.sh"
(
  cd "$root"
  cmake --preset release >/dev/null
  cmake --build --preset release --target velmora-cli --parallel "$jobs" >/dev/null
)
cli="$root/build/release/apps/cli/velmora-cli"
out="$root/build/balance"
rm -rf "$out"
mkdir -p "$out/parts" "$out/logs"

# The menu offers the ships of the game instance in this order; --ship takes that index.
ship_count="$(/usr/bin/python3 -c '
import json, sys
scene = json.load(open(sys.argv[1]))
def instances(objects):
    for item in objects:
        for component in item.get("components", []):
            if component.get("type") == "GameInstance":
                yield component
        yield from instances(item.get("children", []))
print(len(next(instances(scene["objects"]))["shipPrefabs"]))
' "$root/content/scenes/StartScene.json")"

# Every batch keeps its save apart, so that no run spends another's revives or unlocks.
play() {
  local name="$1"
  shift
  VELMORA_DATA_DIR="$out/saves/$name" "$cli" play "$root/content" --autopilot "$@" \
    --json "$out/parts/$name.json" >"$out/logs/$name.log" 2>&1 ||
    { echo "balance-report: $name failed; see $out/logs/$name.log" >&2; return 1; }
}

if "$cli" --help | grep -q -- '--jobs'; then
  echo "balance-report: $runs_per_ship runs for each of $ship_count ships, $jobs at once" >&2
  for ((ship = 0; ship < ship_count; ship++)); do
    play "ship-$ship" --ship "$ship" --runs "$runs_per_ship" --seed "$first_seed" --jobs "$jobs"
  done
else
  # A runner without --ship and --jobs: the menu's first ship, the seeds split into batches.
  echo "balance-report: $runs_per_ship runs of the menu's first ship, $jobs batches at once" >&2
  batch=$(( (runs_per_ship + jobs - 1) / jobs ))
  pids=()
  for ((start = 0; start < runs_per_ship; start += batch)); do
    count=$(( runs_per_ship - start < batch ? runs_per_ship - start : batch ))
    play "seeds-$((first_seed + start))" --runs "$count" --seed "$((first_seed + start))" &
    pids+=("$!")
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
fi

/usr/bin/python3 "$root/scripts/balance-report.py" merge "$out/runs.json" "$out"/parts/*.json
/usr/bin/python3 "$root/scripts/balance-report.py" render "$out/runs.json" "$out"
echo "balance-report: $out/report.html" >&2
