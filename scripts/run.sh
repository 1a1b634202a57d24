#!/usr/bin/env bash
# Installs what is missing, builds the program (not its tests and benchmarks) and starts it in
# the current directory, where it keeps its settings. QW_BUILD_DIR names another build folder
# than the checkout's build/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${QW_BUILD_DIR:-$top/build}
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" --program "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$dir/app/quirkwall" "$@"
