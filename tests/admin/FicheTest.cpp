// The worksheets of the demonstration course through `quillane4-admin fiche`, read back with
// pdftotext and drawn with pdftoppm.
#include "regles/ContenuFiche.h"
#include "regles/Script.h"
#include "tests/admin/OutilsAdmin.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs a program to its end with no time limit and returns its standard output read as UTF-8. Its
// errors and exit status are dropped, so a tool that does not start gives an empty text.
QString Programme(const QString& nom, const QStringList& arguments) {
    QProcess programme;
    programme.start(nom, arguments);
    programme.waitForFinished(-1);
    return QString::fromUtf8(programme.readAllStandardOutput());
}

// pdftotext breaks lines where the page does: runs of white space are compared as one space.
QString Simplifie(const QString& texte) {
    // simplified trims both ends and turns each run of white space into one space.
    return texte.simplified();
}

QString TexteDuPdf(const QString& pdf) {
    // The "-" sends the text to standard output, in UTF-8 as Programme reads it.
    return Simplifie(Programme(QStringLiteral("pdftotext"),
                               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}));
}

int Pages(const QString& pdf) {
    // With no "Pages:" line the capture is empty and the count is 0.
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(Programme(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// What the pupil's sheet prints besides lines and boxes: the answers may appear there as many
// times as in these texts (an answer "a" is also a letter of the text), never more.
QStringList TextesDeLaFiche(const ContenuFiche& fiche) {
    // Title and instruction, then each block's elements, right-hand texts, heading and the pieces
    // of its lines.
    QStringList textes = {fiche.titre, fiche.consigne};
    for (const BlocFiche& bloc : fiche.blocs) {
        textes += bloc.elements;
        textes += bloc.droite;
        textes.append(bloc.intitule);
        for (const LigneFiche& ligne : bloc.lignes) {
            for (const MorceauFiche& morceau : ligne) {
                textes.append(morceau.texte);
            }
        }
    }
    return textes;
}

qsizetype Occurrences(const QString& texte, const QString& mot) {
    // Whole words only: "a" counts once in "a la", but not in "la" alone.
    const QRegularExpression motEntier(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(mot) +
                                       QStringLiteral("(?!\\w)"));
    qsizetype n = 0;
    for (auto it = motEntier.globalMatch(texte); it.hasNext(); it.next()) {
        ++n;
    }
    return n;
}

} // namespace

class FicheTest : public ::testing::Test {
protected:
    QTemporaryDir dossier;

    QString Ecrit(const QString& source, bool corrige) {
        // "TRO_DEM_A1.txt" gives TRO_DEM_A1.pdf, or TRO_DEM_A1-corrige.pdf for the corrected
        // sheet.
        const QString pdf =
            dossier.filePath(QFileInfo(source).completeBaseName() +
                             (corrige ? QStringLiteral("-corrige.pdf") : QStringLiteral(".pdf")));
        QStringList arguments = {QStringLiteral("fiche"), source, QStringLiteral("-o"), pdf};
        if (corrige) {
            arguments.append(QStringLiteral("--corrige"));
        }
        const SortieAdmin sortie = LanceAdmin(arguments);
        EXPECT_EQ(sortie.code, kSortieReussie) << sortie.erreurs.toStdString();
        return pdf;
    }
};

TEST_F(FicheTest, ChaqueEcranDeDemonstrationDonneSaFicheEtSonCorrige) {
    const QDir exo(CoursDeDemonstration() + QStringLiteral("/exo"));
    const QString apercus = QCoreApplication::applicationDirPath() + QStringLiteral("/fiches");
    QDir().mkpath(apercus);
    const QStringList ecrans = exo.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    ASSERT_GE(ecrans.size(), 13);
    for (const QString& nom : ecrans) {
        SCOPED_TRACE(nom.toStdString());
        const ContenuFiche fiche = FicheDeLEcran(nom, LitFichier(exo.filePath(nom)));
        // FicheDeLEcran must know the screen.
        ASSERT_TRUE(fiche.connu);
        const QString feuille = TexteDuPdf(Ecrit(exo.filePath(nom), false));
        const QString corrige = TexteDuPdf(Ecrit(exo.filePath(nom), true));
        EXPECT_TRUE(feuille.contains(u"Nom et prénom"));
        EXPECT_TRUE(corrige.contains(u"Corrigé"));
        const QStringList textes = TextesDeLaFiche(fiche);
        for (const QString& texte : textes) {
            // Each text is compared after the same white-space collapse as the PDF's.
            EXPECT_TRUE(feuille.contains(Simplifie(texte))) << texte.toStdString();
        }
        const QString cours =
            LitCleFichier(QStringLiteral("[TITRE]"), CoursDeDemonstration() + QStringLiteral("/descr.txt"));
        const QString visibles = Simplifie(textes.join(u' ') + QStringLiteral(" Nom et prénom ") + cours);
        for (const QString& reponse : ReponsesDeLaFiche(fiche)) {
            // An answer may show on the pupil's sheet only as often as it occurs in the texts the
            // sheet has to print. An answer found twice in those texts may appear at most twice,
            // so a third occurrence means the sheet gives it away.
            EXPECT_LE(Occurrences(feuille, Simplifie(reponse)), Occurrences(visibles, Simplifie(reponse)))
                << reponse.toStdString();
            // The corrected sheet holds every answer.
            EXPECT_TRUE(corrige.contains(Simplifie(reponse))) << reponse.toStdString();
        }

        // Every page draws; one page per kind is kept for a look.
        const QString pdf = dossier.filePath(QFileInfo(nom).completeBaseName() + QStringLiteral(".pdf"));
        const QString prefixe = dossier.filePath(QStringLiteral("page"));
        // The folder is emptied so that only this screen's pages are counted; then the sheet is
        // written again under the name pdf was given.
        QDir(dossier.path()).removeRecursively();
        QDir().mkpath(dossier.path());
        Ecrit(exo.filePath(nom), false);
        Programme(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), pdf, prefixe});
        const QStringList pngs = QDir(dossier.path()).entryList({QStringLiteral("page*.png")});
        EXPECT_EQ(pngs.size(), Pages(pdf));
        ASSERT_FALSE(pngs.isEmpty());
        // Named by the first three characters of the screen's name, so the first page of the last
        // screen of each kind stays.
        const QString apercu = apercus + u'/' + nom.left(3) + QStringLiteral(".png");
        QFile::remove(apercu);
        QFile::copy(dossier.filePath(pngs.constFirst()), apercu);
    }
}

TEST_F(FicheTest, UnModuleDonneUnSeulDocumentAvecChacunDeSesEcrans) {
    const QString module = CoursDeDemonstration() + QStringLiteral("/mod/MOD_DEM_01.zip");
    const QString pdf = Ecrit(module, false);
    const QString texte = TexteDuPdf(pdf);
    EXPECT_TRUE(texte.contains(u"Leçon 1 - Les homophones a / à et et / est"));
    int ecrans = 0;
    for (const QString& nom : {QStringLiteral("TRO_DEM_A1.txt"), QStringLiteral("TRO_DEM_A2.txt")}) {
        const ContenuFiche fiche =
            FicheDeLEcran(nom, LitFichier(CoursDeDemonstration() + QStringLiteral("/exo/") + nom));
        EXPECT_TRUE(texte.contains(Simplifie(fiche.consigne))) << nom.toStdString();
        ++ecrans;
    }
    // At least one page for each of the two screens checked.
    EXPECT_GE(Pages(pdf), ecrans);
}

TEST_F(FicheTest, SansFichierDeSortieNiEcranLaCommandeRefuse) {
    // A course folder with no -o output gives the usage status.
    EXPECT_EQ(LanceAdmin({QStringLiteral("fiche"), CoursDeDemonstration()}).code, kSortieUsage);
    // A screen that does not exist in the empty folder gives the problems status and its message.
    const SortieAdmin absent =
        LanceAdmin({QStringLiteral("fiche"), dossier.filePath(QStringLiteral("TRO_X.txt")),
                    QStringLiteral("-o"), dossier.filePath(QStringLiteral("x.pdf"))});
    EXPECT_EQ(absent.code, kSortieProblemes);
    EXPECT_TRUE(absent.erreurs.contains(u"Fichier introuvable")) << absent.erreurs.toStdString();
}
