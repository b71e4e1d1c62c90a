#!/usr/bin/env bash
# Installs what is missing, builds the release build and plays the demo game on the bundled data/.
# Extra arguments go to the game (for example --windowed).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFERNWOOD_TESTS=OFF -DFERNWOOD_FUZZ=OFF \
    -DFERNWOOD_BENCH=OFF -DFERNWOOD_WERROR=OFF
cmake --build build/release --target fernwood
exec build/release/fernwood --data-dir data "$@"
