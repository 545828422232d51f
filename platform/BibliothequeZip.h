#pragma once

#include "platform/BibliothequeDynamique.h"

#include <QByteArray>
#include <QString>

#include <zip.h>

namespace plateforme {

// The functions of libzip the archives call, listed once for the table and its resolution.
#define QUILLANE_FONCTIONS_ZIP(F)                                                                            \
    F(zip_open)                                                                                              \
    F(zip_open_from_source)                                                                                  \
    F(zip_source_function_create)                                                                            \
    F(zip_error_init)                                                                                        \
    F(zip_error_fini)                                                                                        \
    F(zip_close)                                                                                             \
    F(zip_discard)                                                                                           \
    F(zip_get_num_entries)                                                                                   \
    F(zip_get_name)                                                                                          \
    F(zip_stat_init)                                                                                         \
    F(zip_stat_index)                                                                                        \
    F(zip_file_get_external_attributes)                                                                      \
    F(zip_fopen_index)                                                                                       \
    F(zip_fread)                                                                                             \
    F(zip_fclose)                                                                                            \
    F(zip_source_file_create)                                                                                \
    F(zip_source_free)                                                                                       \
    F(zip_file_add)                                                                                          \
    F(zip_set_file_compression)

// libzip is loaded when a lesson is first packed or unpacked, not linked: it brings OpenSSL's
// libcrypto, some 1.5 MB of the start's memory, to a start window that opens no archive.
struct FonctionsZip {
    QUILLANE_FONCTIONS_ZIP(QUILLANE_MEMBRE_FONCTION)
};

// Loads the library and fills every member of the table; "" on success, otherwise a French message
// saying what is missing, and the table is left empty.
QString ChargeBibliothequeZip(FonctionsZip& fonctions, const char* bibliotheque);

// The table of the library, loaded the first time it is asked for and kept for the whole run (like
// the library itself): a course's reindexing opens thousands of archives. nullptr when the library
// is missing or incomplete; it is then tried again at the next archive.
const FonctionsZip* FonctionsZipChargees(const QByteArray& bibliotheque);

} // namespace plateforme
