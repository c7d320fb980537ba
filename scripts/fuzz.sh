#!/usr/bin/env bash
# Builds the fuzz targets (in the sanitizer build, build/sanitize/) and runs every one of them for
# a while, as many at once as there are cores, on a corpus seeded from the shipped content and
# the tests' fixtures. Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [extra libFuzzer flags]
# Finds are written to build/sanitize/fuzz/findings/; the run fails on any crash, leak or hang.
# Inputs that once crashed a target live in fuzz/regressions/NAME/ and are run first, every
# time; NAME is the target's without its `_fuzzer` and `_file` endings, and a function
# seed_NAME_corpus below, where there is one, seeds its corpus.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${1:-30}"
shift || true

jobs="$(nproc)"

"$root/scripts/setup.sh"
cmake --preset asan >/dev/null
# The command-line tool records the run that seeds the recording fuzzer.
cmake --build --preset asan --target velmora_fuzz_targets velmora-cli --parallel "$jobs"

build_dir="$root/build/sanitize"
fuzz_dir="$build_dir/fuzz"
findings="$fuzz_dir/findings"
mkdir -p "$findings"

# A content seed is the file's text behind one byte naming its place in a content directory,
# in the order the content fuzzer reads it: template, asset, scene, project.json, input.json.
seed_content_corpus() {
  local corpus="$1" slot file name
  mkdir -p "$corpus"
  while IFS= read -r -d '' file; do
    case "$file" in
      */templates/*) slot='\x00' ;;
      */assets/*) slot='\x01' ;;
      */scenes/*) slot='\x02' ;;
      */project.json) slot='\x03' ;;
      */input.json) slot='\x04' ;;
      *) continue ;;
    esac
    name="$(printf '%s' "$file" | md5sum | cut -c1-16)"
    { printf "$slot"; cat "$file"; } >"$corpus/seed-$name"
  done < <(find "$root/content" "$root/tests/content" -name '*.json' -print0)
  # Content at the loader's limits: a hierarchy as deep as it allows and one far deeper, and
  # settings with numbers at the ends of what JSON holds.
  { printf '\x00'; nested_template 127; } >"$corpus/seed-deepest-template"
  { printf '\x00'; nested_template 300; } >"$corpus/seed-too-deep-template"
  local setting
  for setting in '.fixedTimestep = 1e-9' '.fixedTimestep = 5e-324' '.fixedTimestep = 1e300' \
    '.referenceResolution = [0, 1e38]' '.randomSeed = 18446744073709551615'; do
    name="$(printf '%s' "$setting" | md5sum | cut -c1-16)"
    { printf '\x03'; jq "$setting" "$root/content/project.json"; } >"$corpus/seed-setting-$name"
  done
}

# A template whose objects nest DEPTH children deep.
nested_template() {
  local depth="$1" text='{"name": "Leaf"}' i
  for ((i = 0; i < depth; i++)); do text="{\"children\": [$text]}"; done
  printf '%s' "$text"
}

run_target() {
  local target="$1" corpus="$2" regressions="$3"
  shift 3
  echo "==> fuzz ${target##*/} for ${seconds}s"
  # ASan's leak check runs at exit; -timeout turns a hang into a reported failure. An input runs
  # in milliseconds, but a machine shared with other work has frozen such runs for over a
  # minute, so only a run stuck for minutes counts as a hang.
  "$target" "$corpus" "$regressions" -max_total_time="$seconds" -timeout=180 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/${target##*/}-" "$@"
}

# Save seeds: the shipped default record and the save records of the tests' content, each as the
# game writes it (indented or compact), and the files the save loader's tests read.
seed_save_corpus() {
  local corpus="$1" file name
  mkdir -p "$corpus"
  while IFS= read -r -d '' file; do
    jq -e '.kind == "Velmora/SaveFile/PlayerSave" and .defaultValue != null' "$file" >/dev/null || continue
    name="$(printf '%s' "$file" | md5sum | cut -c1-16)"
    jq '.defaultValue' "$file" | head -c -1 >"$corpus/seed-$name-pretty"
    jq -c '.defaultValue' "$file" | head -c -1 >"$corpus/seed-$name-compact"
  done < <(find "$root/content/assets" "$root/tests/content" -path '*/assets/*' -name '*.json' -print0)
  printf '{\n  "maxScore": 1200,\n  "metaCurrency": 5,\n  "rewardAdsLeft": 1,\n  "lastRewardsRefreshTick": 639336293291234567,\n  "finishedCount": 3\n}' >"$corpus/seed-pretty"
  printf '{"maxScore":1200,"metaCurrency":5,"rewardAdsLeft":1,"lastRewardsRefreshTick":9007199254740993,"finishedCount":3}' >"$corpus/seed-compact"
  printf '{"maxScore": 7}' >"$corpus/seed-partial"
  printf '{"maxScore": 5000, "finishedCount": ' >"$corpus/seed-cut-short"
  printf '{"maxScore": "lots"}' >"$corpus/seed-wrong-member-type"
  printf '[1, 2, 3]' >"$corpus/seed-array"
  printf '{"lives": 3}' >"$corpus/seed-unknown-member"
  : >"$corpus/seed-empty"
}

# Recording seeds: a short run recorded as `play --record` writes it, without the closing
# checksum, which the recording fuzzer adds to every input itself.
seed_recording_corpus() {
  local corpus="$1"
  mkdir -p "$corpus"
  "$build_dir/apps/cli/velmora-cli" play "$root/tests/content/autopilot" --autopilot --record "$corpus/run.rec" >/dev/null
  head -c -8 "$corpus/run.rec" >"$corpus/seed-autopilot-run"
  rm "$corpus/run.rec"
}

# Each target runs into a log of its own, shown whole once it ends, so runs side by side
# do not mix their lines.
start_target() {
  local target="$1" name
  shift
  name="${target##*/}"
  name="${name%_fuzzer}"
  name="${name%_file}"
  mkdir -p "$fuzz_dir/corpus/$name" "$root/fuzz/regressions/$name"
  if declare -F "seed_${name}_corpus" >/dev/null; then
    "seed_${name}_corpus" "$fuzz_dir/corpus/$name"
  fi
  run_target "$target" "$fuzz_dir/corpus/$name" "$root/fuzz/regressions/$name" "$@" >"$fuzz_dir/logs/$name.log" 2>&1 &
  logs[$!]="$fuzz_dir/logs/$name.log"
}

# Waits for one run, shows its log and counts it when it failed.
finish_one() {
  local pid status=0
  wait -n -p pid || status=$?
  cat "${logs[$pid]}"
  if ((status != 0)); then
    echo "fuzz.sh: $(basename "${logs[$pid]}" .log) failed (exit status $status)" >&2
    failed=$((failed + 1))
  fi
  unset "logs[$pid]"
}

mapfile -t targets <"$fuzz_dir/fuzz-targets.txt"
mkdir -p "$fuzz_dir/logs"
logs=()
failed=0
for target in "${targets[@]}"; do
  [[ -n "$target" ]] || continue
  while ((${#logs[@]} >= jobs)); do
    finish_one
  done
  start_target "$target" "$@"
done
while ((${#logs[@]} > 0)); do
  finish_one
done
if ((failed > 0)); then
  echo "fuzz.sh: $failed of ${#targets[@]} targets failed; finds are in $findings" >&2
  exit 1
fi
