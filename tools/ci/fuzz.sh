#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build (tools/ci/sanitize-address.sh) for a bounded time,
# starting from its seed corpus in tests/fuzz/corpus/<name>. A target fails on any crash, hang (one
# input taking longer than 10 s), memory blow-up or sanitizer report; the input that did it is
# kept in the build folder's fuzz-artifacts and its path printed. Every target runs; the script
# fails when one did.
#
#   tools/ci/fuzz.sh        (seconds per target: $KWO_FUZZ_SECONDS, default 12: a minute for all)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${KWO_ASAN_BUILD_DIR:-$root/build-asan}"
seconds="${KWO_FUZZ_SECONDS:-12}"
source "$root/tools/ci/sanitizer-env.sh"

targets=("$build"/tests/fuzz/fuzz_*)
[ -x "${targets[0]}" ] || { echo "no fuzz targets in $build/tests/fuzz" >&2; exit 1; }

mkdir -p "$build/fuzz-artifacts"
status=0
for target in "${targets[@]}"; do
    name="$(basename "$target")"
    name="${name#fuzz_}"
    corpus="$build/fuzz-corpus/$name"
    rm -rf "$corpus"
    mkdir -p "$corpus"
    log="$build/fuzz-artifacts/$name.log"
    if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=3072 -print_final_stats=1 \
            -artifact_prefix="$build/fuzz-artifacts/$name-" "$corpus" "$root/tests/fuzz/corpus/$name" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz $name: FAILED (log $log)"
        status=1
        continue
    fi
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    echo "fuzz $name: $runs runs in ${seconds} s, corpus $(find "$corpus" -type f | wc -l) new inputs beside $(find "$root/tests/fuzz/corpus/$name" -type f | wc -l) seeds"
done
exit "$status"
