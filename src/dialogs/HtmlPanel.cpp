#include "dialogs/HtmlPanel.h"

#include "dialogs/LongTables.h"
#include "dialogs/PrintedPages.h"

#include "model/Error.h"
#include "platform/PrinterUse.h"
#include "platform/WholeFile.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextStream>
#include <QTextTable>

#include <algorithm>
#include <functional>
#include <memory>

namespace selvanta {

tHtmlPanel::tHtmlPanel(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // Qt's default breaks a word that does not fit its table cell ("Sagittariu|s",
    // "20°4|0'"); a cell grows to its longest word instead.
    setWordWrapMode(QTextOption::WordWrap);
    connect(this, &QTextBrowser::anchorClicked, this, &tHtmlPanel::hotClick);
}

QString tHtmlPanel::ShownAsText(const QString& html)
{
    // Browsers show a "<" that opens no tag ("Doe <-> Roe") as text; Qt's
    // parser drops it together with what follows.
    static const QRegularExpression strayLess(QStringLiteral("<(?![A-Za-z/!?])"));
    QString shown = html;
    return shown.replace(strayLess, QStringLiteral("&lt;"));
}

QString tHtmlPanel::BuildDocument(const QString& NewHtml, const QString& Css, const QString& FontName,
                                  int FontSize)
{
    QString style;
    if (QFileInfo::exists(Css)) {
        QTextStream in(readWholeFile(Css));
        in.setEncoding(QStringConverter::Utf8);
        QString line;
        while (in.readLineInto(&line)) {
            line.replace(QStringLiteral(" :"), QStringLiteral(":"));
            style += line + QLatin1Char('\n');
        }
    }
    return QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n"
                          "<style type=\"text/css\">")
        + style + QStringLiteral("</style>\n</head><body style=\"line-height: 30px;font-family:'") + FontName
        + QStringLiteral("';font-size:") + QString::number(FontSize) + QStringLiteral("px;\">\n")
        + ShownAsText(NewHtml) + QStringLiteral("\n</body></html>");
}

void tHtmlPanel::SetHtmlFromStr(const QString& NewHtml, const QString& Css, const QString& FontName, int FontSize)
{
    ++pageNumber_;
    document_ = BuildDocument(NewHtml, Css, FontName, FontSize);
    hasDocument_ = true;
    // Qt parses a long page (a year of transits has thousands of table cells)
    // for a good part of a second before the first line shows. The first
    // screens alone come at once; they look as the top of the whole page does,
    // since the cut never falls inside a table.
    const qsizetype cut = isVisible() ? FirstScreensEnd(document_) : -1;
    if (cut < 0) {
        partShown_ = false;
        showDocument(document_);
        return;
    }
    partShown_ = true;
    showDocument(document_.left(cut) + QStringLiteral("\n</body></html>"));
}

namespace {

// Whether a cell of the document draws a border of its own.
bool hasCellBorders(const QTextDocument& doc)
{
    static constexpr QTextFormat::Property styles[] = {
        QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellBottomBorderStyle,
        QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellRightBorderStyle};
    const QList<QTextFormat> formats = doc.allFormats();
    return std::any_of(formats.begin(), formats.end(), [](const QTextFormat& f) {
        return std::any_of(std::begin(styles), std::end(styles), [&](auto p) { return f.hasProperty(p); });
    });
}

// Qt lays a table with collapsed borders out at about twice the cost of one
// with separate borders (each cell's padding looks at its neighbours'
// borders, on every pass). A table with no border, no background and no cell
// borders looks the same either way once its cells have no spacing, which is
// what collapsing gives them.
void separateBorderlessTables(QTextFrame& frame)
{
    for (QTextFrame* child : frame.childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            if (format.borderCollapse() && format.border() == 0 && format.background().style() == Qt::NoBrush) {
                format.setBorderCollapse(false);
                format.setCellSpacing(0);
                table->setFormat(format);
            }
        }
        separateBorderlessTables(*child);
    }
}

// Makes doc the document Qt's own parse of html gives, letting Qt parse only
// what it must; parse puts html into doc as the caller's view does.
void fillDocument(QTextDocument& doc, const QString& html, const std::function<void(const QString&)>& parse)
{
    // Changes of Qt's own making, not the reader's: no undo step, no signals.
    const auto quietly = [&doc](const auto& change) {
        const QSignalBlocker quiet(&doc);
        const bool undo = doc.isUndoRedoEnabled();
        doc.setUndoRedoEnabled(false);
        change();
        doc.setUndoRedoEnabled(undo);
        doc.setModified(false);
    };
    const tLongTables tables(html);
    parse(tables.parsedPart());
    bool whole = true;
    if (tables.cutsAny())
        quietly([&] { whole = tables.addRows(doc); });
    if (!whole)
        parse(html);
    if (!hasCellBorders(doc))
        quietly([&] { separateBorderlessTables(*doc.rootFrame()); });
}

}  // namespace

void tHtmlPanel::showDocument(const QString& html)
{
    // With the scroll bar there from the start a long page is laid out once;
    // appearing afterwards, it would narrow the page and lay it all out again.
    // A short page loses the bar again (laid out again, cheaply); the first
    // screens of a long page keep it for the whole page that follows them.
    if (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        barPinned_ = true;
    }
    // The page is laid out once its tables are final: a null page size holds
    // Qt's layout off, and setting the size back starts it on the whole page.
    QTextDocument& doc = *document();
    const QSizeF page = doc.pageSize();
    doc.setPageSize(QSizeF(0, 0));
    fillDocument(doc, html, [this](const QString& part) { setHtml(part); });
    doc.setPageSize(page);
    unpinBar();
}

void tHtmlPanel::unpinBar()
{
    if (barPinned_ && !partShown_) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        barPinned_ = false;
    }
}

void tHtmlPanel::ensureLoaded()
{
    if (!partShown_)
        return;
    partShown_ = false;
    const int scrolled = verticalScrollBar()->value();
    showDocument(document_);
    verticalScrollBar()->setValue(scrolled);
}

qsizetype tHtmlPanel::FirstScreensEnd(const QString& document)
{
    // A page this short is parsed quickly whole; the first part holds more
    // than the tallest screen shows.
    constexpr qsizetype kLongPage = 64 * 1024;
    constexpr qsizetype kFirstPart = 8 * 1024;
    if (document.size() < kLongPage)
        return -1;
    static const QRegularExpression tableTag(QStringLiteral("<(/?)table\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    const qsizetype body = document.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    int depth = 0;
    for (auto it = tableTag.globalMatch(document, std::max<qsizetype>(body, 0)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.capturedView(1).isEmpty()) {
            depth = std::max(0, depth - 1);
            continue;
        }
        if (depth == 0 && m.capturedStart() >= kFirstPart)
            return m.capturedStart();
        ++depth;
    }
    return -1;
}

namespace {

// What the user does, on the panel or its viewport: it must reach the whole page.
bool byTheUser(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool tHtmlPanel::event(QEvent* e)
{
    if (byTheUser(e->type()))
        ensureLoaded();
    return QTextBrowser::event(e);
}

bool tHtmlPanel::viewportEvent(QEvent* e)
{
    if (byTheUser(e->type()))
        ensureLoaded();
    const bool handled = QTextBrowser::viewportEvent(e);
    // The whole page is made once the first screens are on the screen: made
    // before, it would hold them back. Made on another thread instead, it
    // came no sooner, at the same cost, and the longest wait of a key while
    // it came was the same.
    if (e->type() == QEvent::Paint && partShown_ && restAsked_ != pageNumber_) {
        restAsked_ = pageNumber_;
        QMetaObject::invokeMethod(
            this,
            [this, page = pageNumber_] {
                if (page == pageNumber_)
                    ensureLoaded();
            },
            Qt::QueuedConnection);
    }
    return handled;
}

namespace {

// The page as the screen shows it at zoom 100%: laid out at the screen's
// logical resolution (CSS pixels there), then scaled to the printer. Laid out
// on the printer itself, a pixel would be one printer dot.
// The text runs inside the print margins; the header's line stands in the
// top margin and the footer's in the bottom one. A margin too narrow for its
// line moves the text inwards, so neither is ever written over a line.
struct PrintLayout {
    std::unique_ptr<QTextDocument> doc;
    double scale = 1.0;  // printer dots per layout pixel
    QPointF body;        // the text's top-left corner, in painter coordinates
    QPointF header;      // the header's baseline start
    QPointF footer;      // the footer's baseline start
    QSizeF page;         // the text's room on a sheet, in layout pixels
    QList<PrintedPage> pages;
};

PrintLayout printLayout(const QTextDocument& shown, QPrinter& printer, const QMarginsF& margins)
{
    // No margins of the printer's own beyond the edge it cannot print on:
    // the stored margins are measured from the paper's edges.
    printer.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    const double dotsX = printer.logicalDpiX() / 25.4;
    const double dotsY = printer.logicalDpiY() / 25.4;
    const QFontMetricsF lines(QGuiApplication::font(), &printer);
    const double gap = lines.height() / 2;
    const double edge = lines.height();  // keeps header and footer off the paper's very edge

    double left = std::max(margins.left() * dotsX, printable.left());
    double right = std::min(paper.width() - margins.right() * dotsX, printable.right());
    double top = std::max(margins.top() * dotsY, printable.top());
    double bottom = std::min(paper.height() - margins.bottom() * dotsY, printable.bottom());
    const double headerLine = std::max(top - gap - lines.descent(), printable.top() + edge + lines.ascent());
    top = std::max(top, headerLine + lines.descent() + gap);
    const double footerLine = std::min(bottom + gap + lines.ascent(), printable.bottom() - edge - lines.descent());
    bottom = std::min(bottom, footerLine - lines.ascent() - gap);
    // Margins that leave almost no paper still leave room for some text.
    right = std::max(right, left + paper.width() / 4);
    bottom = std::max(bottom, top + paper.height() / 4);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    PrintLayout layout;
    // A clone keeps no loaded images; under the shown document's parent it
    // asks the panel for them again instead of loading them itself.
    layout.doc.reset(shown.clone(shown.parent()));
    layout.doc->setDefaultTextOption(shown.defaultTextOption());
    MarkHeadingRows(*layout.doc);
    layout.scale = printer.logicalDpiY() / screenDpi;
    const QPointF origin = printable.topLeft();
    layout.body = QPointF(left, top) - origin;
    layout.header = QPointF(left, headerLine) - origin;
    layout.footer = QPointF(left, footerLine) - origin;
    const QSizeF body(right - left, bottom - top);
    // Laid out as one long page, then cut into sheets where no line and no
    // table row is cut (Qt's own pages break a row at a different line in
    // each cell).
    layout.doc->setTextWidth(body.width() / layout.scale);
    // A table wider than the text (its cells never break a word) would run
    // past the right margin: such a page is printed smaller.
    const double needed = layout.doc->idealWidth();
    if (needed > body.width() / layout.scale) {
        layout.scale = body.width() / needed;
        layout.doc->setTextWidth(body.width() / layout.scale);
    }
    layout.page = body / layout.scale;
    layout.pages = PrintedPages(*layout.doc, layout.page.height());
    return layout;
}

}  // namespace

int tHtmlPanel::GetPrintPageCount(QPrinter& printer)
{
    ensureLoaded();
    if (!hasDocument_)
        return 0;
    return static_cast<int>(printLayout(*document(), printer, printMargins_).pages.size());
}

namespace {

tHtmlPanel::PrintJob* openJob = nullptr;

void beginPainter(QPainter& painter, QPrinter& printer)
{
    checkPrinterUsable(printer);
    if (!painter.begin(&printer))
        throw SelvantaError(QStringLiteral("The printer cannot be used"));
}

}  // namespace

tHtmlPanel::PrintJob::PrintJob(QPrinter& printer) : printer_(printer), previous_(openJob)
{
    openJob = this;
}

tHtmlPanel::PrintJob::~PrintJob()
{
    openJob = previous_;
    if (!painter_)
        return;
    if (pages_ == 0)
        printer_.abort();
    painter_->end();
}

void tHtmlPanel::PrintPages(QPrinter& printer, const QString& Header, const QString& Footer, int FromPage, int ToPage)
{
    ensureLoaded();
    if (!hasDocument_)
        return;
    const PrintLayout layout = printLayout(*document(), printer, printMargins_);
    PrintJob* job = openJob && &openJob->printer_ == &printer ? openJob : nullptr;
    QPainter own;
    QPainter* painter = &own;
    if (job) {
        if (!job->painter_) {
            auto begun = std::make_unique<QPainter>();
            beginPainter(*begun, printer);
            job->painter_ = std::move(begun);
        }
        painter = job->painter_.get();
    } else {
        beginPainter(own, printer);
    }
    int drawn = 0;
    for (int p = FromPage; p <= ToPage; ++p) {
        // Pages of an earlier window of the same job come first.
        if (drawn > 0 || (job && job->pages_ > 0))
            printer.newPage();
        if (!Header.isEmpty())
            painter->drawText(layout.header, Header);
        if (p >= 1 && p <= layout.pages.size()) {
            painter->save();
            painter->translate(layout.body);
            painter->scale(layout.scale, layout.scale);
            DrawPrintedPage(*painter, *layout.doc, layout.pages[p - 1], layout.page.width());
            painter->restore();
        }
        if (!Footer.isEmpty())
            painter->drawText(layout.footer, QString::number(p) + QLatin1Char(' ') + Footer);
        ++drawn;
        if (job)
            ++job->pages_;
    }
    if (job)
        return;
    if (drawn == 0)
        printer.abort();
    own.end();
}

QPrinter& tHtmlPanel::currentPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

QVariant tHtmlPanel::loadResource(int type, const QUrl& name)
{
    return ResourceBelow(resourceRoot_, type, name);
}

QVariant tHtmlPanel::ResourceBelow(const QString& folder, int type, const QUrl& name)
{
    // A refused or missing resource still gets a value: given none, Qt loads
    // the name itself, relative to the working directory and with a dozen
    // image suffixes tried.
    const QVariant nothing = type == QTextDocument::ImageResource ? QVariant(refusedImage()) : QVariant(QByteArray(""));
    QString path;
    if (name.scheme() == QLatin1String("qrc")) {
        path = QLatin1Char(':') + name.path();
    } else {
        if (folder.isEmpty() || (!name.scheme().isEmpty() && !name.isLocalFile()))
            return nothing;
        const QString root = QFileInfo(folder).canonicalFilePath();
        const QString asked = name.isLocalFile() ? name.toLocalFile() : QDir(folder).filePath(name.path());
        path = QFileInfo(asked).canonicalFilePath();
        if (root.isEmpty() || path.isEmpty() || !path.startsWith(root + QLatin1Char('/')))
            return nothing;
    }
    if (path.startsWith(QLatin1Char(':'))) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QVariant(file.readAll()) : nothing;
    }
    try {
        return readWholeFile(path);
    } catch (const SelvantaError&) {
        return nothing;  // a pipe or a device named in a page would hold the view
    }
}

QImage tHtmlPanel::refusedImage()
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace selvanta
