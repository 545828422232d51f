# Sourced by the benchmark scripts: the repository's root, the Release build folder ($CONSTRUCTION,
# build-bench/ by default), building the targets a script needs, and the medians it prints.
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
construction="${CONSTRUCTION:-$racine/build-bench}"

# Configures the Release build with the benchmarks and builds these targets.
construit() {
    cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DQUILLANE_BENCH=ON -DQUILLANE_TESTS=OFF >/dev/null
    cmake --build "$construction" -j2 --target "$@" >/dev/null
}

# The median of column K (1 by default) of a file of microseconds, in milliseconds.
mediane() {
    local k="${2:-1}"
    sort -n -k"$k" "$1" | awk -v k="$k" '{ v[NR] = $k } END { printf "%.1f", v[int((NR + 1) / 2)] / 1000 }'
}
