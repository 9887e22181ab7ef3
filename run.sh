#!/bin/bash
# Installs what is missing, builds Diskotar and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
build=${DISKOTAR_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$build" --target diskotar
exec "$build/bin/diskotar" "$@"
