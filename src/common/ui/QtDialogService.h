#pragma once
// The program's real dialogs behind the dialog service: Qt message boxes,
// file dialogs, the message window, print and page set-up dialogs and the
// date picker "Datum wählen", each modal on the active window.
#include "common/dialogs/Dialogs.h"

class QtDialogService : public DialogService {
public:
    QString ask(const MessageBoxSpec &anfrage) override;
    void msgBox(const QString &text) override;
    void showMessage(const QString &text) override;
    QString openFile(const QString &title, const QString &dir, const QString &filter) override;
    QString saveFile(const QString &title, const QString &suggestedPath, const QString &filter) override;
    QString chooseFolder(const QString &title, const QString &dir) override;
    QString inputText(const QString &title, const QString &prompt, const QString &value, bool *ok) override;
    bool printDialog(QPrinter &printer) override;
    bool pageSetupDialog(QPrinter &printer) override;
    PickedDate pickDate(const QDate &date) override;
};
