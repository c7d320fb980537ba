#!/usr/bin/env bash
# Builds the browser front end into build/web/: index.html, its scripts, the wasm
# and the packed content. Kept apart from the presets because the browser's
# compiler is slow and needs its own configuration (build/web-cmake/).
# Arguments name other targets to build instead (velmora-web-bench).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"

# Debian's em++ finds its JavaScript parser only through NODE_PATH, in the folder
# the node-acorn package installs into.
acorn_folder="$(dirname "$(dpkg -L node-acorn | grep -m1 '/acorn$')")"
export NODE_PATH="$acorn_folder${NODE_PATH:+:$NODE_PATH}"

jobs="${VELMORA_WEB_JOBS:-$(nproc)}"
emcmake cmake -S "$root" -B "$root/build/web-cmake" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF \
  -DVELMORA_WEB_OUTPUT="$root/build/web" >/dev/null
targets=("${@:-velmora-web}")
cmake --build "$root/build/web-cmake" --target "${targets[@]}" --parallel "$jobs"
echo "build-web.sh: built ${targets[*]}"
