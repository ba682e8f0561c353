#!/usr/bin/env bash
# Runs the tests stage by stage, each stage's output in a log file of its own under the build
# folder's logs/. Prints one line per stage, the failing tests' output of a stage that fails,
# and at the end a table of the stages and the line "N passed, M failed" over all of them.
#
#   tools/test.sh           every stage (what CI runs)
#   tools/test.sh --quick   the native build and its test suite only
#
# What counts as a test, per stage:
#   format                       one test: every source is as tools/format.sh leaves it
#   native, asan+ubsan, tsan     ctest's tests
#   valgrind                     the load/unload test cases; a valgrind report that no failed
#                                case explains counts as one more failed test
#   fuzz                         one test per fuzz target
#   windows                      the stage's own checks (its "N passed, M failed")
# A stage that fails where no test failed (the set-up, a build) counts as one failed test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KWO_TEST_BUILD_DIR:-$root/build-test}"
export KWO_LOG_DIR="$build/logs"
jobs="$(nproc)"

quick=0
case "${1:-}" in
    --quick) quick=1 ;;
    "") ;;
    *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac

# The native build and its suite; the other stages are scripts of their own.
native_stage()
{
    # Line tables only: failures still name file and line, and the build takes a third less time.
    local flags="-O2 -g1 -DNDEBUG"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags"
    cmake --build "$build" --parallel "$jobs"
    cd "$build"
    "$root/tools/own-display.sh" ctest --output-on-failure --parallel "$jobs"
}

# count_<kind> <log> <exit status>: prints "<passed> <failed>".
count_ctest()
{
    sed -nE 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+)$/\2 \1/p' "$1" \
        | awk '{ passed += $1 - $2; failed += $2 } END { print passed + 0, failed + 0 }'
}
count_gtest()
{
    awk '/^\[ +OK \] .* \([0-9]+ ms\)$/ { ++passed } /^\[ +FAILED +\] .* \([0-9]+ ms\)$/ { ++failed }
         END { print passed + 0, failed + 0 }' "$1"
}
count_fuzz() { awk '/^fuzz [^ ]+: [0-9]+ runs/ { ++passed } /^fuzz [^ ]+: FAILED/ { ++failed } END { print passed + 0, failed + 0 }' "$1"; }
count_checks() { sed -nE 's/^([0-9]+) passed, ([0-9]+) failed$/\1 \2/p' "$1" | tail -n 1 | grep . || echo "0 0"; }
count_one() { [ "$2" -eq 0 ] && echo "1 0" || echo "0 1"; }
count_none() { echo "0 0"; }

# excerpt_<kind> <log>: the part of a failed stage's log worth reading.
excerpt_ctest()
{
    # The output of each failed test (ctest --output-on-failure prints it after the test's line)
    # and ctest's list of failures; for a failed build, the compiler's errors.
    awk '/^ *Start +[0-9]+: / || /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { show = 0 }
         /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / && !/ Passed / { show = 1 }
         /^The following tests FAILED:/ || /^FAILED: / || /^ninja: build stopped/ || /^CMake Error/ { show = 1 }
         /^\[[0-9]+\/[0-9]+\] / { show = 0 }
         show' "$1"
}
excerpt_gtest()
{
    # Each failed case from its start, and valgrind's reports outside the cases.
    awk '/^\[ RUN +\] / { held = $0; inside = 1; next }
         inside { held = held "\n" $0 }
         /^\[ +OK \] / { inside = 0 }
         /^\[ +FAILED +\] .* \([0-9]+ ms\)$/ { print held; inside = 0 }
         !inside && /^==[0-9]+== / { print }' "$1"
}
excerpt_checks()
{
    # Each failed check with what it printed, and the errors of a failed set-up or cross build.
    awk '/^PASS: / || /^\[[0-9]+\/[0-9]+\] / { show = 0 }
         /^FAIL: / || /^FAILED: / || /^CMake Error/ || /^set-up: .*: FAILED/ { show = 1 }
         show' "$1"
}
excerpt_fuzz() { grep -vE '^fuzz [^ ]+: [0-9]+ runs' "$1"; }
excerpt_one() { cat "$1"; }
excerpt_none() { cat "$1"; }

names=()
results=()
times=()
counts=()
total_passed=0
total_failed=0

# run_stage <name> <kind> <command...>: runs the stage's command with errexit in a subshell,
# its output in its log; counts its tests and reports it.
run_stage()
{
    local name="$1" kind="$2" log="$KWO_LOG_DIR/$1.log" start=$SECONDS status passed failed excerpt
    shift 2
    mkdir -p "$KWO_LOG_DIR"
    printf '%-10s ' "$name"
    set +e
    (set -e; "$@") >"$log" 2>&1 </dev/null
    status=$?
    set -e
    read -r passed failed < <("count_$kind" "$log" "$status")
    if [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then
        failed=1
    fi
    names+=("$name")
    times+=("$(printf '%d:%02d' $(((SECONDS - start) / 60)) $(((SECONDS - start) % 60)))")
    counts+=("$passed passed, $failed failed")
    total_passed=$((total_passed + passed))
    total_failed=$((total_failed + failed))
    if [ "$status" -eq 0 ] && [ "$failed" -eq 0 ]; then
        results+=(passed)
    else
        results+=(FAILED)
    fi
    if [ "$kind" = none ]; then
        counts[-1]=-
        echo "${results[-1]} in ${times[-1]}"
        [ "$status" -ne 0 ] || sed 's/^/    /' "$log"
    else
        echo "${results[-1]} in ${times[-1]}: ${counts[-1]}"
    fi
    if [ "${results[-1]}" = FAILED ]; then
        excerpt="$("excerpt_$kind" "$log" || true)"
        [ -n "$excerpt" ] || excerpt="$(tail -n 40 "$log")"
        head -n 300 <<<"$excerpt" | sed 's/^/    /'
        [ "$(wc -l <<<"$excerpt")" -le 300 ] || echo "    ... (the rest in ${log#"$root/"})"
    fi
}

finish()
{
    local i
    echo
    printf '%-10s %-7s %6s  %-24s %s\n' stage result time tests log
    for i in "${!names[@]}"; do
        printf '%-10s %-7s %6s  %-24s %s\n' "${names[$i]}" "${results[$i]}" "${times[$i]}" "${counts[$i]}" \
            "${KWO_LOG_DIR#"$root/"}/${names[$i]}.log"
    done
    echo "$total_passed passed, $total_failed failed"
    exit $((total_failed > 0))
}

run_stage setup none "$root/tools/setup-debian.sh"
if [ "${results[-1]}" != passed ]; then
    finish
fi
if ((quick)); then
    run_stage native ctest native_stage
    finish
fi
run_stage format one "$root/tools/format.sh" --check
run_stage native ctest native_stage
run_stage valgrind gtest "$root/tools/ci/load-unload-valgrind.sh" "$build"
run_stage asan+ubsan ctest "$root/tools/ci/sanitize-address.sh"
run_stage fuzz fuzz "$root/tools/ci/fuzz.sh"
run_stage tsan ctest "$root/tools/ci/sanitize-thread.sh"
run_stage windows checks "$root/tools/windows/test.sh"
finish
