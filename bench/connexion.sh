#!/usr/bin/env bash
# A sign-in at a school's scale, from cold memory (one process per sample, as a real sign-in is):
# a class of 30 pupils with 5,000 records each and one pupil with 50,000 (a few years of daily use),
# half of them without password. Each round runs, one after the other, in turn:
#   grep -m1 of [ID] in every account file (the floor: each file opened and its first key found),
#   the program's sign-in, the sign-in as it read the files before (whole, twice),
#   and the sign-in of the same accounts with no record (for peak memory).
# Prints the median wall time and peak memory of each.
# Usage: bash bench/connexion.sh [rounds]   (Release build in build-bench/, or $CONSTRUCTION)
set -euo pipefail
export LC_ALL=C.UTF-8
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${CONSTRUCTION:-$racine/build-bench}"
tours="${1:-20}"
command -v /usr/bin/time >/dev/null || { echo "Il faut /usr/bin/time (paquet Debian « time »)." >&2; exit 1; }

cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DQUILLANE_BENCH=ON -DQUILLANE_TESTS=OFF >/dev/null
cmake --build "$construction" -j2 --target bench_connexion >/dev/null
aide="$construction/bench/bench_connexion"

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
"$aide" prepare "$travail/classe" 31 5000 50000
"$aide" prepare "$travail/vide" 31 0 0
du -sh "$travail/classe" | sed 's/^/dossier des bilans : /'

# One sample: "milliseconds peak-KB".
mesure() {
    local debut fin
    debut=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$travail/memoire" "$@" >/dev/null
    fin=$(date +%s%N)
    echo "$(((fin - debut) / 1000)) $(cat "$travail/memoire")"
}

: >"$travail/grep"; : >"$travail/nouveau"; : >"$travail/ancien"; : >"$travail/vide_m"
for ((i = 0; i < tours; i++)); do
    mesure env LC_ALL=C grep -a -m1 -F '[ID]' "$travail"/classe/USR_*.txt >>"$travail/grep"
    mesure "$aide" connexion "$travail/classe" "Élève 0" >>"$travail/nouveau"
    mesure "$aide" connexion "$travail/classe" "Élève 0" ancien >>"$travail/ancien"
    mesure "$aide" connexion "$travail/vide" "Élève 0" >>"$travail/vide_m"
done

mediane() { sort -n -k"$2" "$1" | awk -v k="$2" '{ v[NR] = $k } END { print v[int((NR + 1) / 2)] }'; }
printf '%-34s %12s %14s\n' "" "temps (ms)" "mémoire (Mo)"
for cas in grep:"grep -m1 [ID] de chaque fichier" nouveau:"connexion" ancien:"connexion, lecture d'avant" \
    vide_m:"connexion, comptes sans records"; do
    fichier="${cas%%:*}"
    libelle="${cas#*:}"
    t=$(mediane "$travail/$fichier" 1)
    m=$(mediane "$travail/$fichier" 2)
    printf '%-34s %12.1f %14.1f\n' "$libelle" "$(echo "$t / 1000" | bc -l)" "$(echo "$m / 1024" | bc -l)"
done
