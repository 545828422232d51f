#pragma once

#include <QString>

#include <array>
#include <functional>
#include <string_view>
#include <utility>

// The thirteen screen kinds (eleven exercises, two documents), in the order the authors see them.
// Everything that depends on a kind reads this table: the lesson runner, the module editor, the
// editors' "Tester", the choosers and the help. The help key of a kind is its prefix.
struct TypeEcran {
    std::u16string_view prefixe;
    std::u16string_view libelle;        // shown to authors (type_exos.txt)
    std::u16string_view suffixeLegende; // appended to TitreApplication in the player's caption
    std::u16string_view suffixeEditeur; // appended to TitreApplication in the editor's caption
    bool document = false;              // a document: it can serve as a screen's help
};

inline constexpr std::array<TypeEcran, 13> kTypesEcrans = {{
    {u"TRO_", u"Texte à trous", u" - Exercice à trous", u" - Editeur Trous"},
    {u"QCM_", u"Questionnaire à choix multiple", u" - QCM", u" - Editeur QCM"},
    {u"TRA_", u"Transformation de phrases", u" - Transformer", u" - Editeur Transforme"},
    {u"REC_", u"Reconstitution de texte", u" - Reconstitution de texte",
     u" - Editeur Reconstitution de texte"},
    {u"DIM_", u"Dictée de mots", u" - Dictée de mots", u" - Editeur Dictée de mots"},
    {u"SUR_", u"Soulignement et surlignage", u" - Souligne", u" - Editeur Surligne"},
    {u"DES_", u"Mots à remettre en ordre", u" - Mise en ordre", u" - Editeur mots en désordre"},
    {u"DPA_", u"Paragraphes à remettre en ordre", u" - Texte en désordre",
     u" - Editeur Paragraphes en désordre"},
    {u"RET_", u"Relier des éléments", u" - Relier", u" - Editeur Relie Texte"},
    {u"ASS_", u"Association", u" - Associe", u" - Editeur Associe"},
    {u"SEG_", u"Segmentation", u" - Segmente", u" - Editeur Segmente"},
    {u"TXT_", u"Document texte et image", u"", u" - Editeur texte avec image", true},
    {u"RTF_", u"Document mis en forme", u"", u" - Editeur RTF", true},
}};

inline QString VersQString(std::u16string_view texte) {
    return QString(reinterpret_cast<const QChar*>(texte.data()), static_cast<qsizetype>(texte.size()));
}

// The kind of a screen file from its name ("TRO_12_B16AK7.txt"), prefix compared exactly;
// nullptr for an unknown prefix.
const TypeEcran* TypeDuFichier(const QString& nomFichier);
const TypeEcran* TypeDuPrefixe(const QString& prefixe);
// The document kind of a screen's help file: its name begins with the kind's three letters ("TXT",
// "RTF"), with or without the underscore; nullptr when it names no document.
const TypeEcran* TypeDAide(const QString& nomFichier);

// What a screen or a document is opened with.
struct OuvertureEcran {
    OuvertureEcran(QString chemin_, bool pleinEcran_ = false,
                   std::function<QString(const QString&)> choisitCue_ = {})
        : chemin(std::move(chemin_)), pleinEcran(pleinEcran_), choisitCue(std::move(choisitCue_)) {}

    QString chemin;          // the screen's file, full native path
    bool pleinEcran = false; // asked by the caller; the installation's setting also puts it full screen
    // The cue sound of a cue name, chosen among the files a lesson listed once for all its screens;
    // unset, the screen lists the resources folder itself.
    std::function<QString(const QString&)> choisitCue;
};
