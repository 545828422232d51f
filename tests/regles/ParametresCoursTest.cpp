// A course's parameters read from and written to its description, without the window.
#include "regles/ParametresCours.h"

#include "regles/Globales.h"
#include "regles/Script.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// A description as the start window has always written it, the author code "ELO" enciphered with
// the built-in course key.
const QString kAncienne = u"[TITRE]Français CE2\r\n[AUTEUR]éloïse\r\n[IDA]FCAFCACC9295\r\n"_s;
const QString kCleParDefaut = QString::fromLatin1(kCleCoursParDefaut);
} // namespace

TEST(ParametresCours, UneDescriptionDejaEcriteSeLit) {
    const ParametresCours champs = LitParametresCours(kAncienne, kCleParDefaut, u"XYZ"_s);
    EXPECT_EQ(champs, (ParametresCours{u"Français CE2"_s, u"ELO"_s, {}, {}, {}}));
    EXPECT_EQ(CodeAuteurDuCours(kAncienne, kCleParDefaut), u"ELO"_s);
    // Without an author code, the signed-in author's is proposed.
    EXPECT_EQ(LitParametresCours(u"[TITRE]T\r\n"_s, kCleParDefaut, u"XYZ"_s)[CodeAuteurCours], u"XYZ"_s);
    // The contact's lines come back as lines.
    EXPECT_EQ(LitParametresCours(u"[CONTACT]a|b||c\r\n"_s, kCleParDefaut, {})[ContactCours],
              u"a\r\nb\r\n\r\nc"_s);
}

// Written with the key of the settings, read back with it; the other keys of the old description
// stay, the window's own are replaced.
TEST(ParametresCours, AllerRetourAvecLaCleDesReglages) {
    const QString cle = u"autrecle"_s;
    const ParametresCours champs = {u"Lectures"_s,
                                    u"ELO"_s,
                                    u"Élodie Bernard\r\n12 rue des Écoles\r\nLyon"_s,
                                    u"https://exemple.fr"_s,
                                    {}};
    const QString texte =
        TexteParametresCours(champs, u"[TITRE]Vieux\r\n[AUTEUR]éloïse\r\n[IDA]FEEAEBCCD3D5\r\n"_s, cle);
    EXPECT_EQ(LitCle(u"[CONTACT]"_s, texte), u"Élodie Bernard|12 rue des Écoles|Lyon"_s);
    EXPECT_EQ(LitCle(u"[AUTEUR]"_s, texte), u"éloïse"_s);
    EXPECT_EQ(texte.count(u"[TITRE]"_s), 1);
    EXPECT_EQ(texte.count(u"[IDA]"_s), 1);
    EXPECT_NE(LitCle(u"[IDA]"_s, texte), u"ELO"_s);
    EXPECT_EQ(LitParametresCours(texte, cle, {}), champs);
    EXPECT_NE(CodeAuteurDuCours(texte, kCleParDefaut), u"ELO"_s);
}

TEST(ParametresCours, CeQuiNePeutPasEtreEnregistre) {
    struct Cas {
        ChampCours champ;
        QString texte;
        QString erreur;
    };
    const Cas cas[] = {
        {ContactCours, u"  \r\n "_s,
         u"Indiquez au moins votre nom ou un pseudo dans les renseignements permettant de vous contacter."_s},
        {TitreCours, u"Lire | écrire"_s, u"Le caractère | ne peut pas figurer dans le titre du cours."_s},
        {ContactCours, u"Moi [IDA]ABC"_s,
         u"« [IDA] » ne peut pas figurer dans les renseignements du cours : le programme le lirait comme une "
         u"clé. Mettez ce mot entre parenthèses."_s},
        {SiteCours, u"https://exemple.fr/[CE2]"_s,
         u"« [CE2] » ne peut pas figurer dans le site du cours : le programme le lirait comme une clé. "
         u"Mettez "
         u"ce mot entre parenthèses."_s},
        {MailCours, u"miłosz@exemple.pl"_s,
         u"Le caractère « ł » ne peut pas être enregistré dans l'adresse mél du cours."_s},
        {TitreCours, u"Cours 😀"_s,
         u"Le caractère « 😀 » ne peut pas être enregistré dans le titre du cours."_s},
        {TitreCours, u"Cours\u0007"_s,
         u"Le caractère « \u0007 » ne peut pas être enregistré dans le titre du cours."_s},
        // Accepted: brackets around words that cannot be keys, line breaks and tabs in the contact.
        {TitreCours, u"Français [niveau 2] – « révisions »"_s, {}},
        {ContactCours, u"Élodie\r\n\tLyon"_s, {}},
        // An empty title is allowed: the course is then listed with a blank title.
        {TitreCours, {}, {}},
    };
    for (const Cas& c : cas) {
        ParametresCours champs = {u"Titre"_s, u"ELO"_s, u"Élodie"_s, {}, {}};
        champs[c.champ] = c.texte;
        ChampCours fautif = CodeAuteurCours;
        EXPECT_EQ(ErreurParametresCours(champs, &fautif), c.erreur) << c.texte.toStdString();
        if (!c.erreur.isEmpty()) {
            EXPECT_EQ(fautif, c.champ) << c.texte.toStdString();
        }
    }
}
