#pragma once

#include <QWidget>

// The start window, the program's main window: closing it ends the program.
class Depart : public QWidget {
    Q_OBJECT
public:
    explicit Depart(QWidget* parent = nullptr);
};
