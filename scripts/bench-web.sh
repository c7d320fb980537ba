#!/usr/bin/env bash
# Times frames of the combat benchmark's scene (1,000 bullets, 100 enemies) in
# Debian's Chromium, to set next to the native game_bench figure.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build-web.sh" velmora-web-bench
(cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error)
node "$root/web/tools/bench.mjs" "$root/build/web-bench"
