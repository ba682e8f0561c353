#!/usr/bin/env bash
# The concurrency tests (ctest -R Concurrency) under ThreadSanitizer. Only the test programs that
# hold such tests are built, with everything they link.
#
#   tools/ci/sanitize-thread.sh        (build folder: $KWO_TSAN_BUILD_DIR, default build-tsan)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${KWO_TSAN_BUILD_DIR:-$root/build-tsan}"
source "$root/tools/ci/sanitizer-env.sh"

start=$SECONDS
# -O1: JUCE compiles in much less time, and races show all the same.
flags="-O1 -DNDEBUG"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" -DKWO_SANITIZE_THREAD=ON

# The targets whose objects come from test sources that mention Concurrency.
targets=()
while IFS= read -r source; do
    object="/$(basename "$source").o:"
    while IFS= read -r target; do
        targets+=("$target")
    done < <(ninja -C "$build" -t targets all | grep -F "$object" | sed -n 's|.*CMakeFiles/\([^/]*\)\.dir/.*|\1|p')
done < <(grep -rl --include='*.cpp' 'Concurrency' "$root/tests")
[ "${#targets[@]}" -gt 0 ] || { echo "no concurrency tests found" >&2; exit 1; }

cmake --build "$build" --parallel "$(nproc)" --target $(printf '%s\n' "${targets[@]}" | sort -u)
(cd "$build" && "$root/tools/own-display.sh" ctest --output-on-failure --timeout 900 --no-tests=error -R Concurrency --parallel "$(nproc)")
echo "thread sanitizer stage: $((SECONDS - start)) s"
