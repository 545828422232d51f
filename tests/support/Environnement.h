#pragma once

#include "regles/Globales.h"
#include "tests/support/MessagesEnregistres.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Base fixture: fresh globals, a recording message double and a temporary folder per test.
class TestQuillane : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiseGlobales();
        auto double_ = std::make_unique<MessagesEnregistres>();
        messages = double_.get();
        G().services.messages = std::move(double_);
        ASSERT_TRUE(dossier.isValid());
    }
    void TearDown() override { ReinitialiseGlobales(); }

    QString Chemin(const QString& nom) const { return dossier.filePath(nom); }

    MessagesEnregistres* messages = nullptr;
    QTemporaryDir dossier;
};
