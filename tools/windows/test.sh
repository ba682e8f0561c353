#!/usr/bin/env bash
# CI stage of the Windows deliverables: installs what it needs, cross-builds them, checks the
# modules as files (check-modules.sh) and runs them under Wine (check-under-wine.sh). Ends with
# the line "N passed, M failed".
#
# The deliverables are 32-bit. Where this machine cannot run 32-bit code at all (some virtual
# machines have no 32-bit user mode), the 64-bit build of the same sources runs under Wine
# instead, and the 32-bit modules get the file checks.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"

log="$(mktemp)"
trap 'rm -f "$log"' EXIT

build_dir() { [ "$1" = i686 ] && echo "${KWO_WIN32_BUILD_DIR:-$root/build-win32}" || echo "${KWO_WIN64_BUILD_DIR:-$root/build-win64}"; }
summary() { echo "$(grep -c '^PASS: ' "$log") passed, $(grep -c '^FAIL: ' "$log") failed"; }

# Wine draws the editors' windows on an X server: after the install, the stage runs again on one
# of its own, which Wine's desktop process, started with the prefix, keeps using.
if [ -z "${KWO_WINDOWS_STAGE_DISPLAY:-}" ]; then
    "$root/tools/windows/install.sh" || { echo "FAIL: install" | tee -a "$log"; summary; exit 1; }
    rm -f "$log"
    exec "$root/tools/own-display.sh" env KWO_WINDOWS_STAGE_DISPLAY=1 "$0" "$@"
fi

# 32-bit Linux programs run exactly where 32-bit Windows code can run under Wine.
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
    run_arch=i686
    build_archs=(i686)
else
    run_arch=x86_64
    build_archs=(i686 x86_64)
    echo "note: no 32-bit user mode on this machine; the 64-bit build runs under Wine"
fi

if ! "$root/tools/windows/build.sh" "${build_archs[@]}"; then
    echo "FAIL: cross build (${build_archs[*]})" | tee -a "$log"
    summary
    exit 1
fi
echo "PASS: cross build (${build_archs[*]})" | tee -a "$log"

# One Wine prefix in the run build, started once (about 10 s the first time) and its server kept
# up until the end.
export WINE_ARCH="$run_arch" WINE_BUILD
WINE_BUILD="$(build_dir "$run_arch")"
trap '(source "$root/tools/windows/wine-env.sh" && wineserver -k); rm -f "$log"' EXIT
# The server must be up before the prefix is made, or it ends with the first program.
if ! (source "$root/tools/windows/wine-env.sh" && mkdir -p "$WINEPREFIX" && wineserver -p >/dev/null 2>&1 \
        && wine_run cmd /c exit >/dev/null); then
    echo "FAIL: Wine prefix in $WINE_BUILD" | tee -a "$log"
    summary
    exit 1
fi

for arch in "${build_archs[@]}"; do
    "$root/tools/windows/check-modules.sh" "$arch" "$(build_dir "$arch")" 2>&1 | tee -a "$log"
done
"$root/tools/windows/check-under-wine.sh" "$run_arch" "$WINE_BUILD" 2>&1 | tee -a "$log"

summary
! grep -q '^FAIL: ' "$log"
