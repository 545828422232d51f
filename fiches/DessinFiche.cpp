/*
 * Turns worksheets into HTML and into PDF. HtmlDeLaFiche joins a screen's heading with the HTML of
 * each block. EcritPdfFiches lays every screen into one QTextDocument, each on a new page, with
 * RTF blocks inserted as rich fragments. It merges each screen's own font over that screen's
 * range, then paints the document slice by slice onto A4 pages. The document's corrige flag
 * switches every block between blanks to fill and answers in bold underline.
 */
#include "fiches/DessinFiche.h"

#include "documents/LectureRTF.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// Every text from the document is escaped before it enters HTML, so a "<" in a word is shown, not
// read as a tag.
QString Echappe(const QString& texte) {
    return texte.toHtmlEscaped();
}

// A line to write on: a run of underscores as long as the hole.
QString LigneAEcrire(int longueur) {
    // A length of 5 gives "_____".
    return QString(longueur, u'_');
}

// The heading is a two-cell table: the course in bold over the lesson, and either "Corrigé" or a
// 30-underscore name line. A rule follows, then the screen title unless it equals the lesson, then
// the instruction in italics.
QString EnTete(const DocumentFiches& document, const ContenuFiche& fiche) {
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\"><tr><td><b>") +
                   Echappe(document.cours) + QStringLiteral("</b><br>") + Echappe(document.lecon) +
                   QStringLiteral("</td><td align=\"right\">");
    html += document.corrige ? QStringLiteral("<b>Corrigé</b>")
                             : QStringLiteral("Nom et prénom : ") + LigneAEcrire(30);
    html += QStringLiteral("</td></tr></table><hr>");
    // A lone screen's title is already the lesson's line of the heading.
    if (!fiche.titre.isEmpty() && fiche.titre != document.lecon) {
        html += QStringLiteral("<h3>") + Echappe(fiche.titre) + QStringLiteral("</h3>");
    }
    if (!fiche.consigne.isEmpty()) {
        html += QStringLiteral("<p><i>") + Echappe(fiche.consigne) + QStringLiteral("</i></p>");
    }
    return html;
}

QString Reponse(const QString& texte) {
    return QStringLiteral("<b><u>") + Echappe(texte) + QStringLiteral("</u></b>");
}

// All lines share one paragraph, joined by <br>, at 180% line height. A hole shows its answer in
// the key or a line as long as the hole. A plain piece that carries an answer shows in the key as
// bold text followed by the answer in brackets, e.g. "chat [chats]".
QString Texte(const BlocFiche& bloc, bool corrige) {
    QString html = QStringLiteral("<p style=\"line-height:180%\">");
    for (qsizetype i = 0; i < bloc.lignes.size(); ++i) {
        if (i > 0) {
            html += QStringLiteral("<br>");
        }
        for (const MorceauFiche& morceau : bloc.lignes[i]) {
            if (morceau.Trou()) {
                html += corrige ? Reponse(morceau.reponse) : LigneAEcrire(morceau.longueur);
            } else if (corrige && !morceau.reponse.isEmpty()) {
                html += Reponse(morceau.texte) + QStringLiteral(" <i>[") + Echappe(morceau.reponse) +
                        QStringLiteral("]</i>");
            } else {
                html += Echappe(morceau.texte);
            }
        }
    }
    return html + QStringLiteral("</p>");
}

// A box to tick or number: a bordered cell, filled by the answer key.
QString Cases(const BlocFiche& bloc, bool corrige) {
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"6\" style=\"border-style:solid\">");
    for (qsizetype i = 0; i < bloc.elements.size(); ++i) {
        // value(i) gives an empty string past the list's end, so missing answers leave their boxes
        // empty. The three non-breaking spaces keep a blank box from collapsing.
        const QString dansLaCase =
            corrige ? Reponse(bloc.reponses.value(i)) : QStringLiteral("&nbsp;&nbsp;&nbsp;");
        html += QStringLiteral("<tr><td width=\"40\" align=\"center\">") + dansLaCase +
                QStringLiteral("</td><td>") + Echappe(bloc.elements[i]) + QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

// The word bank is the same on both versions: its escaped words are joined by spaced en dashes in
// one bordered cell.
QString Banque(const BlocFiche& bloc) {
    QStringList mots;
    for (const QString& mot : bloc.elements) {
        mots.append(Echappe(mot));
    }
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"6\" "
                          "style=\"border-style:solid\"><tr><td>") +
           mots.join(QStringLiteral(" &nbsp;–&nbsp; ")) + QStringLiteral("</td></tr></table>");
}

// Left items are numbered from 1 and right items lettered from 'a' by adding i. For example, row 2
// reads "3." on the left and "c." on the right, and the key's middle cell shows "3 – " followed by
// reponses[2].
QString Colonnes(const BlocFiche& bloc, bool corrige) {
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"8\" width=\"100%\">");
    for (qsizetype i = 0; i < bloc.elements.size(); ++i) {
        html += QStringLiteral("<tr><td>") + QString::number(i + 1) + QStringLiteral(". ") +
                Echappe(bloc.elements[i]) +
                QStringLiteral("</td><td align=\"center\">•</td><td align=\"center\">");
        html += corrige ? Reponse(QString::number(i + 1) + QStringLiteral(" – ") + bloc.reponses.value(i))
                        : QString();
        html += QStringLiteral("</td><td align=\"center\">•</td><td>") +
                QChar(static_cast<char16_t>(u'a' + i)) + QStringLiteral(". ") +
                Echappe(bloc.droite.value(i)) + QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table>");
}

// Headers come from elements, then bloc.rangees rows. Each column list gives one cell per row,
// empty past its end. Worksheet cells hold only a non-breaking space.
QString Tableau(const BlocFiche& bloc, bool corrige) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"8\" width=\"100%\" "
                                  "style=\"border-style:solid\"><tr>");
    for (const QString& titre : bloc.elements) {
        html += QStringLiteral("<th>") + Echappe(titre) + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>");
    for (int rangee = 0; rangee < bloc.rangees; ++rangee) {
        html += QStringLiteral("<tr>");
        for (const QStringList& colonne : bloc.colonnes) {
            html += QStringLiteral("<td>") +
                    (corrige ? Echappe(colonne.value(rangee)) : QStringLiteral("&nbsp;")) +
                    QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// Each element is a prompt followed by a 60-underscore line or its answer. The <br> goes in only
// after a non-empty prompt, so an empty one leaves no blank line.
QString Lignes(const BlocFiche& bloc, bool corrige) {
    QString html;
    for (qsizetype i = 0; i < bloc.elements.size(); ++i) {
        html += QStringLiteral("<p style=\"line-height:200%\">") + Echappe(bloc.elements[i]);
        if (!bloc.elements[i].isEmpty()) {
            html += QStringLiteral("<br>");
        }
        html += (corrige ? Reponse(bloc.reponses.value(i)) : LigneAEcrire(60)) + QStringLiteral("</p>");
    }
    return html;
}

// Ordre blocks are drawn like Cases. A Document block yields only its heading here, because its
// RTF content is inserted separately by AjouteFiche. The final return covers a genre value outside
// the enum.
QString HtmlDuBloc(const BlocFiche& bloc, bool corrige) {
    QString html;
    if (!bloc.intitule.isEmpty()) {
        html += QStringLiteral("<p><b>") + Echappe(bloc.intitule) + QStringLiteral("</b></p>");
    }
    switch (bloc.genre) {
    case BlocFiche::Genre::Texte:
        return html + Texte(bloc, corrige);
    case BlocFiche::Genre::Banque:
        return html + Banque(bloc);
    case BlocFiche::Genre::Cases:
    case BlocFiche::Genre::Ordre:
        return html + Cases(bloc, corrige);
    case BlocFiche::Genre::Colonnes:
        return html + Colonnes(bloc, corrige);
    case BlocFiche::Genre::Tableau:
        return html + Tableau(bloc, corrige);
    case BlocFiche::Genre::Lignes:
        return html + Lignes(bloc, corrige);
    case BlocFiche::Genre::Document:
        return html;
    }
    return html;
}

// Each block starts a new text block. Document blocks are read with LitRTF into a temporary
// QTextDocument and inserted as a fragment, keeping their formatting; the others go in as HTML.
void AjouteFiche(QTextCursor& curseur, const DocumentFiches& document, const ContenuFiche& fiche) {
    curseur.insertHtml(EnTete(document, fiche));
    for (const BlocFiche& bloc : fiche.blocs) {
        curseur.insertBlock();
        if (bloc.genre == BlocFiche::Genre::Document) {
            QTextDocument rtf;
            LitRTF(bloc.document, rtf);
            curseur.insertFragment(QTextDocumentFragment(&rtf));
        } else {
            curseur.insertHtml(HtmlDuBloc(bloc, document.corrige));
        }
    }
}

} // namespace

QString HtmlDeLaFiche(const DocumentFiches& document, const ContenuFiche& fiche) {
    QString html = EnTete(document, fiche);
    for (const BlocFiche& bloc : fiche.blocs) {
        html += HtmlDuBloc(bloc, document.corrige);
    }
    return html;
}

bool EcritPdfFiches(const DocumentFiches& document, const QString& chemin) {
    // Opening the path first means an unwritable path returns false before any layout work.
    QFile essai(chemin);
    if (!essai.open(QIODevice::WriteOnly)) {
        return false;
    }
    essai.close();
    QPdfWriter pdf(chemin);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // Margins are 18 mm left and right and 15 mm top and bottom, at 300 dots per inch.
    pdf.setPageMargins(QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setTitle(document.lecon.isEmpty() ? document.cours : document.lecon);
    pdf.setCreator(QStringLiteral("Quillane4"));

    QTextDocument texte;
    // Laying out on the PDF's paint device keeps font metrics in the writer's pixels. The page
    // size is set to the printable rectangle in those pixels, so pageCount matches the pages
    // drawn.
    texte.documentLayout()->setPaintDevice(&pdf);
    QFont police(QStringLiteral("Arial"), 12);
    texte.setDefaultFont(police);
    const QRectF page = pdf.pageLayout().paintRectPixels(pdf.resolution());
    texte.setPageSize(page.size());
    QTextCursor curseur(&texte);
    bool premiere = true;
    for (const ContenuFiche& fiche : document.ecrans) {
        // Every screen but the first begins with an empty block that forces a page break before
        // it.
        if (!premiere) {
            QTextBlockFormat saut;
            saut.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            curseur.insertBlock(saut);
        }
        premiere = false;
        // debut is taken after the break block, so the font range covers exactly this screen.
        // mergeCharFormat adds the family, and bold if set, without clearing other character
        // formats.
        const int debut = curseur.position();
        AjouteFiche(curseur, document, fiche);
        if (fiche.police.isEmpty()) {
            continue;
        }
        // The screen's own font, as the pupil sees it on screen.
        QTextCharFormat format;
        format.setFontFamilies({fiche.police});
        if (fiche.gras) {
            format.setFontWeight(QFont::Bold);
        }
        QTextCursor ecran(&texte);
        ecran.setPosition(debut);
        ecran.setPosition(curseur.position(), QTextCursor::KeepAnchor);
        ecran.mergeCharFormat(format);
    }

    QPainter peintre(&pdf);
    if (!peintre.isActive()) {
        return false;
    }
    // Page i shifts the painter up by i page heights and clips to that slice. With pages 3000
    // pixels tall, i = 1 draws document y 3000 to 6000 at the top of the second PDF page.
    const int pages = texte.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) {
            pdf.newPage();
        }
        peintre.save();
        peintre.translate(0, -i * page.height());
        texte.drawContents(&peintre, QRectF(0, i * page.height(), page.width(), page.height()));
        peintre.restore();
    }
    // end() finishes the PDF, and its result is what the function returns.
    return peintre.end();
}
