#!/usr/bin/env bash
# A sign-in at a school's scale, from cold memory (one process per sample, as a real sign-in is): a
# class of 30 pupils with 1,000 records each and the pupil who signs in, without password, with
# 1,000, 100,000 or 800,000 records; every file in one layout, then in the other: the account's keys
# first (a new account, its records appended), or the records first (the file after a sorted
# rewrite, as a card save leaves it). Each round runs, one after the other:
#   grep -m1 of the first line of every account file (the floor: each file opened and read once;
#   the whole grep process, started straight from the shell),
#   and the program's sign-in (the helper prints the time of the sign-in itself, apart from the
#   process's start: Qt's start-up is counted in the process time only).
# Prints the medians (work, whole process, peak memory) and the ratio of the work to the floor
# (goal <= 3). With OBJECTIFS=file, adds one line per case to it for bench/objectifs.sh.
# Usage: bash bench/connexion.sh [rounds]   (Release build in build-bench/, or $CONSTRUCTION)
set -euo pipefail
export LC_ALL=C.UTF-8
. "$(dirname "$0")/commun.sh"
tours="${1:-11}"
command -v /usr/bin/time >/dev/null || { echo "Il faut /usr/bin/time (paquet Debian « time »)." >&2; exit 1; }

construit bench_connexion
aide="$construction/bench/bench_connexion"

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT

# The floor's sample, "process-µs": grep started straight from the shell.
plancher() {
    local debut fin
    debut=${EPOCHREALTIME/[.,]/} # microseconds, without starting a process
    LC_ALL=C grep -a -m1 -F '[' "$@" >/dev/null
    fin=${EPOCHREALTIME/[.,]/}
    echo $((fin - debut))
}
# The program's sample: "process-µs peak-KB work-µs" (the helper prints the work).
mesure() {
    local debut fin
    debut=${EPOCHREALTIME/[.,]/}
    /usr/bin/time -f "%M" -o "$travail/memoire" "$@" >"$travail/sortie"
    fin=${EPOCHREALTIME/[.,]/}
    echo "$((fin - debut)) $(cat "$travail/memoire") $(cat "$travail/sortie")"
}

printf '%-16s %10s %11s %11s %13s %12s %8s\n' "disposition" "records" "grep (ms)" "travail" "processus" "mémoire (Mo)" "rapport"
for disposition in cles bilans; do
    for records in 1000 100000 800000; do
        classe="$travail/classe"
        rm -rf "$classe"
        "$aide" prepare "$classe" 31 1000 "$records" "$disposition"
        : >"$travail/grep"; : >"$travail/connexion"
        for ((i = 0; i < tours; i++)); do
            plancher "$classe"/USR_*.txt >>"$travail/grep"
            mesure "$aide" connexion "$classe" "Élève 0" >>"$travail/connexion"
        done
        g=$(mediane "$travail/grep" 1)
        t=$(mediane "$travail/connexion" 3)
        p=$(mediane "$travail/connexion" 1)
        m=$(sort -n -k2 "$travail/connexion" | awk '{ v[NR] = $2 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1024 }')
        r=$(echo "$t / $g" | bc -l)
        libelle="$([ "$disposition" = cles ] && echo "clés d'abord" || echo "bilans d'abord")"
        printf '%-16s %10s %11s %11s %13s %12s %8.2f\n' "$libelle" "$records" "$g" "$t" "$p" "$m" "$r"
        if [ -n "${OBJECTIFS:-}" ]; then
            echo "connexion, $libelle, $records records|$g|$t|$r|3" >>"$OBJECTIFS"
        fi
    done
done
