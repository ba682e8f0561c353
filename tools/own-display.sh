#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, 1280 x 1024, 24 bits) and stops the server
# after it. The windows of commands running beside it (parallel tests on a shared display) then
# neither cover its windows in a picture nor take its mouse input. The server picks a free
# display number itself, so parallel runs never race for one. It never resets: a server that
# resets when its last client leaves closes the connection of a client that connects meanwhile,
# and a test process whose modules open and close their own connections, one load after
# another, then dies of SIGPIPE.
#   own-display.sh <command> [<argument>...]
set -uo pipefail
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$display_file"' EXIT

# The server writes its display number once it accepts clients.
for _ in $(seq 100); do
    [ -s "$display_file" ] || ! kill -0 "$server" 2>/dev/null && break
    sleep 0.1
done
if [ ! -s "$display_file" ]; then
    echo "own-display.sh: Xvfb did not start" >&2
    exit 1
fi

DISPLAY=":$(head -n 1 "$display_file")" "$@"
