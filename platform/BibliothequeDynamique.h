#pragma once

#include <QByteArray>
#include <QString>

namespace plateforme {

// One member of a table of functions, typed by the library's own header.
#define QUILLANE_MEMBRE_FONCTION(nom) decltype(&::nom) nom = nullptr;

// A shared library opened at its first use rather than linked, so that a start that does not need
// it maps neither it nor the libraries it brings. It is never closed: its threads or exit handlers
// may still run, and opening it again would cost time.
class BibliothequeDynamique {
public:
    explicit BibliothequeDynamique(const char* nom);

    // Why the library is missing or incomplete, in French; "" while every function asked for was
    // found.
    const QString& Erreur() const { return erreur_; }

    // Gives the member the function's address; once something is missing, nothing more is looked
    // for and the table must not be used.
    template <typename Fonction> void Resous(const char* fonction, Fonction& membre) {
        if (erreur_.isEmpty()) {
            membre = reinterpret_cast<Fonction>(Adresse(fonction));
        }
    }

private:
    void* Adresse(const char* fonction);

    QByteArray nom_;
    void* poignee_ = nullptr;
    QString erreur_;
};

} // namespace plateforme
