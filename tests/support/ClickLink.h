#pragma once

#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace selvanta::test {

// Clicks the first link whose target is href in a shown browser, as a person
// would; false when the page has no such link.
inline bool clickLink(QTextBrowser& browser, const QString& href)
{
    for (QTextBlock b = browser.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isAnchor() || f.charFormat().anchorHref() != href)
                continue;
            QTextCursor c(browser.document());
            c.setPosition(f.position() + f.length() / 2);
            browser.setTextCursor(c);
            browser.ensureCursorVisible();
            const QPoint p = browser.cursorRect(c).center();
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, p);
            return true;
        }
    return false;
}

}  // namespace selvanta::test
