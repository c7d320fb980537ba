#!/usr/bin/env bash
# Builds the release configuration and runs the game.
# Arguments go to the game; without any it runs the content shipped in content/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"

# Presets are looked up in the working directory, so configure and build from the root;
# the game itself runs where it was started, so relative paths given to it keep their meaning.
(
  cd "$root"
  cmake --preset release
  cmake --build --preset release --target velmora-cli --parallel "$(nproc)"
)

if (($# == 0)); then
  set -- run "$root/content"
fi
exec "$root/build/release/apps/cli/velmora-cli" "$@"
