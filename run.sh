#!/usr/bin/env bash
# Installs what is missing, builds, starts the stand-in server, and opens the application on a demo data
# folder that points at it. What the server is sent goes to build/demo/server.log. Without a display it runs
# the tour.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh

install_missing_packages

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    build default vendaro-tour
    echo "There is no display, so here is a salesman's day instead."
    exec build/bin/vendaro-tour build/tour
fi

build default vendaro vendaro-server

demo=build/demo
mkdir -p "$demo"
: >"$demo/server.log"
build/bin/vendaro-server --prepare "$demo" >>"$demo/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null' EXIT

# The server prints its address once the folder is ready.
until [[ -s $demo/server.log ]]; do
    kill -0 "$server"
    sleep 0.1
done
echo "Stand-in server: $(head -n 1 "$demo/server.log")"

build/bin/vendaro --data-dir "$demo"
