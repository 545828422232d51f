#!/usr/bin/env bash
# Runs each benchmark of bench_script in a process of its own, so that no figure depends on what
# ran before it (memory the allocator kept, dirty pages of files written by an earlier benchmark).
# Usage: bash bench/script.sh [extra Google Benchmark options]   (Release build in build-bench/, or $CONSTRUCTION)
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${CONSTRUCTION:-$racine/build-bench}"
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DQUILLANE_BENCH=ON -DQUILLANE_TESTS=OFF >/dev/null
cmake --build "$construction" -j2 --target bench_script >/dev/null
programme="$construction/bin/bench_script"
for nom in $("$programme" --benchmark_list_tests); do
    "$programme" --benchmark_filter="^${nom}\$" "$@" 2>/dev/null | grep -E "^BM_"
done
