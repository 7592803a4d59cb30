/*
 * Shows a chart window's page in an HTML panel with a context menu, and manages saving the chart.
 * Display calls one section method for each entry of the section list configured for
 * DISPLAYCONTENT, which fills CONTENT, and SetHtml shows CONTENT with the document root's style
 * sheet and the stored font. Closing goes through QuerySaveChart into SaveChart. SaveChart
 * overwrites the chart's row only in the table keyTable_ records and otherwise appends a row, then
 * hands any new row number to sibling windows holding the same unsaved chart. Font, zoom, print,
 * copy and export act on the panel or on the shared window options.
 */
#include "windows/AstroBaseWindow.h"

#include "dialogs/HtmlPanel.h"
#include "dialogs/InfoDlg.h"
#include "dialogs/NewChartDlg.h"
#include "dialogs/PageText.h"
#include "calc/Calc2.h"
#include "model/Chart.h"
#include "model/DateFunctions.h"
#include "model/Formats.h"
#include "model/NumberText.h"
#include "model/TextIds.h"
#include "platform/CommandGuard.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "windows/SectionMarkup.h"
#include "windows/WindowServices.h"

#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QPrinter>

namespace selvanta {

TAstroBaseWindow::TAstroBaseWindow(WindowOwner* owner, const TChartParm& ChartParm)
    : TBaseForm(owner, ChartParm), htmlPanel_(new tHtmlPanel(ClientArea())), contextMenu_(new QMenu(this))
{
    htmlPanel_->setObjectName(QStringLiteral("HtmlPanel"));
    ClientArea()->layout()->addWidget(htmlPanel_);
    // Keys go to the page from the first: End and Page Down need no click.
    htmlPanel_->setFocus();
    connect(htmlPanel_, &tHtmlPanel::hotClick, this,
            [this](const QUrl& link) { runGuarded(this, [this, link] { HotClick(link); }); });

    // The menu and its actions are descendants of this window, so item() and setItemShown, which
    // search children by object name, find them by these names.
    contextMenu_->setObjectName(QStringLiteral("ContextMenu"));
    // One context-menu row: a null caption makes a separator, and a null handler leaves the entry
    // unconnected.
    struct Entry {
        const char* name;
        const char* caption;
        void (TAstroBaseWindow::*handler)();
    };
    const Entry entries[] = {
        {"InfoPopup2", "Info", &TAstroBaseWindow::InfoPopupClick},
        {"CopyItem2", "Copy", &TAstroBaseWindow::CopyAll},
        {"SaveItem2", "Save to file", &TAstroBaseWindow::ExportFile},
        {"N16", nullptr, nullptr},
        {"Preferences2", "Preferences", &TAstroBaseWindow::SetPreferences},
    };
    for (const Entry& e : entries) {
        QAction* a = e.caption ? contextMenu_->addAction(QString::fromLatin1(e.caption)) : contextMenu_->addSeparator();
        a->setObjectName(QLatin1String(e.name));
        // The handler is a pointer to a member function, so calling it on this dispatches to a
        // kind's override wherever the member is virtual.
        if (e.handler)
            connect(a, &QAction::triggered, this,
                    [this, h = e.handler] { runGuarded(this, [this, h] { (this->*h)(); }); });
    }
    htmlPanel_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(htmlPanel_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { contextMenu_->popup(htmlPanel_->mapToGlobal(p)); });

    // Text windows show the print entries and N2, which setDesignState in the base made a
    // separator.
    for (const char* name : {"N2", "PrintChartAspects", "PrintAnalysisItem", "PrintGraphic", "PrintAllItem"})
        setItemShown(name, true);
}

TAstroBaseWindow::~TAstroBaseWindow() = default;

void TAstroBaseWindow::OnFormCreate()
{
    SetLanguage();
}

void TAstroBaseWindow::Display()
{
    using Section = void (TAstroBaseWindow::*)();
    struct Key {
        const char* key;
        Section section;
    };
    static constexpr Key keys[] = {
        {"name", &TAstroBaseWindow::DisplayName},
        {"header", &TAstroBaseWindow::DisplayHeader},
        {"table", &TAstroBaseWindow::DisplayTable},
        {"list", &TAstroBaseWindow::DisplayTableList},
        {"planets", &TAstroBaseWindow::DisplayTablePlanets},
        {"planetsext", &TAstroBaseWindow::DisplayTablePlanetsExt},
        {"planethouse", &TAstroBaseWindow::DisplayTablePlanetHouse},
        {"aspects", &TAstroBaseWindow::DisplayTableAspects},
        {"signtypes", &TAstroBaseWindow::DisplayTableSignTypes},
        {"values", &TAstroBaseWindow::DisplayTableValues},
        {"numero", &TAstroBaseWindow::DisplayTableNumero},
        {"chinese", &TAstroBaseWindow::DisplayTableChinese},
        {"analysis", &TAstroBaseWindow::DisplayAnalysis},
    };
    // Sections run in the order of the configured list, not of keys: a list of name then aspects
    // calls DisplayName, then DisplayTableAspects. An entry matching no key is skipped, and an
    // entry listed twice runs twice.
    const QStringList sections = WindowOptions::current().GetDisplayContent(DISPLAYCONTENT);
    for (const QString& entry : sections)
        for (const Key& k : keys)
            if (entry == QLatin1String(k.key))
                (this->*k.section)();
}

// The style sheet is style.css inside the document root, which is also handed to the panel as its
// resource root before the page is set.
void TAstroBaseWindow::SetHtml()
{
    WindowOptions& options = WindowOptions::current();
    const WindowFont font = options.GetFont();
    const QString root = options.GetDocumentRoot();
    htmlPanel_->setResourceRoot(root);
    htmlPanel_->SetHtmlFromStr(CONTENT.TEXT, QDir(root).filePath(QStringLiteral("style.css")), font.name, font.size);
}

void TAstroBaseWindow::DoFormCloseQuery(bool& CanClose)
{
    // CanClose is false on Cancel, on a box closed unanswered, or when the save stored nothing;
    // the last chart below is recorded even then.
    CanClose = QuerySaveChart();
    // After the save: a chart saved now has its row number only from here on.
    WindowOptions::current().SetLastChart(CHART->INDEX);
}

// Picks one of three questions. Example: NAME Doe with an empty FIRSTNAME trims to Doe and uses
// the named form; both names empty trim to nothing, and the chart is then named by its date and
// time.
QString TAstroBaseWindow::SaveQuestion(bool nameTheChart) const
{
    WindowTexts& texts = WindowTexts::current();
    if (!nameTheChart)
        return texts.GetString(TEXT_SAVE_CHANGED_CHART);
    const QString name = (CHART->NAME + QLatin1Char(' ') + CHART->FIRSTNAME).trimmed();
    if (!name.isEmpty())
        return texts.GetString(TEXT_SAVE_CHANGED_CHART_OF).arg(name);
    return texts.GetString(TEXT_SAVE_CHANGED_UNNAMED_CHART).arg(DToC(CHART->DT) + QLatin1Char(' ') + TToC(CHART->DT));
}

bool TAstroBaseWindow::QuerySaveChart(bool nameTheChart)
{
    if (!FMODIFIED)
        return true;
    const MsgButton answer = MessageService::current().ask(this, windowTitle(), SaveQuestion(nameTheChart),
                                                           MsgIcon::Question, mbYes | mbNo | mbCancel);
    if (answer == mbYes)
        SaveChart();
    // A box closed unanswered, or a save that stored nothing, keeps the window.
    return answer == mbNo || (answer == mbYes && !FMODIFIED);
}

void TAstroBaseWindow::afterBuild()
{
    // The chart was loaded from, or belongs to, the table in use now.
    keyTable_ = ChartStore::current().ChartTableName();
    OnFormCreate();
}

// Overwrites the chart's own row only when the table in use is, ignoring case, the one keyTable_
// names, the store finds row INDEX there, and the user answers Yes; every other path appends a
// row.
void TAstroBaseWindow::SaveChart()
{
    ChartStore& store = ChartStore::current();
    const QString table = store.ChartTableName();
    bool positioned = false;
    try {
        MsgButton overwrite = mbNo;
        if (table.compare(keyTable_, Qt::CaseInsensitive) == 0 && store.LocateChart(CHART->INDEX)) {
            overwrite = MessageService::current().ask(this, QGuiApplication::applicationDisplayName(),
                                                      QStringLiteral("Overwrite saved chart?"), MsgIcon::Question,
                                                      mbYes | mbNo);
            // Closed unanswered (the program is ending): No would store a new row.
            if (overwrite == mbNone)
                return;
        }
        if (overwrite == mbYes)
            store.EditCurrent();
        else
            store.Append();
        positioned = true;
    } catch (const std::exception&) {
        // Any exception while locating or positioning drops the row number, so the chart is not
        // tied to a row that could not be reached.
        CHART->INDEX = -1;
    }
    // After a failed lookup the chart goes into a new row.
    if (!positioned)
        store.Append();
    // UnloadAndPost can give an appended chart a new row number. An unsaved chart with INDEX -1
    // that comes back with another number shares its row with the sibling windows; an overwrite
    // keeps INDEX and shares nothing.
    const int32_t before = CHART->INDEX;
    store.UnloadAndPost(*CHART);
    // From now on this table owns the row number, so the next save here offers to overwrite.
    keyTable_ = table;
    FMODIFIED = false;
    if (before != CHART->INDEX)
        ShareSavedRow(table);
    SetCaption();
    showMessage(this, QGuiApplication::applicationDisplayName(), QStringLiteral("Chart saved!"), MsgIcon::Information);
}

namespace {

// Two unsaved copies of one birth: the windows opened from a window show its
// chart as it stood then.
bool sameBirth(const tChart& a, const tChart& b)
{
    return a.CHARTTYPE == b.CHARTTYPE && a.NAME == b.NAME && a.FIRSTNAME == b.FIRSTNAME
           && a.JULIANDAY == b.JULIANDAY && a.LT == b.LT && a.LG == b.LG;
}

}  // namespace

// A chart saved into a new row: the sibling windows showing the same unsaved
// chart get its row too, or the last of them to close would record -1 as the
// last chart and the saved one would not open next time.
void TAstroBaseWindow::ShareSavedRow(const QString& table)
{
    if (!Owner())
        return;
    for (TBaseForm* form : Owner()->ownedWindows()) {
        auto* other = qobject_cast<TAstroBaseWindow*>(form);
        // Skips other window types, this window, windows without a chart, charts that already have
        // a row (INDEX 1 or above) and charts of another birth.
        if (!other || other == this || !other->CHART || other->CHART->INDEX >= 1 || !sameBirth(*other->CHART, *CHART))
            continue;
        other->CHART->INDEX = CHART->INDEX;
        // The sibling's next save then overwrites the shared row in this table instead of
        // appending a second copy.
        other->keyTable_ = table;
    }
}

void TAstroBaseWindow::ModifyChart()
{
    auto* dialog = new TNewChartDlg(this, *CHART);
    dialog->setWindowTitle(WindowTexts::current().GetString(TEXT_MODIFY));
    if (execAndFree(dialog) != QDialog::Accepted)
        return;
    // The edited chart is recalculated and marked modified, so closing asks to save it; CONTENT is
    // emptied so Display starts from an empty page before SetHtml shows it.
    Compute.Calc_Chart(*CHART);
    FMODIFIED = true;
    SetCaption();
    CONTENT.Clear();
    Display();
    SetHtml();
}

void TAstroBaseWindow::ExportFile()
{
    // A separator in the name would point the file into another folder, and
    // a NUL would cut the name there.
    QString suggested = CHART->NAME;
    suggested.removeIf([](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
    });
    std::optional<QString> name =
        DialogService::current().saveFileName(this, suggested, QStringLiteral("html (*.html)"));
    if (!name)
        return;
    // A name without a suffix gets .html: chart becomes chart.html, while chart.txt, or a.b with
    // its suffix b, is kept as typed.
    if (QFileInfo(*name).suffix().isEmpty())
        *name += QStringLiteral(".html");
    CONTENT.SaveToFile(*name);
}

void TAstroBaseWindow::PrintWindow()
{
    QPrinter& printer = tHtmlPanel::currentPrinter();
    const QMargins m = WindowOptions::current().Margins();
    // Each stored margin is divided by 100 before it reaches the panel, so 250 becomes 2.5; pages
    // 1 through the count the panel computes for this printer are printed with the
    // option-controlled header and footer.
    htmlPanel_->setPrintMargins(QMarginsF(m.left(), m.top(), m.right(), m.bottom()) / 100.0);
    const int pages = htmlPanel_->GetPrintPageCount(printer);
    htmlPanel_->PrintPages(printer, Header(), Footer(), 1, pages);
}

void TAstroBaseWindow::FontChange()
{
    WindowOptions& options = WindowOptions::current();
    const WindowFont current = options.GetFont();
    QFont initial(current.name);
    // A stored size of 0 or less opens the font dialog at 12 points; a cancelled dialog leaves the
    // stored font unchanged.
    initial.setPointSize(current.size > 0 ? current.size : 12);
    if (const std::optional<QFont> chosen = DialogService::current().chooseFont(this, initial))
        options.SetFont({chosen->family(), chosen->pointSize()});
}

void TAstroBaseWindow::zoomBy(int step)
{
    WindowOptions& options = WindowOptions::current();
    WindowFont font = options.GetFont();
    // Steps only within 6 to 60 points: 59 zooms in to 60, and 60 stays 60; the font is stored and
    // the page re-rendered either way.
    if ((step > 0 && font.size < 60) || (step < 0 && font.size > 6))
        font.size += step;
    options.SetFont(font);
    SetHtml();
}

void TAstroBaseWindow::ZoomIn()
{
    zoomBy(1);
}

void TAstroBaseWindow::ZoomOut()
{
    zoomBy(-1);
}

void TAstroBaseWindow::CopyAll()
{
    // The page as shown, not its markup: a table row is a line whatever
    // its cells' line breaks, and every character comes as the page shows it.
    htmlPanel_->ensureLoaded();
    QGuiApplication::clipboard()->setText(PageText(*htmlPanel_->document()));
}

void TAstroBaseWindow::CopyToCB()
{
    htmlPanel_->ensureLoaded();
    htmlPanel_->copy();
}

void TAstroBaseWindow::SelectAll()
{
    htmlPanel_->ensureLoaded();
    htmlPanel_->selectAll();
}

void TAstroBaseWindow::InfoPopupClick()
{
    const QPoint p = QCursor::pos();
    InfoWindow(p.x(), p.y());
}

void TAstroBaseWindow::InfoWindow(int32_t X, int32_t Y)
{
    WindowTexts& texts = WindowTexts::current();
    const QString crlf = QStringLiteral("\r\n");
    const sections::PlaceNames place = sections::placeNames(*CHART);
    // Lines joined by CRLF: the place with its state when there is one, the country, the long
    // moment after a leading space, then latitude and longitude, each formatted by formatFixed
    // with 6 and 2.
    const QString text = place.place + (place.state.isEmpty() ? QString() : QLatin1Char(' ') + place.state) + crlf
        + place.country + crlf
        + QLatin1Char(' ') + sections::longMoment(*CHART) + crlf
        + texts.GetString(TEXT_LATITUDE) + formatFixed(CHART->LT, 6, 2) + QLatin1Char(' ') + texts.GetString(TEXT_LONGITUDE)
        + formatFixed(CHART->LG, 6, 2);
    // Parented to this window and not kept here; it gets the chart's name where
    // TBaseForm::InfoWindow passes the window title.
    new TInfoDlg(this, X, Y, ElementRef(), TExtInfo(), CHART->NAME, text);
}

}  // namespace selvanta
