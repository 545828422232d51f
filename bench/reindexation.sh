#!/usr/bin/env bash
# Reindexing a course at a school's scale, one process per sample: a course of 2,000 small lessons,
# and one of 200 lessons with a 1 MB recorded sound each. Each round runs, one after the other, in
# turn: lecteur_libzip (the floor: libzip reads only each "script.dat" and writes the same index),
# the program's reindexing, and the reindexing as it was before (each archive unpacked whole).
# Checks that the program's index is byte for byte the floor's, then prints the medians of the work
# itself (reindexing runs inside the module editor, already started) and of the whole process.
# With OBJECTIFS=file, adds the work's line of each course to it (goal <= 1.1) for bench/objectifs.sh.
# Usage: bash bench/reindexation.sh [rounds]   (Release build in build-bench/, or $CONSTRUCTION)
set -euo pipefail
export LC_ALL=C.UTF-8
. "$(dirname "$0")/commun.sh"
tours="${1:-20}"

construit bench_reindexation lecteur_libzip
aide="$construction/bench/bench_reindexation"
plancher="$construction/bench/lecteur_libzip"

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
"$aide" prepare "$travail/petites" 2000 0
"$aide" prepare "$travail/medias" 200 1024

# One sample: "process-microseconds operation-microseconds [library-load-microseconds]" (the
# helper prints the last ones).
mesure() {
    local debut fin operation
    debut=$(date +%s%N)
    operation=$("$@" 2>/dev/null)
    fin=$(date +%s%N)
    echo "$(((fin - debut) / 1000)) $operation"
}

for cours in petites medias; do
    mod="$travail/$cours/mod"
    "$plancher" "$mod" >/dev/null
    cp "$mod/index.txt" "$travail/attendu"
    "$aide" reindexe "$travail/$cours" >/dev/null 2>&1
    cmp "$travail/attendu" "$mod/index.txt"
    "$aide" reindexe "$travail/$cours" ancien "$travail/tampon" >/dev/null 2>&1
    cmp "$travail/attendu" "$mod/index.txt"
    : >"$travail/$cours.plancher"; : >"$travail/$cours.nouveau"; : >"$travail/$cours.ancien"
    for ((i = 0; i < tours; i++)); do
        mesure "$plancher" "$mod" >>"$travail/$cours.plancher"
        mesure "$aide" reindexe "$travail/$cours" >>"$travail/$cours.nouveau"
        mesure "$aide" reindexe "$travail/$cours" ancien "$travail/tampon" >>"$travail/$cours.ancien"
    done
done

echo "Médianes en ms : le travail (de la lecture du dossier à l'index écrit), puis le processus entier."
echo "Chargement de libzip, une fois par session, avant la première archive : $(mediane "$travail/petites.nouveau" 3) ms."
printf '%-26s %-12s %10s %10s %10s %9s\n' "" "" "libzip" "réindexer" "avant" "rapport"
for cours in petites:"2 000 leçons" medias:"200 leçons, 1 Mo de son"; do
    c="${cours%%:*}"
    for k in 2:travail 1:processus; do
        p=$(mediane "$travail/$c.plancher" "${k%%:*}")
        n=$(mediane "$travail/$c.nouveau" "${k%%:*}")
        a=$(mediane "$travail/$c.ancien" "${k%%:*}")
        printf '%-26s %-12s %10s %10s %10s %9.2f\n' "${cours#*:}" "${k#*:}" "$p" "$n" "$a" "$(echo "$n / $p" | bc -l)"
        if [ -n "${OBJECTIFS:-}" ] && [ "${k#*:}" = travail ]; then
            echo "réindexation, ${cours#*:}|$p|$n|$(echo "$n / $p" | bc -l)|1.1" >>"$OBJECTIFS"
        fi
    done
done
