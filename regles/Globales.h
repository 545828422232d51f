#pragma once

#include "platform/VerrouPartage.h"
#include "regles/Choisisseurs.h"
#include "regles/Hasard.h"
#include "regles/Horloge.h"
#include "regles/Lanceur.h"
#include "regles/Media.h"
#include "regles/Messages.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

// The program's whole global state, in one place. Tests call ReinitialiseGlobales() between cases.
// It needs Qt Core only: the rules read it too. The windows' implementations of the seams are
// installed by core (InstalleServicesQt) when the program starts.

class QDialog;
// Opens a window modally (see core/FenetreModale.h); empty: QDialog::exec.
using OuvreurModal = std::function<int(QDialog&)>;

struct Dossiers {
    // Native, absolute, each with a final separator.
    QString Application;
    QString Ressources;
    QString Bilans;
    QString Sorties;
    QString Tampon;
};

// Default values of the two cipher keys; each may be overridden in the installation settings.
inline constexpr const char* kCleUtilisateurParDefaut = "Qu!l4n*7";
inline constexpr const char* kCleCoursParDefaut = "c0Ur$#Ql";
// Default security code that lets an administrator/author register ([CODE_SECURITE]).
inline constexpr const char* kCodeSecuriteParDefaut = "1357";

// Largest size of a lesson once unpacked, in megabytes ([TAILLE_MAX_LECON]): an archive made to fill
// the disk is refused.
inline constexpr qint64 kTailleMaxLeconParDefautMo = 2048;
// Most files a lesson archive may hold ([ENTREES_MAX_LECON]): a real lesson holds a few dozen; an
// archive of hundreds of thousands of tiny entries would take minutes to unpack and to clear.
inline constexpr qint64 kEntreesMaxLeconParDefaut = 5000;
// Largest lesson description ("script.dat") read from an archive: a real one holds a few kilobytes.
inline constexpr qint64 kTailleMaxDescriptionLecon = 1024 * 1024;

struct Reglages {
    QString IdentifiantAppli; // [APPLI]
    QString TitreApplication; // [NOM_APPLI]
    bool PleinEcran = false;
    bool AvecClavier = false;
    // Captions' colours as 0xRRGGBB (turned into QColor by the windows).
    unsigned CouleurNormale = 0x0090A0;
    unsigned CouleurSurlignee = 0x006070;
    QString CleUtilisateur = QString::fromLatin1(kCleUtilisateurParDefaut);
    QString CleCours = QString::fromLatin1(kCleCoursParDefaut);
    QString CodeSecurite = QString::fromLatin1(kCodeSecuriteParDefaut);
    qint64 TailleMaxLeconMo = kTailleMaxLeconParDefautMo;
    qint64 EntreesMaxLecon = kEntreesMaxLeconParDefaut;
};

struct FicheUtilisateur {
    QString Identifiant;
    QString MotDePasse;       // clear text, only between typing it and saving it
    QString MotDePasseStocke; // [MOP] as stored: a hash (or, in older records, the enciphered form)
    bool EstAdmin = false;
    QString CodeAuteur;
    QString NomFichier; // empty when nobody is signed in
};

struct BilanLecon {
    std::int16_t Termines = 0;
    std::int16_t Abandon = 0;
    std::int16_t Passes = 0;
    std::int16_t ATrouver = 0;
    std::int16_t Trouves = 0;
    std::int16_t Erreurs = 0;
    std::int16_t Aides = 0;
};

// The seams: what tests replace so that no person is needed. Until the windows' implementations
// are installed, nobody is there to answer: messages are logged and questions answered Non,
// nothing is opened or chosen.
struct Services {
    std::unique_ptr<Messages> messages = std::make_unique<MessagesSansPersonne>();
    std::unique_ptr<Horloge> horloge = std::make_unique<Horloge>();
    std::unique_ptr<Hasard> hasard = std::make_unique<Hasard>();
    std::unique_ptr<Media> media = std::make_unique<MediaMuet>();
    std::unique_ptr<Lanceur> lanceur = std::make_unique<LanceurSansSysteme>();
    std::unique_ptr<Choisisseurs> choisisseurs = std::make_unique<ChoisisseursSansPersonne>();
    OuvreurModal ouvreurModal; // empty: QDialog::exec
    // What a person sees while a lock of the results folder makes them wait (nothing by default).
    std::unique_ptr<plateforme::AttenteVerrou> attenteVerrou = std::make_unique<plateforme::AttenteVerrou>();
    // Ends the program at once, without the exit steps (after new installation folders are set).
    std::function<void()> arreteProgramme;
};

struct Globales {
    QString ChaineEchange;
    FicheUtilisateur Fiche;
    QString CoursCourant;
    bool LeconEnCours = false;
    // An author is trying a lesson or a screen: nothing of it is written to the results.
    bool EssaiDAuteur = false;
    BilanLecon Bilan;
    Dossiers dossiers;
    Reglages reglages;
    Services services;
};

Globales& G();
void ReinitialiseGlobales();

// Shortcuts for the seams.
Messages& LesMessages();
plateforme::AttenteVerrou* LAttenteDesVerrous();
Hasard& LeHasard();
Horloge& LHorloge();
Media& LeMedia();
void ArreteProgramme();
