#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test through CTest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
build="$root/build/asan"

# How many jobs the machine holds: the cores it may use (a container's CPU quota can be below
# what nproc sees), and its memory. A sanitized compile takes up to 1.5 GB, and a test up to
# 2 GB (an end-to-end test is a test process beside the game it drives); past that the suite
# does not fail, it crawls.
cores=$(nproc)
if [[ -r /sys/fs/cgroup/cpu.max ]]; then
  read -r quota period < /sys/fs/cgroup/cpu.max || true
  if [[ "${quota:-max}" != "max" && "${period:-0}" -gt 0 ]]; then
    cores=$(( (quota + period - 1) / period ))
  fi
fi
mem_mb=$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo)
if [[ -r /sys/fs/cgroup/memory.max ]]; then
  limit=$(cat /sys/fs/cgroup/memory.max)
  if [[ "$limit" != "max" ]] && (( limit / 1048576 < mem_mb )); then mem_mb=$(( limit / 1048576 )); fi
fi
jobs_for() {  # jobs the cores keep busy, MB per job
  local by_memory=$(( mem_mb / $2 ))
  local jobs=$(( $1 < by_memory ? $1 : by_memory ))
  echo $(( jobs > 0 ? jobs : 1 ))
}
build_jobs=$(jobs_for $(( cores + 2 )) 1536)
test_jobs=$(jobs_for "$cores" 2048)
echo "test.sh: $cores cores, $mem_mb MB free: building with $build_jobs jobs, testing with $test_jobs"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_SHARED_LIBS=ON >/dev/null
cmake --build "$build" -j "$build_jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_AUDIODRIVER=dummy
cd "$build"
ctest --output-on-failure -j "$test_jobs" "$@"
