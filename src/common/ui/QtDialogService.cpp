/*
 * Carries out the dialog service with Qt's own dialogs and turns their outcome into plain values:
 * the caption of the button pressed, a path, a text or a yes/no. A cancelled file or folder dialog
 * gives an empty string. msgBox, and through it openFile's refusal, goes through ask(), whereas
 * showMessage does not wait for the user.
 */
#include "common/ui/QtDialogService.h"

#include "common/ui/ShowMSG.h"
#include "tools/ui/Calendar.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

namespace {
// Asked anew for each dialog, since the active window changes; it is null while no window of the
// program is active, and the dialog then has no parent.
QWidget *dialogParent() { return QApplication::activeWindow(); }

// Qt's own file dialog (where the desktop gives no dialog of its own) in
// details, every column but the name as wide as its texts: backups named
// by the minute tell apart by their size and time.
void spaltenGanz(QFileDialog &dlg)
{
    auto *liste = dlg.findChild<QTreeView *>(QStringLiteral("treeView"));
    // A dialog of the desktop has no such child and stays as it is.
    if (!liste)
        return;
    QHeaderView *kopf = liste->header();
    // The name column alone takes up the spare width; a stretched last column would compete with
    // it.
    kopf->setStretchLastSection(false);
    kopf->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < kopf->count(); ++i)
        kopf->setSectionResizeMode(i, QHeaderView::ResizeToContents);
    const QRect bildschirm = dlg.screen()->availableGeometry();
    // At least 900 x 500, but never larger than the screen: on one of 800 x 480 the dialog gets
    // just that size.
    dlg.resize(qMin(qMax(dlg.width(), 900), bildschirm.width()), qMin(qMax(dlg.height(), 500), bildschirm.height()));
}
} // namespace

QString QtDialogService::ask(const MessageBoxSpec &anfrage)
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
        // Esc and the close box then count as this button, so the caller gets the cancel caption.
        box.setEscapeButton(cancel);
    }
    if (!anfrage.alternateCaption.isEmpty())
        box.addButton(anfrage.alternateCaption, QMessageBox::DestructiveRole);
    box.exec();
    auto *clicked = qobject_cast<QPushButton *>(box.clickedButton());
    // The answer is the caption itself, which ScopeGuard::fragen compares with those it passed in;
    // the captions of one question must therefore differ. Without a button pressed it is empty.
    return clicked ? clicked->text() : QString();
}

void QtDialogService::msgBox(const QString &text)
{
    MessageBoxSpec anfrage;
    anfrage.message = text;
    ask(anfrage);
}

void QtDialogService::showMessage(const QString &text)
{
    // The one message window, sized to the text; returns at once.
    ShowMSG::zeige(text);
}

QString QtDialogService::openFile(const QString &title, const QString &dir, const QString &filter)
{
    QFileDialog dlg(dialogParent(), title, dir, filter);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    // The columns set up by spaltenGanz are seen only in the detail view.
    dlg.setViewMode(QFileDialog::Detail);
    spaltenGanz(dlg);
    const QString pfad = dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty() ? dlg.selectedFiles().first()
                                                                                           : QString();
    // A pipe or a device chosen would block the program at its first read.
    const QFileInfo info(pfad);
    // A cancelled dialog skips this test, and so does a path that does not exist, which is
    // returned unchanged.
    if (!pfad.isEmpty() && info.exists() && !info.isFile()) {
        msgBox(QStringLiteral("\"%1\" ist keine gewöhnliche Datei und kann nicht gelesen werden.").arg(info.fileName()));
        return QString();
    }
    return pfad;
}

QString QtDialogService::saveFile(const QString &title, const QString &suggestedPath, const QString &filter)
{
    // Qt asks by itself before an existing file is chosen for overwriting.
    return QFileDialog::getSaveFileName(dialogParent(), title, suggestedPath, filter);
}

QString QtDialogService::chooseFolder(const QString &title, const QString &dir)
{
    return QFileDialog::getExistingDirectory(dialogParent(), title, dir);
}

QString QtDialogService::inputText(const QString &title, const QString &prompt, const QString &value, bool *ok)
{
    // An empty text can be a real answer; only ok tells it from a cancelled dialog.
    return QInputDialog::getText(dialogParent(), title, prompt, QLineEdit::Normal, value, ok);
}

bool QtDialogService::printDialog(QPrinter &printer)
{
    QPrintDialog dlg(&printer, dialogParent());
    // The dialog writes the accepted settings into the caller's printer, so only the yes or no has
    // to be returned.
    return dlg.exec() == QDialog::Accepted;
}

bool QtDialogService::pageSetupDialog(QPrinter &printer)
{
    QPageSetupDialog dlg(&printer, dialogParent());
    return dlg.exec() == QDialog::Accepted;
}

PickedDate QtDialogService::pickDate(const QDate &date) { return Calendar::GetDate(date); }
