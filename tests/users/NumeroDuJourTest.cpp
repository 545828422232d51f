// The day number in new file names: days since 30 December 1899, changing at midday.
#include "users/Comptes.h"

#include "tests/support/AfficheQt.h"
#include "tests/support/Doubles.h"
#include "tests/support/Environnement.h"

#include <ctime>

using namespace Qt::StringLiterals;

TEST_F(TestQuillane, NumeroDuJourChangeAMidi) {
    // In Paris, as in a school: summer time, and 1899's local mean time 9 min 21 s off.
    const QByteArray avant = qgetenv("TZ");
    qputenv("TZ", "Europe/Paris");
    tzset();
    const auto numero = [](QDate date, QTime heure) {
        G().services.horloge = std::make_unique<HorlogeFixe>(QDateTime(date, heure));
        return NumeroDuJour();
    };
    const QDate hiver(2026, 12, 13);
    const QDate ete(2026, 7, 14);
    EXPECT_EQ(numero(hiver, QTime(9, 0)), u"B521"_s);
    EXPECT_EQ(numero(hiver, QTime(11, 59, 59)), u"B521"_s);
    EXPECT_EQ(numero(hiver, QTime(12, 0, 1)), u"B522"_s);
    EXPECT_EQ(numero(hiver, QTime(12, 55)), u"B522"_s);
    EXPECT_EQ(numero(ete, QTime(11, 59)), numero(ete, QTime(0, 0)));
    EXPECT_EQ(numero(ete, QTime(12, 1)), numero(ete.addDays(1), QTime(0, 0)));
    if (avant.isNull()) {
        qunsetenv("TZ");
    } else {
        qputenv("TZ", avant);
    }
    tzset();
}
