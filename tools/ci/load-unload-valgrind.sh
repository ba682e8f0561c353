#!/usr/bin/env bash
# Loads and unloads every plug-in module fifty times in one process, and all of them at once,
# under valgrind: no invalid memory access and no definite leak from our code.
#
#   tools/ci/load-unload-valgrind.sh <build folder of the native build>
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:?usage: $0 <build folder>}"
test_binary="$build/tests/reliability/load_unload_tests"
[ -x "$test_binary" ] || { echo "$test_binary is not built" >&2; exit 1; }

start=$SECONDS
# The registry file in memory where there is such a folder: every closing stereo instance
# saves its settings with an fsync.
scratch="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# Without a display: no editor opens here, and connecting every loaded module's copy of JUCE
# to an X server would add a fifth of a second per load. The tests are spread over one
# valgrind process per core (gtest's sharding).
shards="$(nproc)"
pids=()
for ((i = 0; i < shards; ++i)); do
    env -u DISPLAY KWO_TEST_TMP="$scratch" GTEST_TOTAL_SHARDS="$shards" GTEST_SHARD_INDEX="$i" \
        valgrind --quiet --error-exitcode=1 \
        --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
        --suppressions="$root/tools/ci/valgrind.supp" "$test_binary" >"$scratch/shard-$i.log" 2>&1 &
    pids+=($!)
done
status=0
for ((i = 0; i < shards; ++i)); do
    wait "${pids[$i]}" || status=1
    cat "$scratch/shard-$i.log"
done
if [ "$status" -ne 0 ]; then
    echo "load/unload under valgrind: FAILED" >&2
    exit 1
fi
echo "load/unload under valgrind: $((SECONDS - start)) s"
