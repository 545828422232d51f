#include "users/Depart.h"

#include "core/Globales.h"

Depart::Depart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Depart"));
    setWindowTitle(G().reglages.TitreApplication);
    resize(640, 480);
}
