// Help pages and interpretation texts as the viewer shows them, and the menu
// commands the help pages tell a reader to choose.
#include "ContentData.h"

#include "support/TestDocRoot.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

using namespace selvanta::test;

namespace {

const ContentData& content() { return shippedContent(); }

QStringList words(const QString& s)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
    QStringList out;
    for (auto m = word.globalMatch(s); m.hasNext();)
        out << m.next().captured();
    return out;
}

// What a reader should see: the tags dropped, the character references read.
QString tagsStripped(QString html)
{
    static const QRegularExpression tag(QStringLiteral("</?[A-Za-z][^>]*>"));
    html.replace(tag, QStringLiteral(" "));
    return html.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&nbsp;"), QLatin1String(" "))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

QString firstDifference(const QStringList& want, const QStringList& got)
{
    qsizetype i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i])
        ++i;
    return QStringLiteral("after \"%1\": wanted \"%2\", shown \"%3\"")
        .arg(want.mid(std::max<qsizetype>(0, i - 4), 4).join(' '), want.mid(i, 4).join(' '), got.mid(i, 4).join(' '));
}

}  // namespace

// The viewer reads a stray "<" as the start of a tag and drops what follows:
// every word of a help page and of an interpretation text reaches the screen.
TEST(HelpPages, ViewerShowsEveryWord)
{
    QStringList lost;
    auto check = [&](const QString& what, const QString& html) {
        QTextDocument doc;
        doc.setHtml(html);
        const QStringList want = words(tagsStripped(html)), got = words(doc.toPlainText());
        if (want != got)
            lost << what + QLatin1Char(' ') + firstDifference(want, got);
    };
    for (auto it = content().help.cbegin(); it != content().help.cend(); ++it)
        check(QStringLiteral("help page %1").arg(it.key()), it.value());
    for (auto it = content().texts.cbegin(); it != content().texts.cend(); ++it) {
        const auto [s, t, p1, p2, a] = it.key();
        check(QStringLiteral("text (%1,%2,%3,%4,%5)").arg(s).arg(t).arg(p1).arg(p2).arg(a), it.value());
    }
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " texts lose words, first: " << lost.mid(0, 5).join('\n').toStdString();
}

// A help page names the commands as the menus show them: every command it
// sets in bold ("File, New" for an item of a menu) is an English text of the
// program, the page of a window or dialog names the command that opens it,
// and no two pages share a title.
TEST(HelpPages, NameTheMenusCommands)
{
    const QSet<QString> captions(content().captions.cbegin(), content().captions.cend());
    static const QRegularExpression bold(QStringLiteral("<b>([^<]*)</b>"));
    static const QRegularExpression title(QStringLiteral("^<h3>([^<]*)</h3>"));
    QStringList unknown;
    QMap<QString, int> titles;
    for (auto it = content().help.cbegin(); it != content().help.cend(); ++it) {
        for (auto m = bold.globalMatch(it.value()); m.hasNext();)
            for (const QString& part : m.next().captured(1).split(QLatin1String(", ")))
                if (!captions.contains(part))
                    unknown << QStringLiteral("page %1: %2").arg(it.key()).arg(part);
        const QString t = title.match(it.value()).captured(1);
        EXPECT_FALSE(t.isEmpty()) << "page " << it.key() << " has no title";
        EXPECT_FALSE(titles.contains(t)) << "pages " << titles.value(t) << " and " << it.key() << " share " << t.toStdString();
        titles.insert(t, it.key());
    }
    EXPECT_TRUE(unknown.isEmpty()) << "not a caption of the program: " << unknown.join("; ").toStdString();

    struct Opens {
        int page;
        const char* command;
    };
    const Opens opens[] = {
        {102, "Open"},           {106, "Edit chart file"},  {107, "Analysis files"},   {110, "Page setup"},
        {131, "Configure display"}, {301, "Daisy wheel"},  {302, "Daisy wheel"},      {304, "Side by side"},
        {306, "Clock"},          {307, "Line graph"},       {309, "Moon cycle"},       {310, "Values - pie"},
        {401, "List"},           {402, "Aspects"},          {403, "Analysis"},         {404, "New"},
        {501, "Transits"},       {502, "Compare to day"},   {503, "Previsions"},       {504, "Synastry"},
        {506, "Lunar return"},   {507, "Solar return"},       {508, "Progression"},      {509, "Mid-points"},
        {521, "Aspect grid"},    {601, "Options"},          {620, "Language and national"},
        {1081, "Localities"},    {1082, "Countries"},       {1083, "Time files"},      {1084, "States"},
        {1085, "Planets and stars"}, {3081, "Transits line graph"}, {905, "Transits line graph"},
        {5031, "Previsions"},    {6015, "Chart setup"},
    };
    for (const Opens& o : opens) {
        const QString page = content().help.value(o.page);
        EXPECT_TRUE(page.contains(QStringLiteral("<b>%1</b>").arg(QLatin1String(o.command))) ||
                    page.contains(QStringLiteral(", %1</b>").arg(QLatin1String(o.command))))
            << "page " << o.page << " does not name " << o.command;
    }
}

// What a page tells of a window holds for it: a reading follows the dates
// (a comparison's, the worths), the transit search takes the conjunction and
// the opposition unless the options add others, the progression window has
// no Chart menu, and the options dialog has no planets tab.
TEST(HelpPages, SayWhatTheWindowsDo)
{
    struct Claim {
        int page;
        const char* says;
        bool holds;
    };
    const Claim claims[] = {
        {5011, "lists the strongest first", false},
        {5012, "lists the strongest first", false},
        {5011, "the conjunction and the opposition", true},
        {5011, "<b>Transits</b> tab of <b>Utilities, Options</b>", true},
        {5012, "first the slow planets", true},
        {508, "add the aspect table with <b>Chart, Configure display</b>", false},
        {601, "planets tab", false},
        {601, "<b>Objects</b>/<b>Colours</b> tab", true},
    };
    for (const Claim& c : claims) {
        const QString text = content().help.value(c.page).simplified();
        EXPECT_EQ(text.contains(QLatin1String(c.says)), c.holds) << "page " << c.page << ": " << c.says;
    }
}
