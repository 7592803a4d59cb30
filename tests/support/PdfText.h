#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace selvanta::test {

// Word boxes of a PDF in points, as poppler's pdftotext reads them, with
// the page (from 0) each stands on; top and bottom measured from the page's top.
struct PdfWord {
    QString text;
    double height;
    int page = 0;
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
};

inline QList<PdfWord> pdfWords(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils, see scripts/install-deps) could not read " << pdf.toStdString();
        return {};
    }
    static const QRegularExpression token(QString::fromLatin1(
        "<page |<word xMin=\"([^\"]*)\" yMin=\"([^\"]*)\" xMax=\"([^\"]*)\" yMax=\"([^\"]*)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = -1;
    for (auto m = token.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();) {
        const auto w = m.next();
        if (w.captured(0).startsWith(QLatin1String("<page")))
            ++page;
        else
        {
            const double top = w.captured(2).toDouble();
            const double bottom = w.captured(4).toDouble();
            words.append({w.captured(5), bottom - top, page, top, bottom, w.captured(1).toDouble(),
                          w.captured(3).toDouble()});
        }
    }
    return words;
}

// The page count and the first page's size in points, as poppler's pdfinfo reads them.
struct PdfPage {
    double width = 0;
    double height = 0;
    int pages = 0;
};

inline PdfPage pdfPage(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdfinfo (poppler-utils, see scripts/install-deps) could not read " << pdf.toStdString();
        return {};
    }
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    PdfPage page;
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(out);
    page.width = size.captured(1).toDouble();
    page.height = size.captured(2).toDouble();
    page.pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out).captured(1).toInt();
    return page;
}

// Whether the first page, rendered at 30 dpi by poppler's pdftoppm, has a
// pixel that is neither black, white nor grey.
inline bool pdfHasColour(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"),
                                         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm (poppler-utils) could not read " << pdf.toStdString();
        return false;
    }
    QImage image;
    image.loadFromData(p.readAllStandardOutput(), "PPM");
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))
                return true;
        }
    return false;
}

}  // namespace selvanta::test
