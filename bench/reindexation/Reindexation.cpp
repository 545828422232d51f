// A course's reindexing exactly as the module editor runs it, one per process, for
// bench/reindexation.sh to time beside lecteur_libzip. Also lays out the course, and can reindex the
// way the program did before descriptions were read straight from the archives (each archive unpacked
// whole), for a figure beside it in the same run.
// A reindexing prints the microseconds it took, from listing the folder to the index written (in the
// program it runs inside the module editor, already started), then those of loading libzip.
//   bench_reindexation prepare COURS LECONS MEDIA_KO
//   bench_reindexation reindexe COURS [ancien TAMPON]
#include "modules/C_EncapsulationZIP.h"
#include "modules/IndexationModule.h"
#include "platform/BibliothequeZip.h"
#include "platform/ccZip.h"
#include "regles/Globales.h"
#include "regles/Script.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

bool Ecrit(const QString& chemin, const QByteArray& octets) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size();
}

// A lesson as the module editor saves it: its description, three screens of text and, when asked,
// a recorded sound (already compressed, so random bytes).
bool EcritLecon(const QString& mod, const QString& source, int numero, int mediaKo) {
    QDir(source).removeRecursively();
    QDir().mkpath(source);
    const QByteArray n = QByteArray::number(numero);
    QByteArray ecran = "[TITRE]\xC9"
                       "cran\r\n[TEXTE]";
    while (ecran.size() < 2048) {
        ecran += "Le chat de la voisine a mang\xE9 les souris du jardin. ";
    }
    bool reussi =
        Ecrit(source + u"/script.dat"_s,
              "[TITRE]Le\xE7on " + n + " - Les homophones a / \xE0\r\n[ECRANS]TRO_1|TRO_2|TRO_3\r\n");
    for (int i = 1; i <= 3; ++i) {
        reussi = reussi && Ecrit(source + QStringLiteral("/TRO_%1.txt").arg(i), ecran);
    }
    if (mediaKo > 0) {
        QByteArray son(mediaKo * 1024, Qt::Uninitialized);
        QRandomGenerator(static_cast<quint32>(numero))
            .fillRange(reinterpret_cast<quint32*>(son.data()), son.size() / 4);
        reussi = reussi && Ecrit(source + u"/son.mp3"_s, son);
    }
    return reussi &&
           CompresseDossier(
               source, QDir(mod).filePath(QStringLiteral("MOD_%1.zip").arg(numero, 4, 10, QLatin1Char('0'))));
}

// The way a course was reindexed before: each archive unpacked whole to read its description.
bool ReindexeAncien(const QString& cours, const QString& tampon) {
    G().dossiers.Tampon = QDir(tampon).absolutePath() + u'/';
    const QDir mod(QDir(cours).filePath(u"mod"_s));
    QStringList lignes;
    for (const auto& fichier : mod.entryList({u"MOD*.zip"_s}, QDir::Files)) {
        DecompresseModule(G().dossiers.Tampon, mod.filePath(fichier));
        lignes.append(
            LigneIndexModule(fichier, LitCleFichier(u"[TITRE]"_s, G().dossiers.Tampon + kNomScript)));
    }
    TrieListe(lignes);
    return EcritListe(mod.filePath(kNomIndex), lignes);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() == 5 && args[1] == u"prepare") {
        const QString mod = QDir(args[2]).filePath(u"mod"_s);
        QDir().mkpath(mod);
        for (int i = 1; i <= args[3].toInt(); ++i) {
            if (!EcritLecon(mod, QDir(args[2]).filePath(u"source"_s), i, args[4].toInt())) {
                return 1;
            }
        }
        QDir(QDir(args[2]).filePath(u"source"_s)).removeRecursively();
        return 0;
    }
    const bool ancien = args.size() == 5 && args[1] == u"reindexe" && args[3] == u"ancien";
    if ((args.size() == 3 && args[1] == u"reindexe") || ancien) {
        // libzip is loaded at the first archive of a run, once: timed apart, as the editor has
        // usually opened a lesson before it reindexes.
        QElapsedTimer chrono;
        chrono.start();
        if (plateforme::FonctionsZipChargees(plateforme::kBibliothequeZip) == nullptr) {
            return 1;
        }
        const qint64 chargement = chrono.nsecsElapsed() / 1000;
        chrono.restart();
        // The work ends with the index written; the editor's message about it comes after.
        ResultatReindexation resultat;
        if (ancien) {
            resultat.ecrit = ReindexeAncien(args[2], args[4]);
        } else {
            resultat = ReecritIndexCours(args[2]);
        }
        const qint64 travail = chrono.nsecsElapsed() / 1000;
        if (!AnnonceReindexation(resultat, u"Modules"_s)) {
            return 1;
        }
        std::printf("%lld %lld\n", static_cast<long long>(travail), static_cast<long long>(chargement));
        return 0;
    }
    std::fprintf(stderr, "usage: bench_reindexation prepare|reindexe ...\n");
    return 2;
}
