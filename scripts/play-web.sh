#!/usr/bin/env bash
# Builds the browser front end and serves it on 127.0.0.1 (port 8080, or the one
# given), printing the address to open. Ctrl+C stops the server.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
port="${1:-8080}"
"$root/scripts/build-web.sh"
exec node "$root/web/tools/serve.mjs" "$root/build/web" "$port"
