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

#include "app/ui/App.h"
#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "common/ui/ScopeGuard.h"
#include "start/ui/Startfenster.h"

#include "ungespeichert/auswertung.h"
#include "ungespeichert/blockung.h"
#include "ungespeichert/jahrgaenge.h"
#include "ungespeichert/kurse.h"
#include "ungespeichert/stammdaten.h"
#include "ungespeichert/wahlen.h"

#include <QApplication>
#include <QDirIterator>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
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
};

namespace {

std::vector<Fenster> alleFenster()
{
    std::vector<Fenster> alle;
    for (auto liste : {fenster_wahlen(), fenster_kurse(), fenster_blockung(), fenster_jahrgaenge(),
                       fenster_stammdaten(), fenster_auswertung()})
        alle.insert(alle.end(), liste.begin(), liste.end());
    return alle;
}

const Fenster *finden(const QString &name)
{
    static const std::vector<Fenster> alle = alleFenster();
    for (const Fenster &f : alle)
        if (f.name == name)
            return &f;
    return nullptr;
}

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
    Navigiert,
    Geschlossen,
    Beendet,
    Sicherung,
    NichtsZuTippen,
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
    QList<QPointer<QWidget>> fenster;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            fenster << w;
    for (const QPointer<QWidget> &w : fenster)
        delete w.data();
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
        if (!f.eingeben) {
            zeile(QStringLiteral("nichts zu tippen"), Weg::NichtsZuTippen);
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
        for (const QString &a : {QStringLiteral("Speichern"), QStringLiteral("Verwerfen"), QStringLiteral("Abbruch")}) {
            if (f.navigieren)
                zeile(QStringLiteral("eigene Navigation, ") + a, Weg::Navigiert, a);
            zeile(QStringLiteral("geschlossen, ") + a, Weg::Geschlossen, a);
            zeile(QStringLiteral("Programm beendet, ") + a, Weg::Beendet, a);
        }
        zeile(QStringLiteral("Sicherungskopie zurückgeholt"), Weg::Sicherung);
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
    QPointer<QWidget> w = f->oeffnen();
    QVERIFY(w);
    ScopeGuard *guard = ScopeGuard::of(w);
    QVERIFY2(guard, "the window has no guard");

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
    f->eingeben(w);
    markeNachEingaben();
    const QString getippt = f->gezeigt(w);
    const QString eingaben = guard->ungespeichert();
    QVERIFY2(!eingaben.isEmpty(), "the window does not declare the input");
    QVERIFY2(w->isWindowModified(), "the title shows no mark");
    QVERIFY(!getippt.isEmpty());
    env.dialogs.clear();
    // Each window once as the user sees it with input typed.
    if (Weg(weg) == Weg::Sicherung)
        Bedienung::bild(w, QStringLiteral("ungespeichert-") + f->name);

    // The input stored exactly; the mark goes.
    const auto gespeichertGenau = [&] {
        QVERIFY2(f->gespeichert() != vorher, qPrintable(env.dialogs.texts().join('\n')));
        markeNachEingaben();
        if (w && w->isVisible()) {
            QVERIFY(guard->ungespeichert().isEmpty());
            QVERIFY(!w->isWindowModified());
        }
    };
    const auto bleibtStehen = [&] {
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(f->gezeigt(w), getippt);
        QCOMPARE(f->gespeichert(), vorher);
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
        QCOMPARE(f->gezeigt(w), getippt);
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
    case Weg::Startfenster:
    case Weg::Menue: {
        Routing::bringUp(Weg(weg) == Weg::Menue ? Routing::menuRoute(f->menuePunkt)
                                                : Routing::buttonRoute(f->startKnopf, f->startIndex));
        QCOMPARE(f->gezeigt(w), getippt);
        QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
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
    case Weg::Sicherung:
        Sicherung::zurueck(env, {}, false);
        QVERIFY(w);
        QCOMPARE(f->gezeigt(w), getippt);
        // Named at once, not at the save.
        QVERIFY2(gesagt(env, eingaben) >= 1, qPrintable(env.dialogs.texts().join('\n')));
        env.dialogs.clear();
        env.dialogs.answers << QStringLiteral("Abbruch");
        f->speichern(w);
        QVERIFY2(!env.dialogs.shown.isEmpty(), "the save is neither refused nor asked");
        bleibtStehen();
        return;
    case Weg::NichtsZuTippen:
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
