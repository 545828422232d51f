#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (60 by default) from its seed corpus and dictionary, and prints
# the coverage each one reached. The corpora are made from the project's own files (the
# demonstration course's screens, the RTF fixtures, small archives of every shape the archive tests
# use) in build-fuzz/corpus/, where the runs also keep what they find.
#   bash scripts/fuzz.sh 240              # every target, 240 s each, from its corpus
#   bash scripts/fuzz.sh 240 --sans-corpus  # the same from nothing (to compare the coverage)
#   bash scripts/fuzz.sh 60 fuzz_rtf      # one target
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
secondes="${1:-60}"
shift || true
sans_corpus=0
cibles=()
for argument in "$@"; do
  case "$argument" in
    --sans-corpus) sans_corpus=1 ;;
    *) cibles+=("$argument") ;;
  esac
done
[ ${#cibles[@]} -gt 0 ] || cibles=(fuzz_script fuzz_trous fuzz_joueurs fuzz_archive fuzz_rtf)

bash "$racine/scripts/construit-fuzz.sh"
construction="$racine/build-fuzz"
corpus="$construction/corpus"
source_cours="$racine/installation/source/cours/exo"

# A screen source (UTF-8, LF) as the program's files are: Windows-1252, CR LF.
en_1252() {
  iconv -f UTF-8 -t CP1252//TRANSLIT "$1" | sed 's/$/\r/'
}

prepare_corpus() {
  rm -rf "$corpus"
  mkdir -p "$corpus"/{fuzz_script,fuzz_trous,fuzz_joueurs,fuzz_archive,fuzz_rtf}
  local f nom
  for f in "$source_cours"/*.txt; do
    nom="$(basename "$f")"
    en_1252 "$f" >"$corpus/fuzz_script/$nom"
  done
  en_1252 "$racine/installation/source/cours/cours.txt" >"$corpus/fuzz_script/cours.txt"
  cp "$corpus"/fuzz_script/TRO_*.txt "$corpus/fuzz_trous/"
  # The players' target: the first byte chooses the kind (its number modulo 10).
  declare -A genre=([QCM]=0 [DES]=1 [SUR]=2 [TRA]=3 [DPA]=4 [SEG]=5 [REC]=6 [RET]=7 [ASS]=8 [DIM]=9)
  for f in "$corpus"/fuzz_script/*_DEM_*.txt; do
    nom="$(basename "$f")"
    local prefixe="${nom%%_*}"
    [ -n "${genre[$prefixe]:-}" ] || continue
    { printf "\\x$(printf '%02x' "${genre[$prefixe]}")"; cat "$f"; } >"$corpus/fuzz_joueurs/$nom"
  done
  cp "$racine"/tests/documents/rtf/*.rtf "$corpus/fuzz_rtf/"
  for f in "$source_cours"/RTF_*.txt; do
    en_1252 "$f" >"$corpus/fuzz_rtf/$(basename "$f")"
  done
  # Archives of the shapes the archive tests use: a lesson, a stored entry, a folder entry, a name
  # leading out, a link, an empty archive.
  python3 - "$corpus/fuzz_archive" "$corpus/fuzz_script" <<'PY'
import os, sys, zipfile
sortie, ecrans = sys.argv[1], sys.argv[2]
def archive(nom, entrees, methode=zipfile.ZIP_DEFLATED):
    with zipfile.ZipFile(os.path.join(sortie, nom), "w", methode) as z:
        for nom_entree, octets in entrees:
            z.writestr(nom_entree, octets)
trous = open(os.path.join(ecrans, "TRO_DEM_A1.txt"), "rb").read()
script = b"[TITRE]Le\xe7on\r\n[00]a ou \xe0 ?|TRO_DEM_A1.txt\r\n"
archive("lecon.zip", [("script.dat", script), ("TRO_DEM_A1.txt", trous)])
archive("stockee.zip", [("script.dat", script)], zipfile.ZIP_STORED)
archive("dossier.zip", [("sous/", b""), ("sous/script.dat", script)])
archive("sortie.zip", [("../script.dat", script), ("/abs.txt", b"x")])
archive("vide.zip", [])
with zipfile.ZipFile(os.path.join(sortie, "lien.zip"), "w") as z:
    info = zipfile.ZipInfo("lien")
    info.create_system = 3
    info.external_attr = (0o120777 << 16)
    z.writestr(info, "/etc/passwd")
PY
}

declare -A dictionnaire=(
  [fuzz_script]=ecrans [fuzz_trous]=ecrans [fuzz_joueurs]=ecrans [fuzz_archive]=archives [fuzz_rtf]=rtf
)
prepare_corpus
bilan=()
for cible in "${cibles[@]}"; do
  travail="$construction/travail/$cible"
  rm -rf "$travail"
  mkdir -p "$travail"
  if [ "$sans_corpus" = 0 ]; then
    cp -r "$corpus/$cible/." "$travail/"
  fi
  journal="$construction/$cible.log"
  echo "== $cible ($secondes s)"
  "$construction/bin/$cible" -max_total_time="$secondes" -rss_limit_mb=2048 -timeout=20 -print_final_stats=1 \
    -dict="$racine/fuzz/dictionnaires/${dictionnaire[$cible]}.dict" "$travail" >"$journal" 2>&1 || {
    echo "$cible a trouvé un problème : voir $journal" >&2
    tail -n 30 "$journal" >&2
    exit 1
  }
  couverture="$(grep -E '^#[0-9]+[[:space:]]+DONE' "$journal" | tail -n 1 | grep -oE 'cov: [0-9]+ ft: [0-9]+' || true)"
  bilan+=("$cible: $couverture")
done
printf '%s\n' "${bilan[@]}"
