// Every editor as the module editor opens it, by the prefix of its kind: its window, its caption,
// the help of its kind, an untouched new exercise that closes without a question, and every control
// reached with Tab and named for screen readers.
#include "tests/editors/TestEditeur.h"

#include <QAbstractButton>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace {

struct Genre {
    QString prefixe;
    const char* classe;
    QString legende;
};

const QList<Genre> kGenres = {
    {u"TRO_"_s, "EditeurTrous", u"Quillane4 - Editeur Trous - Non enregistré"_s},
    {u"QCM_"_s, "EditeurQCM", u"Quillane4 - Editeur QCM - Non enregistré"_s},
    {u"TRA_"_s, "EditeurTransforme", u"Quillane4 - Editeur Transforme - Non enregistré"_s},
    {u"REC_"_s, "EditeurReconstitution", u"Quillane4 - Editeur Reconstitution de texte - Non enregistré"_s},
    {u"DIM_"_s, "EditeurDicteeMots", u"Quillane4 - Editeur Dictée de mots - Non enregistré"_s},
    {u"SUR_"_s, "EditeurSurligne", u"Quillane4 - Editeur Surligne - Non enregistré"_s},
    {u"DES_"_s, "EditeurDesordrePhrase", u"Quillane4 - Editeur mots en désordre - Non enregistré"_s},
    {u"DPA_"_s, "EditeurDesordreParagraphe",
     u"Quillane4 - Editeur Paragraphes en désordre - Non enregistré"_s},
    {u"RET_"_s, "EditeurRelieTexte", u"Quillane4 - Editeur Relie Texte - Non enregistré"_s},
    {u"ASS_"_s, "EditeurAssocie", u"Quillane4 - Editeur Associe - Non enregistré"_s},
    {u"SEG_"_s, "EditeurSegmente", u"Quillane4 - Editeur Segmente - Non enregistré"_s},
    {u"TXT_"_s, "EditeurTXT", u"Quillane4 - Editeur texte avec image - Non enregistré"_s},
};

} // namespace

class EditeursParType : public TestEditeur {};

TEST_F(EditeursParType, ChaqueGenreSonEditeur) {
    QString aides;
    for (const Genre& genre : kGenres) {
        aides += u'[' + genre.prefixe + u"]Aide de "_s + genre.prefixe + u"\r\n"_s;
    }
    ASSERT_TRUE(EcritOctets(Chemin(u"Ressources/aides.txt"_s), VersCp1252(aides)));
    for (const Genre& genre : kGenres) {
        SCOPED_TRACE(genre.prefixe.toStdString());
        auto e = OuvreEditeur<CadreEditeur>(genre.prefixe);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->metaObject()->className(), genre.classe);
        EXPECT_EQ(e->windowTitle(), genre.legende);

        QTest::keyClick(e.get(), Qt::Key_F1);
        EXPECT_EQ(LitFichier(Chemin(u"sorties/aide.txt"_s)), u"Aide de "_s + genre.prefixe + u"\r\n"_s);

        VerifieClavierEtNoms(*e, e->BtnAide());

        // Untouched: closing asks nothing.
        const auto avant = messages->messages.size();
        e->close();
        EXPECT_FALSE(e->isVisible());
        EXPECT_EQ(messages->messages.size(), avant);
    }
}
