#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a while on a corpus seeded from the shipped
# content and the tests' fixtures. Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [extra libFuzzer flags]
# Finds are written to build/fuzz/findings/; the run fails on the first crash, leak or hang.
# Inputs that once crashed a target live in fuzz/regressions/ and are run first, every time.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${1:-30}"
shift || true

"$root/scripts/setup.sh"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)"

fuzz_dir="$root/build/fuzz"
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
}

run_target() {
  local target="$1" corpus="$2" regressions="$3"
  shift 3
  echo "==> fuzz $target for ${seconds}s"
  # ASan's leak check runs at exit; -timeout turns a hang into a reported failure.
  "$fuzz_dir/fuzz/$target" "$corpus" "$regressions" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/$target-" "$@"
}

seed_content_corpus "$fuzz_dir/corpus/content"
run_target content_file_fuzzer "$fuzz_dir/corpus/content" "$root/fuzz/regressions/content" "$@"
