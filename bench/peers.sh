#!/usr/bin/env bash
# The four meters' cost beside the x42 peers, measured in one interleaved run by the shared peer
# tool (it installs the peers and lilv with apt when missing): builds the VST2 modules in the
# Release build folder ($KWO_BUILD_DIR, default build) and hands them to the tool, with any
# options given, e.g.  bench/peers.sh --blocks 512,64 --signals music,silence --cpu 3
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KWO_BUILD_DIR:-$root/build}"
peerbench="${KWO_PEERBENCH:-$root/../shared/tools/peerbench/run.sh}"

[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --parallel "${KWO_BUILD_JOBS:-4}" --target kwo_marlis_vst2 kwo_marlism_vst2 kwo_tenvar_vst2 kwo_tenvarm_vst2
exec "$peerbench" "$build/vst2" "$@"
