#pragma once

#include "tests/support/AfficheQt.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

// The document's text with its non-breaking spaces (toPlainText turns them into spaces).
inline QString TexteBrut(const QTextDocument& document) {
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// The character format of the first whole-word occurrence of a text in the document, from the start
// of a paragraph on; an invalid format when there is none.
inline QTextCharFormat FormatDuMot(const QTextDocument& document, const QString& mot, int paragraphe = 0) {
    const QString texte = TexteBrut(document);
    const int debut = document.findBlockByNumber(paragraphe).position();
    if (mot.size() == 1 && !mot[0].isLetterOrNumber()) {
        const qsizetype index = texte.indexOf(mot, debut);
        QTextCursor curseur(const_cast<QTextDocument*>(&document));
        curseur.setPosition(static_cast<int>(index) + 1);
        return index < 0 ? QTextCharFormat() : curseur.charFormat();
    }
    const QRegularExpression motEntier(QStringLiteral("(?<![\\w])") + QRegularExpression::escape(mot) +
                                       QStringLiteral("(?![\\w])"));
    const QRegularExpressionMatch trouve = motEntier.match(texte, debut);
    if (!trouve.hasMatch()) {
        return {};
    }
    QTextCursor curseur(const_cast<QTextDocument*>(&document));
    curseur.setPosition(static_cast<int>(trouve.capturedStart()) + 1);
    return curseur.charFormat();
}

// Each paragraph's list as "style/indent" (QTextListFormat's numbers: -1 disc, -4 decimal...),
// "-" for a paragraph in no list; lists told apart by a letter: "a-1/1 a-1/1 - b-4/1".
inline std::string DecritListes(const QTextDocument& document) {
    QStringList paragraphes;
    QList<const QTextList*> listes;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        const QTextList* liste = bloc.textList();
        if (liste == nullptr) {
            paragraphes.append(QStringLiteral("-"));
            continue;
        }
        if (!listes.contains(liste)) {
            listes.append(liste);
        }
        paragraphes.append(QStringLiteral("%1%2/%3")
                               .arg(QChar(static_cast<char16_t>(u'a' + listes.indexOf(liste))))
                               .arg(int(liste->format().style()))
                               .arg(liste->format().indent()));
    }
    return paragraphes.join(u' ').toStdString();
}

// Every paragraph and run of the document with the formatting the RTF layer keeps, one per line.
inline QString DecritDocument(const QTextDocument& document) {
    QStringList lignes;
    for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next()) {
        const QTextBlockFormat p = bloc.blockFormat();
        QString tabs;
        for (const QTextOption::Tab& tab : p.tabPositions()) {
            tabs += QStringLiteral("%1:%2 ").arg(tab.position).arg(tab.type);
        }
        lignes.append(QStringLiteral("paragraphe al=%1 li=%2 ri=%3 fi=%4 sb=%5 sa=%6 tabs=%7")
                          .arg(int(p.alignment() & Qt::AlignHorizontal_Mask))
                          .arg(p.leftMargin())
                          .arg(p.rightMargin())
                          .arg(p.textIndent())
                          .arg(p.topMargin())
                          .arg(p.bottomMargin())
                          .arg(tabs));
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat c = it.fragment().charFormat();
            lignes.append(
                QStringLiteral("  [%1] %2 %3 b=%4 i=%5 u=%6 s=%7 cf=%8 bg=%9 pos=%10")
                    .arg(it.fragment().text(), c.fontFamilies().toStringList().join(u','))
                    .arg(c.fontPointSize())
                    .arg(c.fontWeight() > QFont::Medium)
                    .arg(c.fontItalic())
                    .arg(c.fontUnderline())
                    .arg(c.fontStrikeOut())
                    .arg(c.foreground().style() == Qt::NoBrush ? QString() : c.foreground().color().name())
                    .arg(c.background().style() == Qt::NoBrush ? QString() : c.background().color().name())
                    .arg(int(c.verticalAlignment())));
        }
    }
    return lignes.join(u'\n');
}
