# Sourced by the set-up scripts. Each set-up step prints one line; what its commands print
# (apt's own output) goes to the log file "$setup_log" and is shown only when the step fails.
#
#   setup_log=<file>; setup_step "<what the step does>" <command...>

# Root runs apt itself; anyone else through sudo.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

setup_step()
{
    local what="$1" start=$SECONDS output status=0
    shift
    mkdir -p "$(dirname "$setup_log")"
    output="$(mktemp)"
    "$@" >"$output" 2>&1 </dev/null || status=$?
    { echo "=== $what: $*"; cat "$output"; } >>"$setup_log"
    if [ "$status" -ne 0 ]; then
        echo "set-up: $what: FAILED (exit $status; log $setup_log)" >&2
        cat "$output" >&2
        rm -f "$output"
        return "$status"
    fi
    rm -f "$output"
    echo "set-up: $what ($((SECONDS - start)) s)"
}

# The packages of the list that are not installed yet.
missing_packages()
{
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

apt_install()
{
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "$@"
}
