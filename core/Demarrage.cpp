/*
 * Reads the installation settings from "Ressources/param.txt" and the shared settings from the
 * results folder into the global folders and settings, and prepares the working folders.
 * ChargeParametresInstallation must run before the others, because DossierDepuisReglage,
 * DossiersDeValeur, CreeDossiersDeTravail, VerifieEmplacement and FichierParametresPartages all
 * read G().dossiers. Each setting that is missing, empty or out of range falls back to a built-in
 * default, so start-up never stops on a bad settings file. The shared settings are asked for once
 * per results folder, written there, and then applied.
 */
#include "core/Demarrage.h"

#include "core/Chemins.h"
#include "core/PresetsDossiers.h"
#include "platform/Restes.h"
#include "platform/Systeme.h"
#include "regles/Globales.h"
#include "regles/Script.h"

#include <QDir>

#include <algorithm>

namespace {

// Fallback for both the caption title and the short name that the default folder paths are built
// from.
const QString kNomParDefaut = QStringLiteral("Quillane4");

} // namespace

QString DossierDepuisReglage(const QString& stocke, const QString& parDefaut) {
    // A blank setting such as "   " takes parDefaut, and either value is then turned into native
    // separators.
    QString natif = CheminNatif(stocke.trimmed().isEmpty() ? parDefaut : stocke);
    // A relative value would scatter files in whatever the current folder is: anchor it to the
    // program folder instead.
    if (QDir::isRelativePath(QDir::fromNativeSeparators(natif))) {
        natif = G().dossiers.Application + natif;
    }
    return AvecSeparateur(natif);
}

void ChargeParametresInstallation(const QString& dossierProgramme) {
    auto& dossiers = G().dossiers;
    auto& reglages = G().reglages;
    dossiers.Application = AvecSeparateur(QDir::toNativeSeparators(QDir(dossierProgramme).absolutePath()));
    dossiers.Ressources = dossiers.Application + QStringLiteral("Ressources") + QDir::separator();

    const QString parametres = LitFichier(dossiers.Ressources + QStringLiteral("param.txt"));
    reglages.IdentifiantAppli = LitCle(QStringLiteral("[APPLI]"), parametres);
    // The title is shown in every window's caption: a caption too long for the window system
    // would end the program, so a settings file cannot make it longer than a caption can be.
    reglages.TitreApplication = LitCle(QStringLiteral("[NOM_APPLI]"), parametres).left(kLongueurTitreMax);
    if (reglages.TitreApplication.trimmed().isEmpty()) {
        reglages.TitreApplication = kNomParDefaut;
    }
    // Only the text before the first '|' names the default folders, e.g. "Quill|abc" gives
    // "Quill". An empty part falls back to kNomParDefaut.
    QString nomCourt = reglages.IdentifiantAppli.section(u'|', 0, 0).trimmed();
    if (nomCourt.isEmpty()) {
        nomCourt = kNomParDefaut;
    }
    const auto parDefaut = ValeursPreset(PresetDossiers::ParDefaut, nomCourt);
    // Index i must agree between kClesDossiers and the preset values: 0 results, 1 outputs, 2
    // unpacking buffer.
    const auto valeur = [&](std::size_t i) {
        return DossierDepuisReglage(LitCle(QString::fromLatin1(kClesDossiers[i]), parametres), parDefaut[i]);
    };
    dossiers.Bilans = valeur(0);
    dossiers.Sorties = valeur(1);
    dossiers.Tampon = valeur(2);

    const QString cleUtilisateur = LitCle(QStringLiteral("[CLE_UTILISATEUR]"), parametres);
    const QString cleCours = LitCle(QStringLiteral("[CLE_COURS]"), parametres);
    // An absent or empty key keeps the compiled-in value, so a settings file may leave out any of
    // these three keys.
    reglages.CleUtilisateur =
        cleUtilisateur.isEmpty() ? QString::fromLatin1(kCleUtilisateurParDefaut) : cleUtilisateur;
    reglages.CleCours = cleCours.isEmpty() ? QString::fromLatin1(kCleCoursParDefaut) : cleCours;
    const QString code = LitCle(QStringLiteral("[CODE_SECURITE]"), parametres);
    reglages.CodeSecurite = code.isEmpty() ? QString::fromLatin1(kCodeSecuriteParDefaut) : code;
    const QString tailleMax = LitCle(QStringLiteral("[TAILLE_MAX_LECON]"), parametres).trimmed();
    // The cast truncates and the value is capped. "2.7" gives 2 MB, "0.5" gives the default, and
    // "5000000000" is capped to 1000000000.
    const double mega = ValeurNombre(tailleMax);
    // Below one megabyte no lesson could open: such a value is taken for a mistake.
    reglages.TailleMaxLeconMo =
        mega >= 1.0 ? static_cast<qint64>(std::min(mega, 1.0e9)) : kTailleMaxLeconParDefautMo;
    // Below ten files no lesson could hold its screens: such a value is taken for a mistake too.
    const double entrees = ValeurNombre(LitCle(QStringLiteral("[ENTREES_MAX_LECON]"), parametres).trimmed());
    // Same scheme as the size: "9" gives the default, "25000000" is capped to 10000000, and
    // fractions are truncated.
    reglages.EntreesMaxLecon =
        entrees >= 10.0 ? static_cast<qint64>(std::min(entrees, 1.0e7)) : kEntreesMaxLeconParDefaut;
}

QString DossierDuProgramme(const QString& dossierExecutable, const QString& dossierPartage) {
    // A folder beside the executable that holds "Ressources" wins even when a shared folder
    // exists.
    if (dossierPartage.isEmpty() || QDir(dossierExecutable).exists(QStringLiteral("Ressources"))) {
        return dossierExecutable;
    }
    return dossierPartage;
}

QList<plateforme::DossierDeValeur> DossiersDeValeur() {
    const auto& dossiers = G().dossiers;
    return {{dossiers.Application, QStringLiteral("le dossier du programme")},
            {dossiers.Sorties, QStringLiteral("le dossier des documents utilisateur")},
            {dossiers.Bilans, QStringLiteral("le dossier des bilans")}};
}

void CreeDossiersDeTravail() {
    const auto& dossiers = G().dossiers;
    // The updates folder "MAJ" sits inside the program folder, unlike the three configurable
    // folders.
    for (const QString& dossier :
         QStringList{dossiers.Tampon, dossiers.Sorties, dossiers.Bilans,
                     dossiers.Application + QStringLiteral("MAJ") + QDir::separator()}) {
        // Runs before the clean-up below, so the results folder exists when NettoieRestes reads
        // it.
        if (!EstDossier(dossier)) {
            CreeDossier(dossier);
        }
    }
    // What a crash of this computer left in the results folder (a half-written copy, a lock) goes now.
    plateforme::NettoieRestes(dossiers.Bilans, plateforme::DebutDuProcessus());
}

void VerifieEmplacement() {
    // Checks the program folder resolved by ChargeParametresInstallation. The message warns but
    // does not stop start-up.
    if (plateforme::EstRacineDUnDisque(G().dossiers.Application)) {
        LesMessages().Affiche(
            IconeMessage::Erreur, QStringLiteral("Problème d'installation."),
            QStringLiteral("L'application ne doit pas être placée dans la racine du disque mais "
                           "dans un dossier !"));
    }
}

QString FichierParametresPartages() {
    // The file lives in the results folder, not in "Ressources", so every computer that shares the
    // results folder shares these settings.
    return G().dossiers.Bilans + QStringLiteral("param.txt");
}

void ChargeParametresPartages() {
    // The keyboard question is asked only while this file is missing. Once it has been written,
    // later starts only read it.
    if (!FichierExiste(FichierParametresPartages())) {
        const Reponse reponse =
            LesMessages().Affiche(IconeMessage::Question, G().reglages.TitreApplication,
                                  QStringLiteral("Utilisez-vous un système sans clavier ?") + kFinLigne +
                                      QStringLiteral("Dans ce cas un clavier virtuel") + kFinLigne +
                                      QStringLiteral("s'affichera si nécessaire."),
                                  BoutonsMessage::OuiNon);
        const QString clavier = reponse == Reponse::Oui ? QStringLiteral("1") : QStringLiteral("0");
        // Writes both keys in one go: the keyboard answer and a results setting that is always on.
        EcritFichier(FichierParametresPartages(), QStringLiteral("[AVEC_CLAVIER]") + clavier + kFinLigne +
                                                      QStringLiteral("[AVEC_BILAN]1"));
    }
    // Reads the file back rather than using the answer directly, so a file that was just written
    // and one found on disk go through the same path.
    AppliqueParametresPartages(LitFichier(FichierParametresPartages()));
}

void AppliqueParametresPartages(const QString& parametres) {
    auto& reglages = G().reglages;
    reglages.PleinEcran = EstActif(LitCle(QStringLiteral("[PLEIN_ECRAN]"), parametres));
    reglages.AvecClavier = EstActif(LitCle(QStringLiteral("[AVEC_CLAVIER]"), parametres));
    // The colour pair follows AvecClavier. EtiquetteCliquable reads these values each time it
    // applies its colour, so captions built before this call keep the old pair until their
    // highlight changes.
    reglages.CouleurNormale = reglages.AvecClavier ? 0x007060u : 0x0090A0u;
    reglages.CouleurSurlignee = reglages.AvecClavier ? 0x0000C0u : 0x006070u;
}
