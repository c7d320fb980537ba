#!/usr/bin/env bash
# Builds the browser front end and plays it in Debian's Chromium on a phone-sized
# touch viewport (web/test/), and a build with broken content that must say so. The test's one npm package comes from
# web/package-lock.json.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if ! command -v npm >/dev/null; then
  echo "test-web.sh: npm is missing; install Node.js with npm (Debian: apt-get install npm)" >&2
  exit 1
fi
"$root/scripts/build-web.sh" velmora-web velmora-web-broken-content
(cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error)
cd "$root/web"
exec node --test test/
