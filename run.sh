#!/usr/bin/env bash
# Installs what is missing, builds, and opens the application on a demo data folder.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh

install_missing_packages
build default vendaro
exec build/bin/vendaro --data-dir build/demo
