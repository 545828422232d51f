/*
 * Resolves libzip's functions at run time into a FonctionsZip table and keeps one loaded table per
 * library name for the whole process, behind a mutex.
 */
#include "platform/BibliothequeZip.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace plateforme {

QString ChargeBibliothequeZip(FonctionsZip& fonctions, const char* bibliotheque) {
    BibliothequeDynamique libzip(bibliotheque);
    FonctionsZip resolues;
#define QUILLANE_RESOUS_ZIP(nom) libzip.Resous(#nom, resolues.nom);
    QUILLANE_FONCTIONS_ZIP(QUILLANE_RESOUS_ZIP)
#undef QUILLANE_RESOUS_ZIP
    if (!libzip.Erreur().isEmpty()) {
        return QStringLiteral("Archives indisponibles : ") + libzip.Erreur() + u'.';
    }
    fonctions = resolues;
    return {};
}

const FonctionsZip* FonctionsZipChargees(const QByteArray& bibliotheque) {
    static QMutex garde;
    // Keyed by library name; each table lives on the heap, so the pointers handed out stay valid
    // while the hash grows.
    static QHash<QByteArray, std::shared_ptr<const FonctionsZip>> chargees;
    const QMutexLocker verrou(&garde);
    auto& table = chargees[bibliotheque];
    if (!table) {
        auto fonctions = std::make_shared<FonctionsZip>();
        if (!ChargeBibliothequeZip(*fonctions, bibliotheque.constData()).isEmpty()) {
            // A failure leaves an empty entry in the hash, so the next call for the same name
            // tries loading again.
            return nullptr;
        }
        table = std::move(fonctions);
    }
    return table.get();
}

} // namespace plateforme
