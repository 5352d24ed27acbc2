// The subject rows of the elective choice entry as data: what a click on a
// role toggle or a subject button does to the other buttons, what showing a
// stored row marks, and which slots the toggles give to a save.
#include "choices/WahlenIRaster.h"

#include <QtTest>

using namespace WahlenIRaster;

class TestWahlenRaster : public QObject {
    Q_OBJECT
private slots:
    void klicks_data();
    void klicks();
    void zeigen_data();
    void zeigen();
    void rollenFuerDasSpeichern();
    void umordnen();
};

namespace {
// A row as five letters for the subject button, "1.", "2.", "E1", "E2":
// the colour (w white, p pink, r red), upper case while pressed; then the
// indicator's colour (w or g). Rows are joined by "|".
QString bild(const Raster &raster)
{
    QStringList zeilen;
    for (int r = 0; r < raster.zeilen(); ++r) {
        QString z;
        for (const Knopf &k : raster.zeile(r).knopf) {
            QChar c = k.farbe == Farbe::Rosa ? 'p' : k.farbe == Farbe::Rot ? 'r' : k.farbe == Farbe::Gruen ? 'g' : 'w';
            z += k.gedrueckt ? c.toUpper() : c;
        }
        z += raster.zeile(r).real == Farbe::Gruen ? 'g' : 'w';
        zeilen << z;
    }
    return zeilen.join(QLatin1Char('|'));
}

// Clicks such as "W1 0, F 2" (F: subject button).
void klicke(Raster &raster, const QString &folge)
{
    for (const QString &klick : folge.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList teile = klick.trimmed().split(QLatin1Char(' '));
        const int zeile = teile.at(1).toInt();
        const QString was = teile.at(0);
        if (was == QLatin1String("F"))
            raster.klickFach(zeile);
        else
            raster.klickRolle(was == QLatin1String("W1") ? W1 : was == QLatin1String("W2") ? W2 : was == QLatin1String("E1") ? E1 : E2,
                              zeile);
    }
}
} // namespace

void TestWahlenRaster::klicks_data()
{
    QTest::addColumn<QString>("folge");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("first choice set") << "W1 1" << "wwwwww|PRwwww|wwwwww";
    // The subject button of the row that held the first choice keeps its look.
    QTest::newRow("first choice moves to another row") << "W1 0, W1 2" << "Pwwwww|wwwwww|PRwwww";
    QTest::newRow("second choice beside a first") << "W1 0, W2 1" << "PRwwww|PwRwww|wwwwww";
    QTest::newRow("second choice replaces the first in its row") << "W1 0, W2 0" << "PwRwww|wwwwww|wwwwww";
    QTest::newRow("substitute replaces the first choice") << "W1 0, E1 0" << "wwwRww|wwwwww|wwwwww";
    QTest::newRow("substitute moves to another row") << "E2 0, E2 2" << "wwwwww|wwwwww|wwwwRw";
    QTest::newRow("substitute taken back") << "E1 1, E1 1" << "wwwwww|wwwwww|wwwwww";
    QTest::newRow("first choice taken back") << "W1 2, W1 2" << "wwwwww|wwwwww|wwwwww";
    QTest::newRow("subject button sets the first choice") << "E2 1, F 1" << "wwwwww|PRwwww|wwwwww";
    QTest::newRow("subject button twice") << "F 2, F 2" << "wwwwww|wwwwww|wwwwww";
    QTest::newRow("taken back, then set by the subject") << "W1 0, W1 0, F 0" << "PRwwww|wwwwww|wwwwww";
    QTest::newRow("subject button of another row") << "W1 0, F 1" << "Pwwwww|PRwwww|wwwwww";
    // The row of the second choice: its subject button takes the first
    // choice away from every row and leaves the second choice standing.
    QTest::newRow("subject button of the second choice") << "W1 0, W2 1, F 1" << "Pwwwww|wwRwww|wwwwww";
    QTest::newRow("one role per subject, one subject per role")
        << "W1 0, W2 1, E1 2, E2 0, W1 1" << "wwwwRw|PRwwww|wwwRww";
}

void TestWahlenRaster::klicks()
{
    QFETCH(QString, folge);
    QFETCH(QString, erwartet);
    Raster raster(3);
    klicke(raster, folge);
    QCOMPARE(bild(raster), erwartet);
}

void TestWahlenRaster::zeigen_data()
{
    QTest::addColumn<QStringList>("fach");
    QTest::addColumn<QList<int>>("rolle");
    QTest::addColumn<QString>("erwartet");

    // Codes of the rows: Bio, Che, Fra, Inf.
    QTest::newRow("stored roles") << QStringList {"Bio", "Che", "Fra", "Inf"} << QList<int> {1, 2, 3, 4}
                                  << "PRwwwg|PwRwwg|wwwRww|wwwwRw";
    // A substitute taken in place of the first choice counts, the first not.
    QTest::newRow("substitute taken into account") << QStringList {"Bio", "Che", "Fra", ""} << QList<int> {3, 2, 1, 4}
                                                   << "PRwwww|PwRwwg|wwwRwg|wwwwww";
    QTest::newRow("second choice not counted") << QStringList {"", "Che", "", ""} << QList<int> {0, 0, 0, 0}
                                               << "wwwwww|PwRwww|wwwwww|wwwwww";
    QTest::newRow("code in another case, code with a blank") << QStringList {"bio", "Che ", "", ""} << QList<int> {1, 2, 3, 4}
                                                             << "PRwwwg|wwwwww|wwwwww|wwwwww";
    QTest::newRow("only a substitute") << QStringList {"", "", "Inf", ""} << QList<int> {0, 0, 3, 0}
                                       << "wwwwww|wwwwww|wwwwww|wwwRww";
    QTest::newRow("one code in two slots") << QStringList {"Bio", "", "Bio", ""} << QList<int> {1, 0, 3, 0}
                                           << "PRwRwg|wwwwww|wwwwww|wwwwww";
    QTest::newRow("code not in the list") << QStringList {"Mus", "", "", ""} << QList<int> {1, 0, 0, 0}
                                          << "wwwwww|wwwwww|wwwwww|wwwwww";
}

void TestWahlenRaster::zeigen()
{
    QFETCH(QStringList, fach);
    QFETCH(QList<int>, rolle);
    QFETCH(QString, erwartet);
    Raster raster(4);
    klicke(raster, QStringLiteral("W1 3, E1 1")); // cleared before the stored row is shown
    WahlenIDaten::Wahl w;
    for (int s = 0; s < 4; ++s) {
        w.fach[s] = fach.at(s);
        w.rolle[s] = rolle.at(s);
    }
    raster.zeige(w, {"Bio", "Che", "Fra", "Inf"});
    QCOMPARE(bild(raster), erwartet);
}

void TestWahlenRaster::rollenFuerDasSpeichern()
{
    const QStringList codes {"Bio", "Che", "Fra", "Inf"};
    Raster raster(4);
    klicke(raster, QStringLiteral("W1 2, W2 0, E2 3"));
    QCOMPARE(raster.rollen(codes), (WahlenIDaten::Plaetze {"Fra", "Bio", "", "Inf"}));

    // Both first and second choice pressed in one row (a stored row with one
    // code in both slots): the row gives the first choice only.
    WahlenIDaten::Wahl w;
    w.fach = {"Che", "Che", "", ""};
    w.rolle = {1, 2, 3, 4};
    raster.zeige(w, codes);
    QCOMPARE(raster.rollen(codes), (WahlenIDaten::Plaetze {"Che", "", "", ""}));

    // A code twice in the list marks both rows; the later row gives the role.
    const QStringList doppelt {"Bio", "Che", "bio", "Inf"};
    w.fach = {"Bio", "", "", ""};
    raster.zeige(w, doppelt);
    QCOMPARE(bild(raster), QStringLiteral("PRwwwg|wwwwww|PRwwwg|wwwwww"));
    QCOMPARE(raster.rollen(doppelt), (WahlenIDaten::Plaetze {"bio", "", "", ""}));

    // Rows past the codes and past 32 do not exist.
    Raster gross(40);
    QCOMPARE(gross.zeilen(), WahlenIDaten::Zeilen);
    gross.klickRolle(W1, 32);
    gross.klickFach(-1);
    QCOMPARE(gross.rollen(codes), WahlenIDaten::Plaetze {});
}

void TestWahlenRaster::umordnen()
{
    // The rows go with their codes to another list (case ignored); a new
    // code's row is white, a code gone takes its row along.
    const QStringList codes {"Bio", "Che", "Inf"};
    Raster raster(3);
    raster.klickRolle(W2, 1);
    raster.klickRolle(E1, 2);
    const Raster neu = raster.umordnen(codes, {"Geo", "inf", "Che"});
    QCOMPARE(bild(neu), QStringLiteral("wwwwww|wwwRww|PwRwww"));
    QCOMPARE(neu.rollen({"Geo", "inf", "Che"}), (WahlenIDaten::Plaetze {"", "Che", "inf", ""}));
    QCOMPARE(bild(raster.umordnen(codes, {"Bio"})), QStringLiteral("wwwwww"));
}

QTEST_MAIN(TestWahlenRaster)
#include "tst_wahlenraster.moc"
