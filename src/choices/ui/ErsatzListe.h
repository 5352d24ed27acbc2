#pragma once
// A list of the substitute-choice window: a course list (drag and drop as
// its window decides) that shows the size of its subject as a light-blue
// band over its first row positions, also below its last row, writes the
// rows of substitutes taken into account in red and the names of inclusion
// students in bold. Column 0 holds the student number; its item carries the
// two marks (rolleErsatz, rolleInklusion).
#include "lists/ui/KursListe.h"

class ErsatzListe : public KursListe {
    Q_OBJECT
public:
    explicit ErsatzListe(QWidget *parent = nullptr);

    static constexpr int rolleErsatz = Qt::UserRole + 1;
    static constexpr int rolleInklusion = Qt::UserRole + 2;

    // Row positions 0..n-1 light blue; 0: no band.
    void setBand(int n);
    int band() const { return m_band; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int zeilenHoehe() const;
    int m_band = 0;
};
