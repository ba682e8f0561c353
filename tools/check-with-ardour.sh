#!/usr/bin/env bash
# Runs Ardour's VST2 scanner, the program Ardour starts to index a VST2 module, on the built
# modules and prints what it reports, editor included. Not part of the tests: it installs
# Debian's ardour package (with apt-get, as root or through sudo) for this check alone.
#   tools/check-with-ardour.sh [<module.so>...]      (default: every module in build/vst2)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
modules=("$@")
((${#modules[@]})) || modules=("$root"/build/vst2/*.so)
for module in "${modules[@]}"; do
    [ -f "$module" ] || { echo "no module $module (tools/build.sh builds them)" >&2; exit 2; }
done

# One line per set-up step; apt's own output goes to build/logs/setup-ardour.log.
setup_log="${KWO_LOG_DIR:-$root/build/logs}/setup-ardour.log"
source "$root/tools/setup-steps.sh"
if [ -n "$(missing_packages ardour)" ]; then
    setup_step "apt-get update" "${as_root[@]}" apt-get update
    setup_step "installed ardour" apt_install ardour
fi
scanner="$(dpkg -L ardour | grep '/ardour-vst-scanner$' | head -n 1)"

# The scanner's libraries sit beside it, where Ardour's start script points the loader; its
# index and the modules' settings go to a scratch folder, not the user's.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export LD_LIBRARY_PATH="$(dirname "$scanner")${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export XDG_CACHE_HOME="$scratch/cache" KWO_REGISTRY_FILE="$scratch/registry.reg"

"$scanner" --version | head -n 1
for module in "${modules[@]}"; do
    output="$("$scanner" --verbose --force "$module" 2>&1)" || { echo "$output"; echo "$(basename "$module"): the scanner failed"; exit 1; }
    echo "$output"
    if grep -q 'has_editor="1"' <<<"$output"; then
        echo "$(basename "$module"): Ardour's scanner reports an editor"
    else
        echo "$(basename "$module"): Ardour's scanner reports no editor"
    fi
done
