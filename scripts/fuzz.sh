#!/usr/bin/env bash
# Builds the fuzz targets into build-fuzz/ with clang and runs each for the given number of
# seconds (60 by default): scripts/fuzz.sh [SECONDS [TARGET...]]. FUZZ_JOBS=N runs N targets
# at once (1 by default). Each starts from its seeds in fuzz/corpus/TARGET/ and from what earlier
# runs kept in build-fuzz/korpus/TARGET/. A crash, hang, leak or sanitizer report fails the run;
# the input that caused it is kept as build-fuzz/nalezy/TARGET/crash-... (or timeout-...,
# leak-..., oom-...) beside the target's log, and running the target on that file repeats it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

sekund=${1:-60}
shift || true
dir=build-fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DLYZOTRAK_FUZZ=ON >&2
cmake --build "$dir" --target fuzz_cile --parallel "$(nproc)" >&2

cile=("$@")
if [ ${#cile[@]} -eq 0 ]; then
  for c in "$dir"/bin/fuzz_*; do cile+=("$(basename "$c")"); done
fi

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One target's run; its log goes to build-fuzz/nalezy/TARGET.log.
spust() {
  local cil=$1
  local nalezy="$dir/nalezy/$cil"
  local semena=()
  [ -d "fuzz/corpus/$cil" ] && semena=("fuzz/corpus/$cil")
  mkdir -p "$dir/korpus/$cil" "$nalezy"
  if "$dir/bin/$cil" -max_total_time="$sekund" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$nalezy/" \
    "$dir/korpus/$cil" "${semena[@]}" >"$nalezy.log" 2>&1; then
    echo "== $cil: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$nalezy.log" |
      grep -o '[0-9]*$') runs in $sekund s, nothing found"
  else
    echo "== $cil: FOUND a fault, see $nalezy.log and the input in $nalezy/"
    grep -m1 -B3 -A12 'ERROR\|runtime error' "$nalezy.log" || tail -n 30 "$nalezy.log"
    return 1
  fi
}

selhane=0
bezi=0
for cil in "${cile[@]}"; do
  if [ "${FUZZ_JOBS:-1}" -le 1 ]; then
    spust "$cil" || selhane=$((selhane + 1))
    continue
  fi
  spust "$cil" &
  bezi=$((bezi + 1))
  if [ "$bezi" -ge "$FUZZ_JOBS" ]; then
    wait -n || selhane=$((selhane + 1))
    bezi=$((bezi - 1))
  fi
done
while [ "$bezi" -gt 0 ]; do
  wait -n || selhane=$((selhane + 1))
  bezi=$((bezi - 1))
done
[ "$selhane" -eq 0 ] || { echo "$selhane target(s) found a fault" >&2; exit 1; }
