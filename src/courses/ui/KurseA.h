#pragma once
// The course grid of the alternative areas A1 and A2 ("Wahlpflichtbereich
// A1" / "Wahlpflichtbereich A 2"): per class and subject the number of
// choices, per subject the number of courses, and 13 course rows by 12
// class columns in which the user marks which classes each course takes,
// with the course's teacher. Saving stores the masks and teachers and puts
// every student into the first course of his subject that takes his class.
// The window keeps the year group and area it was opened for; brought up
// for the other area it stays as it is (the title says which it shows).
// Marks, teachers and numbers of courses typed and not stored stay when a
// change made elsewhere leaves them possible (a code renamed, students or
// classes added): the grid shows what is stored around them.
// The logic is courses/KurseAGitter.h.
#include "common/ui/ScopeGuard.h"
#include "common/ui/ControlArray.h"
#include "courses/KurseAGitter.h"
#include "masterdata/Lehrercodes.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class BevelButton;
class QLabel;
class QLineEdit;

namespace Ui {
class KurseA;
}

class KurseA : public QWidget {
    Q_OBJECT
public:
    // The one window; created (and opened) when none is open. Callers show it.
    static KurseA *instance();
    // The open window, or nullptr.
    static KurseA *existing();
    ~KurseA() override;

    // The controls of the arrays; nullptr outside an array's indexes.
    // zeile of W: the subject row 0..3 (W1..W4); of K: the course row
    // 0..12 (K1..K13).
    QLabel *Kl(int i) const { return m_kl.value(i); }
    QLineEdit *W(int zeile, int i) const;
    QLabel *F(int i) const { return m_f.value(i); }
    QLineEdit *Ku(int i) const { return m_ku.value(i); }
    QLabel *Kurs(int i) const { return m_kurs.value(i); }
    QLineEdit *L(int i) const { return m_l.value(i); }
    BevelButton *K(int zeile, int i) const;
    QLineEdit *Sch(int i) const { return m_sch.value(i); }
    QLabel *Kl1(int i) const { return m_kl1.value(i); }

    const WindowScope &scope() const { return m_scope.scope(); }
    // Whether the cell of course row k and class column j is marked; false
    // outside the grid.
    bool Pruefe1(int k, int j) const;
    // The courses the rows show, top down.
    const std::vector<KurseAGitter::Kurszeile> &kurszeilen() const { return m_raster.zeilen; }

public slots:
    void KuEinr_Action();
    void KuSpeichern_Action();
    void AusgangWin_Action();
    // The open and click handlers of the marker cells of every course row
    // (K1_Open ... K13_Open, K1_Action ... K13_Action): row k, column j.
    void K_Open(int k, int j);
    void K_Action(int k, int j);

private:
    explicit KurseA(QWidget *parent = nullptr);
    void zellenBauen();
    void tabFolge();
    void Event_Open();
    // The area's list was stored changed elsewhere: the grid shows it.
    void listeGeaendert();
    void Neu();
    void updateKurse();
    void EintragLoesch();
    void pruefeKlasseKurs();
    void zeigeMarke(int k, int j);
    // What the grid leaves out (classes, subjects, courses, mask bits).
    void hinweiseZeigen();
    // Everything read anew, as on opening.
    void neuLesen();
    // The upper band and the course rows as the members hold them.
    void zeigeOben();
    void zeigeKurse();
    // What the user typed and has not stored: by course key the teacher
    // and the class bits of a row whose marks changed, by subject code the
    // number of courses.
    struct Getippt {
        QHash<qint64, QString> lehrer;
        QHash<qint64, QList<int>> marken;
        QHash<QString, QString> kursZahl;
        bool leer() const { return lehrer.isEmpty() && marken.isEmpty() && kursZahl.isEmpty(); }
    };
    Getippt getippt() const;
    // Whether the grid holds input that is not stored (marks, teachers,
    // numbers of courses).
    bool ungespeichert() const;
    // The input as a phrase for the guard ("die Klassen und Lehrer der Kurse
    // im Bereich A1"); empty when there is none.
    QString ungespeicherteEingaben() const;
    // The guard's "Speichern": the numbers of courses set up, the rows saved.
    void eingabenSpeichern();
    // Reads everything anew and puts what was typed back into the rows of
    // its courses, the columns of its classes and the rows of its subjects
    // (after a rename of a subject or teacher, under the new code). streng:
    // a change made elsewhere, which must leave every input possible (its
    // course, class and subject still there, its teacher or mask not stored
    // changed meanwhile); false, and nothing changed, when it does not. Else
    // what has no place goes.
    bool uebernehmen(const Getippt &g, bool streng);
    // A list or the classes changed elsewhere: taken in as a whole, with
    // what the grid leaves out said.
    bool allesUebernehmen();
    // Courses or teachers were stored changed elsewhere: the course rows
    // are read again, the input kept where it is still possible.
    void folgen();

    std::unique_ptr<Ui::KurseA> ui;
    ScopeGuard m_scope {this, ScopeGuard::Refuse, ScopeGuard::YearGroupAndArea,
                        ScopeGuard::Eingaben([this] { return ungespeicherteEingaben(); }, [this] { eingabenSpeichern(); }),
                        [this] { neuLesen(); }};
    ControlArray<QLabel> m_kl, m_f, m_kurs, m_kl1;
    std::array<ControlArray<QLineEdit>, KurseAGitter::Faecher> m_w;
    ControlArray<QLineEdit> m_ku, m_l, m_sch;
    std::array<ControlArray<BevelButton>, KurseAGitter::Zeilen> m_k;

    KurseAGitter::Klassenspalten m_spalten;
    KurseAGitter::Faecherzeilen m_faecher;
    KurseAGitter::Zahlen m_zahlen;
    KurseAGitter::Kursraster m_raster;
    KurseAGitter::Marken m_marken {};
    // What the rows loaded of what the save writes over.
    KurseAGitter::Geladen m_geladen;
    // The teacher codes as the rows were read: a code typed in them follows
    // a rename.
    Lehrercodes::Register m_lehrercodes;
    // The numbers of courses the subject rows showed when they were read.
    std::array<QString, KurseAGitter::Faecher> m_kursZahlGezeigt;
    static QPointer<KurseA> s_instance;
};
