#!/usr/bin/env bash
# Configures and builds into build/ (build-sanitize/ with SANITIZE=1).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${SANITIZE:-0}" = 1 ]; then
  dir=build-sanitize
  flags=(-DCMAKE_BUILD_TYPE=Debug -DLYZOTRAK_SANITIZE=ON)
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >&2
cmake --build "$dir" --parallel "$(nproc)" >&2
echo "$dir"
