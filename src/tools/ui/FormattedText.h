#pragma once
// The formatted-text control of the change-list viewer: a text edit on a
// document laid out in pages (tools/Aenderungsliste.h), shown in page view
// as a column of pages centred on a coloured ground, with margin guides
// and marks for blanks, tabs and paragraph ends. The text can be selected
// and edited; nothing reads it back. After a page is drawn, on screen and
// on paper, the control raises PostPageDraw with a painter whose origin is
// the page's corner.
#include "tools/Aenderungsliste.h"

#include <QColor>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace Rtf {
class Schrittleser;
}

class QPrinter;
class QScrollBar;

class FormattedText : public QTextEdit {
    Q_OBJECT
public:
    explicit FormattedText(QWidget *parent = nullptr);
    ~FormattedText() override;

    // Replaces the document with an RTF text (a text that is no RTF is
    // shown as it is), takes the page size and margins it gives and
    // forgets the undo history. A long RTF text comes in part by part
    // while the window takes input: the first part at once, the others
    // from the event loop; until the last the text cannot be edited.
    void setRTF(const QString &text);
    // Whether the text given last is in the document whole.
    bool geladen() const { return !m_leser; }

    bool isPageViewMode() const { return m_seitenansicht; }
    void setPageViewMode(bool seiten);
    // Screen pixels per point of the page.
    double getDisplayScale() const { return 1.0; }
    const Aenderungsliste::Seitenmass &getDoc() const { return m_mass; }
    int seitenzahl();

    // Prints the pages of the printer's page range (all when it names
    // none), each page from the paper's corner at the print scale (printer
    // dots per point), in page layout whatever the view; false when
    // nothing was printed.
    bool print(QPrinter &printer);

    // The scrollbars the control then places, shows and hides itself.
    void setScrollbars(QScrollBar *horizontal, QScrollBar *vertical);

    static QColor hintergrundfarbe() { return QColor(160, 173, 205); }
    static QColor randfarbe() { return QColor(160, 160, 160); }
    static QColor randlinienfarbe() { return QColor(202, 202, 202); }
    // Default font size (points) and tab stop (inches) of the text.
    static constexpr double vorgabePunkte = 14.0;
    static constexpr double vorgabeTabulator = 0.5;

signals:
    void PostPageDraw(FormattedText *sender, QPainter *g, int absolutePage, bool printing, double scale);

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void seitenEinrichten();
    QSizeF seitengroesse() const;
    void seitenSichern();
    void bereichVerfolgen(QScrollBar *senkrecht);
    void zentrieren();
    // Pages that reach into the visible part of the viewport.
    std::pair<int, int> sichtbareSeiten();
    // The next part of the text being read, laid out.
    void weiterLesen();
    // The text is read whole: its final page size, editing, undo.
    void gelesen();

    std::unique_ptr<Rtf::Schrittleser> m_leser;
    QTimer m_lesen;

    Aenderungsliste::Seitenmass m_mass;
    bool m_seitenansicht = true;
    int m_rand = -1;
};
