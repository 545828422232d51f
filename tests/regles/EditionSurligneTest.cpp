// The highlighting editor's options and the comment lines it prepares.
#include "regles/EditionSurligne.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Builds a flags list with only the given options checked.
QList<bool> Cochees(std::initializer_list<int> options) {
    QList<bool> cochees(kNombreOptionsSurligne, false);
    for (const int option : options) {
        cochees[option] = true;
    }
    return cochees;
}
} // namespace

TEST(EditionSurligne, OptionsEtLibelles) {
    struct Cas {
        const char* nom;
        QList<bool> avant;
        int option;
        bool cochee;
        QList<bool> apres;
        std::array<QString, kLibellesSurligne> libelles;
        bool sansBleu;
    };
    // Barrer, Souligner and Mettre en couleur exclude one another, while Autocorrection and
    // Montrer stay as they are. Labels come back only when Barrer or Souligner is being checked,
    // and SansBleu holds in the cases where one of those two stays checked.
    const QList<Cas> cas = {
        {"Barrer dans un nouvel exercice",
         Cochees({kMettreEnCouleur}),
         kBarrer,
         true,
         Cochees({kBarrer}),
         {u"Possible"_s, u"Barrer"_s, {}, u"Hors sélection"_s},
         true},
        {"Souligner après Barrer",
         Cochees({kBarrer, kAutocorrectionSurligne}),
         kSouligner,
         true,
         Cochees({kSouligner, kAutocorrectionSurligne}),
         {u"Possible"_s, u"Souligner"_s, {}, u"Hors sélection"_s},
         true},
        {"Mettre en couleur après Barrer",
         Cochees({kBarrer}),
         kMettreEnCouleur,
         true,
         Cochees({kMettreEnCouleur}),
         {},
         false},
        {"Mettre en couleur décoché",
         Cochees({kMettreEnCouleur}),
         kMettreEnCouleur,
         false,
         Cochees({}),
         {},
         false},
        {"Souligner décoché : la couleur par défaut",
         Cochees({kSouligner, kMontrerSurligne}),
         kSouligner,
         false,
         Cochees({kMontrerSurligne}),
         {},
         false},
        {"Autocorrection : aucune règle",
         Cochees({kSouligner}),
         kAutocorrectionSurligne,
         true,
         Cochees({kSouligner, kAutocorrectionSurligne}),
         {},
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const EtatOptionsSurligne etat = ChangeOptionSurligne(c.avant, c.option, c.cochee);
        EXPECT_EQ(etat.cochees, c.apres);
        EXPECT_EQ(etat.libelles, c.libelles);
        EXPECT_EQ(SansBleu(etat.cochees), c.sansBleu);
    }
    // An index past the options changes nothing.
    EXPECT_EQ(ChangeOptionSurligne(Cochees({}), 9, true).cochees, Cochees({})) << "no such option";
}

TEST(EditionSurligne, CommentairesAjoutesUneFois) {
    const QString texte = u"{¹Le chien} aboie.\n{ºHier}, {¹nous} et {¹Le chien} {²"_s;
    // Each closed group appears once, in order of first appearance, on its own line ending in \n;
    // the unclosed {² is left out.
    const QString une = AjouteCommentaires(texte, {});
    EXPECT_EQ(une, u"{¹Le chien}\n{ºHier}\n{¹nous}\n"_s) << "a group twice in the text, a group never closed";
    // A group that already starts a comment line is not added again, so a second press changes
    // nothing.
    EXPECT_EQ(AjouteCommentaires(texte, une), une) << "Commentaires pressed twice";
    // Comments the author wrote stay; a last line without its line end is not joined to a group.
    EXPECT_EQ(AjouteCommentaires(u"{ºHier} {¹nous}"_s, u"{ºHier}pas le sujet"_s),
              u"{ºHier}pas le sujet\n{¹nous}\n"_s);
}
