#!/usr/bin/env bash
# Builds the hull tests optimised and runs the design's property test over
# many random press sequences: scripts/property.sh [runs] (2000 by default).
# RC_PARAMS adds to the run's parameters, e.g. RC_PARAMS="seed=42" to repeat
# a run, or the reproduce=... line a failure prints to replay its shrunk
# sequence alone.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
runs="${1:-2000}"
build="${QUENDREL_PROPERTY_BUILD:-build/property}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUENDREL_TESTS=ON >/dev/null
cmake --build "$build" --target tests_hull
export QT_QPA_PLATFORM=offscreen
RC_PARAMS="max_success=$runs ${RC_PARAMS:-}" "$build/tests_hull" --gtest_filter='DesignTiesProperty.*'
