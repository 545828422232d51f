/*
 * Reads and writes the program's text files, stored as Windows-1252, where a value follows its
 * "[KEY]" up to the line end. LitFichier decodes a file and ends every line with kFinLigne, so
 * LitCle and EcritCle only need to search for that one line end; LitClesFichier finds several keys
 * by scanning the raw bytes once. It also keeps case-insensitively sorted line lists, turns text
 * into uppercase hexadecimal through a position-and-key XOR with a random prefix and back, and
 * parses numbers leniently.
 */
#include "regles/Script.h"

#include "platform/FichierAtomique.h"
#include "regles/Codec1252.h"
#include "regles/Globales.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// EcritCle relies on this: with a final kFinLigne, a key on the last line still has a line end
// after its value.
QString AvecFinLigne(const QString& texte) {
    return texte.endsWith(kFinLigne) ? texte : texte + kFinLigne;
}

// Lines of a file: each ends at CR LF or at a lone CR; a lone LF stays inside its line.
QStringList LignesDe(const QString& texte) {
    QStringList lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (texte[i] == u'\r') {
            lignes.append(texte.mid(debut, i - debut));
            if (i + 1 < n && texte[i + 1] == u'\n') {
                ++i;
            }
            debut = i + 1;
        }
    }
    // Text after the last CR becomes the final line; a trailing CR adds no empty line, so "a\r\nb"
    // gives "a" and "b", and "a\r" gives only "a".
    if (debut < n) {
        lignes.append(texte.mid(debut));
    }
    return lignes;
}

// An empty line counts as blank; a tab does not.
bool EstBlanche(const QString& ligne) {
    return std::all_of(ligne.begin(), ligne.end(), [](QChar c) { return c == u' '; });
}

// One third of the key length, rounded: a 10-byte key gives 3, a 5-byte key 2, an empty key 0.
int LongueurPrefixe(const QByteArray& cle) {
    return static_cast<int>(std::lround(static_cast<double>(cle.size()) / 3.0));
}

int ValeurHexa(QChar c) {
    if (c >= u'0' && c <= u'9') {
        return c.unicode() - u'0';
    }
    if (c >= u'A' && c <= u'F') {
        return c.unicode() - u'A' + 10;
    }
    if (c >= u'a' && c <= u'f') {
        return c.unicode() - u'a' + 10;
    }
    return -1;
}

} // namespace

// A folder gives false, as does a file that cannot be opened for reading.
bool FichierExiste(const QString& chemin) {
    QFile fichier(chemin);
    return QFileInfo(chemin).isFile() && fichier.open(QIODevice::ReadOnly);
}

// An unreadable or missing file reads as an empty text, with no message.
QString LitFichier(const QString& chemin) {
    QFile fichier(chemin);
    if (!QFileInfo(chemin).isFile() || !fichier.open(QIODevice::ReadOnly)) {
        return {};
    }
    return TexteDuFichier(fichier.readAll());
}

// Every line, the last one included, ends with kFinLigne afterwards: "a\rb" becomes "a",
// kFinLigne, "b", kFinLigne.
QString TexteDuFichier(const QByteArray& octets) {
    const QStringList lignes = LignesDe(DepuisCp1252(octets));
    QString texte;
    qsizetype taille = 0;
    // Two characters per line for the line end, so the text is allocated once.
    for (const auto& l : lignes) {
        taille += l.size() + 2;
    }
    texte.reserve(taille);
    for (const auto& l : lignes) {
        texte += l;
        texte += kFinLigne;
    }
    return texte;
}

QString LitCle(const QString& cle, const QString& texte) {
    // A key not written as "[...]" only raises a warning; it is still searched.
    if (!cle.startsWith(u'[') || !cle.endsWith(u']')) {
        LesMessages().Affiche(IconeMessage::Attention, QStringLiteral("Débogage exercice."),
                              QStringLiteral("Attention : Erreur dans la clé ") + cle + kFinLigne +
                                  QStringLiteral("Le programme va néanmoins continuer."));
    }
    // The first occurrence anywhere in the text is taken, even inside another value.
    const qsizetype position = texte.indexOf(cle);
    if (position < 0) {
        return {};
    }
    const qsizetype debut = position + cle.size();
    const qsizetype fin = texte.indexOf(kFinLigne, debut);
    // Without a line end after the key, the value runs to the end of the text.
    return fin < 0 ? texte.mid(debut) : texte.mid(debut, fin - debut);
}

QString LitCleFichier(const QString& cle, const QString& chemin) {
    return LitCle(cle, LitFichier(chemin));
}

// Returns one value per key, in the order of cles; a key not found, or a file that cannot be read,
// leaves an empty string in its place.
QStringList LitClesFichier(const QStringList& cles, const QString& chemin) {
    QStringList valeurs(cles.size());
    QFile fichier(chemin);
    if (!QFileInfo(chemin).isFile() || !fichier.open(QIODevice::ReadOnly)) {
        return valeurs;
    }
    // Keys are ASCII: their bytes are their Windows-1252 form. Line ends (CR LF or a lone CR) never
    // belong to a key, so a key found in the raw bytes stands where LitFichier's text has it.
    QList<QByteArray> octetsCles;
    qsizetype plusLongue = 0;
    for (const QString& cle : cles) {
        octetsCles.append(VersCp1252(cle));
        // The longest key sets how many bytes must be kept between pieces.
        plusLongue = std::max(plusLongue, octetsCles.last().size());
    }
    QList<qint64> positions(cles.size(), -1); // where each value starts in the file
    qsizetype restantes = cles.size();
    constexpr qint64 kMorceau = 64 * 1024;
    QByteArray fenetre;
    qint64 debutFenetre = 0;
    while (restantes > 0 && !fichier.atEnd()) {
        // The end of the previous piece stays in front, for a key that straddles two pieces.
        const qsizetype garde = std::min<qsizetype>(fenetre.size(), plusLongue - 1);
        // debutFenetre is advanced by the bytes dropped, so a window index plus debutFenetre is
        // always a file offset.
        debutFenetre += fenetre.size() - garde;
        fenetre = fenetre.right(garde) + fichier.read(kMorceau);
        // One pass over the piece: every key starts with "[", so only those places are compared.
        const char* const debut = fenetre.constData();
        const char* const fin = debut + fenetre.size();
        for (const char* p = debut; restantes > 0 && p < fin; ++p) {
            p = static_cast<const char*>(std::memchr(p, '[', static_cast<std::size_t>(fin - p)));
            if (p == nullptr) {
                break;
            }
            for (qsizetype k = 0; k < cles.size(); ++k) {
                const QByteArray& cle = octetsCles[k];
                // positions[k] < 0 keeps the first occurrence, so a key seen again in the kept
                // bytes is not counted twice.
                if (positions[k] < 0 && fin - p >= cle.size() &&
                    std::memcmp(p, cle.constData(), static_cast<std::size_t>(cle.size())) == 0) {
                    // The position is just past the key, where its value starts.
                    positions[k] = debutFenetre + (p - debut) + cle.size();
                    --restantes;
                }
            }
        }
        // A key in another form (LitCle accepts it, with a warning) is searched on its own.
        for (qsizetype k = 0; k < cles.size(); ++k) {
            if (positions[k] < 0 && !octetsCles[k].startsWith('[')) {
                const qsizetype trouve = fenetre.indexOf(octetsCles[k]);
                if (trouve >= 0) {
                    positions[k] = debutFenetre + trouve + octetsCles[k].size();
                    --restantes;
                }
            }
        }
    }
    for (qsizetype k = 0; k < cles.size(); ++k) {
        // Each value is read by seeking back to where it starts, after the scan is over.
        if (positions[k] < 0 || !fichier.seek(positions[k])) {
            continue;
        }
        QByteArray valeur;
        while (!fichier.atEnd()) {
            const QByteArray morceau = fichier.read(4096);
            // The value stops at the first CR; a lone LF stays in it, as in LignesDe.
            const qsizetype fin = morceau.indexOf('\r');
            valeur += fin < 0 ? morceau : morceau.left(fin);
            if (fin >= 0) {
                break;
            }
        }
        valeurs[k] = DepuisCp1252(valeur);
    }
    return valeurs;
}

// Replaces the value after the first occurrence of the key, or appends key, value and kFinLigne
// when the key is absent.
QString EcritCle(const QString& cle, const QString& texte, const QString& valeur) {
    QString resultat = AvecFinLigne(texte);
    const qsizetype position = resultat.indexOf(cle);
    if (position < 0) {
        resultat.reserve(resultat.size() + cle.size() + valeur.size() + 2);
        resultat.append(cle).append(valeur).append(kFinLigne);
        return resultat;
    }
    const qsizetype debut = position + cle.size();
    const qsizetype fin = resultat.indexOf(kFinLigne, debut);
    // AvecFinLigne guarantees a line end after any key that contains none, so fin is found.
    return resultat.replace(debut, fin - debut, valeur);
}

bool EcritFichier(const QString& chemin, const QString& texte) {
    // A line end is always added, even when the text already ends with one, and the bytes are
    // written in one atomic replacement.
    return plateforme::EcritAtomique(chemin, VersCp1252(texte + kFinLigne));
}

bool EcritFichierTrie(const QString& chemin, const QString& texte) {
    QStringList gardees;
    for (const auto& ligne : AvecFinLigne(texte).split(kFinLigne)) {
        const qsizetype crochet = ligne.indexOf(u']');
        // A line with "]" is kept only if something follows its first "]": "[A]" is dropped,
        // "[A]x" kept; a line without "]" is kept when not empty.
        const bool garde = crochet < 0 ? !ligne.isEmpty() : crochet + 1 < ligne.size();
        if (garde) {
            gardees.append(ligne);
        }
    }
    TrieListe(gardees);
    QString sortie;
    for (const auto& ligne : gardees) {
        sortie += ligne + kFinLigne;
    }
    return plateforme::EcritAtomique(chemin, VersCp1252(sortie));
}

void TrieListe(QStringList& liste) {
    // A stable sort: lines equal apart from case keep their relative order.
    std::stable_sort(liste.begin(), liste.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

// The list must already be sorted the same way; upper_bound places the line after every equal one,
// and its index is returned.
qsizetype InsereDansListeTriee(QStringList& liste, const QString& ligne) {
    const auto position =
        std::upper_bound(liste.begin(), liste.end(), ligne, [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    const qsizetype index = position - liste.begin();
    liste.insert(index, ligne);
    return index;
}

// Lines made of spaces only are dropped, and a missing file gives an empty list.
void ChargeListeTriee(const QString& chemin, QStringList& liste) {
    liste.clear();
    for (const auto& ligne : LignesDe(LitFichier(chemin))) {
        if (!EstBlanche(ligne)) {
            liste.append(ligne);
        }
    }
    TrieListe(liste);
}

// Blank lines are dropped; the order is written as given, without sorting.
bool EcritListe(const QString& chemin, const QStringList& liste) {
    QString sortie;
    for (const auto& ligne : liste) {
        if (!EstBlanche(ligne)) {
            sortie += ligne + kFinLigne;
        }
    }
    return plateforme::EcritAtomique(chemin, VersCp1252(sortie));
}

bool AjouteLigneFichier(const QString& chemin, const QString& ligne) {
    // The byte-level append goes through the platform layer, which waits for the file lock as long
    // as LAttenteDesVerrous allows.
    return plateforme::AjouteLigne(chemin, VersCp1252(ligne + kFinLigne), LAttenteDesVerrous());
}

// Byte i is XORed with 255 minus (i + 1) modulo 255 and with the key byte at i modulo the key
// length; applying it twice gives the input back, so it serves both ways. Byte 0 gets mask 254,
// byte 254 gets 255.
QByteArray CodeXor(const QByteArray& texte, const QByteArray& cle) {
    QByteArray sortie(texte.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const qsizetype j = i + 1;
        const int masque = 255 - static_cast<int>(j % 255);
        const int codeCle = cle.isEmpty() ? 0 : static_cast<unsigned char>(cle[i % cle.size()]);
        sortie[i] = static_cast<char>(static_cast<unsigned char>(texte[i]) ^ masque ^ codeCle);
    }
    return sortie;
}

QString Chiffre(const QString& texte, const QString& cle) {
    // Text made of spaces only, or empty, encodes to an empty string.
    if (EstBlanche(texte)) {
        return {};
    }
    const QByteArray octetsCle = VersCp1252(cle);
    auto& hasard = LeHasard();
    hasard.Initialise();
    QByteArray clair;
    // n random printable characters drawn from LeHasard are put before the text; Dechiffre drops
    // the same count, as both derive it from the key length.
    const int n = LongueurPrefixe(octetsCle);
    for (int i = 0; i < n; ++i) {
        clair.append(static_cast<char>(32 + std::lround(hasard.Tire() * 91.0)));
    }
    clair.append(VersCp1252(texte));
    // Each byte becomes two uppercase hexadecimal digits.
    return QString::fromLatin1(CodeXor(clair, octetsCle).toHex().toUpper());
}

QString Dechiffre(const QString& hexa, const QString& cle) {
    QString texte = hexa;
    // Surrounding spaces and trailing line ends are noise from the file, not data.
    for (;;) {
        const auto avant = texte.size();
        texte = texte.trimmed();
        while (texte.endsWith(kFinLigne)) {
            texte.chop(2);
        }
        if (texte.size() == avant) {
            break;
        }
    }
    if (texte.isEmpty()) {
        return {};
    }
    // Each pair reads as its leading hexadecimal digits; a pair with none reads as 0.
    QByteArray codes;
    codes.reserve(texte.size() / 2 + 1);
    for (qsizetype i = 0; i < texte.size(); i += 2) {
        int valeur = 0;
        // "4G" reads as 4, "G1" as 0, and a lone final digit such as "A" as 10.
        for (qsizetype k = i; k < std::min(i + 2, texte.size()); ++k) {
            const int chiffre = ValeurHexa(texte[k]);
            if (chiffre < 0) {
                break;
            }
            valeur = valeur * 16 + chiffre;
        }
        codes.append(static_cast<char>(valeur));
    }
    const QByteArray octetsCle = VersCp1252(cle);
    const QByteArray clair = CodeXor(codes, octetsCle);
    // A decoded text shorter than the prefix gives an empty result.
    return DepuisCp1252(clair.mid(std::min<qsizetype>(LongueurPrefixe(octetsCle), clair.size())));
}

QString VersUneLigne(const QString& texte) {
    // A "|" already in the text is not escaped, so DepuisUneLigne turns it into a line end too.
    QString valeur = texte;
    return valeur.replace(kFinLigne, QStringLiteral("|"));
}

QString DepuisUneLigne(const QString& valeur) {
    QString texte = valeur;
    return texte.replace(u'|', kFinLigne);
}

// Reads a leading number: spaces and tabs, a sign, ASCII digits, an optional point and an exponent
// kept only when it has digits; the rest is ignored. " 12.5abc" gives 12.5, ".5" 0.5, "3e" 3, "-."
// 0, and "1e400", not finite, 0.
double ValeurNombre(const QString& valeur) {
    qsizetype i = 0;
    const qsizetype n = valeur.size();
    while (i < n && (valeur[i] == u' ' || valeur[i] == u'\t')) {
        ++i;
    }
    QString nombre;
    if (i < n && (valeur[i] == u'-' || valeur[i] == u'+')) {
        nombre += valeur[i++];
    }
    bool chiffres = false;
    while (i < n && valeur[i].isDigit() && valeur[i].unicode() < 128) {
        nombre += valeur[i++];
        chiffres = true;
    }
    if (i < n && valeur[i] == u'.') {
        nombre += valeur[i++];
        while (i < n && valeur[i].isDigit() && valeur[i].unicode() < 128) {
            nombre += valeur[i++];
            chiffres = true;
        }
    }
    if (!chiffres) {
        return 0.0;
    }
    // i + 1 < n requires a character after the E before an exponent is tried.
    if (i + 1 < n && (valeur[i] == u'E' || valeur[i] == u'e')) {
        qsizetype j = i + 1;
        QString exposant = QStringLiteral("e");
        if (valeur[j] == u'-' || valeur[j] == u'+') {
            exposant += valeur[j++];
        }
        bool chiffresExposant = false;
        while (j < n && valeur[j].isDigit() && valeur[j].unicode() < 128) {
            exposant += valeur[j++];
            chiffresExposant = true;
        }
        if (chiffresExposant) {
            nombre += exposant;
        }
    }
    bool ok = false;
    const double resultat = nombre.toDouble(&ok);
    return ok && std::isfinite(resultat) ? resultat : 0.0;
}

int ValeurEntiere(const QString& valeur) {
    // nearbyint uses the current rounding mode, by default to nearest with ties to even: "2.5"
    // gives 2 and "3.5" 4; values beyond int are clamped.
    const double v = std::nearbyint(ValeurNombre(valeur));
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(v);
}

bool EstActif(const QString& valeur) {
    // Only the exact string "1" is on: " 1" or "1.0" are off, unlike the ValeurNombre test
    // LitExerciceTrous uses for its flags.
    return valeur == QStringLiteral("1");
}
