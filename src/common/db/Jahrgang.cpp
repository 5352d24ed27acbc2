/*
 * Loads a year group from its row and its classes into one value and answers questions about its
 * code lists from that value alone. laden is the step that reads the database; it passes each list
 * text through setzeListe, which keeps the whole text in folge and the bounded codes in codes. The
 * list methods work on these two arrays, indexed by area number with entry 0 unused. The messages
 * are returned as texts for the caller to show.
 */
#include "common/db/Jahrgang.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/text/TextUtil.h"

#include <QSqlQuery>
#include <QUuid>

namespace {

bool beginntMit(const QString &stufe, const char *anfang)
{
    return stufe.startsWith(QLatin1String(anfang), Qt::CaseInsensitive);
}

// A stored count: its leading whole number, NULL and text without one 0.
qint64 zahl(const QVariant &v)
{
    // NULL ends up as 0 here, so a caller that must tell the two apart has to test for NULL first,
    // as laden does for blockZahlMax4.
    if (v.isNull())
        return 0;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? n : qint64(globalsModule::zahlAmAnfang(v.toString()));
}

// liste returns a reference, so the empty list for an area out of range must outlive the call.
const QStringList &keineCodes()
{
    static const QStringList leer;
    return leer;
}

} // namespace

const char *Jahrgang::spalte(int area)
{
    // The null entry at 0 lets the area number serve as index. The order ties each list to its
    // area: laden selects and reads the columns in this order.
    static const char *const spalten[] = {nullptr,      "JahrgWP12", "JahrgWP34", "JahrgFaecher", "JahrgWPA1",
                                          "JahrgWPA2", "JahrgVS",   "JahrgSport", "JahrgProfile"};
    return area >= 1 && area <= Bereiche ? spalten[area] : nullptr;
}

QString Jahrgang::neueKennung() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

int Jahrgang::grosserBereich(bool seki, const QString &stufe)
{
    // The first letter alone decides, in either case: "Vorstufe" gives 6, "Studienstufe" without
    // seki gives 3.
    return (seki || stufe.startsWith(QLatin1Char('V'), Qt::CaseInsensitive)) ? 6 : 3;
}

Jahrgang Jahrgang::laden(const QString &name)
{
    Jahrgang j;
    j.name = name;
    if (name.isEmpty())
        return j;
    // Filled apart from j, so a failure in the second query cannot return a year group with its
    // lists but without its classes.
    Jahrgang gelesen = j;
    try {
        QStringList spalten;
        for (int a = 1; a <= Bereiche; ++a)
            spalten << QString::fromLatin1(spalte(a));
        QSqlQuery q = Db::exec(QStringLiteral("SELECT JahrgNummer, Stufe, BlockZahl, BlockZahl4, BlockZahlMax4, JahrgKennung, %1 "
                                              "FROM Jahrgaenge WHERE Jahrgang = ? ORDER BY rowid LIMIT 1")
                                   .arg(spalten.join(QStringLiteral(", "))),
                               {name});
        if (!Db::next(q))
            return j;
        gelesen.vorhanden = true;
        gelesen.nummer = q.value(0).toLongLong();
        gelesen.stufe = q.value(1).toString();
        gelesen.blockZahl = zahl(q.value(2));
        gelesen.blockZahl4 = zahl(q.value(3));
        if (!q.value(4).isNull())
            gelesen.blockZahlMax4 = zahl(q.value(4));
        gelesen.kennung = q.value(5).toString();
        // Six fixed columns come first (0 to 5), so area 1 is column 6 and area 8 column 13. A
        // column added to the SELECT before the lists shifts this offset.
        for (int a = 1; a <= Bereiche; ++a)
            gelesen.setzeListe(a, q.value(5 + a).toString());
        q = Db::exec(QStringLiteral("SELECT KlasseKurz FROM Klassen WHERE Jahrgang = ? ORDER BY KlasseID, rowid"), {name});
        while (Db::next(q))
            gelesen.klassen << q.value(0).toString();
    } catch (const Db::Error &e) {
        // May throw the error on; the name-only value is returned only when it comes back.
        Db::readFailed(e);
        return j;
    }
    const QString &s = gelesen.stufe;
    // The empty test must come first, as at(0) needs a character. "07" sets seki; an empty stage
    // sets none of the three flags.
    gelesen.seki = !s.isEmpty() && s.at(0) >= QLatin1Char('0') && s.at(0) <= QLatin1Char('9');
    gelesen.vorstufe = beginntMit(s, "Vo");
    gelesen.studienstufe = beginntMit(s, "St");
    return gelesen;
}

const QStringList &Jahrgang::liste(int area) const
{
    return area >= 1 && area <= Bereiche ? codes[std::size_t(area)] : keineCodes();
}

QString Jahrgang::code(int area, int i) const
{
    const QStringList &l = liste(area);
    return i >= 1 && i <= l.size() ? l.at(i - 1) : QString();
}

void Jahrgang::setzeListe(int area, const QString &text)
{
    if (area < 1 || area > Bereiche)
        return;
    // Both entries change together: abgeschnitten compares them, and a text without its matching
    // codes would give a wrong count.
    folge[std::size_t(area)] = text;
    codes[std::size_t(area)] = codesVon(text);
}

QStringList Jahrgang::codesVon(const QString &text)
{
    return globalsModule::felderVon(text, QStringLiteral(",")).mid(0, globalsModule::MaxCodes);
}

QStringList Jahrgang::doppelte(int area) const
{
    QStringList out;
    const QStringList &l = liste(area);
    // Each pair is met once, with the earlier spelling noted: "De", "DE", "de" give De, De, DE.
    for (int i = 0; i < l.size(); ++i)
        for (int j = i + 1; j < l.size(); ++j)
            if (l.at(i).compare(l.at(j), Qt::CaseInsensitive) == 0)
                out << l.at(i);
    return out;
}

int Jahrgang::abgeschnitten(int area) const
{
    if (area < 1 || area > Bereiche)
        return 0;
    // Splits the stored text again, this time without the bound: MaxCodes + 2 codes in the text
    // give 2, a list within the bound gives 0.
    return int(globalsModule::felderVon(folge[std::size_t(area)], QStringLiteral(",")).size() - codes[std::size_t(area)].size());
}

QString Jahrgang::abgeschnittenMeldung(int area) const
{
    const int weg = abgeschnitten(area);
    if (weg <= 0)
        return QString();
    const QString bereich = globalsModule::BerKuA(area);
    return QStringLiteral("Die Fächerliste des Bereichs %1 enthält %2 Kürzel, es werden aber höchstens %3 verwaltet. "
                          "Die letzten %4 Kürzel wurden nicht übernommen.")
        .arg(bereich.isEmpty() ? QString::number(area) : bereich)
        .arg(anzahl(area) + weg)
        .arg(globalsModule::MaxCodes)
        .arg(weg);
}

QString Jahrgang::leereListeMeldung(int area, const QString &was) const
{
    // Tested first, since name and stage of a year group without a row would make a message about
    // a list that isn't there.
    if (!vorhanden)
        return QString();
    if (seki)
        return QStringLiteral("Die Fächerliste dieses Bereichs im Jahrgang %1 ist leer: %2. Die Fächer werden im Fenster "
                              "„Jahrgänge / Fächerlisten / Schüler“ eingetragen und mit „Fächer speichern“ gesichert.")
            .arg(name, was);
    // The upper-secondary window's three lists, each under its box.
    const char *liste = area == 8 ? "Profilliste" : area == 7 ? "Sportliste" : "Fächerliste";
    // The same tests choose list name, subject and box label, so the three agree; areas other than
    // 7 and 8 take the wording for subjects.
    const char *was8 = area == 8 ? "Die Profile" : area == 7 ? "Die Sportarten" : "Die Fächer";
    const char *feld = area == 8 ? "Profilkürzel" : area == 7 ? "Sportarten" : "Fächer";
    return QStringLiteral("Die %1 des Jahrgangs %2 (%3) ist leer: %4. %5 werden im Fenster „Oberstufe - Jahrgänge / "
                          "Fächerlisten / Schüler“ unter „%6“ eingetragen und mit „Fächer / Stufe speichern“ gesichert.")
        .arg(QString::fromUtf8(liste), name, stufe, was, QString::fromUtf8(was8), QString::fromUtf8(feld));
}

bool Jahrgang::operator==(const Jahrgang &o) const
{
    // Compares every field, so a new one has to be added here. Through kennung a year group
    // deleted and made again under its name is unequal, and an unset blockZahlMax4 differs from a
    // stored 0.
    return name == o.name && vorhanden == o.vorhanden && nummer == o.nummer && kennung == o.kennung && stufe == o.stufe && seki == o.seki
           && vorstufe == o.vorstufe && studienstufe == o.studienstufe && folge == o.folge && codes == o.codes
           && klassen == o.klassen && blockZahl == o.blockZahl && blockZahl4 == o.blockZahl4
           && blockZahlMax4 == o.blockZahlMax4;
}
