#!/usr/bin/env bash
# Installs what the project needs, builds the headless runner in the release configuration
# and prints its path, for the scripts that play many runs with it.
# Usage: scripts/build-cli.sh [JOBS]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${1:-$(nproc)}"

"$root/scripts/setup.sh" >&2
(
  cd "$root"
  cmake --preset release >/dev/null
  cmake --build --preset release --target velmora-cli --parallel "$jobs" >/dev/null
)
echo "$root/build/release/apps/cli/velmora-cli"
