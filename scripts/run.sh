#!/usr/bin/env bash
# Builds Quendrel (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDREL_TESTS=OFF -DQUENDREL_BENCH=OFF >/dev/null
cmake --build build/app --target quendrel
exec build/app/quendrel "$@"
