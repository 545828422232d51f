// What the exercise editors share and the cloze editor's own rules, without a window.
#include "regles/EditionExercice.h"
#include "regles/Accolades.h"
#include "regles/EditionTrous.h"
#include "regles/Script.h"

#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QDir>

using namespace Qt::StringLiterals;

// Augmente goes from plain to bold at the same size, then from bold to the next size in plain;
// Reduit walks the same ladder down, 14 → 12 bold → 12.
TEST(EditionExercice, AugmenterEtReduirePassentParLeGras) {
    PoliceEditeur p;
    EXPECT_EQ(p.Libelle(), u"Arial 12"_s);
    p.Augmente(10);
    EXPECT_EQ(p.Libelle(), u"Arial 12 Gras"_s);
    p.Augmente(10);
    EXPECT_EQ(p.Libelle(), u"Arial 14"_s);
    p.Reduit();
    EXPECT_EQ(p.Libelle(), u"Arial 12 Gras"_s);
    p.Reduit();
    EXPECT_EQ(p.Libelle(), u"Arial 12"_s);
    // At the largest size, bold: Augmenter leaves the font as it is.
    p = {.numero = 2, .taille = 10, .gras = true};
    p.Augmente(10);
    EXPECT_EQ(p.Libelle(), u"Courier New 24 Gras"_s);
    // At the smallest, not bold: Réduire does nothing.
    p = {.numero = 1, .taille = 0};
    p.Reduit();
    EXPECT_EQ(p.Libelle(), u"Times New Roman 8"_s);
    // Suivante cycles the font number and wraps from 2 to 0; 1 is Times New Roman and 2 is Courier
    // New.
    p.Suivante();
    EXPECT_EQ(p.numero, 2);
    p.Suivante();
    EXPECT_EQ(p.numero, 0);
}

class EditionFichiers : public TestQuillane {};

TEST_F(EditionFichiers, NomDUnNouvelExercice) {
    // HasardFixe returns these values in turn; the redraw for the second name reaches the 0.5
    // values, which give different letters.
    G().services.hasard = std::make_unique<HasardFixe>(std::vector<double>{0.0, 0.0, 0.0, 0.0, 0.5, 0.5});
    const QDateTime maintenant(QDate(2024, 3, 5), QTime(10, 0));
    // The name is made of the prefix, the number given, a part that stays the same for the same
    // moment, and two drawn letters, followed by .txt.
    const QString premier = NomNouvelExercice(dossier.path(), u"TRO_"_s, u"12"_s, maintenant);
    EXPECT_EQ(premier, u"TRO_12_B12CAA.txt"_s);
    ASSERT_TRUE(EcritOctets(Chemin(premier), "x"));
    // The same second, the same draws: the name taken is drawn again.
    EXPECT_EQ(NomNouvelExercice(dossier.path(), u"TRO_"_s, u"12"_s, maintenant), u"TRO_12_B12CSS.txt"_s);
}

TEST(EditionExercice, TexteEcrit) {
    const QString texte =
        TexteExercice({{u"[TITRE]"_s, u"Les chats"_s}, {u"[EXERCICE]"_s, u"Un {chat}\nDeux\r\nTrois"_s}},
                      {.numero = 1, .taille = 6, .gras = true}, {u"[DRAG]"_s});
    EXPECT_EQ(LitCle(u"[EXERCICE]"_s, texte), u"Un {chat}|Deux|Trois"_s);
    EXPECT_EQ(LitCle(u"[FB]"_s, texte), u"1"_s);
    EXPECT_EQ(LitCle(u"[FN]"_s, texte), u"1"_s);
    EXPECT_EQ(LitCle(u"[FS]"_s, texte), u"6"_s);
    EXPECT_EQ(LitCle(u"[DRAG]"_s, texte), u"1"_s);
    EXPECT_EQ(PoliceDuTexte(texte), (PoliceEditeur{.numero = 1, .taille = 6, .gras = true}));
    // Out-of-range values are clamped: number 7 reads as 2, size -3 as 0, and a missing [FB] as
    // plain.
    EXPECT_EQ(PoliceDuTexte(u"[FN]7\r\n[FS]-3\r\n"_s), (PoliceEditeur{.numero = 2, .taille = 0}));
    // A kind whose screen takes no font writes none.
    const QString sansPolice = TexteExercice({{u"[MOT00]"_s, u"chat"_s}}, {u"[MONTRER]"_s});
    EXPECT_EQ(LitCle(u"[MOT00]"_s, sansPolice), u"chat"_s);
    EXPECT_EQ(LitCle(u"[MONTRER]"_s, sansPolice), u"1"_s);
    EXPECT_FALSE(sansPolice.contains(u"[F"_s));
}

// Without a mark, Encadre uses braces, and a space at either end of the selection is left outside
// the group.
TEST(EditionTrous, EncadrerEtDesencadrer) {
    struct Cas {
        const char* nom;
        QString texte;
        int debut;
        int longueur;
        QString attendu;
    };
    const QList<Cas> encadrer = {
        {"le chat et son espace", u"le chat dort"_s, 0, 8, u"{le chat} dort"_s},
        {"espace devant", u"le chat dort"_s, 2, 5, u"le {chat} dort"_s},
        {"rien de choisi", u"le chat"_s, 3, 0, u"le {}chat"_s},
        {"tout le texte", u"chat"_s, 0, 4, u"{chat}"_s},
    };
    for (const Cas& c : encadrer) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Encadre(c.texte, c.debut, c.longueur).texte, c.attendu);
    }
    // Only groups inside the selection lose their braces. DesencadreTout also drops an empty {}
    // and keeps the space before it.
    EXPECT_EQ(DesencadreSelection(u"le {chat} dort"_s, 3, 6).texte, u"le chat dort"_s);
    EXPECT_EQ(DesencadreSelection(u"{le} {chat}"_s, 0, 11).texte, u"le chat"_s);
    EXPECT_EQ(DesencadreSelection(u"le {chat}"_s, 3, 0).texte, u"le {chat}"_s) << "nothing chosen";
    EXPECT_EQ(DesencadreTout(u"{le} {chat} {}"_s), u"le chat "_s);
}

// Each option clears the one it excludes: a tolerance clears Autocorrection, Glisser clears the
// tolerance, and Sequentielles clears Glisser, while Montrer stays alongside Sequentielles. The
// label of the extra-words field follows whichever of Glisser or Sequentielles is checked.
TEST(EditionTrous, OptionsQuiSExcluent) {
    QList<bool> o(kNombreOptionsTrous, false);
    o = ChangeOptionTrous(o, kAutocorrection, true).cochees;
    EtatOptionsTrous e = ChangeOptionTrous(o, kTolAccents, true);
    EXPECT_FALSE(e.cochees[kAutocorrection]) << "a tolerance clears Autocorrection";
    EXPECT_TRUE(e.cochees[kTolAccents]);
    EXPECT_TRUE(e.libelleIntrus.isEmpty());
    e = ChangeOptionTrous(e.cochees, kGlisser, true);
    EXPECT_FALSE(e.cochees[kTolAccents]);
    EXPECT_EQ(e.libelleIntrus, u"Intrus séparés par / :"_s);
    e = ChangeOptionTrous(e.cochees, kSequentielles, true);
    EXPECT_FALSE(e.cochees[kGlisser]);
    EXPECT_EQ(e.libelleIntrus, u"Eléments dans l'ordre séparés par / :"_s);
    EXPECT_EQ(LibelleIntrus(e.cochees), e.libelleIntrus);
    e = ChangeOptionTrous(e.cochees, kMontrer, true);
    EXPECT_TRUE(e.cochees[kMontrer] && e.cochees[kSequentielles]);
    EXPECT_EQ(LibelleIntrus(QList<bool>(kNombreOptionsTrous, false)), u"Non pris en compte :"_s);
}

// A sound chosen outside the course goes into the course's folder, unless that folder already holds
// the same file; another file of the same name there is not replaced without asking.
TEST_F(EditionFichiers, SonChoisiDansOuHorsDuCours) {
    // One sound is already in the course. Outside it there is a byte-for-byte copy of that sound,
    // a different file with the same name, and a file with a new name.
    const QString son = Chemin(u"cours/son"_s);
    ASSERT_TRUE(QDir().mkpath(son));
    ASSERT_TRUE(QDir().mkpath(Chemin(u"dehors/autre"_s)));
    for (const auto& [nom, contenu] :
         {std::pair{u"cours/son/lune.wav"_s, "RIFF lune"}, std::pair{u"dehors/lune.wav"_s, "RIFF lune"},
          std::pair{u"dehors/autre/lune.wav"_s, "RIFF autre lune"},
          std::pair{u"dehors/autre/soleil.wav"_s, "RIFF soleil"}}) {
        ASSERT_TRUE(EcritOctets(Chemin(nom), contenu));
    }
    const struct {
        QString chemin;
        MediaChoisi situation;
    } cas[] = {
        {u"cours/son/lune.wav"_s, MediaChoisi::DansLeCours},
        {u"cours/son/../son/lune.wav"_s, MediaChoisi::DansLeCours},
        {u"dehors/lune.wav"_s, MediaChoisi::Identique},
        {u"dehors/autre/lune.wav"_s, MediaChoisi::NomPris},
        {u"dehors/autre/soleil.wav"_s, MediaChoisi::ACopier},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(SituationDuMedia(Chemin(c.chemin), son), c.situation) << c.chemin.toStdString();
    }
}
