#!/usr/bin/env bash
# Builds the browser front end and plays it in Debian's Chromium on a phone-sized
# touch viewport (web/test/). The test's one npm package comes from
# web/package-lock.json.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/build-web.sh"
(cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error)
cd "$root/web"
exec node --test test/
