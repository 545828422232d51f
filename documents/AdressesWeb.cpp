/*
 * Scans each paragraph that overlaps a position range for web addresses and gives each match a
 * blue underlined link format pointing at itself, skipping text already linked to that target.
 */
#include "documents/AdressesWeb.h"

#include <QColor>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// An address ends before a space, a quote or an angle bracket; a final punctuation mark belongs to
// the sentence.
const QRegularExpression& AdresseWeb() {
    static const QRegularExpression adresse(
        QStringLiteral(R"re(\b(?:https?://|www\.)[^\s<>"]*[^\s<>".,;:!?')\]])re"),
        QRegularExpression::CaseInsensitiveOption);
    return adresse;
}

// True only when every fragment overlapping [debut, fin) already links to cible; a single
// overlapping fragment with no link or another target means the address still needs marking.
bool DejaLien(const QTextBlock& bloc, int debut, int fin, const QString& cible) {
    for (auto it = bloc.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int a = fragment.position();
        const int b = a + fragment.length();
        if (b > debut && a < fin && fragment.charFormat().anchorHref() != cible) {
            return false;
        }
    }
    return true;
}

} // namespace

void MarqueAdressesWeb(QTextDocument& document, int debut, int fin) {
    for (QTextBlock bloc = document.findBlock(debut); bloc.isValid() && bloc.position() <= fin;
         bloc = bloc.next()) {
        QRegularExpressionMatchIterator trouvees = AdresseWeb().globalMatch(bloc.text());
        while (trouvees.hasNext()) {
            const QRegularExpressionMatch trouvee = trouvees.next();
            QString cible = trouvee.captured();
            // Only the link target gets the scheme; the text stays as typed.
            if (cible.startsWith(u"www.", Qt::CaseInsensitive)) {
                cible.prepend(QStringLiteral("http://"));
            }
            // Match offsets are relative to the paragraph, while the cursor needs document
            // positions.
            const int a = bloc.position() + static_cast<int>(trouvee.capturedStart());
            const int b = bloc.position() + static_cast<int>(trouvee.capturedEnd());
            if (DejaLien(bloc, a, b, cible)) {
                continue;
            }
            QTextCursor curseur(&document);
            curseur.setPosition(a);
            curseur.setPosition(b, QTextCursor::KeepAnchor);
            QTextCharFormat lien;
            lien.setAnchor(true);
            lien.setAnchorHref(cible);
            lien.setFontUnderline(true);
            lien.setForeground(QColor(0, 0, 255));
            // Joined to the previous undo step; mergeCharFormat keeps the text's font and other
            // attributes.
            curseur.joinPreviousEditBlock();
            curseur.mergeCharFormat(lien);
            curseur.endEditBlock();
        }
    }
}
