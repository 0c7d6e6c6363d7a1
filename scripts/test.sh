#!/usr/bin/env bash
# Builds everything and runs every test: the unit tests and end-to-end tests of the normal
# build, the unit tests again in a build with address and undefined behaviour sanitizers, and
# the fuzzers for a short time each.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
VERDOLANTHIMARUS_FUZZ=1 "$root/scripts/setup.sh"

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERDOLANTHIMARUS_BENCHMARKS=ON
cmake --build "$root/build" -j"$jobs"
(cd "$root/build" && ctest --output-on-failure -j"$jobs")

cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVERDOLANTHIMARUS_SANITIZE=ON
cmake --build "$root/build-sanitize" -j"$jobs"
(cd "$root/build-sanitize" && ctest --output-on-failure -j"$jobs" -L 'unit|soak')

FUZZ_SECONDS="${FUZZ_SECONDS:-15}" "$root/scripts/fuzz.sh"
