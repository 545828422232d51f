#pragma once

#include "users/ExportsGestion.h"

#include <QWidget>

// A pupil's lesson results over time: the share of holes found in each lesson, in date order, drawn
// in the window's colours. The pointer shows a lesson's course and title in a tooltip; from the
// keyboard, Left and Right (Home, End) go from lesson to lesson and the accessible description says
// the chosen one.
class CourbeProgres : public QWidget {
    Q_OBJECT
public:
    explicit CourbeProgres(QWidget* parent = nullptr);

    void SetPoints(QList<PointProgres> points);
    const QList<PointProgres>& Points() const { return points_; }
    int Choisi() const { return choisi_; }
    // What the chart says of lesson i: date, course, lesson, holes found.
    QString Description(int i) const;
    // The point of lesson i, in the widget's coordinates.
    QPointF Position(int i) const;
    // Saves the chart as a PNG picture that says whose progress it is and which lessons it shows:
    // the pupil's name above the chart, each lesson's number beside its point and, under the chart,
    // one line per lesson (also kept as the picture's "Title" and "Description" texts). False when it
    // could not be written.
    bool EnregistrePng(const QString& chemin, const QString& eleve);

    QSize sizeHint() const override { return {420, 220}; }

Q_SIGNALS:
    void choisi(int i);

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    bool event(QEvent* evenement) override;

private:
    QRectF Zone() const;
    int PlusProche(const QPointF& position) const;
    void Choisit(int i);

    QList<PointProgres> points_;
    int choisi_ = -1;
};
