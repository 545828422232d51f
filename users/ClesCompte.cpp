#include "users/ClesCompte.h"

#include "regles/Codec1252.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The head of the file, where a new account's keys stand (about what any reader reads first), and
// its last piece, where the keys stand after a sorted rewrite, before the few hundred records of the
// lessons played since.
constexpr qint64 kTete = 16 * 1024;
constexpr qint64 kQueue = 64 * 1024;

enum class Genre { Blanche, Bilan, Cle };

Genre GenreDe(QByteArrayView ligne) {
    if (ligne.startsWith("[DAT]")) {
        return Genre::Bilan;
    }
    return std::all_of(ligne.begin(), ligne.end(), [](char c) { return c == ' '; }) ? Genre::Blanche
                                                                                    : Genre::Cle;
}

// The lines of a file from a position on, each without its end (CR LF or a lone CR; a lone LF stays
// inside its line, as the program's reading of tagged files has it).
class Lignes {
public:
    Lignes(QFile& fichier, qint64 debut, qint64 morceau)
        : fichier_(fichier), suivant_(debut), morceau_(morceau) {}

    // False at the end of the file; the line stays valid until the next call.
    bool Suivante(QByteArrayView& ligne) {
        for (;;) {
            const qsizetype retour = tampon_.indexOf('\r', p_);
            // The LF after a CR must be in the buffer too, to be passed over with it.
            if (retour >= 0 && (retour + 1 < tampon_.size() || fin_)) {
                ligne = QByteArrayView(tampon_).sliced(p_, retour - p_);
                const qsizetype avant = p_;
                p_ = retour + 1;
                if (p_ < tampon_.size() && tampon_[p_] == '\n') {
                    ++p_;
                }
                lus_ += p_ - avant;
                return true;
            }
            if (fin_) {
                if (p_ >= tampon_.size()) {
                    return false;
                }
                ligne = QByteArrayView(tampon_).sliced(p_);
                lus_ += tampon_.size() - p_;
                p_ = tampon_.size();
                return true;
            }
            tampon_.remove(0, p_);
            p_ = 0;
            // Each reader seeks for itself: two readers may take turns on one file.
            const QByteArray morceau = fichier_.seek(suivant_) ? fichier_.read(morceau_) : QByteArray();
            suivant_ += morceau.size();
            fin_ = morceau.isEmpty();
            tampon_ += morceau;
        }
    }

    // The bytes of the lines given so far.
    qint64 Lus() const { return lus_; }

private:
    QFile& fichier_;
    qint64 suivant_;
    qint64 morceau_;
    QByteArray tampon_;
    qsizetype p_ = 0;
    bool fin_ = false;
    qint64 lus_ = 0;
};

void AjouteLigne(QByteArray& cles, QByteArrayView ligne) {
    cles.append(ligne);
    cles += "\r\n";
}

// Reads on until the first run of key lines has ended (at a record or at the end of the file) and
// puts its lines in `cles`. With `auPlus`, gives up (false) once that many bytes of records have
// gone by before any key line.
bool LitJusquAuxCles(Lignes& lignes, QByteArray& cles, qint64 auPlus = -1) {
    QByteArrayView ligne;
    while (lignes.Suivante(ligne)) {
        switch (GenreDe(ligne)) {
        case Genre::Cle:
            AjouteLigne(cles, ligne);
            break;
        case Genre::Bilan:
            if (!cles.isEmpty()) {
                return true;
            }
            if (auPlus >= 0 && lignes.Lus() >= auPlus) {
                return false;
            }
            break;
        case Genre::Blanche:
            break;
        }
    }
    return true;
}

// The run of key lines in the file's last piece, when records stand before it in that piece (so
// that it begins there); false otherwise.
bool ClesDeLaFin(QFile& fichier, QByteArray& cles) {
    Lignes lignes(fichier, fichier.size() - kQueue, kQueue);
    QByteArrayView ligne;
    lignes.Suivante(ligne); // the piece may begin inside a line: whatever it is, it is left
    bool bilanAvant = false;
    while (lignes.Suivante(ligne)) {
        switch (GenreDe(ligne)) {
        case Genre::Cle:
            if (!bilanAvant) {
                return false;
            }
            AjouteLigne(cles, ligne);
            break;
        case Genre::Bilan:
            if (!cles.isEmpty()) {
                return true;
            }
            bilanAvant = true;
            break;
        case Genre::Blanche:
            break;
        }
    }
    return !cles.isEmpty();
}

QByteArray LignesDesCles(QFile& fichier) {
    QByteArray cles;
    Lignes tete(fichier, 0, kTete);
    if (LitJusquAuxCles(tete, cles, kTete)) {
        return cles;
    }
    if (fichier.size() > kTete + kQueue && ClesDeLaFin(fichier, cles)) {
        return cles;
    }
    cles.clear();
    LitJusquAuxCles(tete, cles);
    return cles;
}

} // namespace

QStringList LitClesCompte(const QStringList& cles, const QString& chemin) {
    QStringList valeurs(cles.size());
    QFile fichier(chemin);
    if (!QFileInfo(chemin).isFile() || !fichier.open(QIODevice::ReadOnly)) {
        return valeurs;
    }
    const QByteArray lignes = LignesDesCles(fichier);
    for (qsizetype k = 0; k < cles.size(); ++k) {
        const QByteArray cle = VersCp1252(cles[k]);
        const qsizetype position = lignes.indexOf(cle);
        if (position < 0) {
            continue;
        }
        const qsizetype debut = position + cle.size();
        valeurs[k] = DepuisCp1252(lignes.mid(debut, lignes.indexOf('\r', debut) - debut));
    }
    return valeurs;
}
