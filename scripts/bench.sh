#!/usr/bin/env bash
# Builds and runs every benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
dir=$(scripts/build.sh | tail -n 1)
for b in "$dir"/bin/bench_*; do
  echo "== $(basename "$b")"
  "$b" "$@"
done
