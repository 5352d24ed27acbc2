/*
 * Words the program's questions and messages in German and passes them to a replaceable
 * DialogService. service() chooses anew at each call: the service from setService(), else the one
 * from setProgramService(), else NoDialogs. The confirming functions build a sentence from the
 * caller's words and end in ConfirmAktion(); database errors end in MsgBox().
 */
#include "common/dialogs/Dialogs.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"

#include <QSqlError>

#include <cmath>
#include <utility>

namespace {
// Without any dialogs (a core program without windows): nothing is shown,
// every question is cancelled.
class NoDialogs : public DialogService {
public:
    // The empty answer matches no action caption, so ConfirmAktion() takes it as a refusal.
    QString ask(const MessageBoxSpec &) override { return {}; }
    void msgBox(const QString &) override {}
    void showMessage(const QString &) override {}
    QString openFile(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFile(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    QString inputText(const QString &, const QString &, const QString &, bool *ok) override
    {
        // The caller may pass no ok pointer; where there is one, false tells a cancelled input
        // from an empty text.
        if (ok)
            *ok = false;
        return {};
    }
    bool printDialog(QPrinter &) override { return false; }
    bool pageSetupDialog(QPrinter &) override { return false; }
    PickedDate pickDate(const QDate &) override { return PickedDate::closed(); }
};
} // namespace

namespace Dialogs {
namespace {
NoDialogs g_none;
DialogService *g_program = nullptr;
DialogService *g_service = nullptr;
} // namespace

DialogService &service()
{
    if (g_service)
        return *g_service;
    return g_program ? *g_program : g_none;
}
// Returns the service set before, so a caller can put it back afterwards; nullptr uncovers the
// program's service again. Only the pointer is kept, so the object must live until it is replaced.
DialogService *setService(DialogService *s) { return std::exchange(g_service, s); }
void setProgramService(DialogService *s) { g_program = s; }
} // namespace Dialogs

namespace globalsModule {

namespace {
const QString kIrreversible = QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden.");

// The three questions are built from a caller's words: callers pass them
// with a blank before and sometimes after, so the blanks where the parts
// meet are folded into one.
QString einfacheLeerzeichen(QString text)
{
    // One pass is not enough for longer runs: four blanks become two, and only the next pass makes
    // them one.
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    return text;
}

bool confirm(const QString &message, const QString &action)
{
    return ConfirmAktion(einfacheLeerzeichen(message), kIrreversible, action);
}
} // namespace

bool ConfirmAktion(const QString &message, const QString &explanation, const QString &action)
{
    MessageBoxSpec anfrage;
    anfrage.message = message;
    anfrage.explanation = explanation;
    anfrage.actionCaption = action;
    anfrage.cancelCaption = QStringLiteral("Abbruch");
    // The answer is the caption of the chosen button, so anything but the action's caption counts
    // as no. The action must not be empty, or the empty answer of NoDialogs would confirm it.
    return Dialogs::service().ask(anfrage) == action;
}

// " der Jahrgang 07" gives "Soll der Jahrgang 07 wirklich ...", and "en die Kurse" gives "Sollen
// die Kurse wirklich ...".
bool ConfirmDelete(const QString &object)
{
    // No blank after "Soll": callers pass " der Jahrgang" or "en die ...".
    return confirm(QStringLiteral("Soll") + object + QStringLiteral(" wirklich gelöscht werden?"),
                   QStringLiteral("Löschen"));
}

bool ConfirmImport(const QString &object, const QString &jahrgang)
{
    // Object is a word that "daten" completes: "Schüler" with year group 07 gives "Sollen
    // Schülerdaten wirklich in den Jahrgang 07 importiert werden?". The blank at the end belongs
    // to this part, so leaving the part out leaves no gap.
    const QString ziel = jahrgang.isEmpty() ? QString() : QStringLiteral("in den Jahrgang ") + jahrgang + QLatin1Char(' ');
    return confirm(QStringLiteral("Sollen ") + object + QStringLiteral("daten wirklich ") + ziel
                       + QStringLiteral("importiert werden?"),
                   QStringLiteral("Import"));
}

bool ConfirmEintrag(const QString &object)
{
    // As with ConfirmDelete, "en die Wahlen ..." makes the question plural.
    const QString soll = object.startsWith(QStringLiteral("en ")) ? QStringLiteral("Soll") : QStringLiteral("Soll ");
    return confirm(soll + object + QStringLiteral(" wirklich eingetragen werden?"),
                   QStringLiteral("Eintragen"));
}

void ShowMessage(const QString &text) { Dialogs::service().showMessage(text); }

void MsgBox(const QString &text) { Dialogs::service().msgBox(text); }

void DisplayDatabaseError(const QString &code, const QString &message)
{
    // The user reads the German words first; SQLite's number stands after
    // the first paragraph, for whoever helps.
    QString text = message;
    bool zahl = false;
    // Only a positive number is shown; 0, -1 and codes that are not numbers leave the message as
    // it is. With code 5, "Gesperrt." followed by a second paragraph becomes "Gesperrt. (Fehler
    // 5)" with that paragraph after it; without a second paragraph the number goes to the end.
    if (code.toInt(&zahl) > 0 && zahl) {
        const QString nummer = QStringLiteral("Fehler %1").arg(code);
        const qsizetype absatz = text.indexOf(QLatin1String("\n\n"));
        if (text.isEmpty())
            text = nummer;
        else
            text.insert(absatz < 0 ? text.size() : absatz, QStringLiteral(" (") + nummer + QLatin1Char(')'));
    }
    MsgBox(QStringLiteral("Datenbankfehler: ") + text);
}

void DisplayDatabaseError()
{
    const QSqlError err = WahlenDB.lastError();
    QString code = err.nativeErrorCode();
    if (code.isEmpty())
        code = QString::number(err.type() == QSqlError::NoError ? 0 : -1);
    DisplayDatabaseError(code, Db::aufDeutsch(code, err.databaseText().isEmpty() ? err.text() : err.databaseText()));
}

QPoint centredPosition(const QSize &win, const QRect &screen)
{
    // Truncation goes towards zero: 1920 - 801 = 1119 gives 559, and a window one pixel wider than
    // the screen gets 0. A window larger than that starts left of the screen's edge.
    const int left = int(std::trunc((screen.width() - win.width()) / 2.0));
    const int top = int(std::trunc((screen.height() - win.height()) / 2.0));
    // The screen's own corner is added because a second screen need not start at 0: with left edge
    // 1920, the 559 becomes 2479.
    return {screen.left() + left, screen.top() + top};
}

void Importtext()
{
    // Three occurrences keep a decomposed "u" + combining diaeresis, as stored.
    const QString uDecomposed = QStringLiteral("u\u0308");
    QString t;
    t += QStringLiteral("\n");
    t += QStringLiteral("Wahlen aus anderen Programmen können übernommen werden, wenn sie folgendes Format haben:\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("(1) Wahlen 1/2 bzw. 3/4 jeweils:\n");
    t += QStringLiteral("Name; Vorname; Fachk") + uDecomposed + QStringLiteral("rzel1; Fachk") + uDecomposed
         + QStringLiteral("rzel2; Kürzel Ersatz1; Kürzel Ersatz 2\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("(2) Alternativwahlen A1 bzw. A2 jeweils:\n");
    t += QStringLiteral("Name; Vorname; Fachk") + uDecomposed + QStringLiteral("rzel\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("(3) Wahlen Großer Bereich:\n");
    t += QStringLiteral("Name; Vorname; Fachk") + uDecomposed + QStringLiteral("rzel1; Fachk") + uDecomposed
         + QStringLiteral("rzel2; ... ; Fachkürzel6\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Wichtig ist, dass die Fachkürzel übereinstimmen. Gelesen werden nur die für den Wahlbereich vorgesehenen Wahlen.\n");
    t += QStringLiteral("Sie können die Wahlen auch in dem jeweiligen Format exportieren.\n");
    ShowMessage(t);
}

// Empty until someone sets it; until then KurseFHide() does nothing. This lets the module trigger
// the action without knowing the window.
void (*KurseFHideHook)(bool visible) = nullptr;

void KurseFHide(bool visible)
{
    if (KurseFHideHook)
        KurseFHideHook(visible);
}

} // namespace globalsModule
