#pragma once
// The subject and profile names of one report run, for the lower- and the
// upper-secondary reports alike: the catalogue (and the year group's
// profiles) are read once, so a run makes no query per row. A code that is
// missing is named by itself; the run says every missing code once, in one
// message, at its end (meldeFehlende).
#include "common/text/Lookups.h"
#include "common/text/TextUtil.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace Berichte {

class Fachnamen {
public:
    // jahrgang: the year group whose lists the run names (its profiles name
    // area 8, its missing names are said with it); empty when the run
    // names no profile. A failed read throws Db::Error.
    explicit Fachnamen(const QString &jahrgang = QString());

    // The name as the lower-secondary areas name a code: the first
    // catalogue row with the code, in any letter case (one spelled as
    // given first). A text that is not three characters long stays as it
    // is (so does every form below).
    QString name(const QString &code);
    // The name of the code in the catalogue kind art (3 subjects, 7
    // sports, 8 profiles).
    QString nameN(const QString &code, int art);
    // The name as an upper-secondary area names a code: area 8 the
    // profile of the year group; area 3 a raised-level label by the code
    // it stands for (Fachkuerzel::lesen over the catalogue's codes), the
    // name in capitals unless the catalogue row is a profile; otherwise the
    // first catalogue row with the code.
    QString nameImBereich(const QString &code, int area);

    // One "Datenfehler" message that lists every code that was missing and
    // not said in this run yet; nothing when none was. A hint, when given,
    // follows the list. While a globalsModule::FehlendeNamen lives, the
    // codes join its message.
    void meldeFehlende(const QString &hinweis = QString()) const;
    // Where a user enters the subject names (for a window that names
    // subjects of a year group, where an empty catalogue is the usual cause),
    // naming the first menu by the caption it shows now.
    static QString eintragHinweis();
    // The missing subject codes, in the order they were met.
    QStringList fehlende() const;
    // The message meldeFehlende shows (empty when nothing was missing).
    QString meldung() const;

private:
    struct Eintrag {
        QString name;
        int art = 0;
    };
    // Rows by their code, given in storage order: a code is found as
    // spelled, else (where auchAnders allows) in any letter case, each time
    // in the row stored first.
    template <class T>
    class NachKuerzel {
    public:
        void merken(const QString &code, const T &wert)
        {
            if (!m_genau.contains(code))
                m_genau.insert(code, wert);
            const QString k = globalsModule::kuerzelSchluessel(code.trimmed());
            if (!m_gefaltet.contains(k))
                m_gefaltet.insert(k, wert);
        }
        const T *finde(const QString &code, bool auchAnders = true) const
        {
            if (const auto it = m_genau.constFind(code); it != m_genau.constEnd())
                return &*it;
            if (!auchAnders)
                return nullptr;
            const auto it = m_gefaltet.constFind(globalsModule::kuerzelSchluessel(code.trimmed()));
            return it == m_gefaltet.constEnd() ? nullptr : &*it;
        }

    private:
        QHash<QString, T> m_genau;
        QHash<QString, T> m_gefaltet;
    };
    // The first catalogue row of the code, of any kind, as name() finds it.
    const Eintrag *erster(const QString &code) const;
    QString fehlt(const QString &code, bool profil);
    QString m_jahrgang;
    NachKuerzel<Eintrag> m_erste;
    QStringList m_codes; // the codes of m_erste as stored, each once, in catalogue order
    QHash<int, NachKuerzel<QString>> m_nachArt; // by catalogue kind
    NachKuerzel<QString> m_profile;
    globalsModule::FehlendeNamen::Fehlend m_fehlend;
};

} // namespace Berichte
