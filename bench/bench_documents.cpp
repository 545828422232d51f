// How long the rich-text reader takes to read and lay out a 10,000-word formatted RTF document,
// beside Qt reading the same content as HTML (QTextDocument::setHtml) in the same run, and the whole
// reader window opening on the document file. On the offscreen platform.
#include "bench/TexteLong.h"
#include "documents/LecteurRTF.h"
#include "documents/LectureRTF.h"
#include "regles/Codec1252.h"
#include "regles/Script.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include <benchmark/benchmark.h>

namespace {

constexpr int kMotsDocument = 10000;

// The same document twice: paragraphs of sixty words, one in five centred, a word in ten bold, one
// in fifteen italic, one in twenty red, the accents as \'hh in RTF and as characters in HTML.
struct DocumentLong {
    QByteArray rtf;
    QString html;
};

QByteArray EnRTF(const QString& mot) {
    QByteArray sortie;
    for (const QChar c : mot) {
        if (c.unicode() < 0x80) {
            sortie += static_cast<char>(c.unicode());
        } else {
            sortie += "\\'" + VersCp1252(QString(c)).toHex();
        }
    }
    return sortie;
}

DocumentLong Construit() {
    DocumentLong d;
    d.rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
            "{\\colortbl ;\\red255\\green0\\blue0;}\r\n\\viewkind4\\uc1\\pard\\f0\\fs24 ";
    d.html = QStringLiteral("<html><body style=\"font-family:Arial; font-size:12pt\"><p>");
    for (int i = 0; i < kMotsDocument; ++i) {
        const QString& mot = kMots[(i * 7 + i / 5) % kMots.size()];
        QByteArray rtf = EnRTF(mot);
        QString html = mot;
        if (i % 10 == 3) {
            rtf = "{\\b " + rtf + "}";
            html = QStringLiteral("<b>") + html + QStringLiteral("</b>");
        } else if (i % 15 == 7) {
            rtf = "{\\i " + rtf + "}";
            html = QStringLiteral("<i>") + html + QStringLiteral("</i>");
        } else if (i % 20 == 11) {
            rtf = "{\\cf1 " + rtf + "}";
            html = QStringLiteral("<span style=\"color:#ff0000\">") + html + QStringLiteral("</span>");
        }
        d.rtf += rtf;
        d.html += html;
        if (i % 60 == 59) {
            const bool centre = (i / 60) % 5 == 4;
            d.rtf += centre ? "\\par\r\n\\pard\\qc " : "\\par\r\n\\pard ";
            d.html += centre ? QStringLiteral("</p><p align=\"center\">") : QStringLiteral("</p><p>");
        } else {
            d.rtf += ' ';
            d.html += u' ';
        }
    }
    d.rtf += "\\par\r\n}\r\n";
    d.html += QStringLiteral("</p></body></html>");
    return d;
}

const DocumentLong& Document() {
    static const DocumentLong document = Construit();
    return document;
}

// Lays the whole document out in the reader's width, as showing it does.
double MiseEnPage(QTextDocument& document) {
    document.setTextWidth(kTailleEcran.width() * 990.0 / 1000);
    return document.documentLayout()->documentSize().height();
}

void BM_LitRTF(benchmark::State& etat) {
    const QByteArray& rtf = Document().rtf;
    for (auto _ : etat) {
        QTextDocument document;
        LitRTF(rtf, document);
        benchmark::DoNotOptimize(MiseEnPage(document));
    }
}
BENCHMARK(BM_LitRTF)->Unit(benchmark::kMillisecond);

void BM_SetHtml(benchmark::State& etat) {
    const QString& html = Document().html;
    for (auto _ : etat) {
        QTextDocument document;
        document.setHtml(html);
        benchmark::DoNotOptimize(MiseEnPage(document));
    }
}
BENCHMARK(BM_SetHtml)->Unit(benchmark::kMillisecond);

// The reading alone, without the layout.
void BM_LitRTFSeul(benchmark::State& etat) {
    for (auto _ : etat) {
        QTextDocument document;
        LitRTF(Document().rtf, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
}
BENCHMARK(BM_LitRTFSeul)->Unit(benchmark::kMillisecond);

void BM_SetHtmlSeul(benchmark::State& etat) {
    for (auto _ : etat) {
        QTextDocument document;
        document.setHtml(Document().html);
        benchmark::DoNotOptimize(document.characterCount());
    }
}
BENCHMARK(BM_SetHtmlSeul)->Unit(benchmark::kMillisecond);

// The reader window on a document file: read, sizes fitted, work file written, text loaded.
void BM_OuvreLecteurRTF(benchmark::State& etat) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("RTF_BEN_1.txt"));
    EcritFichier(chemin, DepuisCp1252(Document().rtf) + QStringLiteral("\r\n[TITRE]Long\r\n[RENOMMER]\r\n"));
    for (auto _ : etat) {
        LecteurRTF lecteur(OuvertureEcran{chemin, false});
        benchmark::DoNotOptimize(MiseEnPage(*lecteur.Vue()->document()));
    }
}
BENCHMARK(BM_OuvreLecteurRTF)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
