#pragma once

#include <QDateTime>

// "Now", replaceable so tests can fix dates and durations.
class Horloge {
public:
    virtual ~Horloge() = default;
    virtual QDateTime Maintenant() const { return QDateTime::currentDateTime(); }
};
