#!/usr/bin/env bash
# Times the program's packing and unpacking of a lesson against Info-ZIP ("zip -5 -j -q" and
# "unzip -o -q") on the same 200 files of 50 KB, and the module editor's save of a module of 20
# screens with 5 MB of sounds (content gathered, packed, index updated) against "zip -5 -j" of the
# same files. Each round runs both tools one after the other on the
# same input (in turn first and second) and keeps the ratio of that pair; the median ratio is given.
# Usage: bash bench/archives.sh [rounds]   (Release build in build-bench/, or $CONSTRUCTION)
set -euo pipefail
export LC_ALL=C
. "$(dirname "$0")/commun.sh"
tours="${1:-21}"

construit bench_archives
aide="$construction/bench/bench_archives"

travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
source="$travail/source"
mkdir -p "$source" "$travail/nous" "$travail/infozip"

# A lesson's content: 150 screens of French text and 50 pictures or sounds (already compressed,
# so random bytes), 50 KB each.
awk -v taille=$((150 * 51200)) 'BEGIN {
    srand(5)
    n = split("le la les un une des de du et au élève phrase verbe complétez écoutez réponse " \
              "exercice leçon chat voisine maison jardin passé composé imparfait [TITRE] [CONSIGNE] " \
              "nous vous ils elles avons étaient mangé parlé", mots, " ")
    while (ecrit < taille) {
        mot = mots[int(rand() * n) + 1] (rand() < 0.1 ? "\r\n" : " ")
        printf "%s", mot
        ecrit += length(mot)
    }
}' >"$travail/texte"
truncate -s $((150 * 51200)) "$travail/texte"
split -b 51200 -d -a 3 --additional-suffix=.txt "$travail/texte" "$source/TRO_"
rm "$travail/texte"
for i in $(seq -w 1 50); do
    head -c 51200 /dev/urandom >"$source/image_$i.jpg"
done

# A course of 20 cloze screens, each naming its own sound of 256 KB (5 MB of media).
cours="$travail/cours/"
mkdir -p "$cours/exo" "$cours/son" "$cours/mod" "$travail/tampon"
for i in $(seq -w 1 20); do
    printf '[TITRE]Écran %s\r\n[EXERCICE]Le {chat} dort sous la {table}.\r\n[SON]son_%s.wav\r\n' "$i" "$i" |
        iconv -f UTF-8 -t CP1252 >"$cours/exo/TRO_$i.txt"
    head -c 262144 /dev/urandom >"$cours/son/son_$i.wav"
done

# Microseconds taken by the command.
duree() {
    local debut="$EPOCHREALTIME"
    "$@" >/dev/null
    local fin="$EPOCHREALTIME"
    echo $((${fin/./} - ${debut/./}))
}

compresse_nous() { rm -f "$travail/nous.zip"; duree "$aide" compresse "$source" "$travail/nous.zip"; }
compresse_infozip() { rm -f "$travail/infozip.zip"; duree zip -5 -j -q -r "$travail/infozip.zip" "$source"; }
decompresse_nous() { duree "$aide" decompresse "$travail/nous" "$travail/infozip.zip"; }
decompresse_infozip() { duree unzip -o -q "$travail/infozip.zip" -d "$travail/infozip"; }
enregistre_nous() { duree "$aide" enregistre "$cours" "$travail/tampon/" MOD_mesure.zip; }
enregistre_infozip() { rm -f "$travail/module.zip"; duree zip -5 -j -q "$travail/module.zip" "$cours"/exo/* "$cours"/son/*; }

# One pair: both timings, the program first on even rounds and second on odd ones.
paire() {
    local tour="$1" nous="$2" infozip="$3" t_nous t_infozip
    if ((tour % 2 == 0)); then
        t_nous="$($nous)"
        t_infozip="$($infozip)"
    else
        t_infozip="$($infozip)"
        t_nous="$($nous)"
    fi
    echo "$t_nous $t_infozip"
}

# A round that warms the caches and fills both unpacking folders is not counted.
paire 0 compresse_nous compresse_infozip >/dev/null
paire 0 decompresse_nous decompresse_infozip >/dev/null
paire 0 enregistre_nous enregistre_infozip >/dev/null

resultats="$travail/resultats"
for ((tour = 1; tour <= tours; ++tour)); do
    echo "compresser $(paire "$tour" compresse_nous compresse_infozip)" >>"$resultats"
    echo "decompresser $(paire "$tour" decompresse_nous decompresse_infozip)" >>"$resultats"
    echo "enregistrer $(paire "$tour" enregistre_nous enregistre_infozip)" >>"$resultats"
done

# Timings of operations that went wrong would be worthless.
unzip -t -q "$travail/nous.zip" >/dev/null
diff -r -q "$source" "$travail/nous" >/dev/null
test "$(unzip -Z1 "$cours/mod/MOD_mesure.zip" | wc -l)" -eq 41 # 20 screens, 20 sounds, script.dat
grep -q '^MOD_mesure.zip||Module de mesure' "$cours/mod/index.txt"

echo "200 fichiers de 50 Ko ; module de 20 écrans et 5 Mo de sons ; $tours paires par opération (temps en ms, médianes)"
for operation in compresser decompresser enregistrer; do
    grep "^$operation " "$resultats" | awk -v op="$operation" '
        { n++; nous[n] = $2; infozip[n] = $3; rapport[n] = $2 / $3 }
        function mediane(t,   i, j, x) {
            for (i = 2; i <= n; i++) { x = t[i]; for (j = i - 1; j >= 1 && t[j] > x; j--) t[j + 1] = t[j]; t[j + 1] = x }
            return n % 2 ? t[(n + 1) / 2] : (t[n / 2] + t[n / 2 + 1]) / 2
        }
        END {
            printf "%-13s Quillane %7.1f  Info-ZIP %7.1f  rapport %.3f (objectif <= %s)\n",
                   op, mediane(nous) / 1000, mediane(infozip) / 1000, mediane(rapport),
                   op == "enregistrer" ? "1.2" : "1.1"
        }'
done
