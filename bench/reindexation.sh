#!/usr/bin/env bash
# Reindexing a course at a school's scale, one process per sample: a course of 2,000 small lessons,
# and one of 200 lessons with a 1 MB recorded sound each. Each round runs, one after the other, in
# turn: lecteur_libzip (the floor: libzip reads only each "script.dat" and writes the same index),
# the program's reindexing, and the reindexing as it was before (each archive unpacked whole).
# Checks that the program's index is byte for byte the floor's, then prints the medians.
# Usage: bash bench/reindexation.sh [rounds]   (Release build in build-bench/, or $CONSTRUCTION)
set -euo pipefail
export LC_ALL=C.UTF-8
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${CONSTRUCTION:-$racine/build-bench}"
tours="${1:-20}"

cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DQUILLANE_BENCH=ON -DQUILLANE_TESTS=OFF >/dev/null
cmake --build "$construction" -j2 --target bench_reindexation lecteur_libzip >/dev/null
aide="$construction/bench/bench_reindexation"
plancher="$construction/bench/lecteur_libzip"

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
"$aide" prepare "$travail/petites" 2000 0
"$aide" prepare "$travail/medias" 200 1024

# Microseconds taken by the command.
duree() {
    local debut fin
    debut=$(date +%s%N)
    "$@" >/dev/null 2>&1
    fin=$(date +%s%N)
    echo $(((fin - debut) / 1000))
}

for cours in petites medias; do
    mod="$travail/$cours/mod"
    "$plancher" "$mod"
    cp "$mod/index.txt" "$travail/attendu"
    "$aide" reindexe "$travail/$cours" 2>/dev/null
    cmp "$travail/attendu" "$mod/index.txt"
    "$aide" reindexe "$travail/$cours" ancien "$travail/tampon" 2>/dev/null
    cmp "$travail/attendu" "$mod/index.txt"
    : >"$travail/$cours.plancher"; : >"$travail/$cours.nouveau"; : >"$travail/$cours.ancien"
    for ((i = 0; i < tours; i++)); do
        duree "$plancher" "$mod" >>"$travail/$cours.plancher"
        duree "$aide" reindexe "$travail/$cours" >>"$travail/$cours.nouveau"
        duree "$aide" reindexe "$travail/$cours" ancien "$travail/tampon" >>"$travail/$cours.ancien"
    done
done

mediane() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
printf '%-28s %14s %12s %12s %10s\n' "" "libzip (ms)" "réindexer" "avant" "rapport"
for cours in petites:"2 000 leçons" medias:"200 leçons, 1 Mo de son"; do
    c="${cours%%:*}"
    p=$(mediane "$travail/$c.plancher")
    n=$(mediane "$travail/$c.nouveau")
    a=$(mediane "$travail/$c.ancien")
    printf '%-28s %14.1f %12.1f %12.1f %10.2f\n' "${cours#*:}" "$(echo "$p / 1000" | bc -l)" \
        "$(echo "$n / 1000" | bc -l)" "$(echo "$a / 1000" | bc -l)" "$(echo "$n / $p" | bc -l)"
done
