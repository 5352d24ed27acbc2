#include "yeargroups/FaecherListen.h"

#include "yeargroups/JahrgangDaten.h"
#include "yeargroups/Kuerzel.h"
#include "common/db/Db.h"
#include "common/dialogs/Dialogs.h"
#include "common/membership/KurseSchueler.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/text/Fachkuerzel.h"
#include "common/text/TextUtil.h"
#include "masterdata/Bereichslisten.h"
#include "masterdata/Kuerzelregel.h"

#include <QSqlQuery>

using namespace globalsModule;

namespace FaecherListen {

namespace {

// One area's part of the save.
struct Bereich {
    QString *text;     // the field's text
    const QString *folge; // the stored list before the save
    int area;
    bool mitKursen;    // areas 1, 2, 3 and 6: courses, choices, base courses
    QString kursArt;
    QString bereich; // the area as the question about a removed code names it
    QStringList neu;   // codes of the new text
    QList<Entfernt> entfernt;
};

// Course numbers of the year group's courses of the code in the area.
QList<qint64> kurse(const QString &jahrgang, const QString &fach, int area)
{
    QList<qint64> out;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT KursNummer, FachKuerzel FROM Kurse WHERE Jahrgang = ? AND Art = ?"),
                           {jahrgang, area});
    while (Db::next(q))
        if (q.value(1).toString().compare(fach, Qt::CaseInsensitive) == 0)
            out << q.value(0).toLongLong();
    return out;
}

bool pruefen(const Bereich &b)
{
    const QString meldung = pruefeCodes(b.area, b.neu);
    if (meldung.isEmpty())
        return true;
    MsgBox(meldung);
    return false;
}

} // namespace

QString pruefeCodes(int area, const QStringList &codes)
{
    if (codes.size() > MaxCodes)
        return QStringLiteral("Eine Fächerliste kann höchstens %1 Fächer aufnehmen. Bitte die Liste kürzen.").arg(MaxCodes);
    if ((area == 4 || area == 5) && codes.size() > 4)
        return QStringLiteral("Es können höchstens 4 Fächer im WP-Bereich %1 verarbeitet werden!").arg(area == 4 ? 3 : 4);
    for (const QString &c : codes)
        if (c.size() != 3)
            return QStringLiteral("Fachkürzel müssen 3-stellig sein.");
    // The sports and profile lists hold no subject codes.
    if (area >= 1 && area <= 6)
        return Fachkuerzel::meldung(codes);
    return QString();
}

void anhaengen(QString &text, const QString &code)
{
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    if (t.isEmpty())
        t = code;
    else if (t.endsWith(QLatin1Char(',')))
        t += QLatin1Char(' ') + code;
    else
        t += QStringLiteral(", ") + code;
    text = t;
}

void basiskursWennOhneKurs(const QString &jahrgang, const QString &kursArt, const QString &code, int area)
{
    if (kurse(jahrgang, code, area).isEmpty())
        KurseSchueler::BasiskursEinrichten(jahrgang, kursArt, code, area);
}

QList<Entfernt> entfernteFragen(const QString &jahrgang, int area, const QString &vorher, QString &text,
                                QStringList &codes, const QString &bereich)
{
    QList<Entfernt> out;
    QStringList gesehen;
    for (const QString &alt : Kuerzel::codes(vorher)) {
        if (Kuerzel::indexOf(codes, alt) >= 0 || Kuerzel::indexOf(gesehen, alt) >= 0)
            continue;
        gesehen << alt;
        const QList<qint64> k = kurse(jahrgang, alt, area);
        if (!k.isEmpty()) {
            MessageBoxSpec anfrage;
            anfrage.message = QStringLiteral("Sollen die Kurse und event. vorhandene Wahlen in ") + alt + bereich
                              + QStringLiteral(" des Jahrgangs ") + jahrgang + QStringLiteral(" gelöscht werden?");
            anfrage.explanation = QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden.");
            anfrage.actionCaption = QStringLiteral("Löschen");
            anfrage.cancelCaption = QStringLiteral("Abbruch");
            if (Dialogs::service().ask(anfrage) != anfrage.actionCaption) {
                // The code stays in the list with its courses and choices.
                anhaengen(text, alt);
                codes << alt;
                continue;
            }
        }
        out.append({area, alt, k});
    }
    return out;
}

void entfernteLoeschen(const QString &jahrgang, const QList<Entfernt> &entfernt)
{
    for (const Entfernt &e : entfernt) {
        for (const qint64 nr : e.kurse) {
            Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE KursNummer = ?"), {nr});
            Db::exec(QStringLiteral("DELETE FROM Kurse WHERE KursNummer = ?"), {nr});
        }
        const bool gross = e.area == 3 || e.area == 6;
        const bool geloescht = gross ? JahrgangDaten::loeschWahl1(jahrgang, e.code, QStringLiteral("SchWahl_II"), e.area)
                                     : JahrgangDaten::loeschWahl(jahrgang, e.code, QStringLiteral("SchWahl_I"), e.area);
        if (!geloescht)
            throw Db::Cancelled();
    }
}

Db::Stand jahrgangStand(const QString &jahrgang)
{
    return Db::Stand(QStringLiteral("der Jahrgang %1").arg(jahrgang),
                     QStringLiteral("SELECT JahrgNummer, Stufe, JahrgKennung FROM Jahrgaenge WHERE Jahrgang = ? ORDER BY rowid"),
                     {jahrgang});
}

Db::Stand listenStand(const QString &jahrgang, const QList<Liste> &listen)
{
    Db::Stand s;
    for (const Liste &l : listen) {
        QStringList spalten;
        for (const int area : l.areas)
            spalten << QString::fromLatin1(Jahrgang::spalte(area));
        s.dazu(QStringLiteral("%1 im Jahrgang %2").arg(l.name, jahrgang),
               QStringLiteral("SELECT %1 FROM Jahrgaenge WHERE Jahrgang = ? ORDER BY rowid").arg(spalten.join(QStringLiteral(", "))),
               {jahrgang});
    }
    return s;
}

Db::Stand stand(const Jahrgang &j)
{
    Db::Stand s = jahrgangStand(j.name);
    s.dazu(listenStand(j.name, {{{1}, QStringLiteral("die Fächerliste des Bereichs 1/2")},
                                {{2}, QStringLiteral("die Fächerliste des Bereichs 3/4")},
                                {{j.grosserBereich()}, QStringLiteral("die Fächerliste des großen Wahlbereichs")},
                                {{4}, QStringLiteral("die Fächerliste des Bereichs A1")},
                                {{5}, QStringLiteral("die Fächerliste des Bereichs A2")}}));
    return s;
}

Ergebnis speichern(const Jahrgang &j, Texte &texte, const Db::Stand &geladen)
{
    const QString &jahrgang = j.name;
    const int gross = j.grosserBereich();
    const bool gross6 = gross == 6;
    Texte t = texte;
    QList<Bereich> bereiche = {
        {&t.wp12, &j.folge[1], 1, true, QStringLiteral("WP12"), QStringLiteral(" (Bereich 1/2)"), {}, {}},
        {&t.wp34, &j.folge[2], 2, true, QStringLiteral("WP34"), QStringLiteral(" (Bereich 3/4)"), {}, {}},
        {&t.wp14, &j.folge[std::size_t(gross)], gross, true, QStringLiteral("K"), QString(), {}, {}},
        {&t.wpa1, &j.folge[4], 4, false, {}, {}, {}, {}},
        {&t.wpa2, &j.folge[5], 5, false, {}, {}, {}, {}},
    };

    // Every read of steps 1 and 2 may meet a locked or damaged file: it is
    // reported and nothing changes.
    try {
        // 1. Every list is checked before anything changes.
        if (jahrgang.isEmpty()
            || Db::scalar(QStringLiteral("SELECT COUNT(*) FROM Jahrgaenge WHERE Jahrgang = ?"), {jahrgang}).toInt() == 0) {
            MsgBox(QStringLiteral("Es ist kein Jahrgang ausgewählt."));
            return Ergebnis::Abgelehnt;
        }
        // The drops below are worked out against the lists the window
        // loaded: a code added elsewhere since would go without a word.
        if (!Db::read([&] { geladen.pruefen(); }))
            return Ergebnis::Abgelehnt;
        // A code in several lists is one code: the catalogue lacking it,
        // the first list's spelling is stored in all, as the rows take it.
        QStringList erste;
        for (Bereich &b : bereiche) {
            b.neu = Kuerzel::codes(*b.text);
            if (!pruefen(b))
                return Ergebnis::Abgelehnt;
            // A code is stored as the catalogue spells it.
            *b.text = Bereichslisten::ersetzt(Bereichslisten::wieImKatalog(*b.text, b.area), [&](const QString &c) {
                const QString vorn = kuerzelInListe(erste, c);
                return vorn.isEmpty() ? c : vorn;
            });
            b.neu = Kuerzel::codes(*b.text);
            for (const QString &c : std::as_const(b.neu))
                if (kuerzelInListe(erste, c).isEmpty())
                    erste << c;
        }

        // 2. The removed codes; a code with courses is asked about now,
        //    before the transaction begins.
        for (Bereich &b : bereiche)
            if (b.mitKursen)
                b.entfernt = entfernteFragen(jahrgang, b.area, *b.folge, *b.text, b.neu, b.bereich);
    } catch (const Db::Error &e) {
        Db::readFailed(e);
        return Ergebnis::Fehler;
    }
    // A code kept after "Abbruch" may push a list past its bound.
    for (const Bereich &b : bereiche) {
        if (b.neu.size() > MaxCodes) {
            MsgBox(QStringLiteral("Eine Fächerliste kann höchstens %1 Fächer aufnehmen. Mit den Fächern, deren Kurse "
                                  "erhalten bleiben, wären es %2. Bitte die Liste kürzen.")
                       .arg(MaxCodes)
                       .arg(b.neu.size()));
            return Ergebnis::Abgelehnt;
        }
    }

    // 3. One transaction for all areas.
    // A code stored in a new spelling takes the year group's rows along;
    // the lists the window loaded are the ones stored before.
    QList<Kuerzelregel::Schreibweise> schreibweisen;
    for (const Bereich &b : bereiche)
        schreibweisen += Bereichslisten::schreibweisen(*b.folge, *b.text);
    const bool ok = Db::transaction([&] {
        geladen.pruefen();
        for (const Bereich &b : bereiche)
            if (b.mitKursen)
                entfernteLoeschen(jahrgang, b.entfernt);
        Kuerzelregel::angleichen(Kuerzelregel::Art::Fach, jahrgang, schreibweisen);
        for (Bereich &b : bereiche) {
            if (!b.mitKursen)
                continue;
            QStringList erledigt;
            for (const QString &c : b.neu) {
                if (Kuerzel::indexOf(erledigt, c) >= 0)
                    continue;
                erledigt << c;
                basiskursWennOhneKurs(jahrgang, b.kursArt, c, b.area);
            }
        }
        Db::exec(QStringLiteral("UPDATE Jahrgaenge SET JahrgWP12 = ?, JahrgWP34 = ?, JahrgWPA1 = ?, JahrgWPA2 = ?, "
                                "%1 = ? WHERE Jahrgang = ?")
                     .arg(gross6 ? QLatin1String("JahrgVS") : QLatin1String("JahrgFaecher")),
                 {t.wp12, t.wp34, t.wpa1, t.wpa2, t.wp14, jahrgang});
        ProgramSignals::listenGespeichert(jahrgang);
    });
    if (!ok)
        return Ergebnis::Fehler;
    texte = t;
    return Ergebnis::Gespeichert;
}

} // namespace FaecherListen
