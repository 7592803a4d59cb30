#pragma once

#include <QMarginsF>
#include <QString>
#include <QTextBrowser>

#include <memory>

class QPainter;
class QPrinter;
class QTextDocument;

namespace selvanta {

// The HTML view of text windows, help panels and information windows. It
// shows a body fragment wrapped into a document with the style sheet inlined
// and the user's font; links are reported, never followed by the view.
class tHtmlPanel : public QTextBrowser {
    Q_OBJECT
public:
    explicit tHtmlPanel(QWidget* parent = nullptr);

    // The whole document around a body. A missing style sheet gives no rules;
    // one that cannot be read raises SelvantaError.
    static QString BuildDocument(const QString& NewHtml, const QString& Css, const QString& FontName,
                                 int FontSize);
    // html with every "<" that opens no tag, comment or declaration written
    // as "&lt;", so the viewer shows it as a browser would.
    static QString ShownAsText(const QString& html);

    // A long page in a shown panel shows its first screens at once; once they
    // are painted, the whole page follows, or comes at once when anything
    // reads or prints it.
    void SetHtmlFromStr(const QString& NewHtml, const QString& Css, const QString& FontName, int FontSize);
    // The whole page in the view, now.
    void ensureLoaded();
    // Where a long page can be cut for its first screens: before a table that
    // stands outside any other table, some screens in; -1 when the page is
    // short or has no such place.
    static qsizetype FirstScreensEnd(const QString& document);
    bool HasDocument() const { return hasDocument_; }
    // The whole page is in the view, not only its first screens.
    bool ShowsWholePage() const { return !partShown_; }
    const QString& Document() const { return document_; }

    // Pages of the shown document on printer, laid out inside the print margins.
    int GetPrintPageCount(QPrinter& printer);
    // Prints pages FromPage..ToPage with the header in the top margin and
    // "page footer" in the bottom margin; nothing when no document is shown.
    // A margin too narrow for its header or footer line moves the text
    // inwards, so neither is ever written over the text.
    void PrintPages(QPrinter& printer, const QString& Header, const QString& Footer, int FromPage, int ToPage);

    // Print margins from the paper's edges, in millimetres (0.5 inch at first).
    void setPrintMargins(const QMarginsF& millimetres) { printMargins_ = millimetres; }
    const QMarginsF& printMargins() const { return printMargins_; }

    // Pages may load images and style files only below this folder (and from
    // the resources); empty allows the resources alone.
    void setResourceRoot(const QString& folder) { resourceRoot_ = folder; }

    // What a page may load: files below root (none when it is empty) and the
    // program's resources; anything else is an empty value, never a lookup
    // of Qt's own. Safe on any thread.
    static QVariant ResourceBelow(const QString& root, int type, const QUrl& name);

    // The printer the Print commands use; the printer set-up changes it.
    static QPrinter& currentPrinter();

    // While a job is open on a printer, every PrintPages on that printer
    // adds its pages to the job instead of making a job of its own, so the
    // pages of several windows come out as one document (one file when
    // printing to a file, where separate jobs would overwrite each other).
    class PrintJob {
    public:
        explicit PrintJob(QPrinter& printer);
        ~PrintJob();  // ends the job; a job without pages is dropped
        PrintJob(const PrintJob&) = delete;
        PrintJob& operator=(const PrintJob&) = delete;

    private:
        friend class tHtmlPanel;
        QPrinter& printer_;
        std::unique_ptr<QPainter> painter_;
        int pages_ = 0;
        PrintJob* previous_;
    };

signals:
    void hotClick(const QUrl& link);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    // Copy and the keys a reader moves with (PageText.cpp).
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    // What a refused image is drawn as: one transparent pixel.
    static QImage refusedImage();
    void showDocument(const QString& html);
    void unpinBar();
    bool hasDocument_ = false;
    bool partShown_ = false;  // only the first screens are in the view
    quint64 pageNumber_ = 0;  // counts the pages set, so a late call for a replaced page is ignored
    quint64 restAsked_ = 0;   // the page whose rest is asked for
    bool barPinned_ = false;  // the scroll bar shown while a page is laid out
    QString document_;
    QString resourceRoot_;
    QMarginsF printMargins_{12.7, 12.7, 12.7, 12.7};
};

}  // namespace selvanta
