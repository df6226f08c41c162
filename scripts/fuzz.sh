#!/usr/bin/env bash
# Usage: scripts/fuzz.sh [SECONDS [TARGET...]]
# Builds the libFuzzer targets of fuzz/ with Clang, AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz/, and runs each (or the TARGETs named) for SECONDS (default 60). A crash, a failed
# check, an input slower than the timeout or one that needs more memory than the limit is a
# finding: its reproducer is kept in build-fuzz/findings/ and the script exits 1 once every target
# has run. Run a reproducer again with build-fuzz/fuzz/TARGET FILE.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
bash "$top/scripts/deps.sh" --fuzz

build="$top/build-fuzz"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DKT_FUZZ=ON -DKT_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target fuzz_targets -j "$(nproc)"

targets=(kalvor_decrypt_fuzz kalvor_roundtrip_fuzz kalvor_break_fuzz tavlo_verify_fuzz
  tavlo_sign_verify_fuzz tavlo_files_fuzz tavlo_explain_verify_fuzz json_fuzz bignum_fuzz)
[ $# -eq 0 ] || targets=("$@")
# The integer routines are checked on operands of up to about ten thousand digits; everything else
# takes inputs of megabytes, so that the slow paths of large files and long tokens are reached.
declare -A maxLength=([bignum_fuzz]=20000)
findings="$build/findings"
mkdir -p "$findings"
failed=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target: $seconds s"
  log="$build/$target.log"
  # New inputs go to the build folder's corpus; the seeds in the repository are only read.
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="${maxLength[$target]:-4000000}" -dict="$top/fuzz/fuzz.dict" \
    -artifact_prefix="$findings/$target-" -print_final_stats=1 \
    "$corpus" "$top/fuzz/corpus/$target" 2>"$log"; then
    failed+=("$target")
  fi
  grep -E '^stat::number_of_executed_units|^Done|ERROR|SUMMARY' "$log" || true
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Findings in: ${failed[*]}; reproducers in $findings:" >&2
  ls -1 "$findings" >&2
  exit 1
fi
