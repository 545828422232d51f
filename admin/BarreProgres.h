#pragma once

#include "admin/Console.h"

#include <QString>

// A progress bar on one line of a terminal, redrawn in place; nothing at all when the output is not
// a terminal (a nightly job's log stays clean). Drawn only when the shown percentage changes.
class BarreProgres {
public:
    BarreProgres(Console& console, QString libelle);
    ~BarreProgres();
    BarreProgres(const BarreProgres&) = delete;
    BarreProgres& operator=(const BarreProgres&) = delete;

    void Avance(qsizetype fait, qsizetype total);

private:
    Console& console_;
    QString libelle_;
    int dernier_ = -1;
};
