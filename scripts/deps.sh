#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, once.
# Sourced by ./run and ./check.
set -euo pipefail

MRV_PACKAGES=(
    g++ cmake ninja-build ccache pkg-config
    qt6-base-dev libgl-dev
    libsqlite3-dev libsodium-dev libxlsxwriter-dev libzint-dev libthai-dev
    libpango1.0-dev libcairo2-dev
    fonts-tlwg-laksaman-ttf fonts-tlwg-garuda-ttf
    poppler-utils zbar-tools unzip
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth
)

mrv_missing_packages() {
    local p
    for p in "${MRV_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$p"
        fi
    done
}

mrv_ensure_packages() {
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "This script expects a Debian system (dpkg). Install by hand: ${MRV_PACKAGES[*]}" >&2
        return 1
    fi
    local missing
    missing=$(mrv_missing_packages | tr '\n' ' ')
    [ -z "${missing// /}" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: $missing"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q
        # shellcheck disable=SC2086
        apt-get install -y -q --no-install-recommends $missing
    else
        echo "These packages are missing; install them as root and run again:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y $missing" >&2
        return 1
    fi
}

# Configures (once) and builds the given targets in build/ (Release, Ninja, ccache).
mrv_build() {
    local top
    top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    local build="$top/build"
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_CXX_COMPILER_LAUNCHER=ccache ${MAROVIN_CMAKE_ARGS:-}
    fi
    cmake --build "$build" -- "$@"
}
