#include "common/dialogs/Dialogs.h"

#include "common/db/Db.h"
#include "common/ui/ShowMSG.h"
#include "common/db/globalsModule.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSqlError>
#include <QVBoxLayout>

#include <cmath>

namespace {
QWidget *dialogParent() { return QApplication::activeWindow(); }
} // namespace

QString DialogService::ask(const MessageBoxSpec &anfrage)
{
    QMessageBox box(dialogParent());
    box.setWindowTitle(QStringLiteral("Velmora"));
    box.setText(anfrage.message);
    box.setInformativeText(anfrage.explanation);
    QPushButton *action = box.addButton(anfrage.actionCaption, QMessageBox::AcceptRole);
    box.setDefaultButton(action);
    QPushButton *cancel = nullptr;
    if (!anfrage.cancelCaption.isEmpty()) {
        cancel = box.addButton(anfrage.cancelCaption, QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
    }
    if (!anfrage.alternateCaption.isEmpty())
        box.addButton(anfrage.alternateCaption, QMessageBox::DestructiveRole);
    box.exec();
    auto *clicked = qobject_cast<QPushButton *>(box.clickedButton());
    return clicked ? clicked->text() : QString();
}

void DialogService::msgBox(const QString &text)
{
    MessageBoxSpec anfrage;
    anfrage.message = text;
    ask(anfrage);
}

void DialogService::showMessage(const QString &text)
{
    // The one message window, sized to the text; returns at once.
    ShowMSG::zeige(text);
}

QString DialogService::openFile(const QString &title, const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileName(dialogParent(), title, dir, filter);
}

QString DialogService::saveFile(const QString &title, const QString &suggestedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(dialogParent(), title, suggestedPath, filter);
}

QString DialogService::chooseFolder(const QString &title, const QString &dir)
{
    return QFileDialog::getExistingDirectory(dialogParent(), title, dir);
}

QString DialogService::inputText(const QString &title, const QString &prompt, const QString &value, bool *ok)
{
    return QInputDialog::getText(dialogParent(), title, prompt, QLineEdit::Normal, value, ok);
}

bool DialogService::printDialog(QPrinter &printer)
{
    QPrintDialog dlg(&printer, dialogParent());
    return dlg.exec() == QDialog::Accepted;
}

bool DialogService::pageSetupDialog(QPrinter &printer)
{
    QPageSetupDialog dlg(&printer, dialogParent());
    return dlg.exec() == QDialog::Accepted;
}

QDate DialogService::pickDate(const QDate &startMonth)
{
    QDialog dlg(dialogParent());
    dlg.setWindowTitle(QStringLiteral("Datum"));
    auto *layout = new QVBoxLayout(&dlg);
    auto *cal = new QCalendarWidget(&dlg);
    cal->setLocale(QLocale(QLocale::German, QLocale::Germany));
    cal->setSelectedDate(startMonth);
    layout->addWidget(cal);
    auto *buttons = new QDialogButtonBox(&dlg);
    auto *none = buttons->addButton(QStringLiteral("kein Datum"), QDialogButtonBox::RejectRole);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(none, &QPushButton::clicked, &dlg, &QDialog::reject);
    QObject::connect(cal, &QCalendarWidget::activated, &dlg, &QDialog::accept);
    if (dlg.exec() == QDialog::Accepted)
        return cal->selectedDate();
    return {};
}

namespace Dialogs {
namespace {
DialogService g_default;
DialogService *g_service = nullptr;
} // namespace

DialogService &service() { return g_service ? *g_service : g_default; }
void setService(DialogService *s) { g_service = s; }
} // namespace Dialogs

namespace globalsModule {

namespace {
const QString kIrreversible = QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden.");

bool confirm(const QString &message, const QString &action)
{
    MessageBoxSpec anfrage;
    anfrage.message = message;
    anfrage.explanation = kIrreversible;
    anfrage.actionCaption = action;
    anfrage.cancelCaption = QStringLiteral("Abbruch");
    return Dialogs::service().ask(anfrage) == action;
}
} // namespace

bool ConfirmDelete(const QString &object)
{
    // No blank after "Soll": callers pass " der Jahrgang" or "en die ...".
    return confirm(QStringLiteral("Soll") + object + QStringLiteral(" wirklich gelöscht werden?"),
                   QStringLiteral("Löschen"));
}

bool ConfirmImport(const QString &object)
{
    return confirm(QStringLiteral("Sollen ") + object + QStringLiteral("daten wirklich importiert werden?"),
                   QStringLiteral("Import"));
}

bool ConfirmEintrag(const QString &object)
{
    return confirm(QStringLiteral("Soll ") + object + QStringLiteral(" wirklich eingetragen werden?"),
                   QStringLiteral("Eintragen"));
}

void ShowMessage(const QString &text) { Dialogs::service().showMessage(text); }

void MsgBox(const QString &text) { Dialogs::service().msgBox(text); }

void DisplayDatabaseError(const QString &code, const QString &message)
{
    MsgBox(QStringLiteral("Datenbankfehler: ") + code + QStringLiteral("\n\n") + message);
}

void DisplayDatabaseError()
{
    const QSqlError err = WahlenDB.lastError();
    QString code = err.nativeErrorCode();
    if (code.isEmpty())
        code = QString::number(err.type() == QSqlError::NoError ? 0 : -1);
    DisplayDatabaseError(code, err.databaseText().isEmpty() ? err.text() : err.databaseText());
}

void WindowToCenter(QWidget *w)
{
    if (!w)
        return;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    w->move(centredPosition(w->frameGeometry().size(), screen->availableGeometry()));
}

QPoint centredPosition(const QSize &win, const QRect &screen)
{
    const int left = int(std::trunc((screen.width() - win.width()) / 2.0));
    const int top = int(std::trunc((screen.height() - win.height()) / 2.0));
    return {screen.left() + left, screen.top() + top};
}

void datum(QLineEdit *field)
{
    if (!field)
        return;
    QDate start = QDate::currentDate();
    const QString text = field->text().trimmed();
    if (!text.isEmpty()) {
        for (const char *fmt : {"dd.MM.yyyy", "d.M.yyyy", "dd.MM.yy", "d.M.yy", "yyyy-MM-dd"}) {
            QDate d = QDate::fromString(text, QLatin1String(fmt));
            if (d.isValid()) {
                if (d.year() < 1950 && QLatin1String(fmt).endsWith(QLatin1String("yy")) && !QLatin1String(fmt).endsWith(QLatin1String("yyyy")))
                    d = d.addYears(100);
                start = d;
                break;
            }
        }
    }
    const QDate picked = Dialogs::service().pickDate(QDate(start.year(), start.month(), 1));
    if (picked.isValid() && picked.year() >= 1905)
        field->setText(picked.toString(QStringLiteral("dd.MM.yyyy")));
    else
        field->clear();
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

void (*KurseFHideHook)(bool visible) = nullptr;

void KurseFHide(bool visible)
{
    if (KurseFHideHook)
        KurseFHideHook(visible);
}

} // namespace globalsModule
