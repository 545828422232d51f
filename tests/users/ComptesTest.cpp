#include "users/Comptes.h"

#include "regles/Script.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

QString HachageImpossible(const QString&) {
    return {};
}

} // namespace

// A results folder and one pupil, Éloïse, with a record and a key of the management screen.
class Comptes : public TestQuillane {
protected:
    void SetUp() override {
        TestQuillane::SetUp();
        G().reglages.TitreApplication = u"Quillane4"_s;
        G().dossiers.Bilans = dossier.path() + u'/';
        ASSERT_TRUE(EcritOctets(Chemin(u"USR_B16AK7.txt"_s),
                                "[DAT]2026-12-01|[BAS]Cours|[MOD]Un|\r\n[GRP]CM1\r\n[ID]\xC9lo\xEFse\r\n"));
    }

    // A new account as the start window fills it before saving.
    static void NouvelleFiche(const QString& identifiant, const QString& motDePasse = {},
                              const QString& codeAuteur = {}) {
        G().Fiche = FicheUtilisateur{};
        G().Fiche.Identifiant = identifiant;
        G().Fiche.MotDePasse = motDePasse;
        G().Fiche.CodeAuteur = codeAuteur;
        G().Fiche.EstAdmin = !codeAuteur.isEmpty();
    }

    QStringList FichesUtilisateurs() const {
        return QDir(dossier.path()).entryList({u"USR_*.txt"_s}, QDir::Files, QDir::Name);
    }
};

// Saving an account whose password could not be hashed would leave it open to anybody.
TEST_F(Comptes, SansHachageLeCompteNEstPasEnregistre) {
    const QByteArray eloise = LitOctets(Chemin(u"USR_B16AK7.txt"_s));
    const auto changeLeMotDePasse = [] {
        ChargeUtilisateur(u"USR_B16AK7.txt"_s);
        G().Fiche.MotDePasse = u"nouveau"_s;
    };
    const std::function<void()> fiches[] = {[] { NouvelleFiche(u"Martin"_s, u"secret"_s); },
                                            changeLeMotDePasse};
    for (const auto& prepare : fiches) {
        messages->messages.clear();
        prepare();
        EXPECT_FALSE(SauveUtilisateur(HachageImpossible));
        ASSERT_EQ(messages->messages.size(), 1);
        EXPECT_EQ(messages->messages[0].icone, IconeMessage::Attention);
        EXPECT_EQ(messages->messages[0].texte,
                  u"Le mot de passe n'a pas pu être protégé : le compte n'a pas été enregistré.\r\n"
                  "Réessayez ; si cela recommence, prévenez l'administrateur."_s);
        EXPECT_EQ(FichesUtilisateurs(), QStringList{u"USR_B16AK7.txt"_s});
        EXPECT_EQ(LitOctets(Chemin(u"USR_B16AK7.txt"_s)), eloise);
        EXPECT_TRUE(G().Fiche.MotDePasseStocke.isEmpty());
    }
    // Once hashing works again, the same typing saves the account with its hash.
    NouvelleFiche(u"Martin"_s, u"secret"_s);
    ASSERT_TRUE(SauveUtilisateur());
    EXPECT_TRUE(
        LitCleFichier(u"[MOP]"_s, Chemin(G().Fiche.NomFichier + u".txt"_s)).startsWith(u"$argon2id$"_s));
}

// Another computer registered the same identifier (or author code) between the check the start window
// made and the save: the second account is refused rather than doubled.
TEST_F(Comptes, UnIdentifiantPrisEntreTempsEstRefuse) {
    NouvelleFiche(u"Martin"_s, {}, u"MAR"_s);
    ASSERT_TRUE(SauveUtilisateur());
    const QStringList apresMartin = FichesUtilisateurs();
    ASSERT_EQ(apresMartin.size(), 2);
    struct Cas {
        QString identifiant;
        QString code;
        QString message;
    };
    const Cas cas[] = {
        {u"MARTIN"_s,
         {},
         u"L'identifiant « MARTIN » vient d'être pris sur un autre poste.\r\nChoisissez-en un autre."_s},
        {u"ÉLOÏSE"_s.toLower(),
         {},
         u"L'identifiant « éloïse » vient d'être pris sur un autre poste.\r\nChoisissez-en un autre."_s},
        {u"Julie"_s, u"MAR"_s,
         u"Le code auteur « MAR » vient d'être pris sur un autre poste.\r\nChoisissez-en un autre."_s},
    };
    for (const auto& c : cas) {
        messages->messages.clear();
        NouvelleFiche(c.identifiant, {}, c.code);
        EXPECT_FALSE(SauveUtilisateur()) << c.identifiant.toStdString();
        ASSERT_EQ(messages->messages.size(), 1);
        EXPECT_EQ(messages->messages[0].texte, c.message);
        EXPECT_TRUE(G().Fiche.NomFichier.isEmpty());
        EXPECT_EQ(FichesUtilisateurs(), apresMartin);
    }
    EXPECT_TRUE(QDir(dossier.path()).entryList({u"*.lck*"_s}, QDir::Files | QDir::Hidden).isEmpty());
}

// A rewrite of a pupil's file starts from what the disk holds at that moment: records and keys another
// computer wrote since the pupil signed in stay.
TEST_F(Comptes, UneFicheReecriteGardeCeQueLeDisqueContient) {
    const QString ancien = Chiffre(u"vieux"_s, G().reglages.CleUtilisateur);
    ASSERT_TRUE(AjouteLigneFichier(Chemin(u"USR_B16AK7.txt"_s), u"[MOP]"_s + ancien));
    ChargeUtilisateur(u"USR_B16AK7.txt"_s);
    const QString ailleurs = u"[DAT]2026-12-02|[BAS]Cours|[MOD]Deux|"_s;
    ASSERT_TRUE(AjouteLigneFichier(Chemin(u"USR_B16AK7.txt"_s), ailleurs));

    ASSERT_TRUE(MotDePasseReconnu(u"vieux"_s, [](const QString&) { return u"$argon2id$essai"_s; }));
    G().Fiche.CodeAuteur = u"ELO"_s;
    ASSERT_TRUE(SauveUtilisateur());

    // Each key on its own line, the new one among the keys; the records where they were.
    EXPECT_EQ(LitOctets(Chemin(u"USR_B16AK7.txt"_s)),
              "[DAT]2026-12-01|[BAS]Cours|[MOD]Un|\r\n[GRP]CM1\r\n[ID]\xC9lo\xEFse\r\n[IDA]ELO\r\n"
              "[MOP]$argon2id$essai\r\n[DAT]2026-12-02|[BAS]Cours|[MOD]Deux|\r\n");
}

TEST_F(Comptes, IndexPourIdentificationNeLitQueLeNecessaire) {
    // An account registered before identifiers were checked may hold "|[NOMFIC]" in its
    // identifier: signing in as it still opens its own file, never the one it names.
    EcritOctets(G().dossiers.Bilans + u"USR_A.txt"_s, "[ID]pirate|[NOMFIC]USR_B.txt\r\n[MOP]x\r\n");
    EcritOctets(G().dossiers.Bilans + u"USR_B.txt"_s, "[ID]Victime\r\n[MOP]secret\r\n[ISA]1\r\n");
    const QStringList index = IndexPourIdentification(u"pirate"_s);
    ASSERT_EQ(index.size(), 3);
    const int rang = TrouveIdentifiant(index, u"pirate"_s);
    ASSERT_GE(rang, 0);
    EXPECT_EQ(NomFichierDeLigne(index[rang]), u"USR_A.txt"_s);
    EXPECT_EQ(ValeurIndex(index[rang], u"[MOP]"_s), u"x"_s);
    // The other accounts are read up to their identifier only.
    EXPECT_EQ(index[TrouveIdentifiant(index, u"victime"_s)],
              u"Victime|[MOP]|[ISA]|[IDA]|[NOMFIC]USR_B.txt"_s);
    ChargeUtilisateurDepuisIndex(index[rang]);
    EXPECT_EQ(G().Fiche.NomFichier, u"USR_A"_s);
    EXPECT_EQ(G().Fiche.Identifiant, u"pirate|[NOMFIC]USR_B.txt"_s);
    EXPECT_EQ(G().Fiche.MotDePasseStocke, u"x"_s);
    EXPECT_FALSE(G().Fiche.EstAdmin);
}
