#include "users/ExportsGestion.h"

#include "platform/FichierAtomique.h"
#include "regles/Codec1252.h"
#include "regles/Globales.h"
#include "regles/Script.h"
#include "users/ReglesGestion.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The ten keys of a record, in the order they are written.
constexpr std::array<const char*, 10> kClesBilan = {"[DAT]", "[BAS]", "[MOD]", "[DUM]", "[ATR]",
                                                    "[TRO]", "[ERR]", "[HLP]", "[TER]", "[PAS]"};

constexpr std::size_t kRangDuree = 3;

QByteArray LitOctets(const QString& chemin) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// The values of one record line ("[DAT]...|[BAS]...|...|[PAS]...|"), without copying: a value runs
// up to the "|" that opens the next key, so a title holding "|" stays whole. A key missing from the
// line gives an empty value.
std::array<QByteArrayView, 10> ValeursBilan(QByteArrayView ligne) {
    std::array<QByteArrayView, 10> valeurs{};
    std::array<qsizetype, 10> debuts{};
    debuts.fill(-1);
    // Every key is five characters; one pass over the "|" of the line finds them in order.
    constexpr qsizetype kTailleCle = 5;
    if (ligne.startsWith(QByteArrayView(kClesBilan[0]))) {
        debuts[0] = kTailleCle;
    }
    std::size_t suivante = 1;
    const char* const base = ligne.data();
    const char* curseur = base;
    const char* const fin = base + ligne.size();
    while (suivante < kClesBilan.size() && curseur < fin) {
        const auto* barre =
            static_cast<const char*>(std::memchr(curseur, '|', static_cast<std::size_t>(fin - curseur)));
        if (barre == nullptr) {
            break;
        }
        curseur = barre + 1;
        if (fin - curseur < kTailleCle) {
            break;
        }
        for (std::size_t j = suivante; j < kClesBilan.size(); ++j) {
            if (std::memcmp(curseur, kClesBilan[j], kTailleCle) == 0) {
                debuts[j] = (curseur - base) + kTailleCle;
                suivante = j + 1;
                curseur += kTailleCle;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < kClesBilan.size(); ++i) {
        if (debuts[i] < 0) {
            continue;
        }
        qsizetype finValeur = ligne.size();
        for (std::size_t j = i + 1; j < kClesBilan.size(); ++j) {
            if (debuts[j] >= 0) {
                finValeur = debuts[j] - kTailleCle - 1;
                break;
            }
        }
        if (finValeur == ligne.size() && finValeur > debuts[i] && ligne[finValeur - 1] == '|') {
            --finValeur; // the "|" that ends the line
        }
        valeurs[i] = ligne.sliced(debuts[i], std::max<qsizetype>(0, finValeur - debuts[i]));
    }
    return valeurs;
}

void AjouteCellule(QByteArray& sortie, QByteArrayView valeur) {
    const qsizetype debut = sortie.size();
    sortie.append(valeur);
    // A TAB in a title would shift every later cell.
    if (valeur.contains('\t')) {
        std::replace(sortie.begin() + debut, sortie.end(), '\t', ' ');
    }
}

// A duration as the records hold it ("09", "05:23", "01:05:00": every "00:" taken out) in full,
// "hh:mm:ss", so that a spreadsheet reads 5 min 23 s rather than 5 h 23 min. Two parts are minutes
// and seconds: a lesson of exactly h hours and s seconds was stored the same way and cannot be told
// apart. Anything else is written as it is.
QByteArray DureeComplete(QByteArrayView duree) {
    QList<QByteArrayView> parties;
    qsizetype debut = 0;
    for (qsizetype i = 0; i <= duree.size(); ++i) {
        if (i == duree.size() || duree[i] == ':') {
            parties.append(duree.sliced(debut, i - debut));
            debut = i + 1;
        }
    }
    const bool chiffres = std::all_of(parties.begin(), parties.end(), [](QByteArrayView p) {
        return !p.isEmpty() && p.size() <= 3 &&
               std::all_of(p.begin(), p.end(), [](char c) { return c >= '0' && c <= '9'; });
    });
    if (duree.isEmpty() || parties.size() > 3 || !chiffres) {
        return duree.toByteArray();
    }
    QByteArray complete;
    for (qsizetype i = parties.size(); i < 3; ++i) {
        complete.append("00:");
    }
    for (qsizetype i = 0; i < parties.size(); ++i) {
        if (parties[i].size() == 1) {
            complete.append('0');
        }
        complete.append(parties[i]);
        complete.append(i + 1 < parties.size() ? ":" : "");
    }
    return complete;
}

// Calls f on each line of the file's bytes (CR LF, lone CR or LF ends a line). The line ends are
// found with memchr: the export runs at the speed of reading the files.
template <typename F> void ParLigne(QByteArrayView octets, F&& f) {
    const char* debut = octets.data();
    const char* const fin = debut + octets.size();
    while (debut < fin) {
        const auto reste = static_cast<std::size_t>(fin - debut);
        const char* cr = static_cast<const char*>(std::memchr(debut, '\r', reste));
        const char* lf = static_cast<const char*>(
            std::memchr(debut, '\n', static_cast<std::size_t>((cr == nullptr ? fin : cr) - debut)));
        const char* finLigne = lf != nullptr ? lf : cr != nullptr ? cr : fin;
        f(QByteArrayView(debut, finLigne - debut));
        if (finLigne < fin && *finLigne == '\r' && finLigne + 1 < fin && finLigne[1] == '\n') {
            ++finLigne;
        }
        debut = finLigne + 1;
    }
}

// The [ID] of a user file: its first line that begins with the key.
QByteArray IdentifiantDuFichier(QByteArrayView octets) {
    const QByteArrayView cle("[ID]");
    for (qsizetype p = octets.indexOf(cle); p >= 0; p = octets.indexOf(cle, p + 1)) {
        if (p == 0 || octets[p - 1] == '\n' || octets[p - 1] == '\r') {
            qsizetype fin = p + cle.size();
            while (fin < octets.size() && octets[fin] != '\r' && octets[fin] != '\n') {
                ++fin;
            }
            return octets.sliced(p + cle.size(), fin - p - cle.size()).toByteArray();
        }
    }
    return {};
}

} // namespace

Export ExporteBilans(const QStringList& fichiers) {
    Export resultat;
    QByteArray& sortie = resultat.octets;
    sortie = VersCp1252(QStringLiteral("Nom\tDate\tCours\tModule\tDurée\tA trouver\tTrouvés\tErreurs\tAides\t"
                                       "Terminés\tPassés\r\n"));
    for (const QString& nom : fichiers) {
        const QByteArray octets = LitOctets(G().dossiers.Bilans + nom);
        const QByteArray identifiant = IdentifiantDuFichier(octets);
        ParLigne(octets, [&](QByteArrayView ligne) {
            if (!ligne.startsWith("[DAT]")) {
                return;
            }
            AjouteCellule(sortie, identifiant);
            const auto valeurs = ValeursBilan(ligne);
            for (std::size_t i = 0; i < valeurs.size(); ++i) {
                sortie.append('\t');
                AjouteCellule(sortie,
                              i == kRangDuree ? QByteArrayView(DureeComplete(valeurs[i])) : valeurs[i]);
            }
            sortie.append("\r\n");
            ++resultat.lignes;
        });
        sortie.append("\r\n");
    }
    return resultat;
}

Export ExporteCollecteurs(const QStringList& lignesListe) {
    Export resultat;
    for (const QString& ligne : lignesListe) {
        const QString chemin =
            G().dossiers.Bilans + NomFichierDeLaLigne(ligne).chopped(4) + QStringLiteral(".dat");
        if (FichierExiste(chemin)) {
            resultat.octets.append(VersCp1252(IdentifiantDeLaLigne(ligne)));
            resultat.octets.append("\r\n");
            ParLigne(LitOctets(chemin), [&](QByteArrayView l) {
                resultat.octets.append(l);
                resultat.octets.append("\r\n");
                ++resultat.lignes;
            });
        }
        resultat.octets.append("\r\n");
    }
    return resultat;
}

bool EcritExport(const QString& nom, const QByteArray& octets) {
    return plateforme::EcritAtomique(G().dossiers.Sorties + nom, octets);
}

QList<PointProgres> PointsProgres(const QString& nomFichier) {
    QList<PointProgres> points;
    ParLigne(LitOctets(G().dossiers.Bilans + nomFichier), [&](QByteArrayView ligne) {
        if (!ligne.startsWith("[DAT]")) {
            return;
        }
        const auto v = ValeursBilan(ligne);
        PointProgres point;
        point.date = QDate::fromString(QString::fromLatin1(v[0]), QStringLiteral("yyyy-MM-dd"));
        point.cours = DepuisCp1252(v[1].toByteArray());
        point.lecon = DepuisCp1252(v[2].toByteArray());
        point.aTrouver = ValeurEntiere(QString::fromLatin1(v[4]));
        point.trouves = ValeurEntiere(QString::fromLatin1(v[5]));
        point.erreurs = ValeurEntiere(QString::fromLatin1(v[6]));
        if (point.date.isValid() && point.aTrouver > 0) {
            points.append(point);
        }
    });
    std::stable_sort(points.begin(), points.end(),
                     [](const PointProgres& a, const PointProgres& b) { return a.date < b.date; });
    return points;
}

QList<std::pair<QString, int>> ErreursFrequentes(const QString& nomFichier, int nombre) {
    QHash<QString, int> comptes;
    const QString chemin = G().dossiers.Bilans + nomFichier.chopped(4) + QStringLiteral(".dat");
    const QString separateur = QStringLiteral(" : ");
    for (const QString& ligne : LitFichier(chemin).split(kFinLigne, Qt::SkipEmptyParts)) {
        // "date kind : title : error - error - ": the errors follow the second " : ".
        const qsizetype premier = ligne.indexOf(separateur);
        const qsizetype second = premier < 0 ? -1 : ligne.indexOf(separateur, premier + separateur.size());
        if (second < 0) {
            continue;
        }
        for (const QString& erreur : ligne.mid(second + separateur.size()).split(QStringLiteral(" - "))) {
            if (!erreur.trimmed().isEmpty()) {
                ++comptes[erreur.trimmed()];
            }
        }
    }
    QList<std::pair<QString, int>> liste;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it) {
        liste.append({it.key(), it.value()});
    }
    std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    if (liste.size() > nombre) {
        liste.resize(nombre);
    }
    return liste;
}
