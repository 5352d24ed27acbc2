// List saves of random year groups, each code stored and typed in random
// letter cases across the lists, courses, choices, profiles and the
// exchange table: after the save the year group holds every code in one
// spelling, in every table. Subjects in both stages, sports and profile
// codes in the upper secondary.
#include "support/TestEnv.h"

#include "blocking/Austauschtabelle.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/text/Textdatei.h"
#include "yeargroups/FaecherListen.h"
#include "yeargroups/OberstufeDaten.h"

#include <QRandomGenerator>
#include <QtTest>

class TestSchreibweisen : public QObject {
    Q_OBJECT
private slots:
    void eineSchreibweise_data();
    void eineSchreibweise();
};

namespace {

const QStringList kFaecher = {"Deu", "Mat", "Eng", "Bio", "Päd", "Frz"};
const QStringList kSport = {"Fus", "Sch", "Ten"};
const QStringList kProfile = {"Nat", "Spr", "Ges"};

// A spelling of the code that a list may hold: any case but the second
// letter's, which a small letter keeps from being a raised-level mark.
QString spelling(QRandomGenerator &r, const QString &code)
{
    QString out = code.toLower();
    for (int i : {0, 2})
        if (r.bounded(2))
            out[i] = out.at(i).toUpper();
    return out;
}

// Some of the codes, each in a spelling of its own.
QStringList einige(QRandomGenerator &r, const QStringList &codes, int hoechstens = 6)
{
    QStringList out;
    for (const QString &c : codes)
        if (out.size() < hoechstens && r.bounded(3) == 0)
            out << spelling(r, c);
    return out;
}

// The codes of the query's rows, the columns one after another.
QStringList lies(const QString &sql, const QVariantList &werte = {})
{
    QStringList out;
    for (const QVariantList &z : Fixture::rows(sql, werte))
        for (const QVariant &v : z)
            out << v.toString().split(QLatin1Char(','));
    for (QString &c : out)
        c = c.trimmed();
    return out;
}

QStringList neuGetippt(QRandomGenerator &r, const QStringList &liste)
{
    QStringList t;
    for (const QString &c : liste)
        t << spelling(r, c);
    return t;
}

} // namespace

void TestSchreibweisen::eineSchreibweise_data()
{
    QTest::addColumn<int>("stufe"); // 0 lower secondary, 1 Vorstufe, 2 Studienstufe
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 150; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("Lauf %1").arg(seed))) << int(seed % 3) << seed;
}

void TestSchreibweisen::eineSchreibweise()
{
    QFETCH(int, stufe);
    QFETCH(quint32, seed);
    QRandomGenerator r(seed);
    TestEnv env;
    const QString j = QStringLiteral("J1");
    const bool oberstufe = stufe > 0;
    // The catalogue holds some codes, each in a spelling of its own.
    for (const QString &c : einige(r, kFaecher))
        Fixture::subject(c, QStringLiteral("Fach ") + c);
    for (const QString &c : einige(r, kSport))
        Fixture::subject(c, QStringLiteral("Sport ") + c, 7);

    // The lists as stored: the one or five subject lists the save writes,
    // the one of the other stage or area beside them, sports and profiles.
    const QStringList spalten = stufe == 0 ? QStringList {"JahrgWP12", "JahrgWP34", "JahrgVS", "JahrgWPA1", "JahrgWPA2"}
                                : stufe == 1 ? QStringList {"JahrgVS"}
                                             : QStringList {"JahrgFaecher"};
    const QString daneben = stufe == 2 ? QStringLiteral("JahrgVS") : QStringLiteral("JahrgFaecher");
    const QList<int> bereiche = stufe == 0 ? QList<int> {1, 2, 6, 4, 5} : QList<int> {stufe == 1 ? 6 : 3};
    QVariantMap listen;
    QList<QStringList> vorher;
    for (const QString &s : spalten) {
        vorher << einige(r, kFaecher, s.startsWith("JahrgWPA") ? 4 : 6);
        listen.insert(s, vorher.last().join(", "));
    }
    listen.insert(daneben, einige(r, kFaecher).join(", "));
    const QStringList sport = oberstufe ? einige(r, kSport) : QStringList();
    const QStringList profile = stufe == 2 ? einige(r, kProfile) : QStringList();
    listen.insert("JahrgSport", sport.join(", "));
    listen.insert("JahrgProfile", profile.join(", "));
    Fixture::yearGroup(j, stufe == 0 ? "07" : stufe == 1 ? "Vorstufe" : "Studienstufe", listen);

    // Rows under random spellings of the codes the lists hold.
    QStringList faecher;
    for (const QStringList &l : vorher)
        faecher += l;
    const qint64 schueler = Fixture::student(j, "Abel", "Anna");
    QStringList datei = Austauschtabelle::zeilen(Austauschtabelle::leer(), {});
    for (const QString &c : std::as_const(faecher)) {
        const int area = bereiche.at(int(r.bounded(int(bereiche.size()))));
        Fixture::membership(schueler, Fixture::course(j, area, spelling(r, c), "1", "K"), j, area);
        if (oberstufe)
            Fixture::choiceII(j, schueler, spelling(r, c), QString::number(area), "K");
        else
            Fixture::choiceI(j, schueler, area, {spelling(r, c), spelling(r, c)});
        datei << spelling(r, c) + ";Schiene";
    }
    if (!faecher.isEmpty())
        Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilKuerzel, ProfilFach1, ProfilFach2) VALUES (9, ?, 'Pro', ?, ?)",
                 {j, spelling(r, faecher.first()), spelling(r, faecher.last())});
    QVERIFY(Textdatei::schreibe(Austauschtabelle::dateipfad(j), datei).isEmpty());
    for (const QString &c : sport) {
        Fixture::membership(schueler, Fixture::course(j, 7, spelling(r, c), "1", "S"), j, 7);
        Fixture::choiceI(j, schueler, 7, {spelling(r, c)});
    }
    for (int i = 0; i < profile.size(); ++i) {
        // Some profiles of the list are defined, in a spelling of their own.
        if (r.bounded(2))
            Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilKuerzel, ProfilFach1) VALUES (?, ?, ?, 'Phy')",
                     {i + 1, j, spelling(r, profile.at(i))});
        Fixture::membership(schueler, Fixture::course(j, 8, spelling(r, profile.at(i)), "0", "P"), j, 8);
        Fixture::choiceI(j, schueler, 8, {spelling(r, profile.at(i))});
    }

    // The user types the lists anew, each code in a spelling of his own,
    // and saves.
    QStringList getippt;
    for (const QStringList &l : vorher)
        getippt << neuGetippt(r, l).join(", ");
    bool ok = false;
    if (stufe == 0) {
        FaecherListen::Texte t {getippt.at(0), getippt.at(1), getippt.at(2), getippt.at(3), getippt.at(4)};
        ok = FaecherListen::speichern(Jahrgang::laden(j), t, {}) == FaecherListen::Ergebnis::Gespeichert;
    } else {
        OberstufeDaten::Listen l {getippt.at(0), neuGetippt(r, sport).join(", "), neuGetippt(r, profile).join(", ")};
        ok = OberstufeDaten::listenSpeichern(j, false, stufe == 1, l, {});
    }
    QVERIFY2(ok, qPrintable(env.dialogs.texts().join('\n')));

    // Every code in one spelling wherever the year group holds it.
    QList<QPair<QString, QStringList>> stellen;
    for (const QString &s : spalten + QStringList {daneben, "JahrgSport", "JahrgProfile"})
        stellen.append({s, lies(QStringLiteral("SELECT %1 FROM Jahrgaenge WHERE Jahrgang = ?").arg(s), {j})});
    stellen.append({"Kurse", lies("SELECT FachKuerzel FROM Kurse WHERE Jahrgang = ?", {j})});
    stellen.append({"SchWahl_I", lies("SELECT Fach1, Fach2 FROM SchWahl_I WHERE Jahrgang = ?", {j})});
    stellen.append({"SchWahl_II", lies("SELECT Fach FROM SchWahl_II WHERE Jahrgang = ?", {j})});
    stellen.append({"Profile", lies("SELECT ProfilKuerzel, ProfilFach1, ProfilFach2 FROM Profile WHERE Jahrgang = ?", {j})});
    stellen.append({"Austauschtabelle", Austauschtabelle::fachcodes(Textdatei::lies(Austauschtabelle::dateipfad(j),
                                                                                  Textdatei::Kodierung::Utf8).zeilen)});
    for (const QString &c : kFaecher + kSport + kProfile) {
        QStringList schreibweisen, wo;
        for (const auto &[ort, codes] : std::as_const(stellen))
            for (const QString &s : codes)
                if (s.compare(c, Qt::CaseInsensitive) == 0) {
                    if (!schreibweisen.contains(s))
                        schreibweisen << s;
                    wo << ort + QLatin1Char(' ') + s;
                }
        QVERIFY2(schreibweisen.size() <= 1, qPrintable(c + ": " + wo.join(", ")));
    }
}

QTEST_MAIN(TestSchreibweisen)
#include "tst_schreibweisen.moc"
