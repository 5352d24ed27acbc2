/*
 * Splits separated text into fields, puts names and student numbers into German order and compares
 * codes. Both zerlege and both zerlege1 forms run through one template each, which gets the
 * storing step as a lambda. The name orders rest on nameKey and nameKeyCompare: schuelerLess
 * compares pairs with them, nachNamen sorts numbers by schuelerLess, and the functions that take a
 * year group read the names from the database first. Sorting goes through places rather than the
 * values themselves and is stable, so entries with equal names keep their order.
 */
#include "common/text/TextUtil.h"

#include "common/db/Db.h"
#include "common/dialogs/Dialogs.h"
#include "common/db/globalsModule.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>
#include <numeric>

namespace globalsModule {

namespace {

// The fields of text; the empty text has none.
QStringList fieldsOf(const QString &text, const QString &sep)
{
    if (text.isEmpty())
        return {};
    if (sep.isEmpty())
        return {text};
    return text.split(sep, Qt::KeepEmptyParts);
}

// Shared body of the two zerlege forms; ub is the array's upper bound.
template <class Store>
int zerlegeInto(const QString &text, const QString &sep, int ub, Store store)
{
    const QStringList fields = fieldsOf(text, sep);
    // An empty array has the upper bound -1; m is then negative, the loop does not run and 0 comes
    // back.
    const int m = std::min<int>(fields.size(), ub);
    int stored = 0;
    for (int i = 0; i < m; ++i) {
        const QString f = fields.at(i).trimmed();
        // The place moves on only for a field that holds something: "a; ;b" fills places 1 and 2,
        // and the result is 2. The bound limits the positions read, so with ub 2 the same text
        // gives only "a".
        if (!f.isEmpty())
            store(++stored, f);
    }
    return stored;
}

template <class Store>
int zerlege1Into(const QString &text, const QString &sep, int ub, Store store)
{
    const QStringList fields = fieldsOf(text, sep);
    int count = fields.size();
    // With an upper bound of 3, a line of 5 fields brings the message that the fields from number
    // 4 on were not taken, and count becomes 3. max(ub, 0) covers an empty array, whose bound is
    // -1.
    if (count > ub) {
        // Only places 1..ub exist: keep those and say what was left out.
        ShowMessage(QStringLiteral("Die Zeile \"%1\" hat %2 Felder, erwartet werden höchstens %3. "
                                   "Die Felder ab Nummer %4 wurden nicht übernommen.")
                        .arg(text.left(80))
                        .arg(count)
                        .arg(std::max(ub, 0))
                        .arg(std::max(ub, 0) + 1));
        count = std::max(ub, 0);
    }
    // An empty field writes nothing, so whatever the caller left at its place from an earlier line
    // survives.
    for (int i = 1; i <= count; ++i) {
        const QString f = fields.at(i - 1).trimmed();
        if (!f.isEmpty())
            store(i, f);
    }
    return count;
}

} // namespace

void nachNamen(std::vector<qint64> &nummern, const std::vector<std::pair<QString, QString>> &namen)
{
    // Places are sorted instead of numbers, since the comparison needs the name at the same place;
    // namen must be at least as long as nummern. Numbers 7, 3 with the names Zander, Abel give the
    // places 1, 0 and so the numbers 3, 7.
    std::vector<std::size_t> folge(nummern.size());
    std::iota(folge.begin(), folge.end(), std::size_t(0));
    std::stable_sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) {
        return schuelerLess(namen[a].first, namen[a].second, namen[b].first, namen[b].second);
    });
    std::vector<qint64> sortiert;
    sortiert.reserve(nummern.size());
    for (std::size_t i : folge)
        sortiert.push_back(nummern[i]);
    nummern = std::move(sortiert);
}

void zerlege(const QString &text, const QString &sep, std::vector<QString> &felder, int &count)
{
    count = zerlegeInto(text, sep, int(felder.size()) - 1, [&](int i, const QString &f) { felder[i] = f; });
}

void zerlege(const QString &text, const QString &sep, QStringList &felder, int &count)
{
    count = zerlegeInto(text, sep, int(felder.size()) - 1, [&](int i, const QString &f) { felder[i] = f; });
}

void zerlege1(const QString &text, const QString &sep, std::vector<QString> &felder, int &count)
{
    count = zerlege1Into(text, sep, int(felder.size()) - 1, [&](int i, const QString &f) { felder[i] = f; });
}

void zerlege1(const QString &text, const QString &sep, QStringList &felder, int &count)
{
    count = zerlege1Into(text, sep, int(felder.size()) - 1, [&](int i, const QString &f) { felder[i] = f; });
}

QStringList felderVon(const QString &text, const QString &sep)
{
    QStringList out;
    for (const QString &field : fieldsOf(text, sep)) {
        const QString f = field.trimmed();
        if (!f.isEmpty())
            out << f;
    }
    return out;
}

QString umlauteAusgeschrieben(const QString &text)
{
    QString k = text;
    k.replace(QChar(0xC4), QLatin1String("Ae"));
    k.replace(QChar(0xD6), QLatin1String("Oe"));
    k.replace(QChar(0xDC), QLatin1String("Ue"));
    k.replace(QChar(0xF6), QLatin1String("oe"));
    k.replace(QChar(0xFC), QLatin1String("ue"));
    k.replace(QChar(0xE4), QLatin1String("ae"));
    k.replace(QChar(0xDF), QLatin1String("ss"));
    return k;
}

QString nameKey(const QString &name)
{
    QString k = umlauteAusgeschrieben(name);
    // The longer prefix goes first: removing "von " from "von der Heide" would leave "der Heide",
    // which sorts under D instead of H.
    int at = k.indexOf(QLatin1String("von der "), 0, Qt::CaseSensitive);
    if (at >= 0)
        k.remove(at, 8);
    at = k.indexOf(QLatin1String("von "), 0, Qt::CaseSensitive);
    if (at >= 0)
        k.remove(at, 4);
    return k;
}

int nameKeyCompare(const QString &keyA, const QString &keyB)
{
    // German collation, not code points: "Çelik" sorts with the C's, not
    // after "Zander". One collator per thread (a collator is not shared
    // between threads).
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(keyA, keyB);
}

bool nameKeyLess(const QString &keyA, const QString &keyB) { return nameKeyCompare(keyA, keyB) < 0; }

bool schuelerLess(const QString &nameA, const QString &vornameA, const QString &nameB, const QString &vornameB)
{
    const int c = nameKeyCompare(nameKey(nameA), nameKey(nameB));
    if (c != 0)
        return c < 0;
    return nameKeyLess(umlauteAusgeschrieben(vornameA), umlauteAusgeschrieben(vornameB));
}

namespace {
// Stable order of places 0..n-1 by their keys.
std::vector<int> orderByKeys(const std::vector<QString> &keys)
{
    std::vector<int> idx(keys.size());
    std::iota(idx.begin(), idx.end(), 0);
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return nameKeyLess(keys[a], keys[b]); });
    return idx;
}

template <class List>
void sortTextsByKey(List &texte)
{
    // Keys are built once per text, not in every comparison. The texts put back are the originals:
    // "Öhm" sorts as "Oehm" and stays "Öhm".
    std::vector<QString> keys;
    keys.reserve(texte.size());
    for (const QString &t : texte)
        keys.push_back(nameKey(t));
    const std::vector<int> idx = orderByKeys(keys);
    List sorted;
    sorted.reserve(texte.size());
    for (int i : idx)
        sorted.push_back(texte[i]);
    texte = std::move(sorted);
}
} // namespace

void Sortiere1(QStringList &texte) { sortTextsByKey(texte); }
void Sortiere1(std::vector<QString> &texte) { sortTextsByKey(texte); }

void Sortiere(std::vector<QString> &texte, std::vector<qint64> &nummern)
{
    for (QString &t : texte)
        t = nameKey(t);
    // Only places that both arrays have are sorted, so neither is read past its end. Texts "Öhm",
    // "Abel" with numbers 5, 9 become "Abel", "Oehm" with 9, 5.
    const std::size_t n = std::min(texte.size(), nummern.size());
    std::vector<QString> keys(texte.begin(), texte.begin() + n);
    const std::vector<int> idx = orderByKeys(keys);
    std::vector<QString> sortedKeys;
    std::vector<qint64> sortedNums;
    for (int i : idx) {
        sortedKeys.push_back(keys[i]);
        sortedNums.push_back(nummern[i]);
    }
    std::copy(sortedKeys.begin(), sortedKeys.end(), texte.begin());
    std::copy(sortedNums.begin(), sortedNums.end(), nummern.begin());
}

void SortiereSchueler(const QString &jahrgang, std::vector<qint64> &nummern)
{
    QSqlQuery q = Db::exec(QStringLiteral("SELECT Name, Vorname, SchNummer FROM Schueler WHERE Jahrgang = ? ORDER BY rowid"),
                           {jahrgang});
    std::vector<std::pair<QString, QString>> namen;
    std::vector<qint64> nums;
    while (Db::next(q)) {
        namen.emplace_back(q.value(0).toString(), q.value(1).toString());
        nums.push_back(q.value(2).toLongLong());
    }
    nachNamen(nums, namen);
    nummern.insert(nummern.end(), nums.begin(), nums.end());
}

void sortiereSchnr(const QString &jahrgang, std::vector<qint64> &nummern)
{
    // A number's first row in the year group names it, as the name look-up does.
    QHash<qint64, std::pair<QString, QString>> alle;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, Name, Vorname FROM Schueler WHERE Jahrgang = ? ORDER BY rowid"),
                           {jahrgang});
    while (Db::next(q))
        if (!alle.contains(q.value(0).toLongLong()))
            alle.insert(q.value(0).toLongLong(), {q.value(1).toString(), q.value(2).toString()});
    std::vector<std::pair<QString, QString>> namen;
    namen.reserve(nummern.size());
    // A number missing from alle gets a pair of empty names, which keeps namen as long as nummern,
    // as nachNamen needs.
    for (qint64 n : nummern)
        namen.push_back(alle.value(n));
    nachNamen(nummern, namen);
}

QHash<qint64, int> schuelerFolge(const QString &jahrgang)
{
    std::vector<qint64> nummern;
    SortiereSchueler(jahrgang, nummern);
    QHash<qint64, int> platz;
    // A number with several rows takes its first place, and the places of its other rows stay
    // unused: the order 4, 9, 4, 2 gives 4 place 0, 9 place 1 and 2 place 3.
    for (std::size_t i = 0; i < nummern.size(); ++i)
        if (!platz.contains(nummern[i]))
            platz.insert(nummern[i], int(i));
    return platz;
}

QString Rechtschr(const QString &code)
{
    // Codes have three characters; shorter ones stay as they are.
    if (code.size() < 3)
        return code;
    // Capitals of any alphabet: "PÄD" is "Päd" as "DEU" is "Deu".
    QString c = code;
    // "DEU" becomes "DeU" here and "Deu" in the next step, which works on the result of this one.
    // Without a capital in the second or last place the code stays as it is.
    if (c.at(1).isUpper())
        c = c.left(1).toUpper() + c.at(1).toLower() + c.right(1);
    if (c.at(c.size() - 1).isUpper())
        c = c.left(1).toUpper() + c.mid(1, 1) + c.at(c.size() - 1).toLower();
    return c;
}

bool einKuerzel(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Qt's comparison without regard to case folds each character as
// toCaseFolded() does.
QString kuerzelSchluessel(const QString &code) { return code.toCaseFolded(); }

QString kuerzelInListe(const QStringList &liste, const QString &code)
{
    for (const QString &c : liste)
        if (einKuerzel(c, code))
            return c;
    return QString();
}

double zahlAmAnfang(const QString &text)
{
    static const QRegularExpression zahl(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = zahl.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

} // namespace globalsModule
