#!/usr/bin/env bash
# The records export read by a real spreadsheet: a results folder of fixtures (accented names and
# titles, a title holding "|", durations, counts) is exported as the management screen does, then
# LibreOffice Calc opens Export_Bilans.csv headless (TAB-separated, Windows-1252) and converts it to
# UTF-8 CSV; the script checks that accents, dates, durations and counts land in the right cells.
#
#   bash scripts/verifie-exports.sh
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
construction="${QUILLANE_EXPORTS_BUILD:-$racine/build-exports}"

if ! dpkg-query -W -f='${Status}' libreoffice-calc-nogui 2>/dev/null | grep -q 'install ok installed' &&
  ! dpkg-query -W -f='${Status}' libreoffice-calc 2>/dev/null | grep -q 'install ok installed'; then
  sudo_si_besoin=()
  if [ "$(id -u)" -ne 0 ]; then sudo_si_besoin=(sudo); fi
  "${sudo_si_besoin[@]}" apt-get -o DPkg::Lock::Timeout=300 update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_si_besoin[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y -qq \
    --no-install-recommends libreoffice-calc-nogui
fi

echo "Construction de exporte_bilans..."
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DQUILLANE_TESTS=ON >/dev/null
cmake --build "$construction" -j2 --target exporte_bilans >/dev/null
programme="$construction/bin/exporte_bilans"

travail="$(mktemp -d /tmp/quillane-exports.XXXXXX)"
trap 'rm -rf "$travail"' EXIT
mkdir -p "$travail/bilans" "$travail/sorties" "$travail/profil"
# Fixtures written in Windows-1252 with CR LF, as the program writes them.
ecrit() { printf '%b' "$2" | iconv -f UTF-8 -t WINDOWS-1252 >"$travail/bilans/$1"; }
ecrit USR_A.txt '[DAT]2026-03-14|[BAS]Français CM1|[MOD]Accords | pluriels|[DUM]05:23|[ATR]12|[TRO]10|[ERR]3|[HLP]1|[TER]4|[PAS]0|\r\n[DAT]2026-03-15|[BAS]Français CM1|[MOD]Leçon 2|[DUM]01:05:00|[ATR]7|[TRO]7|[ERR]0|[HLP]0|[TER]2|[PAS]1|\r\n[ID]Élodie Bérénice\r\n'
ecrit USR_B.txt '[ID]Zoé sans bilan\r\n'

"$programme" "$travail/bilans" "$travail/sorties"
# 9: TAB, 34: quotes, 1252: Windows-1252 in; 44, 34, 76: commas, quotes, UTF-8 out.
soffice -env:UserInstallation="file://$travail/profil" --headless --infilter="CSV:9,34,1252" \
  --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76' --outdir "$travail/calc" \
  "$travail/sorties/Export_Bilans.csv" >/dev/null 2>&1
lu="$travail/calc/Export_Bilans.csv"

attendu="$travail/attendu.csv"
cat >"$attendu" <<'ATTENDU'
Nom,Date,Cours,Module,Durée,A trouver,Trouvés,Erreurs,Aides,Terminés,Passés
,,,,,,,,,,
Élodie Bérénice,2026-03-14,Français CM1,Accords | pluriels,00:05:23,12,10,3,1,4,0
Élodie Bérénice,2026-03-15,Français CM1,Leçon 2,01:05:00,7,7,0,0,2,1
ATTENDU
# The list order puts "Zoé" (no record: an empty line) before "Élodie"; Calc drops the empty row at the
# end. Calc reads the dates and durations as dates and times; it writes them back in its own formats,
# so each cell is compared with what it may show for the same value.
normalise() {
  tr -d '\r' <"$1" | sed -E 's#^([^,]*),(03/14/26|2026-03-14|14/03/2026)#\1,2026-03-14#;
    s#^([^,]*),(03/15/26|2026-03-15|15/03/2026)#\1,2026-03-15#;
    s#,(00:05:23|12:05:23 AM),#,00:05:23,#; s#,(01:05:00|01:05:00 AM),#,01:05:00,#'
}
if diff <(normalise "$attendu") <(normalise "$lu"); then
  echo "Résultat : le tableur lit chaque valeur dans sa cellule, accents compris."
else
  echo "Résultat : ÉCHEC (au-dessus : attendu à gauche, lu par le tableur à droite)"
  exit 1
fi
