#!/usr/bin/env bash
# Installs what the native build and its tests need on a fresh Debian 12 machine. Prints one
# line per step; apt's own output goes to $KWO_LOG_DIR/setup-debian.log (default build/logs),
# shown only when a step fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
setup_log="${KWO_LOG_DIR:-$root/build/logs}/setup-debian.log"
source "$root/tools/setup-steps.sh"

packages=(
    build-essential cmake ninja-build pkg-config ccache
    juce-modules-source
    libfreetype-dev libfontconfig1-dev libpng-dev libjpeg-dev zlib1g-dev
    libx11-dev libxtst-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev libasound2-dev
    googletest libgtest-dev libbenchmark-dev
    xvfb xauth fonts-dejavu-core
    clang libclang-rt-14-dev valgrind clang-format-14
)

mapfile -t missing < <(missing_packages "${packages[@]}")
if ((${#missing[@]} == 0)); then
    echo "set-up: the ${#packages[@]} packages of the native build and its tests are installed"
    exit 0
fi
setup_step "apt-get update" "${as_root[@]}" apt-get update
setup_step "installed ${missing[*]}" apt_install "${missing[@]}"
