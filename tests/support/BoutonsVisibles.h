#pragma once

#include "core/EtiquetteCliquable.h"
#include "screens/EcranExercice.h"

#include <QStringList>

// The Btn captions of an exercise screen that can be seen, in index order.
inline QStringList BoutonsVisibles(const EcranExercice& ecran) {
    QStringList visibles;
    for (int i = 0; i < ecran.NombreBtn(); ++i) {
        if (!ecran.Btn(i)->isHidden()) {
            visibles.append(ecran.Btn(i)->text());
        }
    }
    return visibles;
}
