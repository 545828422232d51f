#pragma once

#include <QWidget>

// The start window, the program's main window: its load runs start-up and closing it ends the
// program.
class Depart : public QWidget {
    Q_OBJECT
public:
    explicit Depart(QWidget* parent = nullptr);

    // Start-up from the program folder to the first state, before the window shows.
    void Demarre(const QString& dossierProgramme);

protected:
    void closeEvent(QCloseEvent* evenement) override;
};
