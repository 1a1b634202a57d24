#!/usr/bin/env bash
# Installs what is missing, builds Quirkwall and starts it in the current directory, where it
# keeps its settings.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$top/build/shell/quirkwall" "$@"
