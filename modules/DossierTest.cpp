/*
 * Prepares and plays a test copy of a screen from the unpacking folder. TesteEcran writes the text
 * as the copy, then PrepareDossierTest empties the copy's folder, brings in the media the copy
 * names from the course and writes the copy back; last, the player of the copy's kind opens
 * modally. The copy survives the emptying only because its bytes are held in memory and rewritten
 * afterwards.
 */
#include "modules/DossierTest.h"

#include "core/Collecteur.h"
#include "core/FenetreModale.h"
#include "core/RegistreEcrans.h"
#include "modules/C_EncapsulationZIP.h"
#include "modules/ReservationTampon.h"
#include "platform/FichierAtomique.h"
#include "platform/Systeme.h"
#include "regles/Globales.h"
#include "regles/NomSimple.h"
#include "regles/Script.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The media of the copy, each with the course folder it comes from.
QList<std::pair<QString, QString>> MediasNommes(const QString& texte) {
    // Thirteen pairs: [SON], [SON00] to [SON09], [IMG] and [LIEN]; keys the text lacks are
    // filtered out by the empty-name test of the caller.
    QList<std::pair<QString, QString>> medias;
    medias.append({LitCle(QStringLiteral("[SON]"), texte), QStringLiteral("son")});
    // i is padded to two digits: 3 gives the key "[SON03]".
    for (int i = 0; i <= 9; ++i) {
        medias.append(
            {LitCle(QStringLiteral("[SON%1]").arg(i, 2, 10, QChar(u'0')), texte), QStringLiteral("son")});
    }
    medias.append({LitCle(QStringLiteral("[IMG]"), texte), QStringLiteral("img")});
    medias.append({LitCle(QStringLiteral("[LIEN]"), texte), QStringLiteral("exo")});
    return medias;
}

} // namespace

// dossier keeps its trailing separator so media names can be appended to it directly.
bool PrepareDossierTest(const QString& chemin, const QString& dossierCours) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Read in full before the folder is emptied: VideDossier deletes the copy along with every
    // other file, and these bytes are written back at the end.
    const QByteArray octets = fichier.readAll();
    fichier.close();
    const QString dossier = QFileInfo(chemin).absolutePath() + QDir::separator();
    LeMedia().FermeTout();
    // When emptying is refused nothing was deleted, so the copy is still in place.
    if (!VideDossier(dossier)) {
        return false;
    }
    for (const auto& [nom, source] : MediasNommes(TexteDuFichier(octets))) {
        // A name from the file's content is a bare name, never a path to follow.
        if (nom.isEmpty() || !EstNomSimple(nom)) {
            continue;
        }
        // dossierCours is used as a prefix and must end with a separator.
        const QString origine = dossierCours + source + QDir::separator() + nom;
        // The first media of a given name wins; a file already in the folder is never overwritten.
        if (QFileInfo::exists(origine) && !QFileInfo::exists(dossier + nom)) {
            plateforme::CopieFichier(origine, dossier + nom);
        }
    }
    // The original bytes go back under the same path.
    return plateforme::EcritAtomique(chemin, octets);
}

void TesteEcran(const QString& prefixe, const QString& texte, bool pleinEcran, QWidget* parent,
                const std::function<void()>& apresEcriture) {
    // The test copy has a fixed name, so each try replaces the previous one.
    const QString chemin = G().dossiers.Tampon + QStringLiteral("ql4_temp.txt");
    // An unknown prefix returns before anything is written.
    const TypeEcran* type = TypeDuPrefixe(prefixe);
    if (type == nullptr) {
        return;
    }
    // Held until the function returns, through the whole modal play; when it cannot be obtained
    // nothing is done.
    const ReservationTampon reservation(G().reglages.TitreApplication);
    if (!reservation.Obtenue()) {
        return;
    }
    // The copy is written sorted, then read back by PrepareDossierTest.
    if (!EcritFichierTrie(chemin, texte)) {
        LesMessages().Affiche(IconeMessage::Erreur, G().reglages.TitreApplication,
                              QStringLiteral("La copie d'essai n'a pas pu être écrite dans le dossier de "
                                             "décompression :") +
                                  kFinLigne + QDir::toNativeSeparators(chemin));
        return;
    }
    if (!PrepareDossierTest(chemin, G().CoursCourant)) {
        return;
    }
    // Runs after the folder is prepared, before the screen opens.
    if (apresEcriture) {
        apresEcriture();
    }
    // When no player can be made for the kind, the function ends without a message.
    if (auto ecran = CreeLecteur(*type, OuvertureEcran{chemin, pleinEcran}, parent)) {
        // An author's try: its end adds to the lesson's tally, never to the author's results.
        const EssaiDAuteur essai;
        OuvreModal(*ecran);
    }
}
