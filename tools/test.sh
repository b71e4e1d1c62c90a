#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer build (AddressSanitizer and UndefinedBehaviorSanitizer)
# with its libFuzzer targets, and runs every test: unit tests, headless end-to-end runs of the game,
# data checks and short fuzzing runs. First of all, every include under src/ must point down the layers.
# Ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --tests
python3 tools/check_layers.py # every include points down the layers (src/README.md)
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFERNWOOD_SANITIZE=ON
cmake --build build/sanitize -j "$(nproc)"
cd build/sanitize
ctest --output-on-failure -j "$(nproc)" --timeout 600
