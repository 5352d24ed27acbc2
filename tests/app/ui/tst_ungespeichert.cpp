// What the user typed and has not saved, on every path that replaces what a
// window shows: a change elsewhere that touches it or not, the window
// brought up again from the start window and from the menu, its own
// navigation, closing it, quitting the program and a backup put back. Each
// path ends with the input stored exactly, or still shown with a question
// or a refusal that names it; nothing goes without a word. Every window
// class with a guard has its rows (checked against the source).
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"
#include "support/ui/Sicherung.h"

#include "app/Backup.h"
#include "app/Menus.h"
#include "app/ui/App.h"
#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/ui/AutoButton.h"
#include "common/ui/ScopeGuard.h"
#include "start/ui/Startfenster.h"

#include "ungespeichert/alle.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>

using namespace Ungespeichert;

class TestUngespeichert : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void jedesFensterHatZeilen();
    void weg_data();
    void weg();
    void einmalFuerAlle_data();
    void einmalFuerAlle();
    void sicherungFuerAlle_data();
    void sicherungFuerAlle();
    void abgelehnteSicherungFragtNicht_data();
    void abgelehnteSicherungFragtNicht();
    void sicherungOhneBlockungswarnung();
    void sicherungMenue_data();
    void sicherungMenue();
    void jahrgangsfensterAndererGewaehlt_data();
    void jahrgangsfensterAndererGewaehlt();
    void vomFensterGestoppt_data();
    void vomFensterGestoppt();
};

namespace {

// The window classes that build a guard, by their header's name (one
// window class per file set), and the three that must have one.
QSet<QString> fensterMitWaechter()
{
    QSet<QString> klassen {QStringLiteral("BlockungI_II"), QStringLiteral("AustauschTab"), QStringLiteral("Stundenpln")};
    const QRegularExpression member(QStringLiteral(R"(\bScopeGuard\s+m_\w+\s*[{(;])"));
    QDirIterator it(QStringLiteral(ORDALIS_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Comments aside (the guard's own header shows one as an example).
        const QString text = QString::fromUtf8(f.readAll()).remove(QRegularExpression(QStringLiteral("//[^\n]*")));
        if (member.match(text).hasMatch())
            klassen << QFileInfo(pfad).completeBaseName();
    }
    return klassen;
}

enum class Weg {
    Beruehrt,
    Unberuehrt,
    Startfenster,
    Menue,
    AndererJahrgang,
    Navigiert,
    Hochgestuft,
    Geschlossen,
    Beendet,
    SicherungGefragt,
    SicherungOhneEingabe,
    SicherungAndereStufe,
    SicherungBeendet,
    SicherungUngefragt,
    SicherungUngefragtBeendet,
    NichtsZuTippen,
    SicherungNichtsZuTippen,
    // A backup put back that lacks the window's year group: asked, and with
    // nothing unsaved.
    SicherungOhneJahrgang,
    SicherungOhneJahrgangOhneEingabe,
    // "Verwerfen", then the put-back fails (no backup can be made).
    SicherungFehlgeschlagen,
    // The start window's "Sicherungskopie + Ende".
    KopieUndEnde,
};

// The guard's question before a step that replaces the input.
QString frage(const QString &eingaben)
{
    return QStringLiteral("Die Eingaben (%1) sind noch nicht gespeichert.").arg(eingaben);
}

int gesagt(const TestEnv &env, const QString &teil)
{
    return int(std::count_if(env.dialogs.shown.cbegin(), env.dialogs.shown.cend(),
                             [&](const ScriptedDialogs::Shown &s) { return s.text.contains(teil); }));
}

void markeNachEingaben() { QCoreApplication::processEvents(); }

// The title as the window system shows it, where the user reads the mark:
// "*" for unsaved input, never the placeholder itself.
void titelZeigt(QWidget *w, bool ungespeichert)
{
    QVERIFY(w->windowHandle());
    const QString titel = w->windowHandle()->title();
    QVERIFY2(!titel.contains(QLatin1String("[*]")), qPrintable(titel));
    QVERIFY2(titel.contains(QLatin1Char('*')) == ungespeichert, qPrintable(titel));
    QCOMPARE(w->isWindowModified(), ungespeichert);
}

// Another year group beside the window's own, as a copy of its row, for the
// start window to choose.
const QString anderer = QStringLiteral("ZZ");
void andererJahrgang(const QString &von)
{
    Db::exec(QStringLiteral("INSERT INTO Jahrgaenge SELECT (SELECT MAX(JahrgNummer) + 1 FROM Jahrgaenge), ?, "
                            "JahrgFaecher, JahrgProfile, JahrgVS, JahrgSport, JahrgWP12, JahrgWP34, JahrgWPA1, "
                            "JahrgWPA2, BlockZahl, BlockZahl4, BlockZahlMax4, Stufe, NichtProfil, 'zz' FROM Jahrgaenge "
                            "WHERE Jahrgang = ?"),
             {anderer, von});
    emit ProgramSignals::instance().yearGroupsChanged();
}

// In front of the test's dialogs: the title of the window in front (which
// a box comes over) at each box, by its text.
class VornDialoge : public DialogWeiterleitung {
public:
    explicit VornDialoge(DialogService &dialoge) : DialogWeiterleitung(dialoge), m_dialoge(dialoge)
    {
        Dialogs::setService(this);
    }
    ~VornDialoge() override { Dialogs::setService(&m_dialoge); }
    VornDialoge(const VornDialoge &) = delete;
    VornDialoge &operator=(const VornDialoge &) = delete;
    QHash<QString, QString> vorn;

    QString ask(const MessageBoxSpec &anfrage) override
    {
        merken(anfrage.message);
        return DialogWeiterleitung::ask(anfrage);
    }
    void msgBox(const QString &text) override
    {
        merken(text);
        DialogWeiterleitung::msgBox(text);
    }

private:
    void merken(const QString &text)
    {
        const QWindow *w = QGuiApplication::focusWindow();
        vorn.insert(text, w ? w->title() : QString());
    }
    DialogService &m_dialoge;
};

// What a window shows of its data: the rows and headings of its lists,
// its labels, the entries of its menus and its fields, by control (once
// the window is laid out: name columns are shortened to their room).
QString anzeige(QWidget *w)
{
    QCoreApplication::processEvents();
    QStringList out;
    for (const QTreeWidget *l : w->findChildren<QTreeWidget *>()) {
        for (int c = 0; c < l->columnCount(); ++c)
            out << l->objectName() + QStringLiteral(" Kopf:") + l->headerItem()->text(c);
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            for (int c = 0; c < l->columnCount(); ++c)
                out << l->objectName() + QLatin1Char(':') + l->topLevelItem(i)->text(c);
    }
    for (const QLabel *t : w->findChildren<QLabel *>())
        if (t->isVisibleTo(w) && !t->text().isEmpty())
            out << t->objectName() + QLatin1Char(':') + t->text();
    for (const QComboBox *m : w->findChildren<QComboBox *>())
        for (int i = 0; i < m->count(); ++i)
            out << m->objectName() + QLatin1Char(':') + m->itemText(i);
    for (const QLineEdit *e : w->findChildren<QLineEdit *>())
        if (!e->text().isEmpty() && !qobject_cast<QComboBox *>(e->parent()))
            out << e->objectName() + QLatin1Char(':') + e->text();
    return out.join(QLatin1Char('\n'));
}

// The statements that make a backup, where the window lists its year
// group's students, also hold one of them under another name: one whose
// name is not in what the window shows of the input (gezeigt), so that
// only the list tells the copy from the file it replaces.
QStringList anderName(const Fenster &f, QWidget *w, const QString &jahrgang, const QString &gezeigt,
                      QStringList aenderungen)
{
    if (!f.schueler)
        return aenderungen;
    for (const QString &name : f.schueler(w))
        if (!gezeigt.contains(name)) {
            aenderungen << QStringLiteral("UPDATE Schueler SET Name = Name || 'mann' WHERE Jahrgang = '%1' AND Name = '%2'")
                               .arg(jahrgang, name);
            break;
        }
    return aenderungen;
}

// The texts shown, each copy named alike (the closing line names the one
// put back).
QStringList texte(const TestEnv &env)
{
    QStringList t = env.dialogs.texts();
    t.replaceInStrings(QRegularExpression(QStringLiteral("kopie\\d+\\.rbd")), QStringLiteral("kopie.rbd"));
    return t;
}

// The texts shown by a backup put back alone, with no window open.
QStringList texteDerSicherung(TestEnv &env)
{
    env.dialogs.clear();
    Sicherung::zurueck(env, {}, false);
    const QStringList gezeigt = texte(env);
    env.dialogs.clear();
    return gezeigt;
}

// A window with a guard and one typed value; its save stores it unless it
// is told to refuse.
class Testfenster : public QWidget {
public:
    Testfenster(QWidget *rahmen, const QString &titel, const QString &was) : QWidget(rahmen, Qt::Window), m_was(was)
    {
        setWindowTitle(titel);
    }
    QString getippt, gespeichert;
    bool verweigert = false;
    int gefragt = 0;

private:
    QString m_was;
    ScopeGuard m_scope {this, ScopeGuard::Refuse, ScopeGuard::YearGroup,
                        ScopeGuard::Eingaben([this] { return getippt != gespeichert ? m_was : QString(); },
                                             [this] {
                                                 ++gefragt;
                                                 if (!verweigert)
                                                     gespeichert = getippt;
                                             })};
};

} // namespace

void TestUngespeichert::cleanup()
{
    ScopeGuard::beendenAbgebrochen();
    alleSchliessen();
}

void TestUngespeichert::jedesFensterHatZeilen()
{
    QSet<QString> mitZeilen;
    for (const Fenster &f : alleFenster())
        mitZeilen << f.klasse;
    const QSet<QString> klassen = fensterMitWaechter();
    QVERIFY2(klassen.size() > 15, "the source was not read");
    QStringList ohne = (klassen - mitZeilen).values();
    ohne.sort();
    QVERIFY2(ohne.isEmpty(), qPrintable(QStringLiteral("ohne Zeilen: ") + ohne.join(QStringLiteral(", "))));
}

void TestUngespeichert::weg_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<int>("weg");
    QTest::addColumn<QString>("antwort");
    for (const Fenster &f : alleFenster()) {
        const auto zeile = [&](const QString &wie, Weg weg, const QString &antwort = {}) {
            QTest::newRow(qPrintable(f.name + QStringLiteral(": ") + wie)) << f.name << int(weg) << antwort;
        };
        const QString andereStufe = QStringLiteral("Sicherungskopie der anderen Stufe zurückgeholt, nichts ungespeichert");
        const QString ohneJahrgang = QStringLiteral("Sicherungskopie ohne den Jahrgang zurückgeholt");
        zeile(ohneJahrgang + QStringLiteral(", nichts ungespeichert"), Weg::SicherungOhneJahrgangOhneEingabe);
        if (!f.eingeben) {
            zeile(QStringLiteral("nichts zu tippen"), Weg::NichtsZuTippen);
            if (!f.sicherungAnders.isEmpty())
                zeile(QStringLiteral("nichts zu tippen, Sicherungskopie zurückgeholt"), Weg::SicherungNichtsZuTippen);
            if (!f.andereStufe.isEmpty())
                zeile(andereStufe, Weg::SicherungAndereStufe);
            continue;
        }
        if (f.aendernBeruehrt)
            zeile(QStringLiteral("Änderung anderswo, die die Eingabe berührt"), Weg::Beruehrt);
        if (f.aendernUnberuehrt)
            zeile(QStringLiteral("Änderung anderswo, die sie nicht berührt"), Weg::Unberuehrt);
        if (!f.startKnopf.isEmpty())
            zeile(QStringLiteral("im Startfenster hervorgeholt"), Weg::Startfenster);
        if (!f.menuePunkt.isEmpty())
            zeile(QStringLiteral("im Menü hervorgeholt"), Weg::Menue);
        if (!f.startKnopf.isEmpty() || !f.menuePunkt.isEmpty())
            zeile(QStringLiteral("für einen anderen Jahrgang hervorgeholt"), Weg::AndererJahrgang);
        if (f.hochstufen)
            zeile(QStringLiteral("eigene Umbenennung"), Weg::Hochgestuft);
        for (const QString &a : {QStringLiteral("Speichern"), QStringLiteral("Verwerfen"), QStringLiteral("Abbruch")}) {
            if (f.navigieren)
                zeile(QStringLiteral("eigene Navigation, ") + a, Weg::Navigiert, a);
            zeile(QStringLiteral("geschlossen, ") + a, Weg::Geschlossen, a);
            zeile(QStringLiteral("Programm beendet, ") + a, Weg::Beendet, a);
            zeile(QStringLiteral("Sicherungskopie + Ende, ") + a, Weg::KopieUndEnde, a);
        }
        // A backup put back is asked about first; from the other stage where
        // the year group has one.
        const QString kopie = f.andereStufe.isEmpty() ? QStringLiteral("Sicherungskopie zurückgeholt")
                                                      : QStringLiteral("Sicherungskopie der anderen Stufe zurückgeholt");
        for (const QString &a : {QStringLiteral("Speichern"), QStringLiteral("Verwerfen"), QStringLiteral("Abbruch")}) {
            zeile(kopie + QStringLiteral(", ") + a, Weg::SicherungGefragt, a);
            zeile(ohneJahrgang + QStringLiteral(", ") + a, Weg::SicherungOhneJahrgang, a);
        }
        zeile(QStringLiteral("Sicherungskopie zurückholen misslungen nach Verwerfen"), Weg::SicherungFehlgeschlagen);
        zeile(kopie + QStringLiteral(", Verwerfen, dann Programm beendet"), Weg::SicherungBeendet);
        zeile(kopie + QStringLiteral(" ohne die Frage"), Weg::SicherungUngefragt);
        zeile(kopie + QStringLiteral(" ohne die Frage, Programm beendet"), Weg::SicherungUngefragtBeendet);
        zeile(QStringLiteral("Sicherungskopie zurückgeholt, nichts ungespeichert"), Weg::SicherungOhneEingabe);
        if (!f.andereStufe.isEmpty())
            zeile(andereStufe, Weg::SicherungAndereStufe);
    }
}

void TestUngespeichert::weg()
{
    QFETCH(QString, fenster);
    QFETCH(int, weg);
    QFETCH(QString, antwort);
    const Fenster *f = finden(fenster);
    QVERIFY(f);
    TestEnv env;
    if (f->aufbauen)
        f->aufbauen(env);
    const QStringList texteSicherung = Weg(weg) == Weg::SicherungOhneEingabe || Weg(weg) == Weg::SicherungNichtsZuTippen
            || Weg(weg) == Weg::SicherungAndereStufe
        ? texteDerSicherung(env)
        : QStringList();
    QPointer<QWidget> w = f->oeffnen();
    QVERIFY(w);
    ScopeGuard *guard = ScopeGuard::of(w);
    QVERIFY2(guard, "the window has no guard");
    const QString eigener = guard->jahrgang();
    if (Weg(weg) == Weg::AndererJahrgang)
        andererJahrgang(eigener);

    if (Weg(weg) == Weg::SicherungNichtsZuTippen) {
        // The window shows the file put back at once, as it shows it opened
        // anew, and says nothing.
        const QString vorher = anzeige(w);
        QString kopie;
        Sicherung::kopieren(env, f->sicherungAnders, kopie);
        env.dialogs.clear();
        Sicherung::einsetzen(env, kopie, false);
        QVERIFY(w);
        QCOMPARE(texte(env), texteSicherung);
        const QString danach = anzeige(w);
        QVERIFY(danach != vorher);
        Bedienung::bild(w, QStringLiteral("sicherung-") + f->name);
        // Its next action goes on the file shown, unrefused.
        QVERIFY(guard->check());
        QCOMPARE(texte(env), texteSicherung);
        if (f->naechsteAktion) {
            env.dialogs.clear();
            f->naechsteAktion(env, w);
            QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
            // What the window shows anew is the file as it stood.
            delete w.data();
            Sicherung::einsetzen(env, kopie);
            QPointer<QWidget> neu = f->oeffnen();
            QVERIFY(neu);
            QCOMPARE(anzeige(neu), danach);
            return;
        }
        delete w.data();
        QPointer<QWidget> neu = f->oeffnen();
        QVERIFY(neu);
        QCOMPARE(danach, anzeige(neu));
        return;
    }
    if (Weg(weg) == Weg::SicherungAndereStufe) {
        // Nothing unsaved, a backup of the other stage put back: the window
        // shows that file at once, in its stage (area 3 becomes 6 and back),
        // and says nothing.
        const QString vorher = f->gespeichert ? f->gespeichert() : QString();
        const QStringList schuelerVorher = f->schueler ? f->schueler(w) : QStringList();
        QString kopie;
        Sicherung::kopieren(env, anderName(*f, w, eigener, f->gezeigt ? f->gezeigt(w) : QString(), f->andereStufe), kopie);
        QCOMPARE(Backup::dateienEinpacken(kopie), QString());
        env.dialogs.clear();
        Sicherung::einsetzen(env, kopie, false);
        QVERIFY(w);
        QCOMPARE(texte(env), texteSicherung);
        // The copy's students, one under another name.
        const QStringList schuelerDanach = f->schueler ? f->schueler(w) : QStringList();
        if (f->schueler)
            QVERIFY2(schuelerDanach != schuelerVorher, qPrintable(schuelerDanach.join(", ")));
        QCOMPARE(guard->wert().stufe, Db::scalar("SELECT Stufe FROM Jahrgaenge WHERE Jahrgang = ?", {eigener}).toString());
        // Its next action goes on the file shown, unrefused.
        QVERIFY(guard->check());
        QCOMPARE(texte(env), texteSicherung);
        QVERIFY(guard->ungespeichert().isEmpty());
        titelZeigt(w, false);
        // Shown as the same window opened anew on that file, brought up on
        // its row (chosen again where it shows none after another stage).
        QCOMPARE(f->oeffnen(), w.data());
        const QString danach = anzeige(w);
        const QString gezeigt = f->gezeigt ? f->gezeigt(w) : QString();
        Bedienung::bild(w, QStringLiteral("andere-stufe-") + f->name);
        env.dialogs.clear();
        if (f->eingeben) {
            // What is typed then is stored, unrefused.
            const QString inKopie = f->gespeichert();
            f->eingeben(w);
            markeNachEingaben();
            titelZeigt(w, true);
            f->speichern(w);
            QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
            QVERIFY(f->gespeichert() != inKopie);
            QVERIFY(!w || guard->ungespeichert().isEmpty());
        } else if (f->naechsteAktion) {
            f->naechsteAktion(env, w);
            QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
        }
        if (QTest::currentTestFailed())
            return;
        delete w.data();
        Sicherung::einsetzen(env, kopie);
        QPointer<QWidget> neu = f->oeffnen();
        QVERIFY(neu);
        if (f->schueler)
            QCOMPARE(schuelerDanach, f->schueler(neu));
        QCOMPARE(anzeige(neu), danach);
        if (f->gezeigt)
            QCOMPARE(f->gezeigt(neu), gezeigt);
        return;
    }
    // After a backup put back that lacks the window's year group, the window
    // shows it gone, as after the user's own delete: nothing of a change
    // elsewhere is said, nor of reopening; nothing unsaved, no student of
    // it listed; every action and the save refused in plain words; closing
    // asks nothing.
    const auto zeigtJahrgangWeg = [&] {
        QVERIFY(w);
        QCOMPARE(Db::scalar("SELECT COUNT(*) FROM Jahrgaenge WHERE Jahrgang = ?", {eigener}).toInt(), 0);
        for (const QString &t : env.dialogs.texts())
            QVERIFY2(!t.contains(QLatin1String("Inzwischen")) && !t.contains(QLatin1String("Ihre Eingabe"))
                         && !t.contains(QStringLiteral("öffnen")) && !t.contains(QStringLiteral("schließen")),
                     qPrintable(t));
        if (!w->isVisible())
            return; // closed by its own save
        QVERIFY(guard->ungespeichert().isEmpty());
        titelZeigt(w, false);
        if (f->schueler)
            QCOMPARE(f->schueler(w), QStringList());
        const QString nichtEnthalten =
            QStringLiteral("Der Jahrgang %1 ist in der zurückgeholten Datei nicht enthalten. Es wurde nichts gespeichert.")
                .arg(eigener);
        env.dialogs.clear();
        QVERIFY(!guard->check());
        QCOMPARE(env.dialogs.texts(), QStringList {nichtEnthalten});
        // The save stores nothing and says why, in those words (a save with
        // nothing shown to store may say nothing). The catalogue's pages
        // store no year group's rows: their emptied form says what it lacks.
        const bool katalog = f->klasse == QLatin1String("LehrerFaecher") && !f->name.endsWith(QLatin1String("Profile"));
        if (f->speichern) {
            const QString inKopie = f->gespeichert();
            env.dialogs.clear();
            f->speichern(w);
            QVERIFY(w);
            QCOMPARE(f->gespeichert(), inKopie);
            for (const QString &t : env.dialogs.texts())
                QVERIFY2(t == nichtEnthalten || katalog, qPrintable(t));
        }
        env.dialogs.clear();
        QVERIFY(w->close());
        QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    };
    if (Weg(weg) == Weg::SicherungOhneJahrgangOhneEingabe) {
        QString kopie;
        Sicherung::kopieren(env, Sicherung::ohneJahrgang(eigener), kopie);
        QCOMPARE(Backup::dateienEinpacken(kopie), QString());
        env.dialogs.clear();
        Sicherung::einsetzen(env, kopie, false);
        QVERIFY(w);
        Bedienung::bild(w, QStringLiteral("ohne-jahrgang-") + f->name);
        zeigtJahrgangWeg();
        return;
    }
    if (Weg(weg) == Weg::NichtsZuTippen) {
        // Brought up, closed and the program ended: nothing is asked.
        env.dialogs.clear();
        Routing::toFront(w);
        QVERIFY(guard->ungespeichert().isEmpty());
        QVERIFY(ScopeGuard::beendenErlaubt());
        ScopeGuard::beendenAbgebrochen();
        QVERIFY(w->close());
        QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
        return;
    }

    const QString vorher = f->gespeichert();
    const QString gezeigtVorher = f->gezeigt(w);
    titelZeigt(w, false);
    // A backup of the file before the input, which is then stored: the
    // window has nothing unsaved when the backup is put back.
    QString kopie;
    if (Weg(weg) == Weg::SicherungOhneJahrgang) {
        Sicherung::kopieren(env, Sicherung::ohneJahrgang(eigener), kopie);
        QCOMPARE(Backup::dateienEinpacken(kopie), QString());
    } else if (Weg(weg) == Weg::SicherungOhneEingabe || Weg(weg) == Weg::SicherungGefragt
               || Weg(weg) == Weg::SicherungBeendet) {
        // As the program makes it: the exchange tables go with it.
        Sicherung::kopieren(env,
                            anderName(*f, w, eigener, gezeigtVorher,
                                      Weg(weg) == Weg::SicherungOhneEingabe ? QStringList() : f->andereStufe),
                            kopie);
        QCOMPARE(Backup::dateienEinpacken(kopie), QString());
    }
    f->eingeben(w);
    markeNachEingaben();
    const QString getippt = f->gezeigt(w);
    const QString eingaben = guard->ungespeichert();
    QVERIFY2(!eingaben.isEmpty(), "the window does not declare the input");
    titelZeigt(w, true);
    QVERIFY(!getippt.isEmpty());
    QVERIFY(getippt != gezeigtVorher);
    env.dialogs.clear();
    // Each window once as the user sees it with input typed.
    if (Weg(weg) == Weg::SicherungUngefragt)
        Bedienung::bild(w, QStringLiteral("ungespeichert-") + f->name);

    // The input stored exactly, all of it as shown; the mark goes.
    const auto gespeichertGenau = [&] {
        const QString genau = Weg(weg) == Weg::Beruehrt && !f->beruehrtGespeichert.isEmpty() ? f->beruehrtGespeichert
                                                                                             : f->eingabeGespeichert;
        if (genau.isEmpty())
            QVERIFY2(f->gespeichert() != vorher, qPrintable(env.dialogs.texts().join('\n')));
        else
            QCOMPARE(f->gespeichert(), genau);
        markeNachEingaben();
        if (w && w->isVisible()) {
            QVERIFY(guard->ungespeichert().isEmpty());
            titelZeigt(w, false);
        }
    };
    const auto bleibtStehen = [&] {
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(f->gezeigt(w), getippt);
        QCOMPARE(f->gespeichert(), vorher);
        titelZeigt(w, true);
    };
    // The save after a step that kept the input stores it.
    const auto speichernGeht = [&] {
        env.dialogs.clear();
        f->speichern(w);
        gespeichertGenau();
    };

    switch (Weg(weg)) {
    case Weg::Beruehrt:
        f->aendernBeruehrt(env, w);
        QCOMPARE(f->gezeigt(w), f->beruehrtGezeigt.isEmpty() ? getippt : f->beruehrtGezeigt);
        if (f->beruehrtUebernommen) {
            speichernGeht();
            return;
        }
        QVERIFY2(gesagt(env, eingaben) >= 1, qPrintable(env.dialogs.texts().join('\n')));
        env.dialogs.clear();
        env.dialogs.answers << QStringLiteral("Abbruch");
        f->speichern(w);
        QVERIFY2(!env.dialogs.shown.isEmpty(), "the save is neither refused nor asked");
        bleibtStehen();
        return;
    case Weg::Unberuehrt:
        f->aendernUnberuehrt(env, w);
        QCOMPARE(f->gezeigt(w), getippt);
        QVERIFY2(gesagt(env, QStringLiteral("Eingabe")) == 0, qPrintable(env.dialogs.texts().join('\n')));
        speichernGeht();
        return;
    case Weg::Hochgestuft: {
        // The input follows the window's own renaming without a word, still
        // unsaved; its save stores it under the new name.
        f->hochstufen(w);
        markeNachEingaben();
        QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
        QCOMPARE(f->gezeigt(w), f->hochgestuftGezeigt);
        QVERIFY(!guard->ungespeichert().isEmpty());
        titelZeigt(w, true);
        f->speichern(w);
        QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
        QCOMPARE(f->gespeichert(), f->hochgestuftGespeichert);
        QVERIFY(guard->ungespeichert().isEmpty());
        return;
    }
    case Weg::Startfenster:
    case Weg::Menue: {
        Routing::bringUp(Weg(weg) == Weg::Menue ? Routing::menuRoute(f->menuePunkt)
                                                : Routing::buttonRoute(f->startKnopf, f->startIndex));
        QCOMPARE(f->gezeigt(w), getippt);
        QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
        speichernGeht();
        return;
    }
    case Weg::AndererJahrgang: {
        // The start window has chosen another year group: a window that
        // would show it asks first; "Abbruch" keeps the input where it is.
        Bedienung::waehleImStartfenster(anderer);
        // The master-data window follows the choice itself, keeping what is
        // typed on its pages of no year group.
        const bool gefolgt = guard->jahrgang() == anderer;
        env.dialogs.clear();
        env.dialogs.answers << QStringLiteral("Abbruch");
        Routing::bringUp(f->startKnopf.isEmpty() ? Routing::menuRoute(f->menuePunkt)
                                                 : Routing::buttonRoute(f->startKnopf, f->startIndex));
        QVERIFY(w);
        QCOMPARE(guard->jahrgang(), gefolgt ? anderer : eigener);
        bleibtStehen();
        // Every window asks, as one opened anew would show the chosen one;
        // kept on its own, its title names it.
        if (!gefolgt) {
            QCOMPARE(env.dialogs.shown.size(), 1);
            QVERIFY2(env.dialogs.lastText().contains(frage(eingaben)), qPrintable(env.dialogs.lastText()));
            QVERIFY2(w->windowTitle().contains(QStringLiteral(" – Jahrgang ") + eigener), qPrintable(w->windowTitle()));
        } else {
            QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
        }
        // Its own year group chosen again, the save stores the input.
        Bedienung::waehleImStartfenster(eigener);
        speichernGeht();
        return;
    }
    case Weg::Navigiert:
    case Weg::Geschlossen:
    case Weg::Beendet: {
        QStringList knoepfe {QStringLiteral("Speichern"), QStringLiteral("Verwerfen"), QStringLiteral("Abbruch")};
        // Quitting names the window too.
        QString text = Weg(weg) == Weg::Beendet ? QStringLiteral("Die Eingaben (") + eingaben : frage(eingaben);
        if (Weg(weg) == Weg::Geschlossen && !f->schliessFrage.isEmpty()) {
            knoepfe = f->schliessKnoepfe;
            text = f->schliessFrage;
        }
        const int welche = int(QStringList {"Speichern", "Verwerfen", "Abbruch"}.indexOf(antwort));
        env.dialogs.answers << knoepfe.value(welche);
        if (Weg(weg) == Weg::Navigiert)
            f->navigieren(w);
        else if (Weg(weg) == Weg::Geschlossen)
            w->close();
        else
            MenuCommands::quitProgram();
        QVERIFY2(!env.dialogs.shown.isEmpty(), "nothing was asked");
        const ScriptedDialogs::Shown gefragt = env.dialogs.shown.first();
        QVERIFY2(gefragt.text.contains(text), qPrintable(gefragt.text));
        if (Weg(weg) == Weg::Beendet)
            QVERIFY(gefragt.text.endsWith(QStringLiteral(") sind noch nicht gespeichert.")));
        // In the window's own order (the blocking's question puts "Beenden" first).
        QStringList gezeigt = gefragt.buttons, erwartet = knoepfe.filter(QRegularExpression(QStringLiteral(".")));
        gezeigt.sort();
        erwartet.sort();
        QCOMPARE(gezeigt, erwartet);
        if (antwort == QLatin1String("Speichern")) {
            gespeichertGenau();
            if (Weg(weg) != Weg::Navigiert)
                QVERIFY(!w || !w->isVisible());
        } else if (antwort == QLatin1String("Verwerfen")) {
            QCOMPARE(f->gespeichert(), vorher);
            if (Weg(weg) != Weg::Navigiert)
                QVERIFY(!w || !w->isVisible());
        } else {
            bleibtStehen();
            QVERIFY(w->isWindowModified());
        }
        return;
    }
    case Weg::SicherungGefragt: {
        // The put-back asks first, once, naming the window, before anything
        // is set aside; then no window says a word of its own.
        const QString titel = w->windowTitle().remove(QLatin1String("[*]")).trimmed();
        const QString stufeVorher = guard->wert().stufe;
        const QStringList gemachtVorher = Sicherung::gemacht();
        env.dialogs.clear();
        Sicherung::einsetzen(env, kopie, false, {antwort});
        QCOMPARE(gesagt(env, QStringLiteral("Die Eingaben (")), 1);
        const auto frageBox = std::find_if(env.dialogs.shown.cbegin(), env.dialogs.shown.cend(), [](const auto &s) {
            return s.text.startsWith(QLatin1String("Die Eingaben ("));
        });
        QCOMPARE(frageBox->text, QStringLiteral("Die Eingaben (%1 im Fenster „%2“) sind noch nicht gespeichert.").arg(eingaben, titel));
        QCOMPARE(frageBox->buttons, (QStringList {"Speichern", "Verwerfen", "Abbruch"}));
        // Once the file is chosen, before the backup is made.
        const auto nr = std::distance(env.dialogs.shown.cbegin(), frageBox);
        QVERIFY(nr > 0 && env.dialogs.shown.at(nr - 1).kind == QLatin1String("open"));
        QVERIFY(!env.dialogs.texts().mid(0, nr).contains(QStringLiteral("Eine Sicherungskopie von Ordalis.rbd wurde gespeichert.")));
        QVERIFY2(gesagt(env, QStringLiteral("Inzwischen")) == 0 && gesagt(env, QStringLiteral("Ihre Eingabe")) == 0,
                 qPrintable(env.dialogs.texts().join('\n')));
        if (antwort == QLatin1String("Abbruch")) {
            // Nothing put back, no backup made; the input is still there and
            // its save stores it.
            QCOMPARE(Sicherung::gemacht(), gemachtVorher);
            QCOMPARE(guard->wert().stufe, stufeVorher);
            bleibtStehen();
            speichernGeht();
            return;
        }
        // The copy in service, shown by the window as opened anew on it;
        // nothing unsaved, so closing asks nothing.
        const QStringList gemacht = Sicherung::gemacht();
        QCOMPARE(gemacht.size(), gemachtVorher.size() + 1);
        QString neuGemacht;
        for (const QString &n : gemacht)
            if (!gemachtVorher.contains(n))
                neuGemacht = QDir(globalsModule::SicherungsPfad).filePath(n);
        const QString inKopie = f->gespeichert();
        if (w && w->isVisible()) {
            QCOMPARE(guard->wert().stufe, Db::scalar("SELECT Stufe FROM Jahrgaenge WHERE Jahrgang = ?", {eigener}).toString());
            QVERIFY(guard->ungespeichert().isEmpty());
            titelZeigt(w, false);
            if (!f->sicherungZeigtZeile)
                QCOMPARE(f->oeffnen(), w.data());
            const QString danach = anzeige(w);
            env.dialogs.clear();
            QVERIFY(w->close());
            QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
            delete w.data();
            QPointer<QWidget> neu = f->oeffnen();
            QVERIFY(neu);
            QCOMPARE(anzeige(neu), danach);
        }
        alleSchliessen();
        // The backup made just before holds the input on "Speichern", and
        // not on "Verwerfen".
        Sicherung::einsetzen(env, neuGemacht);
        if (antwort == QLatin1String("Verwerfen")) {
            QCOMPARE(f->gespeichert(), vorher);
        } else if (f->eingabeGespeichert.isEmpty()) {
            QVERIFY(f->gespeichert() != vorher);
            QVERIFY(f->gespeichert() != inKopie);
        } else {
            QCOMPARE(f->gespeichert(), f->eingabeGespeichert);
            QVERIFY(inKopie != f->eingabeGespeichert);
        }
        return;
    }
    case Weg::SicherungOhneJahrgang: {
        // The put-back asks first, once, naming the window and the input by
        // name; "Abbruch" puts nothing back, else the window shows its year
        // group gone, nothing of the input left.
        const QString titel = w->windowTitle().remove(QLatin1String("[*]")).trimmed();
        env.dialogs.clear();
        Sicherung::einsetzen(env, kopie, false, {antwort});
        QCOMPARE(gesagt(env, QStringLiteral("Die Eingaben (")), 1);
        QVERIFY(env.dialogs.texts().contains(
            QStringLiteral("Die Eingaben (%1 im Fenster „%2“) sind noch nicht gespeichert.").arg(eingaben, titel)));
        if (antwort == QLatin1String("Abbruch")) {
            QVERIFY(guard->wert().vorhanden);
            bleibtStehen();
            speichernGeht();
            return;
        }
        QVERIFY(w);
        if (w->isVisible()) {
            QVERIFY(f->gezeigt(w) != getippt);
            Bedienung::bild(w, QStringLiteral("ohne-jahrgang-%1-").arg(antwort) + f->name);
        }
        zeigtJahrgangWeg();
        return;
    }
    case Weg::KopieUndEnde: {
        // The question about the input comes first, as at every end; the
        // copy after it holds what "Speichern" stored, and not what
        // "Verwerfen" dropped. "Abbruch": no copy, and the program goes on.
        globalsModule::SicherungsPfad = env.root() + QStringLiteral("/Sicherungskopien");
        QDir().mkpath(globalsModule::SicherungsPfad);
        const QStringList gemachtVorher = Sicherung::gemacht();
        env.dialogs.answers << antwort;
        Startfenster::instance()->PEnde1->click();
        QVERIFY2(!env.dialogs.shown.isEmpty(), "nothing was asked");
        QVERIFY2(env.dialogs.shown.first().text.contains(QStringLiteral("Die Eingaben (") + eingaben),
                 qPrintable(env.dialogs.texts().join('\n')));
        if (antwort == QLatin1String("Abbruch")) {
            QCOMPARE(env.dialogs.shown.size(), 1);
            QCOMPARE(Sicherung::gemacht(), gemachtVorher);
            QVERIFY(!ScopeGuard::beendenEntschieden());
            bleibtStehen();
            return;
        }
        QCOMPARE(env.dialogs.lastText(), QStringLiteral("Eine Sicherungskopie von Ordalis.rbd wurde gespeichert."));
        QVERIFY(!w || !w->isVisible());
        QString neuGemacht;
        for (const QString &n : Sicherung::gemacht())
            if (!gemachtVorher.contains(n))
                neuGemacht = QDir(globalsModule::SicherungsPfad).filePath(n);
        QVERIFY(!neuGemacht.isEmpty());
        const QString inDatenbank = f->gespeichert();
        ScopeGuard::beendenAbgebrochen();
        alleSchliessen();
        Sicherung::einsetzen(env, neuGemacht);
        QCOMPARE(f->gespeichert(), inDatenbank);
        if (antwort == QLatin1String("Verwerfen"))
            QCOMPARE(f->gespeichert(), vorher);
        else if (f->eingabeGespeichert.isEmpty())
            QVERIFY(f->gespeichert() != vorher);
        else
            QCOMPARE(f->gespeichert(), f->eingabeGespeichert);
        return;
    }
    case Weg::SicherungFehlgeschlagen: {
        // "Verwerfen" answered, then no backup can be made of the file in
        // service, so nothing is put back: nothing is dropped either. The
        // input stands unsaved, as the user is told; its save stores it.
        const QString titel = w->windowTitle().remove(QLatin1String("[*]")).trimmed();
        Sicherung::kopieren(env, Sicherung::ohneJahrgang(eigener), kopie);
        globalsModule::SicherungsPfad = env.root() + QStringLiteral("/gibt-es-nicht");
        const bool neu = !JahrgLadenOSt::existing();
        JahrgLadenOSt *jahrgaenge = JahrgLadenOSt::instance();
        env.dialogs.clear();
        env.dialogs.answers << QStringLiteral("Aktivieren") << kopie << QStringLiteral("Verwerfen");
        jahrgaenge->Archivladen1_Action();
        env.dialogs.answers.clear();
        if (neu)
            delete jahrgaenge;
        QCoreApplication::processEvents();
        QVERIFY2(env.dialogs.texts().contains(
                     QStringLiteral("Ohne Sicherungskopie wird die Datenbank nicht ersetzt. Die bisherige Datenbank bleibt "
                                    "in Gebrauch.")),
                 qPrintable(env.dialogs.texts().join('\n')));
        QCOMPARE(env.dialogs.lastText(), QStringLiteral("Es wurde keine Sicherungskopie zurückgeholt; die Eingaben (%1 im "
                                                        "Fenster „%2“) sind nicht verworfen worden und noch nicht "
                                                        "gespeichert.")
                                             .arg(eingaben, titel));
        QVERIFY(guard->wert().vorhanden);
        QCOMPARE(guard->ungespeichert(), eingaben);
        bleibtStehen();
        speichernGeht();
        return;
    }
    case Weg::SicherungOhneEingabe: {
        // Stored, then the backup from before put back: the window shows
        // that file at once (its students as the copy names them), says
        // nothing, and takes input typed afterwards.
        const QStringList schuelerVorher = f->schueler ? f->schueler(w) : QStringList();
        f->speichern(w);
        gespeichertGenau();
        if (QTest::currentTestFailed())
            return;
        // A window that closes with its save is opened again.
        if (!w || !w->isVisible()) {
            w = f->oeffnen();
            QVERIFY(w);
            guard = ScopeGuard::of(w);
        }
        env.dialogs.clear();
        Sicherung::einsetzen(env, kopie, false);
        QVERIFY(w);
        QCOMPARE(f->gespeichert(), vorher);
        QCOMPARE(texte(env), texteSicherung);
        QVERIFY(guard->ungespeichert().isEmpty());
        titelZeigt(w, false);
        const QStringList schuelerDanach = f->schueler ? f->schueler(w) : QStringList();
        if (f->schueler)
            QVERIFY2(schuelerDanach != schuelerVorher, qPrintable(schuelerDanach.join(", ")));
        if (f->sicherungZeigtZeile) {
            QCOMPARE(f->gezeigt(w), gezeigtVorher);
        } else {
            // Nothing of the former file: the row chosen again shows this one.
            QVERIFY(f->gezeigt(w) != getippt);
            QCOMPARE(f->oeffnen(), w.data());
            QCOMPARE(f->gezeigt(w), gezeigtVorher);
            env.dialogs.clear();
        }
        f->eingeben(w);
        markeNachEingaben();
        QCOMPARE(f->gezeigt(w), getippt);
        titelZeigt(w, true);
        speichernGeht();
        QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
        if (!f->schueler || QTest::currentTestFailed())
            return;
        // The students it showed are those of the window opened anew on
        // the copy.
        delete w.data();
        Sicherung::einsetzen(env, kopie);
        QPointer<QWidget> neu = f->oeffnen();
        QVERIFY(neu);
        QCOMPARE(schuelerDanach, f->schueler(neu));
        return;
    }
    case Weg::SicherungBeendet: {
        // Dropped for the put-back: quitting afterwards has nothing to ask.
        Sicherung::einsetzen(env, kopie, true, {QStringLiteral("Verwerfen")});
        QVERIFY(w);
        QVERIFY(guard->ungespeichert().isEmpty());
        MenuCommands::quitProgram();
        QVERIFY(ScopeGuard::beendenEntschieden());
        QVERIFY2(gesagt(env, QStringLiteral("Die Eingaben (")) == 0, qPrintable(env.dialogs.texts().join('\n')));
        QVERIFY(!w || !w->isVisible());
        return;
    }
    case Weg::SicherungUngefragt:
    case Weg::SicherungUngefragtBeendet: {
        // Input a put-back meets without its question (the refusal kept for
        // input that somehow remains): named at once, once, though the file
        // also brings another stage.
        Sicherung::ungefragt(env, f->andereStufe, false);
        QVERIFY(w);
        QCOMPARE(f->gezeigt(w), getippt);
        QVERIFY2(gesagt(env, eingaben) == 1, qPrintable(env.dialogs.texts().join('\n')));
        env.dialogs.clear();
        if (Weg(weg) == Weg::SicherungUngefragt) {
            // Its save is refused or asks; the input stays.
            env.dialogs.answers << QStringLiteral("Abbruch");
            f->speichern(w);
            QVERIFY2(!env.dialogs.shown.isEmpty(), "the save is neither refused nor asked");
            bleibtStehen();
            return;
        }
        // Quitting, "Speichern": the save does not store (refused for the
        // file put back; where it brought another stage, the blocking takes
        // the moved courses in first) and says so over the window it speaks
        // for, naming it; the program goes on.
        const QString titel = w->windowTitle().remove(QLatin1String("[*]")).trimmed();
        env.dialogs.answers << QStringLiteral("Speichern");
        VornDialoge dialoge(env.dialogs);
        MenuCommands::quitProgram();
        QVERIFY(!ScopeGuard::beendenEntschieden());
        bleibtStehen();
        QVERIFY2(env.dialogs.shown.size() > 1, qPrintable(env.dialogs.texts().join('\n')));
        const QString abgelehnt = env.dialogs.shown.at(1).text;
        if (f->andereStufe.isEmpty())
            QVERIFY2(abgelehnt.contains(QStringLiteral("durch eine Sicherungskopie ersetzt worden")), qPrintable(abgelehnt));
        QVERIFY2(titel.isEmpty() || abgelehnt.startsWith(QStringLiteral("Im Fenster „%1“: ").arg(titel)), qPrintable(abgelehnt));
        QCOMPARE(dialoge.vorn.value(abgelehnt).remove(QLatin1Char('*')).trimmed(), titel);
        return;
    }
    case Weg::NichtsZuTippen:
    case Weg::SicherungNichtsZuTippen:
    case Weg::SicherungAndereStufe:
    case Weg::SicherungOhneJahrgangOhneEingabe:
        break;
    }
}

QTEST_MAIN(TestUngespeichert)
#include "tst_ungespeichert.moc"

void TestUngespeichert::einmalFuerAlle_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("ersterVerweigert");
    QTest::newRow("Ende, Speichern") << "Ende" << "Speichern" << false;
    QTest::newRow("Ende, Speichern, das erste Speichern verweigert") << "Ende" << "Speichern" << true;
    QTest::newRow("Ende, Verwerfen") << "Ende" << "Verwerfen" << false;
    QTest::newRow("Ende, Abbruch") << "Ende" << "Abbruch" << false;
    QTest::newRow("Rahmen geschlossen, Speichern") << "Rahmen" << "Speichern" << false;
    QTest::newRow("Rahmen geschlossen, Abbruch") << "Rahmen" << "Abbruch" << false;
}

void TestUngespeichert::einmalFuerAlle()
{
    // Two windows hold input: quitting (Ctrl+Q or the frame closed) asks
    // once, naming both, and stores both on "Speichern"; a save refused
    // stops the end with everything still there.
    QFETCH(QString, weg);
    QFETCH(QString, antwort);
    QFETCH(bool, ersterVerweigert);
    TestEnv env;
    App app;
    app.frame()->show();
    QPointer<Testfenster> a = new Testfenster(app.frame(), QStringLiteral("Kurse"), QStringLiteral("die Lehrer der Kurse im Fach Mus"));
    QPointer<Testfenster> b = new Testfenster(app.frame(), QStringLiteral("Klassen"), QStringLiteral("die Angaben der Klasse 7a"));
    QPointer<Testfenster> c = new Testfenster(app.frame(), QStringLiteral("Ohne"), QStringLiteral("nichts"));
    for (Testfenster *w : {a.data(), b.data(), c.data()})
        w->show();
    a->getippt = QStringLiteral("Mue");
    b->getippt = QStringLiteral("Sch");
    a->verweigert = ersterVerweigert;
    env.dialogs.answers << antwort;

    if (weg == QLatin1String("Ende")) {
        MenuCommands::quitProgram();
    } else {
        app.frame()->close();
        QCoreApplication::processEvents();
    }

    QCOMPARE(env.dialogs.shown.size(), 1);
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Die Eingaben (die Lehrer der Kurse im Fach Mus im Fenster „Kurse“; die "
                                                    "Angaben der Klasse 7a im Fenster „Klassen“) sind noch nicht gespeichert."));
    const bool ende = antwort == QLatin1String("Verwerfen") || (antwort == QLatin1String("Speichern") && !ersterVerweigert);
    if (!ende) {
        // Nothing closed; the second window was not asked to store.
        QVERIFY(a && b && c);
        QVERIFY(a->isVisible() && b->isVisible() && c->isVisible() && app.frame()->isVisible());
        QCOMPARE(b->gefragt, 0);
        QCOMPARE(a->gefragt, antwort == QLatin1String("Speichern") ? 1 : 0);
        QVERIFY(!ScopeGuard::beendenEntschieden());
        return;
    }
    QVERIFY(!a || !a->isVisible());
    QVERIFY(!b || !b->isVisible());
    if (antwort == QLatin1String("Speichern")) {
        QVERIFY(a.isNull() || a->gespeichert == QLatin1String("Mue"));
        QVERIFY(b.isNull() || b->gespeichert == QLatin1String("Sch"));
        QVERIFY(a.isNull() || a->gefragt == 1);
    }
}

void TestUngespeichert::sicherungFuerAlle_data()
{
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("ersterVerweigert");
    QTest::newRow("Speichern") << "Speichern" << false;
    QTest::newRow("Speichern, das erste Speichern verweigert") << "Speichern" << true;
}

void TestUngespeichert::sicherungFuerAlle()
{
    // Two windows hold input: the put-back asks once, naming both, before
    // anything is set aside. A save that does not store puts nothing back,
    // and the input stands as it was.
    QFETCH(QString, antwort);
    QFETCH(bool, ersterVerweigert);
    TestEnv env;
    Fixture::yearGroup(QStringLiteral("Q1"), QStringLiteral("Studienstufe"), {{"JahrgFaecher", "Deu"}});
    QPointer<Testfenster> a = new Testfenster(nullptr, QStringLiteral("Kurse"), QStringLiteral("die Lehrer der Kurse im Fach Mus"));
    QPointer<Testfenster> b = new Testfenster(nullptr, QStringLiteral("Klassen"), QStringLiteral("die Angaben der Klasse 7a"));
    for (Testfenster *w : {a.data(), b.data()})
        w->show();
    a->getippt = QStringLiteral("Mue");
    b->getippt = QStringLiteral("Sch");
    a->verweigert = ersterVerweigert;
    QString kopie;
    Sicherung::kopieren(env, {QStringLiteral("UPDATE Jahrgaenge SET Stufe = 'Vorstufe'")}, kopie);
    env.dialogs.clear();
    Sicherung::einsetzen(env, kopie, false, {antwort});

    QCOMPARE(gesagt(env, QStringLiteral("Die Eingaben (")), 1);
    QVERIFY(env.dialogs.texts().contains(QStringLiteral("Die Eingaben (die Lehrer der Kurse im Fach Mus im Fenster „Kurse“; "
                                                         "die Angaben der Klasse 7a im Fenster „Klassen“) sind noch nicht "
                                                         "gespeichert.")));
    const bool ersetzt = !ersterVerweigert;
    QCOMPARE(Db::scalar("SELECT Stufe FROM Jahrgaenge WHERE Jahrgang = 'Q1'").toString(),
             ersetzt ? QStringLiteral("Vorstufe") : QStringLiteral("Studienstufe"));
    QCOMPARE(Sicherung::gemacht().size(), ersetzt ? 1 : 0);
    QCoreApplication::processEvents();
    QVERIFY(a && b);
    if (antwort == QLatin1String("Speichern")) {
        // Stored in turn; the second is not asked once the first did not store.
        QCOMPARE(a->gefragt, 1);
        QCOMPARE(b->gefragt, ersterVerweigert ? 0 : 1);
        QCOMPARE(b->gespeichert, ersterVerweigert ? QString() : QStringLiteral("Sch"));
    }
    // What was not stored still counts: nothing went without a word.
    QCOMPARE(ScopeGuard::of(a)->ungespeichert().isEmpty(), ersetzt);
    QCOMPARE(a->isWindowModified(), !ersetzt);
    QCOMPARE(ScopeGuard::of(b)->ungespeichert().isEmpty(), ersetzt);
}

void TestUngespeichert::abgelehnteSicherungFragtNicht_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("datei");
    for (const char *f : {"KlassenJg", "JahrgLadenOSt Fächerlisten"})
        for (const char *d : {"keine Datenbank", "die Datenbank selbst", "Austauschtabellen zweifelhaft", "fehlt"})
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(f), QString::fromUtf8(d))))
                << QString::fromUtf8(f) << QString::fromUtf8(d);
}

void TestUngespeichert::abgelehnteSicherungFragtNicht()
{
    // A window holds input; the file chosen to put back is refused. The
    // refusal is all that is said: no question about the input, nothing
    // stored for nothing, no backup made, the input still there unsaved;
    // its save then stores it.
    QFETCH(QString, fenster);
    QFETCH(QString, datei);
    const Fenster *f = finden(fenster);
    QVERIFY(f);
    TestEnv env;
    f->aufbauen(env);
    QPointer<QWidget> w = f->oeffnen();
    QVERIFY(w);
    ScopeGuard *guard = ScopeGuard::of(w);
    const QString vorher = f->gespeichert();
    f->eingeben(w);
    markeNachEingaben();
    const QString getippt = f->gezeigt(w);
    QVERIFY(!guard->ungespeichert().isEmpty());

    QString kopie;
    if (datei == QLatin1String("keine Datenbank"))
        kopie = env.datei(QStringLiteral("kaputt.rbd"), "keine Datenbank");
    else if (datei == QLatin1String("die Datenbank selbst"))
        kopie = Reaktivierung::datenbankPfad();
    else if (datei == QLatin1String("fehlt"))
        kopie = env.root() + QStringLiteral("/weg.rbd");
    else
        Sicherung::kopieren(env, {QStringLiteral("CREATE TABLE Sicherung_Dateien (Name TEXT)")}, kopie);
    const QString grund = Reaktivierung::pruefe(kopie, Reaktivierung::datenbankPfad());
    QVERIFY(!grund.isEmpty());
    globalsModule::SicherungsPfad = env.root() + QStringLiteral("/Sicherungskopien");
    QDir().mkpath(globalsModule::SicherungsPfad);
    JahrgLadenOSt *jahrgaenge = JahrgLadenOSt::instance();
    env.dialogs.clear();
    // "Speichern" would store the input, were it asked.
    env.dialogs.answers << QStringLiteral("Aktivieren") << kopie << QStringLiteral("Speichern");
    jahrgaenge->Archivladen1_Action();
    env.dialogs.answers.clear();

    QCOMPARE(env.dialogs.texts(),
             (QStringList {QStringLiteral("Soll wirklich eine Sicherungskopie der Datenbank aktiviert werden?"), grund}));
    QCOMPARE(Sicherung::gemacht(), QStringList());
    QVERIFY(w);
    QCOMPARE(f->gezeigt(w), getippt);
    QCOMPARE(f->gespeichert(), vorher);
    QCOMPARE(guard->ungespeichert().isEmpty(), false);
    titelZeigt(w, true);
    env.dialogs.clear();
    f->speichern(w);
    QCOMPARE(f->gespeichert(), f->eingabeGespeichert);
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
}

void TestUngespeichert::sicherungOhneBlockungswarnung()
{
    // The backup put back has Deu without courses, though students chose
    // it: the blocking shows it and warns at its save only.
    TestEnv env;
    BlockungZeilen::jahrgang(QStringLiteral("Q1"), 3);
    const QStringList alleine = texteDerSicherung(env);
    QPointer<QWidget> w = imStartfenster(QStringLiteral("Q1"), QStringLiteral("Blocke"), 3);
    QVERIFY(w);
    env.dialogs.clear();
    Sicherung::zurueck(env, {QStringLiteral("DELETE FROM Kurse WHERE FachKuerzel = 'Deu' AND KursNr <> '0'")}, false);
    QVERIFY2(texte(env) == alleine, qPrintable(env.dialogs.texts().join(QStringLiteral(" / "))));
    QVERIFY(w);
    const QString warnung = QStringLiteral("Achtung! Eine Blockung darf nicht gespeichert werden!!!");
    Bedienung::klick(Bedienung::ctl<AutoButton>(w, QStringLiteral("BlockungUebern")));
    QCOMPARE(gesagt(env, warnung), 1);
}

void TestUngespeichert::sicherungMenue_data()
{
    QTest::addColumn<QString>("aenderung");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("jahrgang");
    QTest::newRow("V2 gibt es in der Kopie nicht") << "DELETE FROM Jahrgaenge WHERE Jahrgang = 'V2'"
                                                  << "Jahrgang, Dateien" << "";
    QTest::newRow("V2 ist in der Kopie Studienstufe")
        << "UPDATE Jahrgaenge SET Stufe = 'Studienstufe', JahrgFaecher = 'Deu' WHERE Jahrgang = 'V2'"
        << "Jahrgang V2 (Studienst.)" << "V2";
    QTest::newRow("V2 wie in der Kopie") << "" << "Jahrgang V2 (Vorstufe)" << "V2";
}

void TestUngespeichert::sicherungMenue()
{
    // The first menu names the year group current in the file put back.
    QFETCH(QString, aenderung);
    QFETCH(QString, titel);
    QFETCH(QString, jahrgang);
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", "Deu"}});
    Fixture::yearGroup("V2", "Vorstufe", {{"JahrgVS", "Deu"}});
    Bedienung::waehleImStartfenster(QStringLiteral("V2"));
    QCOMPARE(Menus::caption(QStringLiteral("FileMenu")), QStringLiteral("Jahrgang V2 (Vorstufe)"));
    Sicherung::zurueck(env, aenderung.isEmpty() ? QStringList() : QStringList {aenderung});
    QCOMPARE(Menus::caption(QStringLiteral("FileMenu")), titel);
    QCOMPARE(globalsModule::Jhrg, jahrgang);
    // The start window shows the same choice.
    const QList<QTreeWidgetItem *> gewaehlt = Startfenster::instance()->JgList->selectedItems();
    QCOMPARE(gewaehlt.isEmpty() ? QString() : gewaehlt.first()->text(0), jahrgang);
}

void TestUngespeichert::jahrgangsfensterAndererGewaehlt_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<bool>("ohneJahrgang");
    for (const char *f : {"JahrgLadenSEKI", "JahrgLadenOSt"}) {
        QTest::newRow(f) << QString::fromLatin1(f) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, die Kopie ohne den Jahrgang").arg(QLatin1String(f))))
            << QString::fromLatin1(f) << true;
    }
}

void TestUngespeichert::jahrgangsfensterAndererGewaehlt()
{
    // The year-group window shows its year group; another one is chosen in
    // the start window since. A backup put back where that year group has
    // one student fewer and another renamed: the window shows the copy's
    // students, as it shows them opened anew on it, and the other year
    // group stays chosen. A copy without the year group: the window shows
    // none, and says so at its next action.
    QFETCH(QString, fenster);
    QFETCH(bool, ohneJahrgang);
    const Fenster *f = finden(fenster);
    QVERIFY(f);
    TestEnv env;
    f->aufbauen(env);
    QPointer<QWidget> w = f->oeffnen();
    QVERIFY(w);
    ScopeGuard *guard = ScopeGuard::of(w);
    const QString eigener = guard->jahrgang();
    QCOMPARE(f->schueler(w), (QStringList {"Abel", "Berg"}));
    andererJahrgang(eigener);
    Bedienung::waehleImStartfenster(anderer);
    QCOMPARE(guard->jahrgang(), eigener);
    env.dialogs.clear();
    Sicherung::zurueck(env,
                       ohneJahrgang ? Sicherung::ohneJahrgang(eigener)
                                    : QStringList {QStringLiteral("DELETE FROM Schueler WHERE Jahrgang = '%1' AND Name = "
                                                                  "'Abel'")
                                                       .arg(eigener),
                                                   QStringLiteral("UPDATE Schueler SET Name = 'Bergmann' WHERE Jahrgang = "
                                                                  "'%1'")
                                                       .arg(eigener)},
                       false);
    QVERIFY(w);
    for (const QString &t : env.dialogs.texts())
        QVERIFY2(!t.contains(QLatin1String("Inzwischen")), qPrintable(t));
    QCOMPARE(globalsModule::Jhrg, anderer);
    QCOMPARE(guard->jahrgang(), eigener);
    if (ohneJahrgang) {
        QCOMPARE(f->schueler(w), QStringList());
        QVERIFY(Bedienung::ctl<QTreeWidget>(w, "JgList")->findItems(eigener, Qt::MatchExactly).isEmpty());
        env.dialogs.clear();
        QVERIFY(!guard->check());
        QCOMPARE(env.dialogs.texts(),
                 QStringList {QStringLiteral("Der Jahrgang %1 ist in der zurückgeholten Datei nicht enthalten. Es wurde "
                                             "nichts gespeichert.")
                                  .arg(eigener)});
        return;
    }
    QCOMPARE(f->schueler(w), QStringList {"Bergmann"});
    // The one student left shows his form.
    Bedienung::zeileKlicken(Bedienung::ctl<QTreeWidget>(w, "SchList"), 0);
    QCOMPARE(Bedienung::ctl<QLineEdit>(w, "SchName")->text(), QStringLiteral("Bergmann"));
    delete w.data();
    QPointer<QWidget> neu = f->oeffnen();
    QVERIFY(neu);
    QCOMPARE(f->schueler(neu), QStringList {"Bergmann"});
}

void TestUngespeichert::vomFensterGestoppt_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("schritt");
    for (const char *f : {"JahrgLadenSEKI neuer Schüler", "JahrgLadenOSt neuer Schüler"})
        for (const char *schritt : {"Sicherungskopie zurückholen", "Jahrgang löschen", "korrigieren"}) {
            if (QByteArray(f).startsWith("JahrgLadenSEKI") && QByteArray(schritt) == "korrigieren")
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(f), QString::fromUtf8(schritt))))
                << QString::fromUtf8(f) << QString::fromUtf8(schritt);
        }
}

void TestUngespeichert::vomFensterGestoppt()
{
    // A second Abel, Anna typed in the student form; a whole-file or
    // whole-year-group step asks about it, "Speichern": the form's own
    // question ("ein weiterer Schüler dieses Namens?") answered "Abbruch"
    // stops the step, which says that it did not happen. The input stays,
    // unsaved and marked.
    QFETCH(QString, fenster);
    QFETCH(QString, schritt);
    const Fenster *f = finden(fenster);
    QVERIFY(f);
    TestEnv env;
    f->aufbauen(env);
    QPointer<QWidget> w = f->oeffnen();
    QVERIFY(w);
    ScopeGuard *guard = ScopeGuard::of(w);
    const QString jahrgang = guard->jahrgang();
    Bedienung::tippen(Bedienung::ctl<QLineEdit>(w, "SchName"), "Abel");
    Bedienung::tippen(Bedienung::ctl<QLineEdit>(w, "SchVorname"), "Anna");
    markeNachEingaben();
    const QString eingaben = guard->ungespeichert();
    QVERIFY(!eingaben.isEmpty());
    const QString benannt =
        QStringLiteral("%1 im Fenster „%2“").arg(eingaben, w->windowTitle().remove(QLatin1String("[*]")).trimmed());
    const QStringList vorher = Fixture::snapshotJahrgang(jahrgang);
    QString kopie;
    Sicherung::kopieren(env, Sicherung::ohneJahrgang(jahrgang), kopie);
    env.dialogs.clear();
    QString erwartet;
    if (schritt == QStringLiteral("Sicherungskopie zurückholen")) {
        Sicherung::einsetzen(env, kopie, false, {QStringLiteral("Speichern"), QStringLiteral("Abbruch")});
        QCOMPARE(Sicherung::gemacht(), QStringList());
        erwartet = QStringLiteral("Es wurde keine Sicherungskopie zurückgeholt; die Eingaben (%1) sind noch nicht "
                                "gespeichert.")
                     .arg(benannt);
    } else {
        if (schritt == QStringLiteral("Jahrgang löschen"))
            env.dialogs.answers << QStringLiteral("Löschen");
        env.dialogs.answers << QStringLiteral("Speichern") << QStringLiteral("Abbruch");
        Bedienung::klick(Bedienung::ctl<QWidget>(w, schritt == QLatin1String("korrigieren") ? "JgNeu12" : "JgLoeschen"));
        erwartet = QStringLiteral("Am Jahrgang %1 wurde nichts geändert; die Eingaben (%2) sind noch nicht gespeichert.")
                     .arg(jahrgang, benannt);
    }
    QVERIFY2(gesagt(env, QStringLiteral("Soll ein weiterer Schüler dieses Namens angelegt werden?")) == 1,
             qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(env.dialogs.lastText(), erwartet);
    QCOMPARE(Fixture::snapshotJahrgang(jahrgang), vorher);
    QVERIFY(w);
    QCOMPARE(guard->ungespeichert(), eingaben);
    titelZeigt(w, true);
}
