/*
 * Runs the admin entry point in-process through LanceAdmin with a table of command lines, each
 * paired with the exit status and a fragment of text it must print. Error cases are searched in
 * the error output and help cases in the standard output, so a message printed to the wrong stream
 * fails the test.
 */
#include "tests/admin/OutilsAdmin.h"

namespace {

class LigneDeCommande : public TestQuillane {};

// Every wrong command line ends with status 2 and says what is wrong; --help is an answer (0).
TEST_F(LigneDeCommande, ErreursEtAides) {
    // Each row gives only a fragment that contains() must find, so the full message can change
    // around it.
    const struct {
        QStringList arguments;
        int code;
        const char16_t* attendu; // in the standard output (0) or the error output (2)
    } cas[] = {
        {{}, kSortieUsage, u"commande manquante"},
        {{QStringLiteral("nettoie")}, kSortieUsage, u"commande inconnue : nettoie"},
        {{QStringLiteral("verifie")}, kSortieUsage, u"nombre d'arguments incorrect"},
        {{QStringLiteral("verifie"), QStringLiteral("a"), QStringLiteral("b")},
         kSortieUsage,
         u"nombre d'arguments"},
        {{QStringLiteral("verifie"), QStringLiteral("COURS_ABSENT")}, kSortieUsage, u"Cours introuvable"},
        {{QStringLiteral("exporte"), QStringLiteral("bilans"), QStringLiteral("--groupe")},
         kSortieUsage,
         u"l'option --groupe attend une valeur"},
        {{QStringLiteral("exporte"), QStringLiteral("notes"), QStringLiteral("x.csv")},
         kSortieUsage,
         u"Export inconnu : notes"},
        {{QStringLiteral("comptes"), QStringLiteral("--groupe"), QStringLiteral("3B")},
         kSortieUsage,
         u"option inconnue de comptes : --groupe"},
        {{QStringLiteral("comptes"), QStringLiteral("--tout")}, kSortieUsage, u"option inconnue : --tout"},
        {{QStringLiteral("--help")}, kSortieReussie, u"Commandes :"},
        {{QStringLiteral("verifie"), QStringLiteral("--help")},
         kSortieReussie,
         u"quillane4-admin verifie COURS"},
        {{QStringLiteral("exporte"), QStringLiteral("-h")}, kSortieReussie, u"--groupe G"},
        {{QStringLiteral("comptes"), QStringLiteral("--help")}, kSortieReussie, u"--csv"},
        {{QStringLiteral("reindexe"), QStringLiteral("--help")}, kSortieReussie, u"Refait l'index"},
    };
    for (const auto& c : cas) {
        const SortieAdmin resultat = LanceAdmin(c.arguments);
        // The stream is chosen by the expected status, not the actual one: a help request that
        // ended in error would still be searched in the standard output and fail there.
        const QString& texte = c.code == kSortieReussie ? resultat.sortie : resultat.erreurs;
        // The joined arguments name the failing case, since the whole table runs in one test.
        EXPECT_EQ(resultat.code, c.code) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(texte.contains(QStringView(c.attendu))) << texte.toStdString();
    }
}

} // namespace
