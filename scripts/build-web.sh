#!/usr/bin/env bash
# Builds the browser front end into build/web/: index.html, its scripts, the wasm,
# the packed content, the font, the icons, the manifest and the service worker,
# every file but the page, the worker and the manifest under a name that carries
# its content's hash, each beside its compressed forms (FILE.br, FILE.gz). Kept
# apart from the presets because the browser's compiler is slow and needs its own
# configuration (build/web-cmake/).
# Arguments name other targets to build instead (velmora-web-broken-content, which
# goes to build/web-broken-content/; velmora-web-bench).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"

# Debian's em++ finds its JavaScript parser only through NODE_PATH, in the folder
# the node-acorn package installs into.
acorn_folder="$(dirname "$(dpkg -L node-acorn | grep -m1 '/acorn$')")"
export NODE_PATH="$acorn_folder${NODE_PATH:+:$NODE_PATH}"

jobs="${VELMORA_WEB_JOBS:-$(nproc)}"
cmake_folder="$root/build/web-cmake"
emcmake cmake -S "$root" -B "$cmake_folder" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF \
  -DVELMORA_WEB_OUTPUT="$cmake_folder/page" >/dev/null
targets=("${@:-velmora-web}")
cmake --build "$cmake_folder" --target "${targets[@]}" --parallel "$jobs"

for target in "${targets[@]}"; do
  case "$target" in
    velmora-web) node "$root/web/tools/package.mjs" "$cmake_folder/page" "$root/build/web" "$root/content" ;;
    velmora-web-broken-content)
      node "$root/web/tools/package.mjs" "$cmake_folder/broken-page" "$root/build/web-broken-content" "$root/content" ;;
  esac
done
echo "build-web.sh: built ${targets[*]}"
