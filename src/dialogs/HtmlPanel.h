#pragma once

#include <QString>
#include <QTextBrowser>

#include <memory>

class QPainter;
class QPrinter;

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

    void SetHtmlFromStr(const QString& NewHtml, const QString& Css, const QString& FontName, int FontSize);
    bool HasDocument() const { return hasDocument_; }
    const QString& Document() const { return document_; }

    // Pages of the shown document on printer, with the print margins of 0.5 inch.
    int GetPrintPageCount(QPrinter& printer) const;
    // Prints pages FromPage..ToPage with the header near the top and "page
    // footer" near the bottom; nothing when no document is shown.
    void PrintPages(QPrinter& printer, const QString& Header, const QString& Footer, int FromPage,
                    int ToPage) const;

    // Pages may load images and style files only below this folder (and from
    // the resources); empty allows the resources alone.
    void setResourceRoot(const QString& folder) { resourceRoot_ = folder; }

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

    static constexpr int MarginHeight = 10;

signals:
    void hotClick(const QUrl& link);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    bool hasDocument_ = false;
    QString document_;
    QString resourceRoot_;
};

}  // namespace selvanta
