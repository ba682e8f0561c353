#!/usr/bin/env bash
# The whole test suite built with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# with libFuzzer's coverage so that tools/ci/fuzz.sh runs its fuzz targets from the same build.
# Any sanitizer report, or a leak from our own code, fails the test that caused it. JUCE's own
# assertions and leak detector are on in this build, and their reports fail a test too.
#
#   tools/ci/sanitize-address.sh        (build folder: $KWO_ASAN_BUILD_DIR, default build-asan)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${KWO_ASAN_BUILD_DIR:-$root/build-asan}"
source "$root/tools/ci/sanitizer-env.sh"

start=$SECONDS
# -O1 and line tables only: JUCE compiles in much less time, and reports still name file and line.
flags="-O1 -gline-tables-only -DNDEBUG"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" \
    -DKWO_SANITIZE_ADDRESS=ON -DKWO_FUZZ=ON -DKWO_JUCE_ASSERTIONS=ON
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && "$root/tools/own-display.sh" ctest --output-on-failure --timeout 900 --parallel "$(nproc)")
echo "address/undefined sanitizer stage: $((SECONDS - start)) s"
