#include "yeargroups/ImportSekI.h"

#include "common/db/Db.h"
#include "common/text/TextUtil.h"
#include "yeargroups/JahrgangDaten.h"

#include <QSet>
#include <QSqlQuery>

namespace ImportSekI {

bool istKlassenstufe(const QString &stufe)
{
    static const QStringList stufen = {QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("07"),
                                       QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("10")};
    return stufen.contains(stufe);
}

namespace {
// The five list columns of a class level (only a checked level gets here).
QStringList listenSpalten(const QString &stufe)
{
    QStringList out;
    for (int i = 1; i <= 5; ++i)
        out << QStringLiteral("JgWP%1_%2").arg(i).arg(stufe);
    return out;
}
} // namespace

QList<Geschwister::Tabelle> tabellen(bool ersetzen, const QString &stufe)
{
    QList<Geschwister::Tabelle> t = {
        {QStringLiteral("Faecher"), {QStringLiteral("FachKuerzel"), QStringLiteral("Fachname")}},
        {QStringLiteral("Lehrer"), {QStringLiteral("LehrerKuerzel"), QStringLiteral("LehrerAnrede"), QStringLiteral("LehrerName")}},
        {QStringLiteral("Klassen"),
         {QStringLiteral("Jahrgang"), QStringLiteral("KlasseID"), QStringLiteral("KlasseKurz"), QStringLiteral("Tutor1"),
          QStringLiteral("Tutor2"), QStringLiteral("Tutor3")}},
        {QStringLiteral("Schueler"),
         {QStringLiteral("Jahrgang"), QStringLiteral("SchNummer"), QStringLiteral("Name"), QStringLiteral("Vorname"),
          QStringLiteral("Status"), QStringLiteral("Klasse")}},
    };
    if (ersetzen)
        t.append({QStringLiteral("Jahrgaenge"),
                  QStringList {QStringLiteral("Jahrgang")} + (istKlassenstufe(stufe) ? listenSpalten(stufe) : QStringList())});
    return t;
}

QString vierFaecher(const QString &liste, QStringList *weg)
{
    const QStringList codes = globalsModule::felderVon(liste, QStringLiteral(","));
    if (weg)
        *weg = codes.mid(4);
    return codes.mid(0, 4).join(QStringLiteral(", "));
}

Ergebnis importiere(const Geschwister::Datenbank &quelleDb, const QString &ziel, const QString &quelle, bool ersetzen,
                    const QString &stufe)
{
    Ergebnis e;
    e.meldung = quelleDb.fehlt(tabellen(ersetzen, stufe));
    if (!e.meldung.isEmpty())
        return e;
    Ergebnis lauf;
    e.ok = Db::transaction([&] {
        lauf = Ergebnis();
        if (ersetzen) {
            JahrgangDaten::loeschen(ziel, JahrgangDaten::tabellenSEKI());
        } else if (!Db::scalar(QStringLiteral("SELECT 1 FROM Jahrgaenge WHERE Jahrgang = ? LIMIT 1"), {ziel}).isValid()) {
            throw Db::Refused(QStringLiteral("Den Jahrgang %1 gibt es nicht. Bitte zuerst den Jahrgang auswählen, in "
                                             "den die Schüler geladen werden sollen.")
                                  .arg(ziel));
        }
        Geschwister::faecherUebernehmen(quelleDb, false);
        Geschwister::lehrerUebernehmen(quelleDb);

        qint64 klasse = Db::nextNumber("Klassen", "KlassNummer");
        QSqlQuery k = quelleDb.exec(QStringLiteral("SELECT KlasseID, KlasseKurz, Tutor1, Tutor2, Tutor3 FROM Klassen "
                                                   "WHERE Jahrgang = ?"),
                                    {quelle});
        while (Db::next(k))
            Db::exec(QStringLiteral("INSERT INTO Klassen (KlassNummer, KlasseID, KlasseKurz, Jahrgang, Tutor1, Tutor2, "
                                    "Tutor3) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {klasse++, k.value(0).toString(), k.value(1).toString(), ziel, k.value(2).toString(),
                      k.value(3).toString(), k.value(4).toString()});

        // A student keeps the sibling's number unless the file has it already.
        qint64 frei = Db::nextNumber("Schueler", "SchNummer");
        QSet<qint64> vergeben;
        QSqlQuery s = quelleDb.exec(QStringLiteral("SELECT SchNummer, Name, Vorname, Status, Klasse FROM Schueler "
                                                   "WHERE Jahrgang = ?"),
                                    {quelle});
        while (Db::next(s)) {
            const QString name = s.value(1).toString();
            if (name.trimmed().isEmpty())
                continue;
            qint64 nr = s.value(0).toLongLong();
            if (vergeben.contains(nr)
                || Db::scalar(QStringLiteral("SELECT 1 FROM Schueler WHERE SchNummer = ? LIMIT 1"), {nr}).isValid()) {
                nr = frei;
                ++lauf.neuNummeriert;
            }
            frei = std::max(frei, nr + 1);
            vergeben.insert(nr);
            Db::exec(QStringLiteral("INSERT INTO Schueler (SchNummer, Jahrgang, Name, Vorname, Status, Klasse) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {nr, ziel, name, s.value(2).toString(), s.value(3).toString(), s.value(4).toString()});
            ++lauf.schueler;
        }
        if (!ersetzen)
            return;

        const qint64 jahrgNummer = Db::nextNumber("Jahrgaenge", "JahrgNummer");
        if (!istKlassenstufe(stufe)) {
            if (quelleDb.hatJahrgang(quelle))
                Db::exec(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang) VALUES (?, ?)"), {jahrgNummer, ziel});
            return;
        }
        QSqlQuery j = quelleDb.exec(QStringLiteral("SELECT %1 FROM Jahrgaenge WHERE Jahrgang = ? LIMIT 1")
                                        .arg(listenSpalten(stufe).join(QStringLiteral(", "))),
                                    {quelle});
        if (!Db::next(j))
            return; // the sibling has no row: no own row either
        QStringList l;
        for (int i = 0; i < 5; ++i)
            l << j.value(i).toString();
        Listen listen;
        listen.wp12 = l[0] + QLatin1Char(',') + l[1];
        listen.wp34 = l[2] + QLatin1Char(',') + l[3];
        QStringList weg1, weg2;
        listen.wpa1 = vierFaecher(l[3], &weg1);
        listen.wpa2 = vierFaecher(l[4], &weg2);
        if (!weg1.isEmpty())
            lauf.hinweise << QStringLiteral("Im Bereich A1 sind höchstens vier Fächer möglich; nicht übernommen: %1.")
                                 .arg(weg1.join(QStringLiteral(", ")));
        if (!weg2.isEmpty())
            lauf.hinweise << QStringLiteral("Im Bereich A2 sind höchstens vier Fächer möglich; nicht übernommen: %1.")
                                 .arg(weg2.join(QStringLiteral(", ")));
        Db::exec(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, Stufe, JahrgWP12, JahrgWP34, "
                                "JahrgWPA1, JahrgWPA2) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {jahrgNummer, ziel, stufe, listen.wp12, listen.wp34, listen.wpa1, listen.wpa2});
        lauf.listen = listen;
    });
    if (!e.ok)
        return e;
    lauf.ok = true;
    if (lauf.neuNummeriert > 0)
        lauf.hinweise.prepend(QStringLiteral("%1 Schüler bekamen eine neue Schülernummer, weil ihre Nummer in der "
                                             "Datenbank schon vergeben war.")
                                  .arg(lauf.neuNummeriert));
    lauf.hinweise.prepend(QStringLiteral("%1 Schüler übernommen.").arg(lauf.schueler));
    return lauf;
}

} // namespace ImportSekI
