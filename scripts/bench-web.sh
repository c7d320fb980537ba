#!/usr/bin/env bash
# Times frames of the combat benchmark's scene (1,000 bullets, 100 enemies) in
# Debian's Chromium in a phone's viewport, the game's step and its drawing, and
# in the same run the native step and the native step with the render list built
# for a phone's screen (game_bench), to set side by side.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build-web.sh" velmora-web-bench
(cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error)
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target game_bench >/dev/null)

echo "browser (wasm in Chromium, phone viewport):"
node "$root/web/tools/bench.mjs" "$root/build/web-bench"
echo "native (game_bench):"
"$root/build/release/bench/game_bench" --benchmark_filter='BM_CombatFrame(Listed)?/' --benchmark_min_time=1
