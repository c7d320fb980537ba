#!/usr/bin/env bash
# Builds the release configuration and opens the game in a window.
# Arguments go to the game (see `velmora --help`); without any it plays the content
# shipped in content/. Without a display it runs the game headless instead.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"

# Presets are looked up in the working directory, so configure and build from the root;
# the game itself runs where it was started, so relative paths given to it keep their meaning.
(
  cd "$root"
  cmake --preset release
  cmake --build --preset release --target velmora velmora-cli --parallel "$(nproc)"
)

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "play.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game runs headless for 5 seconds instead of in a window"
  exec "$root/build/release/apps/cli/velmora-cli" run "$root/content"
fi
exec "$root/build/release/apps/desktop/velmora" "$@"
