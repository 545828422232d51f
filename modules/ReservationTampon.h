#pragma once

#include <QString>

// The unpacking folder held by this program while a lesson or a module is unpacked, built or played
// in it. Another instance of the program that uses the same folder (a second session of the same
// account, a program started with another temporary folder) is told to wait rather than empty it
// under a pupil who is playing. Reservations nest: a lesson tried from the module editor holds the
// folder once.
class ReservationTampon {
public:
    // Takes the folder; when another instance has it, tells the user (titre: the message's title).
    explicit ReservationTampon(const QString& titre);
    ~ReservationTampon();
    ReservationTampon(const ReservationTampon&) = delete;
    ReservationTampon& operator=(const ReservationTampon&) = delete;

    bool Obtenue() const { return obtenue_; }

private:
    bool obtenue_ = false;
};
