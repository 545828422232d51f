/*
 * Front doors for the choosers: they fill in defaults and then call the chooser set in
 * G().services. The file also turns a rich-text view's character format into FormatCaracteres and
 * back, so ChoisitPolice can read the selection, ask, and apply the answer.
 */
#include "core/CmDialog.h"

#include "regles/Globales.h"

#include <QDir>
#include <QTextCursor>
#include <QTextEdit>

namespace {

Choisisseurs& LesChoisisseurs() {
    // G().services.choisisseurs must be set before any chooser is called.
    return *G().services.choisisseurs;
}

} // namespace

QString ChoisitTitre(const QString& motif) {
    return LesChoisisseurs().ChoisitTitre(motif);
}

FichierChoisi OuvreFichier(const QList<FiltreFichier>& filtres, const QString& dossier) {
    // FiltreQt turns this "*.*" pattern into "*", so every file shows.
    const QList<FiltreFichier> tous = {{QStringLiteral("Tous les fichiers (*.*)"), QStringLiteral("*.*")}};
    const QString depart = dossier.isEmpty() ? QDir::toNativeSeparators(QDir::currentPath()) : dossier;
    return LesChoisisseurs().ChoisitFichier(filtres.isEmpty() ? tous : filtres, depart);
}

int ChoisitCouleur(int depart) {
    return LesChoisisseurs().ChoisitCouleur(depart);
}

FormatCaracteres FormatDeSelection(const QTextEdit& vue) {
    QTextCursor curseur = vue.textCursor();
    // The format of a selection is the one of its first character (a cursor reads the one before it).
    if (curseur.hasSelection()) {
        // Example: for a selection from 3 to 7, the cursor goes to 4 and so reads the format of
        // the character at 3.
        const int debut = curseur.selectionStart();
        curseur.setPosition(debut);
        curseur.movePosition(QTextCursor::NextCharacter);
    }
    const QTextCharFormat format = curseur.charFormat();
    const QFont police = format.font();
    FormatCaracteres lu;
    lu.police = police.family();
    // A font sized in pixels reports no point size, so the view's own size is used.
    lu.taille = police.pointSizeF() > 0 ? police.pointSizeF() : vue.font().pointSizeF();
    lu.gras = police.bold();
    lu.italique = police.italic();
    lu.souligne = police.underline();
    lu.barre = police.strikeOut();
    // Text with no colour of its own reads as the palette's text colour.
    const QColor couleur = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                            : vue.palette().text().color();
    lu.couleur = static_cast<int>(couleur.rgb() & 0xFFFFFFU);
    return lu;
}

void AppliqueFormat(QTextEdit& vue, const FormatCaracteres& format) {
    QTextCharFormat choisi;
    choisi.setFontFamilies({format.police});
    // A size of 0 or less leaves out the size, so the merge keeps each character's own size.
    if (format.taille > 0) {
        choisi.setFontPointSize(format.taille);
    }
    choisi.setFontWeight(format.gras ? QFont::Bold : QFont::Normal);
    choisi.setFontItalic(format.italique);
    choisi.setFontUnderline(format.souligne);
    choisi.setFontStrikeOut(format.barre);
    choisi.setForeground(QColor::fromRgb(static_cast<QRgb>(format.couleur)));
    // With a selection the merge formats it; without one it sets the format for what is typed
    // next.
    vue.mergeCurrentCharFormat(choisi);
}

bool ChoisitPolice(QTextEdit& vue) {
    const std::optional<FormatCaracteres> choisi = LesChoisisseurs().ChoisitPolice(FormatDeSelection(vue));
    if (!choisi) {
        return false;
    }
    AppliqueFormat(vue, *choisi);
    return true;
}
