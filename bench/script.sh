#!/usr/bin/env bash
# Runs each benchmark of bench_script in a process of its own, so that no figure depends on what
# ran before it (memory the allocator kept, dirty pages of files written by an earlier benchmark).
# Usage: bash bench/script.sh [extra Google Benchmark options]   (Release build in build-bench/, or $CONSTRUCTION)
set -euo pipefail
. "$(dirname "$0")/commun.sh"
construit bench_script
programme="$construction/bin/bench_script"
for nom in $("$programme" --benchmark_list_tests); do
    "$programme" --benchmark_filter="^${nom}\$" "$@" 2>/dev/null | grep -E "^BM_"
done
