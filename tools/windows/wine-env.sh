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
# Output goes through a file, never a pipe: Wine's background services would inherit a pipe and
# hold it open.
wine_run()
{
    local output status
    output="$(mktemp)"
    "${wine_cmd[@]}" "$@" > "$output" 2>&1
    status=$?
    tr -d '\r' < "$output"
    rm -f "$output"
    return $status
}
windows_path() { echo "Z:${1//\//\\}"; }
