/*
 * Makes seeded random import data, writes it to a file and reads it back, and checks an import's
 * closing message against the one the data should give. The generators take a Zufall by reference
 * and advance its one generator, so the order of calls is part of what a seed reproduces. For the
 * check, Erwartet collects the expected outcome line by line and builds a Meldung from it, while
 * lies() parses the real text into the same structure. abweichung() compares the counts first and
 * then both structures through unterschied(), where an empty string means they agree.
 */
#include "support/Zufallsdatei.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringEncoder>
#include <QtGlobal>
#include <QtTest>

#include <algorithm>

namespace Zufallsdatei {

// Draws come from m_rng in call order, so adding or dropping one shifts the values after it for
// the same seed.
Zufall::Zufall(unsigned seed) : m_seed(seed), m_rng(seed) { qInfo("Zufallsdatei: seed %u", seed); }

int Zufall::zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(m_rng); }

// Takes one draw whatever the percentage; 0 is never true and 100 always is.
bool Zufall::ja(int prozent) { return zahl(1, 100) <= prozent; }

// The list must not be empty: the range would be 0 to -1, which the distribution does not allow.
QString Zufall::eines(const QStringList &aus) { return aus.at(zahl(0, int(aus.size()) - 1)); }

QStringList Zufall::gemischt(QStringList liste)
{
    std::shuffle(liste.begin(), liste.end(), m_rng);
    return liste;
}

QString Zufall::umrandet(const QString &feld)
{
    static const QStringList rand {QStringLiteral(" "), QStringLiteral("  "), QStringLiteral("\t")};
    QString out = feld;
    // Both sides are drawn independently, so about 56 in 100 fields (0.75 × 0.75) stay bare. A
    // side that gets a blank takes a second draw to pick which.
    if (ja(25))
        out.prepend(eines(rand));
    if (ja(25))
        out.append(eines(rand));
    return out;
}

QString Zufall::zeile(const QStringList &felder, bool amEnde)
{
    QStringList teile;
    for (const QString &f : felder)
        teile << umrandet(f);
    // Fields "a" and "b" without blanks give "a;b", or "a;b;" with amEnde.
    return teile.join(QLatin1Char(';')) + (amEnde ? QStringLiteral(";") : QString());
}

QString Zufall::schreibweise(const QString &code)
{
    // 2 and 3 both fall to the default, so half the draws keep the code as given.
    switch (zahl(0, 3)) {
    case 0:
        return code.toLower();
    case 1:
        return code.toUpper();
    default:
        return code;
    }
}

QList<Name> namen(Zufall &z, int n)
{
    static const QStringList nachnamen {"Abel", "Bergmann", "Özdemir", "von Arnim", "Müller-Lüdenscheidt", "Weiß",
                                        "Krüger", "Nowak", "Otto", "Çelik", "Lefèvre", "Schäfer", "Åberg", "Zorn",
                                        "de la Cruz", "Hoffmann", "Jäger", "Nuñez"};
    static const QStringList vornamen {"Anna", "Jan-Ole", "Sophie", "Jörg", "Zoë", "Élise", "Ben", "Lena", "Elias",
                                       "Mia", "Ümit", "Clara", "Hans Peter", "Luca", "Maëlle", "Noah"};
    QList<Name> out;
    QSet<QString> da;
    // Runs until n different pairs are found, so n must stay well below what the lists and letters
    // can form (18 × 27 surnames with 16 × 676 first names).
    while (out.size() < n) {
        // A number makes more names than the lists hold; letters, so the
        // name stays a name in every encoding.
        const QString nach = z.eines(nachnamen) + (z.ja(60) ? QString(QChar(u'a' + z.zahl(0, 25))) : QString());
        const QString vor = z.eines(vornamen) + QString(QChar(u'a' + z.zahl(0, 25))) + QString(QChar(u'a' + z.zahl(0, 25)));
        // A pair already drawn is dropped and drawn anew. The bar between the parts keeps "ab" +
        // "c" apart from "a" + "bc".
        if (da.contains(nach + QLatin1Char('|') + vor))
            continue;
        da.insert(nach + QLatin1Char('|') + vor);
        out.append({nach, vor});
    }
    return out;
}

QStringList durchDieDatei(Zufall &z, const QString &pfad, const QStringList &zeilen, QString kodierung)
{
    // A given encoding takes no draw, so the same seed goes on differently than with a drawn one.
    if (kodierung.isEmpty())
        kodierung = z.eines({QStringLiteral("UTF-8"), QStringLiteral("WindowsLatin"), QStringLiteral("MacRoman")});
    const QString ende = z.eines({QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")});
    // The lines "a" and "" join to "a" plus one line end, the same text as "a" alone with its end
    // written; the extra end added below keeps the two apart.
    QString text = zeilen.join(ende);
    // An empty last line is a line only with a line end after it.
    if (!zeilen.isEmpty() && (zeilen.last().isEmpty() || z.ja(50)))
        text += ende;
    QStringEncoder enc(Textdatei::decoderName(Textdatei::kodierungVon(kodierung)));
    const QByteArray bytes = enc.encode(text);
    QFile f(pfad);
    // The error flag is known once encode() has run, and it is tested first, so text that failed
    // to encode does not open or truncate the file. The empty list returned makes a comparison
    // with non-empty lines fail.
    if (enc.hasError() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        qWarning("Zufallsdatei: %s cannot be written in %s", qPrintable(pfad), qPrintable(kodierung));
        return {};
    }
    // Closing flushes the buffered bytes before the file is read again by its path.
    f.close();
    const Textdatei::Inhalt gelesen = Textdatei::lies(pfad, kodierung);
    if (!gelesen.ok())
        qWarning("Zufallsdatei: %s", qPrintable(gelesen.fehler));
    return gelesen.zeilen;
}

QList<Person> personen(Zufall &z, int n,
                       const std::function<qint64(const QString &, const QString &, const QString &)> &anlegen)
{
    QList<Person> out;
    // The names are all drawn before the first student is, since the range is evaluated once.
    for (const Name &name : namen(z, n)) {
        Person p;
        p.n = name;
        // One draw settles the kind: 1 gives twins, 2 nobody, 3 to 12 a single student. For nobody
        // anlegen is not called and nummern stays empty.
        const int wurf = z.zahl(1, 12);
        p.art = wurf == 1 ? Person::Zwillinge : wurf == 2 ? Person::Fehlt : Person::Einer;
        if (p.art == Person::Einer)
            p.nummern << anlegen(name.name, name.vorname, z.eines({"10a", "10b", ""}));
        if (p.art == Person::Zwillinge)
            p.nummern << anlegen(name.name, name.vorname, QStringLiteral("10a"))
                      << anlegen(name.name, name.vorname, QStringLiteral("10b"));
        out.append(p);
    }
    return out;
}

Meldung lies(const QString &meldung)
{
    static const QRegularExpression zeile(QStringLiteral("^Zeile (\\d+): "));
    static const QRegularExpression weitere(QStringLiteral("^… und (\\d+) weitere\\.$"));
    // The first group is greedy, so brackets inside the text stay in it: "Kunst (neu) (Zeilen 3, 5
    // … und 2 weitere)" gives "Kunst (neu)", "3, 5" and "2".
    static const QRegularExpression eintrag(QStringLiteral("^(.*) \\(Zeilen? ([0-9, ]+?)(?: … und (\\d+) weitere)?\\)$"));
    Meldung m;
    const QStringList teile = meldung.split(QLatin1Char('\n'));
    m.kopf = teile.value(0);
    QString liste;
    for (int i = 1; i < teile.size(); ++i) {
        const QString &t = teile.at(i);
        // Reasons and their remainder count only before the first heading; after it, a text that
        // starts like a reason is read as a list entry.
        if (liste.isEmpty()) {
            if (const QRegularExpressionMatch z = zeile.match(t); z.hasMatch()) {
                m.genannt << z.captured(1).toInt();
                continue;
            }
            if (const QRegularExpressionMatch w = weitere.match(t); w.hasMatch()) {
                m.weitere = w.captured(1).toInt();
                continue;
            }
        }
        if (t.startsWith(QLatin1String("Nicht ")) && t.endsWith(QLatin1Char(':'))) {
            liste = t;
            // The bare access inserts an empty map, so a heading without entries still shows up in
            // the comparison.
            m.listen[liste];
            continue;
        }
        if (liste.isEmpty())
            continue;
        // Lines under a heading that do not have the form of an entry are passed over.
        if (const QRegularExpressionMatch e = eintrag.match(t); e.hasMatch()) {
            QList<int> nr;
            for (const QString &x : e.captured(2).split(QStringLiteral(", ")))
                nr << x.toInt();
            m.listen[liste][e.captured(1)] = nr;
            if (!e.captured(3).isEmpty())
                m.listen[liste][e.captured(1) + QLatin1Char('#')] = {e.captured(3).toInt()};
        }
    }
    return m;
}

QString kopf(int uebernommen, int uebersprungen, int uebergangen, const QString &was)
{
    // Only "Zeilen" changes for a count of one; any other word is used as given.
    const QString genommen = was == QLatin1String("Zeilen") && uebernommen == 1 ? QStringLiteral("Zeile") : was;
    QString text = QStringLiteral("%1 %2 übernommen").arg(uebernommen).arg(genommen);
    // A full stop ends the line when nothing was left out, a colon when details follow. Parts with
    // a count of 0 are omitted: 0, 0 and 2 give "0 Zeilen übernommen, 2 übergangen:".
    if (uebersprungen == 0 && uebergangen == 0)
        return text + QLatin1Char('.');
    if (uebersprungen > 0)
        text += QStringLiteral(", %1 %2 übersprungen")
                    .arg(uebersprungen)
                    .arg(uebersprungen == 1 ? QStringLiteral("Zeile") : QStringLiteral("Zeilen"));
    if (uebergangen > 0)
        text += QStringLiteral(", %1 übergangen").arg(uebergangen);
    return text + QLatin1Char(':');
}

namespace {
void gruppe(QList<std::pair<QString, QList<int>>> &g, const QString &text, int zeile, Qt::CaseSensitivity cs)
{
    auto it = std::find_if(g.begin(), g.end(), [&](const auto &e) { return e.first.compare(text, cs) == 0; });
    if (it == g.end()) {
        g.append({text, {}});
        // Appending may move the list's storage, so the iterator is taken again.
        it = g.end() - 1;
    }
    // A text repeated on one line is noted once; comparing with the last number suffices as long
    // as a line's calls come together.
    if (it->second.isEmpty() || it->second.last() != zeile)
        it->second << zeile;
}

QMap<QString, QList<int>> gezeigt(const QList<std::pair<QString, QList<int>>> &g, int hoechstens)
{
    QMap<QString, QList<int>> out;
    // Entries after the tenth are left out without a trace. Within an entry, 23 lines with a limit
    // of 20 give the first 20 and a "#" key holding 3.
    for (int k = 0; k < g.size() && k < 10; ++k) {
        out[g.at(k).first] = g.at(k).second.mid(0, hoechstens);
        if (g.at(k).second.size() > hoechstens)
            out[g.at(k).first + QLatin1Char('#')] = {int(g.at(k).second.size()) - hoechstens};
    }
    return out;
}
} // namespace

void Erwartet::fremdes(int zeile, const QString &code) { gruppe(m_fremde, code, zeile, Qt::CaseInsensitive); }

void Erwartet::nichtUebernommen(int zeile, const QString &text) { gruppe(m_nicht, text, zeile, Qt::CaseSensitive); }

bool Erwartet::zeileFuer(int zeile, const Person &p, const QStringList &fremde, bool grund)
{
    // The order of the cases matters: a missing name or twins win over foreign codes, which are
    // then not recorded, and foreign codes win over grund.
    if (p.art == Person::Fehlt || (p.art == Person::Einer && fremde.isEmpty() && grund)) {
        uebersprungen << zeile;
        return false;
    }
    if (p.art == Person::Zwillinge) {
        uebergangen << zeile;
        return false;
    }
    if (!fremde.isEmpty()) {
        // Counted without its line number, so the line adds to the skipped total but is not among
        // the reasons; its codes name it instead.
        ++ohneGrund;
        for (const QString &c : fremde)
            fremdes(zeile, c);
        return false;
    }
    ++uebernommen;
    return true;
}

Meldung Erwartet::meldung() const
{
    Meldung m;
    m.kopf = kopf(uebernommen, int(uebersprungen.size()) + ohneGrund, int(uebergangen.size()), was);
    // The limit of ten holds for the reasons alone; lines passed over are all named after them.
    // With 12 reasons, weitere is 2.
    m.genannt = uebersprungen.mid(0, 10) + uebergangen;
    m.weitere = std::max(0, int(uebersprungen.size()) - 10);
    // The limit of 1 << 30 in effect shows all lines of a foreign code.
    if (!m_fremde.isEmpty())
        m.listen[QStringLiteral("Nicht in der %1, daher übergangen:").arg(liste)] = gezeigt(m_fremde, 1 << 30);
    if (!m_nicht.isEmpty())
        m.listen[QStringLiteral("Nicht übernommen:")] = gezeigt(m_nicht, 20);
    return m;
}

QString abweichung(int uebernommen, int uebersprungen, int uebergangen, const QString &meldung, const Erwartet &soll)
{
    const QList<int> ist {uebernommen, uebersprungen, uebergangen};
    const QList<int> sollZahlen {soll.uebernommen, int(soll.uebersprungen.size()) + soll.ohneGrund,
                                 int(soll.uebergangen.size())};
    if (ist != sollZahlen)
        return QStringLiteral("counted %1/%2/%3, expected %4/%5/%6")
            .arg(ist.at(0))
            .arg(ist.at(1))
            .arg(ist.at(2))
            .arg(sollZahlen.at(0))
            .arg(sollZahlen.at(1))
            .arg(sollZahlen.at(2));
    // Reached only with equal counts; a difference is returned with the full message below it for
    // reading.
    const QString anders = unterschied(lies(meldung), soll.meldung());
    return anders.isEmpty() ? anders : anders + QLatin1Char('\n') + meldung;
}

// Passes soll.was on, so that both first lines are built with the same noun.
QString abweichung(const Textdatei::Bilanz &ist, const Erwartet &soll)
{
    return abweichung(ist.uebernommen(), ist.uebersprungen(), ist.uebergangen(), ist.meldung(soll.was), soll);
}

void seeds(unsigned n)
{
    QTest::addColumn<unsigned>("seed");
    // The value streamed in must have the column's type, hence the unsigned counter. With n = 0
    // there are no rows.
    for (unsigned seed = 1; seed <= n; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// Reports the first difference only, going through the message from top to bottom.
QString unterschied(const Meldung &ist, const Meldung &soll)
{
    auto zahlen = [](const QList<int> &z) {
        QStringList t;
        for (const int x : z)
            t << QString::number(x);
        return t.join(QLatin1Char(','));
    };
    if (ist.kopf != soll.kopf)
        return QStringLiteral("first line \"%1\", expected \"%2\"").arg(ist.kopf, soll.kopf);
    if (ist.genannt != soll.genannt)
        return QStringLiteral("lines named %1, expected %2").arg(zahlen(ist.genannt), zahlen(soll.genannt));
    if (ist.weitere != soll.weitere)
        return QStringLiteral("%1 more reasons, expected %2").arg(ist.weitere).arg(soll.weitere);
    // Once the keys are known to be equal, walking soll alone covers both sides; the same holds
    // for the entries within each list.
    if (ist.listen.keys() != soll.listen.keys())
        return QStringLiteral("lists \"%1\", expected \"%2\"")
            .arg(ist.listen.keys().join(QLatin1Char('|')), soll.listen.keys().join(QLatin1Char('|')));
    for (auto l = soll.listen.cbegin(); l != soll.listen.cend(); ++l) {
        // value() returns a temporary, which the const reference keeps alive for this pass of the
        // loop.
        const QMap<QString, QList<int>> &i = ist.listen.value(l.key());
        if (i.keys() != l->keys())
            return QStringLiteral("%1 names \"%2\", expected \"%3\"")
                .arg(l.key(), i.keys().join(QLatin1Char('|')), l->keys().join(QLatin1Char('|')));
        for (auto e = l->cbegin(); e != l->cend(); ++e)
            if (i.value(e.key()) != e.value())
                return QStringLiteral("%1 %2: lines %3, expected %4")
                    .arg(l.key(), e.key(), zahlen(i.value(e.key())), zahlen(e.value()));
    }
    return QString();
}

} // namespace Zufallsdatei
