#!/usr/bin/env bash
# Installs what is missing, builds, checks format and QML, and runs every test offscreen.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh

install_missing_packages
build default
scripts/format.sh --check
cmake --build --preset default --target lint
ctest --preset default -j "$(nproc)" "$@"
