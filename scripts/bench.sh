#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDREL_TESTS=OFF -DQUENDREL_BENCH=ON >/dev/null
cmake --build build/bench --target quendrel_bench
QT_QPA_PLATFORM=offscreen build/bench/quendrel_bench "$@"
