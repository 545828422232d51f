// What an author or administrator types into a field written as a key's value, without a window.
#include "regles/ValeurSaisie.h"

#include "regles/ParametresCours.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// `ErreurValeurSaisie` gives the message to show, or an empty string when the text can be written.
// An upper-case bracketed word such as "[TITRE]" is refused, while "[niveau 2]" and "[]" pass. "|"
// is refused in either form. Line breaks are refused only in a one-line field. Characters that
// cannot be stored, here "ł" and NUL, are named in the message.
TEST(ValeurSaisie, CeQuiNePeutPasEtreEcrit) {
    struct Cas {
        QString texte;
        FormeValeur forme;
        QString erreur;
    };
    // The field's name is built into every message, as it appears in the expected texts.
    const QString champ = u"le champ « Titre »"_s;
    const Cas cas[] = {
        {u"Exercice [TITRE] piège - 3"_s, FormeValeur::UneLigne,
         u"« [TITRE] » ne peut pas figurer dans le champ « Titre » : le programme le lirait comme une clé. "
         u"Mettez ce mot entre parenthèses."_s},
        {u"Lire | écrire"_s, FormeValeur::PlusieursLignes,
         u"Le caractère | ne peut pas figurer dans le champ « Titre »."_s},
        // A line break pasted into a one-line field would start a line, or an index entry, of its own.
        {u"Titre\r\nMOD_FAUX.zip"_s, FormeValeur::UneLigne,
         u"Un retour à la ligne ne peut pas figurer dans le champ « Titre »."_s},
        {u"Titre\nsuite"_s, FormeValeur::UneLigne,
         u"Un retour à la ligne ne peut pas figurer dans le champ « Titre »."_s},
        {u"Le cœur a ses raisons – « déjà » 3 €"_s, FormeValeur::UneLigne, {}},
        {u"Première ligne\r\n\tseconde"_s, FormeValeur::PlusieursLignes, {}},
        {u"Wrocław"_s, FormeValeur::PlusieursLignes,
         u"Le caractère « ł » ne peut pas être enregistré dans le champ « Titre »."_s},
        {u"fin\u0000"_s, FormeValeur::UneLigne,
         u"Le caractère « \u0000 » ne peut pas être enregistré dans le champ « Titre »."_s},
        {u"Révisions [niveau 2] et [] permises"_s, FormeValeur::UneLigne, {}},
        {{}, FormeValeur::UneLigne, {}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ErreurValeurSaisie(c.texte, champ, c.forme), c.erreur) << c.texte.toStdString();
    }
    // The result is the first character that cannot be stored, returned whole: the emoji comes
    // back as its full two-unit string. The second argument allows CR LF: with it, "a\r\nb"
    // passes, and without it, "\r" is reported.
    EXPECT_EQ(CaractereNonEnregistrable(u"a😀b"_s, false), u"😀"_s);
    EXPECT_EQ(CaractereNonEnregistrable(u"a\r\nb"_s, true), QString());
    EXPECT_EQ(CaractereNonEnregistrable(u"a\r\nb"_s, false), u"\r"_s);
}

TEST(ValeurSaisie, LeChampNommeDapresSonLibelle) {
    // The "&" mnemonic marker and the trailing " :" are removed, and the label is wrapped in « ».
    // A "/" inside the label is kept.
    EXPECT_EQ(ChampDuLibelle(u"&Titre :"_s), u"le champ « Titre »"_s);
    EXPECT_EQ(ChampDuLibelle(u"Fichier d'&aide :"_s), u"le champ « Fichier d'aide »"_s);
    EXPECT_EQ(ChampDuLibelle(u"Eléments dans l'ordre séparés par / :"_s),
              u"le champ « Eléments dans l'ordre séparés par / »"_s);
}

// A course created under a title gets the message its parameters would give.
TEST(ValeurSaisie, TitreDeCoursCommeSesParametres) {
    // A course title obeys the same rules as a field, but its messages name "le titre du cours"
    // instead of a field.
    EXPECT_EQ(ErreurTitreCours(u"Cours [IDA]"_s),
              u"« [IDA] » ne peut pas figurer dans le titre du cours : le programme le lirait comme une clé. "
              u"Mettez ce mot entre parenthèses."_s);
    EXPECT_EQ(ErreurTitreCours(u"Lire\r\nécrire"_s),
              u"Un retour à la ligne ne peut pas figurer dans le titre du cours."_s);
    EXPECT_EQ(ErreurTitreCours(u"Français CE2"_s), QString());
}
