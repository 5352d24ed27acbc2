#pragma once
// Every message box, confirmation, input prompt and file dialog of the
// program goes through one replaceable DialogService, so tests can answer
// dialogs and read what would have been shown. This is the interface; the
// real dialogs are QtDialogService (common/ui/), installed by main().
#include <QDate>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QPrinter;

// A modal message dialog: message, explanation and up to three buttons.
struct MessageBoxSpec {
    QString message;
    QString explanation;
    QString actionCaption = QStringLiteral("OK"); // default button
    QString cancelCaption;                        // empty: hidden
    QString alternateCaption;                     // empty: hidden
};

// What the date picker gave back: a day, "kein Datum", or nothing at all
// because the window was closed otherwise (the field stays as it was).
struct PickedDate {
    enum class Kind { Day, NoDate, Closed };
    Kind kind = Kind::Closed;
    QDate day; // with Kind::Day

    static PickedDate ofDay(const QDate &d) { return {Kind::Day, d}; }
    static PickedDate noDate() { return {Kind::NoDate, {}}; }
    static PickedDate closed() { return {Kind::Closed, {}}; }
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // Shows the dialog modally; returns the caption of the button that
    // closed it, or an empty text when it was closed otherwise.
    virtual QString ask(const MessageBoxSpec &anfrage) = 0;
    // Plain modal message box with one OK button.
    virtual void msgBox(const QString &text) = 0;
    // The non-modal message window; returns at once.
    virtual void showMessage(const QString &text) = 0;
    // File dialogs: an empty result means cancelled. filter is a Qt filter
    // string ("Datenbank (*.rbd)").
    virtual QString openFile(const QString &title, const QString &dir, const QString &filter) = 0;
    virtual QString saveFile(const QString &title, const QString &suggestedPath, const QString &filter) = 0;
    virtual QString chooseFolder(const QString &title, const QString &dir) = 0;
    // One-line input prompt; ok tells whether the user confirmed.
    virtual QString inputText(const QString &title, const QString &prompt, const QString &value, bool *ok) = 0;
    // Printer and page dialogs; false when cancelled. Only the printer side
    // of the UI library calls them: the core never makes a QPrinter.
    virtual bool printDialog(QPrinter &printer) = 0;
    virtual bool pageSetupDialog(QPrinter &printer) = 0;
    // The modal date picker, opened on the month of date.
    virtual PickedDate pickDate(const QDate &date) = 0;
};

// Hands every dialog on to another service; a subclass changes or notes
// what it needs of some (a window's name on its boxes).
class DialogWeiterleitung : public DialogService {
public:
    explicit DialogWeiterleitung(DialogService &ziel) : m_ziel(ziel) {}
    QString ask(const MessageBoxSpec &anfrage) override { return m_ziel.ask(anfrage); }
    void msgBox(const QString &text) override { m_ziel.msgBox(text); }
    void showMessage(const QString &text) override { m_ziel.showMessage(text); }
    QString openFile(const QString &title, const QString &dir, const QString &filter) override
    {
        return m_ziel.openFile(title, dir, filter);
    }
    QString saveFile(const QString &title, const QString &suggestedPath, const QString &filter) override
    {
        return m_ziel.saveFile(title, suggestedPath, filter);
    }
    QString chooseFolder(const QString &title, const QString &dir) override { return m_ziel.chooseFolder(title, dir); }
    QString inputText(const QString &title, const QString &prompt, const QString &value, bool *ok) override
    {
        return m_ziel.inputText(title, prompt, value, ok);
    }
    bool printDialog(QPrinter &printer) override { return m_ziel.printDialog(printer); }
    bool pageSetupDialog(QPrinter &printer) override { return m_ziel.pageSetupDialog(printer); }
    PickedDate pickDate(const QDate &date) override { return m_ziel.pickDate(date); }

private:
    DialogService &m_ziel;
};

namespace Dialogs {
// The installed service: the one of setService, else the program's, else
// one that shows nothing and answers every question with "cancel".
DialogService &service();
// Installs another service (tests, a window's boxes named); nullptr
// restores the program's dialogs. The caller keeps ownership. Returns the
// one installed before (nullptr: the program's).
DialogService *setService(DialogService *s);
// The program's own dialogs (main() installs QtDialogService). The caller
// keeps ownership; nullptr removes them.
void setProgramService(DialogService *s);
} // namespace Dialogs

namespace globalsModule {
// "Soll" + object + " wirklich gelöscht werden?", "Sollen " + object +
// "daten wirklich importiert werden?", "Soll " + object + " wirklich
// eingetragen werden?"; two blanks where the parts meet stand as one. An
// import into a year group names it: "Sollen Schülerdaten wirklich in den
// Jahrgang S2 importiert werden?".
bool ConfirmDelete(const QString &object);
bool ConfirmImport(const QString &object, const QString &jahrgang = QString());
bool ConfirmEintrag(const QString &object);
// A question in an action's own words: message, explanation, the action
// button and "Abbruch"; true only when the action button was pressed.
bool ConfirmAktion(const QString &message, const QString &explanation,
                   const QString &action = QStringLiteral("Weiter"));
void ShowMessage(const QString &text);
// A plain modal message box with OK (the program's MsgBox).
void MsgBox(const QString &text);
// "Datenbankfehler: " + message, SQLite's code after its first paragraph:
// "Datenbankfehler: Auf dem Datenträger … (Fehler 13)".
void DisplayDatabaseError(const QString &code, const QString &message);
// The last error of globalsModule::WahlenDB.
void DisplayDatabaseError();
// Top-left position that centres a window of size win on screen
// (WindowToCenter, common/ui/WindowHelpers.h).
QPoint centredPosition(const QSize &win, const QRect &screen);
void Importtext();
// Course window columns for second choice and substitutes; the course
// window installs the routine when it exists.
void KurseFHide(bool visible);
extern void (*KurseFHideHook)(bool visible);
} // namespace globalsModule
