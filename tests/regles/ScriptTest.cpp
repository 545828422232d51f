/*
 * Checks the helpers for the script format, in which each value follows a bracketed key and ends
 * at a CR LF. It covers reading and writing keys in memory, reading and writing files with their
 * line ends and Latin-1 bytes, sorted lists, reading numbers, and `LitClesFichier` reading several
 * keys as `LitCleFichier` reads each one. Every test runs in the `TestQuillane` fixture. There,
 * `Chemin` and `dossier` give a folder of files, and `messages` collects the warnings raised,
 * which a test can require to stay empty.
 */
#include "regles/Script.h"

#include "tests/support/DisquePlein.h"
#include "tests/support/Environnement.h"
#include "tests/support/Fichiers.h"

#include <QDir>

using namespace Qt::StringLiterals;

class Script : public TestQuillane {};

TEST_F(Script, LitCleCasDuFormat) {
    struct Cas {
        const char* nom;
        QString texte;
        QString cle;
        QString attendu;
    };
    // Worked example for the second case: the first "[SON]" stands at the end of the title's
    // value, just before a CR LF. It therefore reads as an empty value, and the later
    // "[SON]chant.wav" is never reached. The first case shows that "[ID]" is not matched inside
    // "[IDA]", because "[IDA" is followed by "A" and not "]".
    const Cas cas[] = {
        {"ID ne se trouve pas dans IDA", u"[IDA]12AB\r\n[ID]Marie\r\n"_s, u"[ID]"_s, u"Marie"_s},
        {"cle trouvee dans une valeur precedente", u"[TITRE]Le chant[SON]\r\n[SON]chant.wav\r\n"_s,
         u"[SON]"_s, QString()},
        {"sans CR LF final", u"[A]1\r\n[B]deux"_s, u"[B]"_s, u"deux"_s},
        {"LF seul garde dans la valeur", u"[A]un\ndeux\r\n"_s, u"[A]"_s, u"un\ndeux"_s},
        {"premiere occurrence gagne", u"[A]premier\r\n[A]second\r\n"_s, u"[A]"_s, u"premier"_s},
        {"absente", u"[A]1\r\n"_s, u"[Z]"_s, QString()},
        {"casse comptee", u"[titre]x\r\n"_s, u"[TITRE]"_s, QString()},
        {"valeur avec crochets", u"[A][B]c\r\n"_s, u"[A]"_s, u"[B]c"_s},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(LitCle(c.cle, c.texte), c.attendu) << c.nom;
    }
    // None of these well-formed keys may raise a warning.
    EXPECT_TRUE(messages->messages.isEmpty());
}

TEST_F(Script, LitCleMalFormeePreventEtContinue) {
    // A key without its opening bracket is still looked up and read, but it raises exactly one
    // Attention message, and reading goes on.
    EXPECT_EQ(LitCle(u"TITRE]"_s, u"TITRE]abc\r\n"_s), u"abc"_s);
    ASSERT_EQ(messages->messages.size(), 1);
    EXPECT_EQ(messages->messages[0].icone, IconeMessage::Attention);
    EXPECT_EQ(messages->messages[0].titre, u"Débogage exercice."_s);
    EXPECT_EQ(messages->messages[0].texte,
              u"Attention : Erreur dans la clé TITRE]\r\nLe programme va néanmoins continuer."_s);
}

TEST_F(Script, EcritCleRemplaceOuAjoute) {
    const QString texte = u"[A]1\r\n[B]2\r\n[C]3"_s;
    // Replacing [B] also gives "[C]3" the final CR LF that it lacked, so the rewritten text always
    // ends with a line end.
    EXPECT_EQ(EcritCle(u"[B]"_s, texte, u"deux"_s), u"[A]1\r\n[B]deux\r\n[C]3\r\n"_s);
    EXPECT_EQ(EcritCle(u"[D]"_s, texte, u"4"_s), u"[A]1\r\n[B]2\r\n[C]3\r\n[D]4\r\n"_s);
    // On empty text, the appended key still comes after a CR LF, so the result begins with a blank
    // line.
    EXPECT_EQ(EcritCle(u"[A]"_s, QString(), u"x"_s), u"\r\n[A]x\r\n"_s);
}

TEST_F(Script, LectureDesFinsDeLigne) {
    const QString chemin = Chemin(u"f.txt"_s);
    struct Cas {
        QByteArray octets;
        QString attendu;
    };
    // A lone CR becomes CR LF, and a missing final line end is added. A lone LF stays as it is, so
    // it remains inside a value. An empty file reads as an empty string, and bytes are decoded as
    // Latin-1 ("\xE9" gives "é").
    const Cas cas[] = {
        {"[A]1\r\n[B]2\r\n", u"[A]1\r\n[B]2\r\n"_s},
        {"[A]1\r\n[B]2", u"[A]1\r\n[B]2\r\n"_s},
        {"[A]1\r[B]2\r", u"[A]1\r\n[B]2\r\n"_s},
        {"[A]1\n2\r\n", u"[A]1\n2\r\n"_s},
        {"", QString()},
        {"[A]\xE9t\xE9\r\n", u"[A]été\r\n"_s},
    };
    for (const auto& c : cas) {
        ASSERT_TRUE(EcritOctets(chemin, c.octets));
        EXPECT_EQ(LitFichier(chemin), c.attendu) << c.octets.toStdString();
    }
    // A missing file reads as empty. `FichierExiste` is false both for a missing file and for a
    // folder.
    EXPECT_EQ(LitFichier(Chemin(u"absent.txt"_s)), QString());
    EXPECT_FALSE(FichierExiste(Chemin(u"absent.txt"_s)));
    EXPECT_FALSE(FichierExiste(dossier.path()));
    EXPECT_TRUE(FichierExiste(chemin));
}

TEST_F(Script, EcritFichierAjouteUneFinDeLigne) {
    const QString chemin = Chemin(u"f.txt"_s);
    ASSERT_TRUE(EcritFichier(chemin, u"[A]é\r\n[B]2\r\n"_s));
    // The text already ends with CR LF, yet one more is written, so the file ends with a blank
    // line that reading keeps.
    EXPECT_EQ(LitOctets(chemin), QByteArray("[A]\xE9\r\n[B]2\r\n\r\n"));
    EXPECT_EQ(LitFichier(chemin), u"[A]é\r\n[B]2\r\n\r\n"_s);
    EXPECT_EQ(LitCleFichier(u"[B]"_s, chemin), u"2"_s);
}

TEST_F(Script, EcritFichierTrieGardeLesValeursEtTrieSansCasse) {
    const QString chemin = Chemin(u"trie.txt"_s);
    ASSERT_TRUE(EcritFichierTrie(chemin, u"[B]b\r\n[A]a\r\n[C]\r\n[a]petit\r\nsans crochet\r\n\r\n[B]b"_s));
    // "[C]" with nothing after it and the blank line are dropped. Both "[B]b" lines stay, "[A]a"
    // and "[a]petit" sit together since case is ignored, and the line without brackets is kept.
    EXPECT_EQ(LitOctets(chemin), QByteArray("[A]a\r\n[a]petit\r\n[B]b\r\n[B]b\r\nsans crochet\r\n"));
}

TEST_F(Script, ListesTrieesIgnorentLesLignesBlanches) {
    const QString chemin = Chemin(u"index.txt"_s);
    ASSERT_TRUE(EcritOctets(chemin, "zebre\r\n   \r\nAbeille\r\n\r\nchat\r\n"));
    QStringList liste{u"ancien"_s};
    // Loading replaces what the list held ("ancien" is gone). It skips lines that are empty or
    // only spaces, and sorts without regard to case.
    ChargeListeTriee(chemin, liste);
    EXPECT_EQ(liste, (QStringList{u"Abeille"_s, u"chat"_s, u"zebre"_s}));
    // "Baleine" goes between "Abeille" and "chat", and its index is returned.
    EXPECT_EQ(InsereDansListeTriee(liste, u"Baleine"_s), 1);
    liste.append(u"  "_s);
    // The whitespace-only entry appended just above is not written.
    ASSERT_TRUE(EcritListe(chemin, liste));
    EXPECT_EQ(LitOctets(chemin), QByteArray("Abeille\r\nBaleine\r\nchat\r\nzebre\r\n"));
    ChargeListeTriee(Chemin(u"absent.txt"_s), liste);
    EXPECT_TRUE(liste.isEmpty());
    // An empty list writes an empty file, not a lone line end.
    ASSERT_TRUE(EcritListe(chemin, {}));
    EXPECT_EQ(LitOctets(chemin), QByteArray());
}

TEST_F(Script, EcritureEchoueeLaisseLAncienFichierIntact) {
    const QString chemin = Chemin(u"fiche.txt"_s);
    ASSERT_TRUE(EcritFichier(chemin, u"[A]ancien"_s));
    const QByteArray avant = LitOctets(chemin);

    // A large text and a small one (which a buffered write would only send at commit time).
    for (const auto& [limite, taille] : {std::pair<rlim_t, int>{1024, 100000}, {10, 100}}) {
        bool ecrit;
        {
            // The limit lasts only for this block, so the reads below run without it.
            const DisquePlein disque(limite);
            ecrit = EcritFichier(chemin, QString(taille, u'x'));
        }
        EXPECT_FALSE(ecrit) << taille;
        EXPECT_EQ(LitOctets(chemin), avant) << taille;
        // A failed write must leave no second file behind, such as a partly written copy.
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{u"fiche.txt"_s});
    }
    // A path whose folder does not exist makes the write fail.
    EXPECT_FALSE(EcritFichier(Chemin(u"pas/de/dossier.txt"_s), u"x"_s));
}

TEST_F(Script, TexteTresLongEtOctetsQuelconques) {
    const QString chemin = Chemin(u"long.txt"_s);
    QString texte;
    for (int i = 0; i < 10000; ++i) {
        // Each line is 8 + 120 + 2 = 130 characters, and `i` is padded to five digits, so 9999
        // gives "[R09999]". The last key thus starts about 1.3 million characters in.
        texte += QStringLiteral("[R%1]%2\r\n").arg(i, 5, 10, QLatin1Char('0')).arg(QString(120, u'a'));
    }
    ASSERT_GT(texte.size(), 32767);
    texte = EcritCle(u"[R09999]"_s, texte, u"fin"_s);
    EXPECT_EQ(LitCle(u"[R09999]"_s, texte), u"fin"_s);
    ASSERT_TRUE(EcritFichier(chemin, texte));
    EXPECT_EQ(LitCleFichier(u"[R09999]"_s, chemin), u"fin"_s);

    QByteArray binaire;
    for (int i = 0; i < 300000; ++i) {
        binaire.append(static_cast<char>((static_cast<unsigned>(i) * 7919u) % 256u));
    }
    // These 300000 bytes follow no line structure, yet looking up a key in them simply gives an
    // empty result.
    ASSERT_TRUE(EcritOctets(chemin, binaire));
    EXPECT_EQ(LitCleFichier(u"[ABSENTE]"_s, chemin), QString());
}

TEST_F(Script, LectureDesNombres) {
    struct Cas {
        QString valeur;
        double attendu;
    };
    const Cas cas[] = {{QString(), 0}, {u"abc"_s, 0},    {u"12"_s, 12},   {u"  7 pommes"_s, 7},
                       {u"-3"_s, -3},  {u"2.5x"_s, 2.5}, {u"1e2"_s, 100}, {u"1e"_s, 1},
                       {u"+4"_s, 4},   {u".5"_s, 0.5},   {u"-"_s, 0},     {u"1e999"_s, 0}};
    for (const auto& c : cas) {
        EXPECT_DOUBLE_EQ(ValeurNombre(c.valeur), c.attendu) << c.valeur.toStdString();
    }
    // As these two cases show, halves round to the even integer: 3.5 gives 4 and 2.5 gives 2.
    EXPECT_EQ(ValeurEntiere(u"3.5"_s), 4);
    EXPECT_EQ(ValeurEntiere(u"2.5"_s), 2);
    // A value beyond the int range is clamped to the largest int.
    EXPECT_EQ(ValeurEntiere(u"99999999999"_s), std::numeric_limits<int>::max());
    // Only the exact text "1" counts as active: a leading zero or a trailing space does not.
    EXPECT_TRUE(EstActif(u"1"_s));
    EXPECT_FALSE(EstActif(u"01"_s));
    EXPECT_FALSE(EstActif(u"1 "_s));
}

TEST_F(Script, AjoutDUneLigne) {
    const QString chemin = Chemin(u"bilan.txt"_s);
    ASSERT_TRUE(AjouteLigneFichier(chemin, u"première"_s));
    ASSERT_TRUE(AjouteLigneFichier(chemin, u"seconde"_s));
    // Each call appends the line and a CR LF in Latin-1 ("è" becomes "\xE8"), creating the file on
    // the first call.
    EXPECT_EQ(LitOctets(chemin), QByteArray("premi\xE8re\r\nseconde\r\n"));
    EXPECT_FALSE(AjouteLigneFichier(Chemin(u"absent/bilan.txt"_s), u"x"_s));
}

TEST_F(Script, LitClesFichierLitCommeLitCleFichier) {
    // Files whose keys stand where a piece of the file ends, after lone CR, inside earlier values,
    // at the end without a line end, or nowhere: every key reads as LitCleFichier reads it.
    const QStringList cles{u"[ID]"_s, u"[MOP]"_s, u"[ISA]"_s, u"[IDA]"_s};
    // 65536 - 3 bytes of filler place "[ID]" at offsets 65533 to 65536, so the key crosses the
    // 65536-byte mark. The second filler splits "[MOP]" across the same kind of mark.
    const QByteArray remplissage(65536 - 3, 'x');
    const QByteArray fichiers[] = {
        "[ID]L\xE9o\r\n[MOP]$argon2id$abc\r\n[ISA]1\r\n[IDA]LEO\r\n",
        "[DAT]2026|[MOD]Le\xE7on [ISA]1|\r\n[ID]Zo\xE9\r[ISA]0\r\n",
        "[IDA]AB\nCD\r\n[ID]X\x81\x8D\x90",
        remplissage + "[ID]coupe\r\n" + remplissage + "[MO" + "P]au bord",
        "x" + remplissage + "[IDA]" + QByteArray(70000, 'v') + "\r\n[ID]fin",
        "",
        "\r\r\n\n",
    };
    // `n` gives each file its own name and labels a failure with the file it came from.
    int n = 0;
    for (const QByteArray& octets : fichiers) {
        const QString chemin = Chemin(u"USR_%1.txt"_s.arg(n++));
        ASSERT_TRUE(EcritOctets(chemin, octets));
        const QStringList valeurs = LitClesFichier(cles, chemin);
        ASSERT_EQ(valeurs.size(), cles.size());
        for (qsizetype k = 0; k < cles.size(); ++k) {
            EXPECT_EQ(valeurs[k], LitCleFichier(cles[k], chemin)) << n << " " << cles[k].toStdString();
        }
    }
    // A missing file still gives one entry per key, each of them empty.
    EXPECT_EQ(LitClesFichier(cles, Chemin(u"absent.txt"_s)), QStringList(4));
    // Keys may share their start and stand one right after another.
    ASSERT_TRUE(EcritOctets(Chemin(u"serre.txt"_s), "x[IDA]A[ID]B[ISA]C"));
    // "[ID]" is found at "[ID]B", since "[IDA]" does not contain it. With no CR LF anywhere, each
    // value runs to the end of the text.
    EXPECT_EQ(LitClesFichier({u"[ID]"_s, u"[IDA]"_s, u"[ISA]"_s}, Chemin(u"serre.txt"_s)),
              (QStringList{u"B[ISA]C"_s, u"A[ID]B[ISA]C"_s, u"C"_s}));
}
