#!/bin/sh
# Builds the web site into build-web/site/ with Emscripten: `make web`, and
# the browser tests before they run. The font converter and the help's
# tool come from the plain build (BUILD, build/ unless given), which must
# be configured.
set -e
cd "$(dirname "$0")/.."
build=${BUILD:-build}
case $build in /*) ;; *) build=$(pwd)/$build ;; esac
jobs=${JOBS:-2}
# Debian's Emscripten runs its JavaScript tools with the machine's node,
# which must find Debian's JavaScript modules.
[ -d /usr/share/nodejs ] && export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
cmake --build "$build" -j "$jobs" --target fuente_cp437 manual
if [ ! -f build-web/CMakeCache.txt ]; then
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 \
    -DFUENTE_CP437="$build/bin/fuente_cp437" >/dev/null
fi
cmake --build build-web -j "$jobs"
