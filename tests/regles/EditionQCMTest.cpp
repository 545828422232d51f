// The multiple-choice editor's answers: read as a kind letter and a text, written back trimmed
// after their letter, the letters a click goes through, and the warning without a right answer.
#include "regles/EditionQCM.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(EditionQCM, LettreEtTexteDUneReponse) {
    EXPECT_EQ(SepareReponse(u"Jsont"_s).lettre, u"J"_s);
    EXPECT_EQ(SepareReponse(u"Jsont"_s).texte, u"sont"_s);
    EXPECT_EQ(SepareReponse(u"X autre"_s).lettre, u"X"_s) << "a letter the screen does not judge is kept";
    EXPECT_TRUE(SepareReponse({}).lettre.isEmpty());

    EXPECT_EQ(EcritReponse(u"J"_s, u" à la maison  "_s), u"Jà la maison"_s) << "no space after the letter";
    EXPECT_EQ(EcritReponse(u"J"_s, u"   "_s), QString()) << "an empty answer has no letter";
    EXPECT_EQ(EcritReponse(u"X"_s, u"autre"_s), u"Xautre"_s);
}

TEST(EditionQCM, LeBoutonPasseDeFaJaPaF) {
    EXPECT_EQ(LettreSuivante(u"F"_s), u"J"_s);
    EXPECT_EQ(LettreSuivante(u"J"_s), u"P"_s);
    EXPECT_EQ(LettreSuivante(u"P"_s), u"F"_s);
    EXPECT_EQ(LettreSuivante(u"X"_s), u"X"_s);
    EXPECT_EQ(LettreSuivante(u"j"_s), u"j"_s) << "letters are compared exactly, as the screen does";
    EXPECT_EQ(NomDeLaLettre(u"F"_s), u"Faux"_s);
    EXPECT_EQ(NomDeLaLettre(u"J"_s), u"Juste"_s);
    EXPECT_EQ(NomDeLaLettre(u"P"_s), u"Possible"_s);
    EXPECT_TRUE(NomDeLaLettre(u"X"_s).isEmpty());
}

TEST(EditionQCM, AucuneReponseJuste) {
    EXPECT_TRUE(AucuneReponseJuste({u"Fa"_s, u"Fà"_s, QString(), u"Pas"_s, QString()}));
    EXPECT_TRUE(AucuneReponseJuste({EcritReponse(u"J"_s, u" "_s), u"Fà"_s}))
        << "an empty J answer does not count";
    EXPECT_FALSE(AucuneReponseJuste({u"Fa"_s, u"Jà"_s}));
    EXPECT_TRUE(AucuneReponseJuste({}));
}
