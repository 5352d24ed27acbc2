#pragma once
// A form over one stored row: what the window loaded of each field it
// shows. Its save writes only the fields the user changed, and each only
// over the value loaded: a field changed elsewhere meanwhile (a teacher code
// renamed on the teacher page), the row deleted, or the database file
// replaced by a backup stops the save before it writes, as a Db::Stand does
// (common/db/Stand.h), with Db::Veraltet. A field the user left as it was
// is never written, so it never puts back what another window changed.
//
//     // loading the class the editor shows:
//     m_form = Db::Formular(QStringLiteral("die Klasse 5a"), "Klassen", "Jahrgang = ? AND KlassNummer = ?", {jg, nr},
//                           {{"KlasseKurz", "Name"}, {"Tutor1", "Tutor"}});
//     ui->Tut1->setText(m_form.text("Tutor1"));
//     // saving, inside the save's transaction:
//     m_form.schreiben({{"KlasseKurz", ui->KlasNam->text()}, {"Tutor1", ui->Tut1->text()}});
//     // after the commit, what the window shows is what is stored:
//     m_form.erneuern();
//
// The window shows the refusal and offers to load again with
// Speicherstand::speichern (common/dialogs/Speicherstand.h).
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <utility>

namespace Db {

class Formular {
public:
    // A field: its column and its name in a message ("Lehrer").
    struct Feld {
        QString spalte;
        QString name;
    };
    // What a save holds for its fields: column and value, as the window
    // shows it.
    using Werte = QList<std::pair<QString, QVariant>>;

    // Nothing loaded: the window shows no stored row.
    Formular() = default;
    // Reads the fields of the first row (by rowid) of tabelle that meets
    // bedingung now. was names the row for a message ("der Kurs Vol 2").
    // Table and columns are program constants. A read error is thrown.
    Formular(QString was, QString tabelle, QString bedingung, QVariantList params, QList<Feld> felder);

    // Whether a row was loaded (false also when none met the condition).
    bool gefunden() const { return m_gefunden; }
    const QString &was() const { return m_was; }
    // A field as loaded; a text "" for NULL.
    QVariant wert(const QString &spalte) const;
    QString text(const QString &spalte) const { return wert(spalte).toString(); }
    // Whether the value the window holds differs from the one loaded, as
    // texts (an empty field over NULL is no change). A form without a row
    // stands for a new record, whose fields start empty: whatever is in a
    // field there has been typed.
    bool geaendert(const QString &spalte, const QVariant &neu) const;
    bool geaendert(const Werte &werte) const;

    // Inside the save's transaction: throws Veraltet when the database file
    // was replaced since loading, the row is gone, or a field the window
    // changed is no longer stored as loaded; else writes the changed fields
    // (a text without a value as "", never NULL) and returns how many. Also
    // for a save that changes nothing, so such a save still says that its
    // row is gone. A form without a row refuses like a deleted one.
    int schreiben(const Werte &werte) const;

    // Reads the fields anew (only those named, or all): after the window's
    // own save, or after another window announced a change of them that
    // the window shows. The condition must still find the row.
    void erneuern(const QStringList &spalten = {});

private:
    int index(const QString &spalte) const;
    QString auswahl() const;

    QString m_was;
    QString m_tabelle;
    QString m_bedingung;
    QVariantList m_params;
    QList<Feld> m_felder;
    QVariantList m_werte;
    bool m_gefunden = false;
    quint64 m_generation = 0;
};

} // namespace Db
