// The floor bench/demarrage.sh compares the program's start with: a bare Qt dialog holding one line
// of text, shown and left to its event loop as the start window is.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialogue;
    auto* mise = new QVBoxLayout(&dialogue);
    mise->addWidget(new QLabel(QStringLiteral("Bonjour"), &dialogue));
    dialogue.show();
    return application.exec();
}
