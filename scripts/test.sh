#!/usr/bin/env bash
# Configures, builds and tests the release preset, then the same under the address and
# undefined-behaviour sanitizers (a build that also holds the fuzz targets, which are fuzzed
# next), then the browser front end in Chromium. Stops at the first stage that fails and
# names it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

jobs="$(nproc)"

export ASAN_OPTIONS="halt_on_error=1:print_stacktrace=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# Each stage says how long it took, so a run that nears CI's time limit shows where it went.
run_stage() {
  local name="$1"
  shift
  echo "==> $name"
  local status=0 started="$SECONDS"
  "$@" || status=$?
  if ((status != 0)); then
    echo "test.sh: stage '$name' failed (exit status $status)" >&2
    exit "$status"
  fi
  echo "<== $name: $((SECONDS - started)) s"
}

run_stage "setup" scripts/setup.sh

for preset in release asan; do
  run_stage "configure $preset" cmake --preset "$preset"
  run_stage "build $preset" cmake --build --preset "$preset" --parallel "$jobs"
  # An empty test list means the test targets went missing, not that all is well.
  run_stage "test $preset" ctest --preset "$preset" --parallel "$jobs" --no-tests=error --timeout 300
done

# The content and save loaders meet outside input; a short fuzz run guards them on every change.
# 40 seconds in the sanitizer build run about as many inputs as 30 did in a build of its own at -O2.
run_stage "fuzz" scripts/fuzz.sh 40

run_stage "browser" scripts/test-web.sh

echo "test.sh: all stages passed in $SECONDS s"
