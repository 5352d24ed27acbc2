#pragma once
// Readers of report plans and a small upper-secondary year group for the
// evaluation tests.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/membership/kurse_helpers.h"
#include "common/print/Schritte.h"

#include <QList>
#include <QString>

namespace OStHilfe {

using Drucken::Schritt;

// Text steps with exactly this text (every kind of text step).
inline QList<Schritt> texte(const Drucken::Plan &plan, const QString &text)
{
    QList<Schritt> out;
    for (const Schritt &s : plan.schritte())
        if ((s.art == Schritt::Text || s.art == Schritt::Rechts || s.art == Schritt::Mitte || s.art == Schritt::Passend
             || s.art == Schritt::Gekuerzt)
            && s.text == text)
            out << s;
    return out;
}

// The one text step with this text; a default step (seite -1) when there
// is none or more than one.
inline Schritt text(const Drucken::Plan &plan, const QString &t)
{
    const QList<Schritt> all = texte(plan, t);
    if (all.size() == 1)
        return all.first();
    Schritt none;
    none.seite = -1;
    return none;
}

inline int seiten(const Drucken::Plan &plan) { return plan.seite() + 1; }

// A step that leaves the page: a baseline or line below the page's foot,
// or anything right of the page. Empty when none does.
inline QString ausserhalb(const Drucken::Plan &plan, const Drucken::Seite &seite)
{
    const qint64 hoehe = seite.layoutHoehe();
    const qint64 breite = qint64(double(seite.breite) / seite.massstab);
    for (const Schritt &s : plan.schritte()) {
        if (s.art == Schritt::NeueSeite || s.art == Schritt::Groesse || s.art == Schritt::Fett
            || s.art == Schritt::Unterstrichen)
            continue;
        const qint64 unten = s.art == Schritt::Linie ? std::max(s.y, s.y2)
            : s.art == Schritt::Rechteck          ? s.y + s.hoehe
                                                  : s.y + qint64(seite.unterlaenge);
        const qint64 rechts = s.art == Schritt::Linie ? std::max(s.x, s.x2) : s.x;
        if (unten > hoehe || rechts > breite || s.y < 0)
            return QStringLiteral("'%1' at (%2, %3) page %4").arg(s.text).arg(s.x).arg(s.y).arg(s.seite);
    }
    return {};
}

inline Drucken::Seite seite(qint64 breite, qint64 hoehe)
{
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = 10;
    return Drucken::Seite::fuer(breite, hoehe);
}

// Year group "Q1" of the main phase: subjects Deu, Mat (area 3), sports
// Fus, Sch (area 7), profiles PrA, PrB (area 8), catalogue rows for all.
inline void jahrgang()
{
    using namespace globalsModule;
    Fixture::yearGroup(QStringLiteral("Q1"), QStringLiteral("St"));
    Jhrg = QStringLiteral("Q1");
    SEKI = false;
    vorstuf = false;
    Fixture::subject(QStringLiteral("Deu"), QStringLiteral("Deutsch"), 3);
    Fixture::subject(QStringLiteral("Mat"), QStringLiteral("Mathematik"), 3);
    Fixture::subject(QStringLiteral("Fus"), QStringLiteral("Fußball"), 7);
    Fixture::subject(QStringLiteral("Sch"), QStringLiteral("Schwimmen"), 7);
    Fixture::subject(QStringLiteral("PrA"), QStringLiteral("Profil Alpha (Katalog)"), 8);
    Fixture::subject(QStringLiteral("PrB"), QStringLiteral("Profil Beta (Katalog)"), 8);
    Db::exec(QStringLiteral("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel, ProfilFach1, PF1Lehrer, "
                            "ProfilFach2, PF2Lehrer) VALUES (1, 'Q1', 'Alpha', 'PrA', 'Deu', 'MUE', 'Mat', 'SCH'), "
                            "(2, 'Q1', 'Beta', 'PrB', '', '', 'Bio', 'KOC')"));
    KurseTest::liste(3, {QStringLiteral("Deu"), QStringLiteral("Mat")});
    KurseTest::liste(7, {QStringLiteral("Fus"), QStringLiteral("Sch")});
    KurseTest::liste(8, {QStringLiteral("PrA"), QStringLiteral("PrB")});
}

inline void tutor(qint64 schNummer, const QString &tutor)
{
    Db::exec(QStringLiteral("UPDATE Schueler SET Tutor = ? WHERE SchNummer = ?"), {tutor, schNummer});
}

inline QVariantMap lehrer(const QString &code) { return {{QStringLiteral("LehrerKuerzel"), code}}; }

} // namespace OStHilfe
