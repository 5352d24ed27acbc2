#pragma once
// The modal print preview "Voransicht": shows the pages of Drucken::p one
// at a time, pages by buttons and arrow keys, zooms 0.25 to 2.5 and ends
// with print (gPrintOkay true) or exit (false). Every close sets
// Drucken::factor back to 1.
#include <QDialog>
#include <QImage>
#include <QPointer>

#include <memory>
#include <vector>

namespace Ui {
class PrintPreview;
}
class AutoButton;
class QLabel;
class QScrollBar;
class QToolButton;

class PrintPreview : public QDialog {
    Q_OBJECT
public:
    // The only preview window, created (and opened on page 1) when none is
    // open.
    static PrintPreview *instance();
    // The open preview, or nullptr.
    static PrintPreview *openWindow();
    ~PrintPreview() override;

    // Window width, height and left margin of the page for a page picture
    // on a screen of the given size.
    struct Sizing {
        int width = 0;
        int height = 0;
        int leftmargin = 0;
    };
    static Sizing sizeFor(const QSize &page, const QSize &screen);
    // Half-range of a scroll bar: trunc(page - canvas / 2).
    static int scrollRange(int pageExtent, int canvasExtent);
    // The scaled copy of a picture (the picture itself at factor 1).
    static QImage ScalePicture(const QImage &source, double factor);

    double zoom() const { return factor1; }

    QWidget *Preview;
    QScrollBar *vertScrollBar;
    QScrollBar *HorzScrollBar;
    QLabel *bildz;
    QToolButton *PrintButton;
    AutoButton *AutoButton1;
    AutoButton *AutoButton2;
    AutoButton *plus1;
    AutoButton *minus1;
    AutoButton *AusgangWin;

public slots:
    void PrintButton_Action();
    void AutoButton1_Action();
    void AutoButton2_Action();
    void plus1_Action();
    void minus1_Action();
    void AusgangWin_Action();
    void vertScrollBar_ValueChanged();
    void HorzScrollBar_ValueChanged();
    void done(int r) override;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    explicit PrintPreview(QWidget *parent = nullptr);
    void Event_Open();
    void Preview_Paint(QPainter &g);
    void showPage(int index);
    void applyZoom();
    void placeControls();

    std::unique_ptr<Ui::PrintPreview> ui;
    static QPointer<PrintPreview> s_instance;
    double factor1 = 1.0;
    int leftmargin = 0;
    QImage pic;
    // The pages as drawn: every zoom step scales from these, never from an
    // earlier copy, and each page keeps its own zoom.
    std::vector<QImage> m_base;
    std::vector<double> m_zoom;
};
