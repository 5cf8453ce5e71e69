#!/usr/bin/env bash
# Fuzzes the readers of outside data with libFuzzer (clang, AddressSanitizer and UBSan).
#
#   tools/fuzz.sh [-t SECONDS] [-j JOBS] [-o FINDINGS] [TARGET...]
#   tools/fuzz.sh -l                      # lists the targets
#
# Builds build/fuzz (clang, GAME_FUZZ=ON, at most 6 compile jobs), then runs each named target
# (every target without a name) for SECONDS (default 60) with JOBS fuzzing processes (default 1),
# starting from its committed inputs in fuzz/corpus/TARGET (JSON targets also get the tokens of
# fuzz/json.dict). Inputs that reach new code are kept in build/fuzz/corpus/TARGET; the committed
# corpus is never written. Crashes, leaks, timeouts and out-of-memory inputs are written as files
# (crash-*, leak-*, timeout-*, oom-*) to FINDINGS/TARGET (default build/fuzz/findings/TARGET),
# the fuzzer's output to build/fuzz/logs/TARGET.log. A finding does not stop the run: the target
# goes on until its time is up. Replay one finding with
#   build/fuzz/fuzz/fuzz_TARGET FINDINGS/TARGET/crash-...
# An input worth keeping for good goes into fuzz/corpus/TARGET, which the tests replay.
# Needs the packages of scripts/packages-fuzz.txt; the ordinary build and the tests do not.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"
seconds=60
jobs=1
findings="$build/findings"

targets_available() {
  for f in "$root"/fuzz/*Fuzz.cpp; do
    f="${f##*/}"
    echo "${f%Fuzz.cpp}"
  done
}

while getopts "t:j:o:lh" opt; do
  case "$opt" in
    t) seconds="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    o) findings="$OPTARG" ;;
    l) targets_available; exit 0 ;;
    *) sed -n '2,17p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
mapfile -t targets < <(if (($#)); then printf '%s\n' "$@"; else targets_available; fi)
for t in "${targets[@]}"; do
  if [[ ! -f "$root/fuzz/${t}Fuzz.cpp" ]]; then
    echo "Unknown fuzz target '$t'; tools/fuzz.sh -l lists them." >&2
    exit 2
  fi
done

"$root/scripts/setup.sh"
"$root/scripts/setup.sh" "$root/scripts/packages-fuzz.txt"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DGAME_SANITIZE=ON -DGAME_FUZZ=ON \
  -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j 6 --target "${targets[@]/#/fuzz_}"

export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  out="$findings/$t"
  log="$build/logs/$t.log"
  mkdir -p "$corpus" "$out" "${log%/*}"
  echo "== $t: ${seconds}s, $jobs job(s); findings in $out, log in $log"
  # Targets whose corpus is JSON get the JSON tokens.
  dict=()
  if compgen -G "$root/fuzz/corpus/$t/*.json" >/dev/null; then dict=(-dict="$root/fuzz/json.dict"); fi
  # Fork mode keeps fuzzing past a finding; the first folder receives the new inputs.
  if ! "$build/fuzz/fuzz_$t" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
      -max_total_time="$seconds" -timeout=10 -artifact_prefix="$out/" "${dict[@]}" \
      "$corpus" "$root/fuzz/corpus/$t" >"$log" 2>&1; then
    status=1
  fi
  found=$(find "$out" -maxdepth 1 -type f | wc -l)
  tail -n 1 "$log"
  echo "   $found finding(s)"
  ((found == 0)) || status=1
done
exit "$status"
