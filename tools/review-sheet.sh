#!/usr/bin/env bash
# Builds the VST2 modules and the VST2 test host, runs the host's editor mode on every module on
# an X server of its own (Xvfb), and composes the pictures of each editor, its front panel while
# a tone with full-scale bursts plays and its back panel, into docs/review-sheet.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KWO_BUILD_DIR:-$root/build}"
pictures="$build/review-pictures"

"$root/tools/setup-debian.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel "$(nproc)" --target kwo_vst2_modules kwo-vst2-host kwo-review-sheet

# Each editor starts from the default settings and leaves the user's settings alone.
export KWO_REGISTRY_FILE="$build/review-sheet-registry.reg"
rm -rf "$pictures"
products=()
for module in "$build"/vst2/*.so; do
    product="$(basename "$module" .so)"
    products+=("$product")
    rm -f "$KWO_REGISTRY_FILE"
    "$root/tools/own-display.sh" "$build/tools/vst2host/kwo-vst2-host" "$module" --editor "$pictures"
done

"$build/tools/reviewsheet/kwo-review-sheet" "$root/docs/review-sheet.png" "$pictures" "${products[@]}"
echo "wrote docs/review-sheet.png"
