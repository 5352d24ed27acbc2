#pragma once
// Scripted dialogs whose print dialog, when confirmed, sends the printer's
// pages into a PDF file: a test sees whether and what was printed.
#include "support/TestEnv.h"

#include <QPrinter>

class PdfDialogs : public ScriptedDialogs {
public:
    QString pdfPath;
    bool printDialog(QPrinter &printer) override
    {
        ScriptedDialogs::printDialog(printer);
        if (printAnswer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
        }
        return printAnswer;
    }
};
