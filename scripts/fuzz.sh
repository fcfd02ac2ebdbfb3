#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets of the two engines and the vocabulary reader with
# clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each of them for the given number of seconds
# (default 60), one after the other, on its committed seed corpus. An
# optional second argument stops each target after that many inputs
# instead, if it gets there first.
#
# Inputs that reach new code are kept in build-fuzz/corpus/<target>/; an
# input that breaks an invariant or trips a sanitizer is saved in
# build-fuzz/findings/ and makes the script fail. Replay one with
#   build-fuzz/bin/<target> build-fuzz/findings/<file>
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
runs=${2:-}
bash scripts/setup.sh fuzz

dir=build-fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DSERMORA_BUILD_APP=OFF -DSERMORA_BUILD_FUZZ=ON >/dev/null
cmake --build "$dir" --target sermora_fuzzers -j 2

mkdir -p "$dir/findings"
summary=()
failed=0
for target in fuzz_verb fuzz_noun fuzz_genitive fuzz_vocabulary fuzz_analysis; do
  corpus="$dir/corpus/$target"
  log="$dir/$target.log"
  mkdir -p "$corpus"
  options=(-max_total_time="$seconds" -max_len=8192 -timeout=10 -print_final_stats=1
    -artifact_prefix="$dir/findings/$target-")
  if [ -n "$runs" ]; then
    options+=(-runs="$runs")
  fi
  echo "== $target: ${seconds} s${runs:+ or $runs inputs}"
  # New inputs go to the first folder; the committed seeds stay untouched.
  if "$dir/bin/$target" "${options[@]}" "$corpus" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
    result=ok
  else
    result="FINDING (see $log)"
    failed=1
    grep -E 'Invariant violated|ERROR:|SUMMARY:' "$log" | head -5 || true
  fi
  inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1)
  summary+=("$target: $result, ${inputs:-?} inputs, ${speed:-?} inputs/s, $coverage")
done

echo "== Summary"
printf '%s\n' "${summary[@]}"
exit "$failed"
