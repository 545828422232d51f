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
#include <string_view>

namespace {

// The ten keys of a record, in the order they are written.
constexpr std::array<const char*, 10> kClesBilan = {"[DAT]", "[BAS]", "[MOD]", "[DUM]", "[ATR]",
                                                    "[TRO]", "[ERR]", "[HLP]", "[TER]", "[PAS]"};

constexpr std::size_t kRangDuree = 3;

QByteArray LitOctets(const QString& chemin) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// Reads a whole file into a buffer kept from file to file (no new allocation per pupil); empty
// when the file cannot be read.
void LitDans(const QString& chemin, QByteArray& tampon) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        tampon.clear();
        return;
    }
    tampon.resize(fichier.size());
    const qint64 lus = fichier.read(tampon.data(), tampon.size());
    tampon.resize(std::max<qint64>(0, lus));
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
        // A plain loop: the values are short, and a call to memchr for each costs more.
        const char* barre = curseur;
        while (barre < fin && *barre != '|') {
            ++barre;
        }
        if (barre == fin) {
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

// A duration as the records hold it ("09", "05:23", "01:05:00": every "00:" taken out) in full,
// "hh:mm:ss", so that a spreadsheet reads 5 min 23 s rather than 5 h 23 min. Two parts are minutes
// and seconds: a lesson of exactly h hours and s seconds was stored the same way and cannot be told
// apart. Anything else is written as it is.
// Writes the duration at p and returns the end of what was written (at most 8 characters more
// than the value: "5" gives "00:00:05").
char* EcritDuree(char* p, QByteArrayView duree) {
    std::array<QByteArrayView, 3> parties{};
    qsizetype nombre = 0;
    qsizetype debut = 0;
    bool valide = !duree.isEmpty();
    for (qsizetype i = 0; valide && i <= duree.size(); ++i) {
        if (i == duree.size() || duree[i] == ':') {
            const QByteArrayView partie = duree.sliced(debut, i - debut);
            valide = nombre < 3 && !partie.isEmpty() && partie.size() <= 3;
            if (valide) {
                parties[static_cast<std::size_t>(nombre++)] = partie;
            }
            debut = i + 1;
        } else {
            valide = duree[i] >= '0' && duree[i] <= '9';
        }
    }
    if (!valide) {
        std::memcpy(p, duree.data(), static_cast<std::size_t>(duree.size()));
        return p + duree.size();
    }
    for (qsizetype i = nombre; i < 3; ++i) {
        std::memcpy(p, "00:", 3);
        p += 3;
    }
    for (qsizetype i = 0; i < nombre; ++i) {
        const QByteArrayView partie = parties[static_cast<std::size_t>(i)];
        if (partie.size() == 1) {
            *p++ = '0';
        }
        std::memcpy(p, partie.data(), static_cast<std::size_t>(partie.size()));
        p += partie.size();
        if (i + 1 < nombre) {
            *p++ = ':';
        }
    }
    return p;
}

// Writes a cell at p: the value, with tabulations a TAB in it (which would shift every later cell)
// made a space.
char* EcritCellule(char* p, QByteArrayView valeur, bool tabulations) {
    std::memcpy(p, valeur.data(), static_cast<std::size_t>(valeur.size()));
    if (tabulations) {
        std::replace(p, p + valeur.size(), '\t', ' ');
    }
    return p + valeur.size();
}

// The row of one record at the end of sortie: the pupil's name, then the ten values.
void AjouteRangee(QByteArray& sortie, QByteArrayView identifiant, QByteArrayView ligne) {
    const auto valeurs = ValeursBilan(ligne);
    const qsizetype debut = sortie.size();
    // Every value is a part of the line; the TABs, the line end and a full duration need less than
    // the keys they replace, bar a few bytes.
    sortie.resize(debut + identifiant.size() + ligne.size() + 32);
    // TABs are rare: looked for once in the row rather than in every cell.
    const bool tabulations = identifiant.contains('\t') || ligne.contains('\t');
    char* p = EcritCellule(sortie.data() + debut, identifiant, tabulations);
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        *p++ = '\t';
        p = i == kRangDuree ? EcritDuree(p, valeurs[i]) : EcritCellule(p, valeurs[i], tabulations);
    }
    *p++ = '\r';
    *p++ = '\n';
    sortie.resize(p - sortie.constData());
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

} // namespace

Export ExporteBilans(const QStringList& fichiers) {
    Export resultat;
    QByteArray& sortie = resultat.octets;
    sortie = VersCp1252(QStringLiteral("Nom\tDate\tCours\tModule\tDurée\tA trouver\tTrouvés\tErreurs\tAides\t"
                                       "Terminés\tPassés\r\n"));
    QByteArray octets;
    QList<QByteArrayView> bilans; // kept from file to file
    for (const QString& nom : fichiers) {
        LitDans(G().dossiers.Bilans + nom, octets);
        // Room for this pupil's rows at once, doubling as the export grows.
        const qsizetype besoin = sortie.size() + octets.size() + octets.size() / 2 + 64;
        if (sortie.capacity() < besoin) {
            sortie.reserve(std::max(besoin, 2 * sortie.capacity()));
        }
        // One pass finds the records and the pupil's name (the first [ID] line, wherever it stands);
        // the rows, which begin with the name, are written after it.
        bilans.clear();
        QByteArrayView identifiant;
        bool nomTrouve = false;
        ParLigne(octets, [&](QByteArrayView ligne) {
            if (ligne.startsWith("[DAT]")) {
                bilans.append(ligne);
            } else if (!nomTrouve && ligne.startsWith("[ID]")) {
                identifiant = ligne.sliced(4);
                nomTrouve = true;
            }
        });
        for (const QByteArrayView ligne : bilans) {
            AjouteRangee(sortie, identifiant, ligne);
        }
        resultat.lignes += bilans.size();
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
    // Whole or not at all, but without waiting for the disk: an export is made again in a moment.
    return plateforme::EcritAtomique(G().dossiers.Sorties + nom, octets, plateforme::Synchro::Non);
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
