#!/bin/bash
# Installs what is missing, builds Diskotar and runs every test.
# Extra CMake options can be given in DISKOTAR_CMAKE_ARGS.
set -euo pipefail
cd "$(dirname "$0")"
# Where CI is set the tests that need a CI tool (nginx) fail without it, so it is installed.
scripts/install-deps.sh ${CI:+--ci}
build=${DISKOTAR_BUILD_DIR:-build}
# shellcheck disable=SC2086
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${DISKOTAR_CMAKE_ARGS:-}
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j2
