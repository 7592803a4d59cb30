#include "Options.h"

#include "model/Formats.h"

namespace selvanta {

std::unique_ptr<TOptions> TOptions::Create(Formats& formats)
{
    std::unique_ptr<TOptions> options(new TOptions(formats));
    options->build();
    return options;
}

TOptions::TOptions(Formats& formats) : m_formats(formats) {}

void TOptions::build()
{
    SetDBCharts(QStringLiteral("charts"));
    ReadIniFile(QStringLiteral("global"));
}

int32_t TOptions::GetAnalysisSection(int32_t I)
{
    switch (I) {
    case 1: case 2: case 4: case 6: case 8: case 10:
        return 1;
    case 3:
        return 2;
    default:
        return 0;
    }
}

void TOptions::SetAnalysisSection(int32_t, int32_t) {}

QString TOptions::GetAnalysisTable()
{
    return m_analysisTable;
}

void TOptions::SetAnalysisTable(const QString& S)
{
    m_analysisTable = S;
}

QString TOptions::GetDBCharts()
{
    return m_dbCharts;
}

void TOptions::SetDBCharts(const QString& S)
{
    m_dbCharts = S;
}

QString TOptions::GetDocumentRoot()
{
    return m_documentRoot;
}

void TOptions::SetDocumentRoot(const QString& S)
{
    m_documentRoot = S;
}

void TOptions::SetFont(const OptionFont&) {}

OptionFont TOptions::GetFont()
{
    return FFONT;
}

void TOptions::SetMargins(const QMargins&) {}

int32_t TOptions::GetDateFormat()
{
    return FDATEFORMAT;
}

void TOptions::SetDateFormat(int32_t F)
{
    FDATEFORMAT = F;
    switch (F) {
    case 0: m_formats.shortDateFormat = QStringLiteral("mm/dd/yyyy"); break;
    case 1: m_formats.shortDateFormat = QStringLiteral("dd/mm/yyyy"); break;
    case 2: m_formats.shortDateFormat = QStringLiteral("yyyy/mm/dd"); break;
    default: break;
    }
}

QChar TOptions::GetDateSep()
{
    return m_formats.dateSeparator;
}

void TOptions::SetDateSep(QChar F)
{
    m_formats.dateSeparator = F;
}

int32_t TOptions::GetTimeFormat()
{
    return FTIMEFORMAT;
}

void TOptions::SetTimeFormat(int32_t F)
{
    FTIMEFORMAT = F;
    if (F == 0) {
        m_formats.shortTimeFormat = QStringLiteral("hh:nn");
        m_formats.longTimeFormat = QStringLiteral("hh:nn:ss");
    } else if (F == 1) {
        m_formats.shortTimeFormat = QStringLiteral("hh:nn am/pm");
        m_formats.longTimeFormat = QStringLiteral("hh:nn:ss am/pm");
    }
}

int32_t TOptions::GetMeasureUnit()
{
    return FMEASUREUNIT;
}

int32_t TOptions::GetLanguage()
{
    return FLANGUAGE;
}

void TOptions::SetLanguage(int32_t L)
{
    FLANGUAGE = L;
}

void TOptions::ReadIniFile(const QString&) {}

void TOptions::WriteIniFile() {}

}  // namespace selvanta
