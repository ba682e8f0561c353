#!/usr/bin/env bash
# Builds the deliverables, installs the VST2 modules where Linux hosts look for them (~/.vst)
# and runs the test host on each; then runs the AAX test host on each AAX bundle.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KWO_BUILD_DIR:-$root/build}"

"$root/tools/setup-debian.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel "$(nproc)"

# The hosts' instances save their calibration on closing: keep that out of the user's settings.
export KWO_REGISTRY_FILE="$build/test-host-registry.reg"

mkdir -p "$HOME/.vst"
for module in "$build"/vst2/*.so; do
    cp -f "$module" "$HOME/.vst/"
    "$build/tools/vst2host/kwo-vst2-host" "$HOME/.vst/$(basename "$module")"
done
for bundle in "$build"/aax/*.aaxplugin; do
    "$build/tools/aaxhost/kwo-aax-host" "$bundle"
done
