# Sourced by the Windows test scripts: reporting of checks and running programs under Wine.
# Expects WINE_ARCH (i686 or x86_64) and WINE_BUILD, the build folder of that architecture whose
# test programs run (the Wine prefix lives inside it).

# Each check prints one PASS or FAIL line; test.sh counts them.
pass() { echo "PASS: $1"; }
fail() { echo "FAIL: $1"; }
# check <label> <command...>: the command's success.
check() { local label="$1"; shift; if "$@"; then pass "$label"; else fail "$label"; return 1; fi; }
# check_same <label> <expected text> <actual text>: shows the difference when they differ.
check_same()
{
    if [ "$3" = "$2" ]; then
        pass "$1"
    else
        fail "$1"
        diff <(echo "$2") <(echo "$3")
        return 1
    fi
}

export WINEDEBUG=-all
# A crash fails at once instead of waiting in the debugger; no Mono or Gecko set-up prompts.
export WINEDLLOVERRIDES="winedbg.exe=d;mscoree=d;mshtml=d"
export WINEPREFIX="$WINE_BUILD/wine-prefix"
tests_bin="$WINE_BUILD/windows-tests"
if [ "$WINE_ARCH" = x86_64 ]; then
    export WINEARCH=win64
    wine_cmd=(/usr/lib/wine/wine64)
else
    export WINEARCH=win32
    wine_cmd=(wine)
fi
# Seconds one Wine program may run; one that overruns is killed and fails with wine_timed_out's
# status. 0: no limit.
WINE_TIMEOUT="${WINE_TIMEOUT:-0}"
wine_timed_out() { ((WINE_TIMEOUT > 0 && ($1 == 124 || $1 == 137))); }

# Output goes through a file, never a pipe: Wine's background services would inherit a pipe and
# hold it open. A program stopped by a fault can hang instead of ending (emulated Wine), so the
# time limit ends with a kill. It is waited for in the background, so that a trap of the caller
# runs at once; wine_pid names it meanwhile, for the trap to end it.
wine_pid=
wine_run()
{
    local output status
    output="$(mktemp)"
    timeout -k 20 "$WINE_TIMEOUT" "${wine_cmd[@]}" "$@" > "$output" 2>&1 &
    wine_pid=$!
    wait $wine_pid
    status=$?
    wine_pid=
    tr -d '\r' < "$output"
    rm -f "$output"
    return $status
}
windows_path() { echo "Z:${1//\//\\}"; }

# wine_step <label> <output file> <program> <argument>...: runs a Wine program with its output in
# the file; a FAIL line names the label when it fails or overruns its time limit.
wine_step()
{
    local label="$1" output="$2" status
    shift 2
    wine_run "$@" > "$output"
    status=$?
    if wine_timed_out $status; then
        fail "$label: no end within the time limit of $WINE_TIMEOUT s; killed"
    elif ((status != 0)); then
        fail "$label: status $status"
        cat "$output"
    fi
    return $status
}

# Prints the part of a test program's output that belongs to one of the things it was given: all
# of it when it had one, else the lines after that thing's header line ("<header prefix><name>").
# Fails when the program never reached it.
#   output_part <output file> <header prefix> <name as given> <number of things given>
output_part()
{
    HEADER="$2" WANT="$3" awk -v single="$(($4 == 1))" '
        BEGIN { on = single; seen = single }
        index($0, ENVIRON["HEADER"]) == 1 && ! single { on = substr($0, length(ENVIRON["HEADER"]) + 1) == ENVIRON["WANT"]; seen = seen || on; next }
        on { print }
        END { exit ! seen }' "$1"
}

# host_plugins <vst2|aax>: the plug-ins of WINE_BUILD for that test host, one a line, each
# followed by the file its report must equal.
host_plugins()
{
    local plugin
    if [ "$1" = vst2 ]; then
        for plugin in "$WINE_BUILD"/vst2/*.dll; do
            [ -f "$plugin" ] && printf '%s\n' "$plugin" "$root/tests/host/$(basename "$plugin" .dll).vst2.expected"
        done
    else
        for plugin in "$WINE_BUILD"/aax/*.aaxplugin; do
            [ -d "$plugin" ] && printf '%s\n' "$plugin" "$root/tests/aax/$(basename "$plugin" .aaxplugin).aax.expected"
        done
    fi
}

host_runs=0
# Options given to the host before the plug-ins.
host_options=()
# run_host <host program> <label suffix> <plug-in> <expected report> [<plug-in> <expected report>]...
# One host process examines the plug-ins in turn; each gets its own PASS or FAIL line, labelled
# with its file name, WINE_ARCH and the suffix. An expected report that does not exist is not
# compared. The time limit is WINE_TIMEOUT plus WINE_TIMEOUT_PER_PLUGIN for each plug-in. The
# host's output stays in the file host_log names.
host_log=
run_host()
{
    local host="$1" suffix="$2" plugins=() arguments=("${host_options[@]}") plugin status log part label timeout="$WINE_TIMEOUT"
    shift 2
    while (($# >= 2)); do
        plugins+=("$1")
        arguments+=("$(windows_path "$1")")
        [ -f "$2" ] && arguments+=(--expect "$(windows_path "$2")")
        shift 2
    done
    ((timeout == 0)) || timeout=$((timeout + ${#plugins[@]} * ${WINE_TIMEOUT_PER_PLUGIN:-0}))

    host_runs=$((host_runs + 1))
    log="$tests_bin/${host%.exe}-run-$host_runs.txt"
    host_log="$log"
    WINE_TIMEOUT="$timeout" wine_run "$tests_bin/$host" "${arguments[@]}" > "$log"
    status=$?

    for plugin in "${plugins[@]}"; do
        label="$(basename "$plugin") ($WINE_ARCH)$suffix: test host under Wine"
        if ! part="$(output_part "$log" "plug-in: " "$(windows_path "$plugin")" ${#plugins[@]})"; then
            fail "$label: not run, the host ended at an earlier plug-in (see $log)"
        elif grep -qx "all checks passed" <<<"$part"; then
            pass "$label"
        elif grep -qxE "[0-9]+ checks failed" <<<"$part"; then
            fail "$label"
            echo "$part"
        elif WINE_TIMEOUT="$timeout" wine_timed_out $status; then
            fail "$label: no verdict within the time limit of $timeout s; the host was killed while on this plug-in"
            echo "$part"
        else
            fail "$label: the host ended (status $status) while on this plug-in"
            echo "$part"
        fi
    done
}
