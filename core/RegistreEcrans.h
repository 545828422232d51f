#pragma once

#include "regles/TypesEcrans.h"

#include <QDialog>

#include <functional>
#include <memory>

// Players, readers and editors are registered against their prefix at start-up by the layers that
// hold them, so that a lower layer can open a window of a higher one without including it. A
// factory receives the kind's row of the table and what to open.
using FabriqueFenetre = std::function<std::unique_ptr<QDialog>(
    const TypeEcran& type, const OuvertureEcran& ouverture, QWidget* parent)>;
void EnregistreLecteur(std::u16string_view prefixe, FabriqueFenetre fabrique);
void EnregistreEditeur(std::u16string_view prefixe, FabriqueFenetre fabrique);
// The window of a kind; nullptr when the kind is unknown or has no window yet.
std::unique_ptr<QDialog> CreeLecteur(const TypeEcran& type, const OuvertureEcran& ouverture,
                                     QWidget* parent = nullptr);
std::unique_ptr<QDialog> CreeEditeur(const TypeEcran& type, const OuvertureEcran& ouverture,
                                     QWidget* parent = nullptr);
