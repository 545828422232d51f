#include "core/Collecteur.h"
#include "regles/Script.h"

#include "tests/support/DisquePlein.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QDir>

using namespace Qt::StringLiterals;

class AjoutLigne : public TestQuillane {};

// A results file cut short (a crash, a copy stopped half-way) must not swallow the next record.
TEST_F(AjoutLigne, UnFichierSansFinDeLigneEnRecoitUneAvantLaLigne) {
    struct Cas {
        const char* nom;
        QByteArray avant;
        QByteArray apres;
    };
    const Cas cas[] = {
        {"absent", {}, "[DAT]2026|\r\n"},
        {"vide", "", "[DAT]2026|\r\n"},
        {"entier", "[ID]Elo\r\n", "[ID]Elo\r\n[DAT]2026|\r\n"},
        {"coupé", "[ID]Elo\r\n[DAT]2026-12-13|[BAS]|[M",
         "[ID]Elo\r\n[DAT]2026-12-13|[BAS]|[M\r\n[DAT]2026|\r\n"},
        {"coupé entre CR et LF", "[ID]Elo\r", "[ID]Elo\r\n[DAT]2026|\r\n"},
        {"un seul octet", "x", "x\r\n[DAT]2026|\r\n"},
        {"LF seul", "[ID]Elo\n", "[ID]Elo\n\r\n[DAT]2026|\r\n"},
    };
    for (const auto& c : cas) {
        const QString fichier = Chemin(QString::fromUtf8(c.nom) + u".txt"_s);
        if (!c.avant.isNull()) {
            ASSERT_TRUE(EcritOctets(fichier, c.avant));
        }
        EXPECT_TRUE(AjouteLigneFichier(fichier, u"[DAT]2026|"_s)) << c.nom;
        EXPECT_EQ(LitOctets(fichier), c.apres) << c.nom;
    }
    // The error collector goes through the same append.
    G().dossiers.Bilans = dossier.path() + u'/';
    G().Fiche.NomFichier = u"USR_B16AK7"_s;
    ASSERT_TRUE(EcritOctets(Chemin(u"USR_B16AK7.dat"_s), "2026/12/13 Exercice \xE0 trous : Un : le ch"));
    EcritCollecteur(u"2026/12/14 Exercice à trous : Deux : les chiens - "_s);
    EXPECT_EQ(LitOctets(Chemin(u"USR_B16AK7.dat"_s)),
              "2026/12/13 Exercice \xE0 trous : Un : le ch\r\n2026/12/14 Exercice \xE0 trous : Deux : les "
              "chiens - \r\n");
    // Nothing is left beside the files once the appends are done.
    EXPECT_TRUE(QDir(dossier.path()).entryList({u"*.lck*"_s}, QDir::Files | QDir::Hidden).isEmpty());
}

// A disk that fills up during the append: the half-written record goes, the file is as it was, and
// the next record lands on a line of its own.
TEST_F(AjoutLigne, UnAjoutManqueLaisseLeFichierCommeAvant) {
    const QString fichier = Chemin(u"USR_B16AK7.txt"_s);
    const QByteArray avant = "[ID]Elo\r\n[DAT]2026-12-12|[BAS]Cours|\r\n";
    ASSERT_TRUE(EcritOctets(fichier, avant));
    const QString longue = u"[DAT]2026-12-13|[BAS]Le français en CE2|[MOD]Les accords|[DUM]05:23|"_s;
    bool ajoute = true;
    {
        const DisquePlein disque(static_cast<rlim_t>(avant.size() + 20));
        ajoute = AjouteLigneFichier(fichier, longue);
    }
    EXPECT_FALSE(ajoute);
    EXPECT_EQ(LitOctets(fichier), avant);

    ASSERT_TRUE(AjouteLigneFichier(fichier, u"[DAT]2026-12-14|"_s));
    EXPECT_EQ(LitOctets(fichier), avant + "[DAT]2026-12-14|\r\n");
}
