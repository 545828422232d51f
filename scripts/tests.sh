#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# the whole test suite (window tests on the offscreen platform, sounds on the silent driver).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="$racine/build-tests"
"$racine/scripts/installe-dependances.sh"
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Debug -DQUILLANE_SANITIZE=ON -DQUILLANE_WERROR=ON \
  -DQUILLANE_TESTS=ON -DQUILLANE_BENCH=ON
cmake --build "$construction" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$racine/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$construction" --output-on-failure -j"$(nproc)" "$@"
