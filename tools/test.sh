#!/usr/bin/env bash
# Runs every test: the native build's suite, then each further stage.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KWO_TEST_BUILD_DIR:-$root/build-test}"

"$root/tools/setup-debian.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && xvfb-run -a ctest --output-on-failure --parallel "$(nproc)")
"$root/tools/ci/load-unload-valgrind.sh" "$build"
"$root/tools/ci/sanitize-address.sh"
"$root/tools/ci/fuzz.sh"
"$root/tools/ci/sanitize-thread.sh"
"$root/tools/windows/test.sh"
