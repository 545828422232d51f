// The RTF reader on arbitrary bytes (deep nesting, unbalanced braces, huge numbers after control
// words, \u out of range, \bin runs): nothing may crash, hang or grow without bound. What it reads is
// written back and read again, and the window's rewriting of sizes runs on the same bytes.
#include "documents/DocumentRTF.h"
#include "documents/EcritureRTF.h"
#include "documents/LectureRTF.h"
#include "regles/Codec1252.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

namespace {

// Text documents measure fonts: they need the GUI application, on the platform that draws nothing.
void PrepareApplication() {
    static int argc = 1;
    static char nom[] = "fuzz_rtf";
    static char* argv[] = {nom, nullptr};
    static const QGuiApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    PrepareApplication();
    const QByteArray octets(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    QTextDocument document;
    LitRTF(octets, document);
    QTextDocument relu;
    LitRTF(EcritRTF(document), relu);
    (void)RTFALEchelle(DepuisCp1252(octets), 1.5, 1.875);
    return 0;
}
