// The framing tools the cloze, reconstruction and highlighting editors share, with a one-character
// mark and with the highlighting's two-character marks.
#include "regles/Accolades.h"
#include "regles/EditionSurligne.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Accolades, EncadrerAvecLaMarqueDonnee) {
    struct Cas {
        const char* nom;
        QString texte;
        int debut;
        int longueur;
        QString marque;
        QString attendu;
        QString selection; // what is selected afterwards (the caret's place when empty)
    };
    const QString rouge = MarquesSurligne()[1];
    const QList<Cas> cas = {
        {"accolade, espace après", u"le chat dort"_s, 0, 8, u"{"_s, u"{le chat} dort"_s, u"{le chat}"_s},
        {"rouge, espaces des deux côtés", u"Il mange vite."_s, 2, 7, rouge, u"Il {¹mange} vite."_s,
         u"{¹mange}"_s},
        {"une seule espace choisie", u"a b"_s, 1, 1, rouge, u"a{¹ }b"_s, u"{¹ }"_s},
        {"rien de choisi : groupe vide", u"le chat"_s, 3, 0, rouge, u"le {¹}chat"_s, {}},
        {"sélection au-delà du texte", u"chat"_s, 2, 50, u"{"_s, u"ch{at}"_s, u"{at}"_s},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const TexteSelectionne r = Encadre(c.texte, c.debut, c.longueur, c.marque);
        EXPECT_EQ(r.texte, c.attendu);
        EXPECT_EQ(r.texte.mid(r.debut, r.longueur), c.selection);
    }
    // The caret of an empty group stands inside it, after the whole mark.
    EXPECT_EQ(Encadre(u"le chat"_s, 3, 0, rouge).debut, 5);
}

TEST(Accolades, DesencadrerToutesLesMarques) {
    const QStringList marques = MarquesSurligne();
    const QString texte = u"{ºHier}, {¹nous} {²sommes} {³allés}."_s;
    EXPECT_EQ(DesencadreTout(texte, marques), u"Hier, nous sommes allés."_s);
    const TexteSelectionne r = DesencadreSelection(texte, 9, 8, marques); // "{¹nous} "
    EXPECT_EQ(r.texte, u"{ºHier}, nous {²sommes} {³allés}."_s);
    EXPECT_EQ(r.texte.mid(r.debut, r.longueur), u"nous "_s);
    // A cloze's braces are its marks; the highlighting's signs are left to the highlighting.
    EXPECT_EQ(DesencadreTout(u"le {chat}"_s), u"le chat"_s);
}
