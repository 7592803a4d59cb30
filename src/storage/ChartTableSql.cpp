#include "ChartTableSql.h"

#include <QRegularExpression>

namespace selvanta {

namespace {

// The tables open in name order, accents and case aside, with a row limit:
// without an index on that very expression the engine sorts every row first.
QString chartNameIndexTemplate()
{
    return QStringLiteral("CREATE INDEX NAME$$$ ON $$$ COMPUTED BY (NAME COLLATE UNICODE_CI_AI);");
}

QString forTable(QString statement, const QString& table)
{
    return statement.replace(QLatin1String("$$$"), table, Qt::CaseInsensitive);
}

}  // namespace

QStringList chartTableStatementTemplates()
{
    // Real columns are DOUBLE PRECISION: the engine's FLOAT is 32 bits and
    // would cut the Julian day to whole days and shift coordinates.
    // BIRTHPLACE takes a CITY name, which may have 50 characters.
    return {
        QStringLiteral("CREATE TABLE $$$ (  NAME Varchar(40) DEFAULT '',  FIRSTNAME Varchar(40),")
            + QLatin1Char('"') + QStringLiteral("COMMENT") + QLatin1Char('"')
            + QStringLiteral(
                " Varchar(40), REFERENCE Varchar(40),ZODIAC Integer,BIRTHPLACE Varchar(50),CHARTTYPE Integer,"
                "HOUSETYPE Integer,SEX Integer,JULIANCAL Integer,JULIANDAY Double precision,COUNTRY Integer,STATE Integer,"
                "DT Date DEFAULT '01-01-2002' NOT NULL,TM Time DEFAULT '12:0' NOT NULL,ADJUST Double precision,LONGITUDE Double precision,"
                "LATITUDE Double precision,SIDERAL_T Double precision,P1 Double precision,R1 Integer,P2 Double precision,R2 Integer,P3 Double precision,R3 Integer,P4 Double precision,"
                "R4 Integer,P5 Double precision,R5 Integer,P6 Double precision,R6 Integer,P7 Double precision,R7 Integer,P8 Double precision,R8 Integer,P9 Double precision,"
                "R9 Integer,P10 Double precision,R10 Integer,P11 Double precision,R11 Integer,P12 Double precision,R12 Integer,P13 Double precision,P14 Double precision,"
                "P15 Double precision,P16 Double precision,P17 Double precision,P18 Double precision,P19 Double precision,P20 Double precision,P21 Double precision,P22 Double precision,P23 Double precision,P24 Double precision,"
                "IDX Integer NOT NULL,PRIMARY KEY (IDX));"),
        QStringLiteral("CREATE GENERATOR SEQ$$$;"),
        QStringLiteral("CREATE TRIGGER TRIG$$$ FOR $$$ ACTIVE BEFORE INSERT POSITION 0 AS BEGIN new.idx = next value for SEQ$$$; END"),
        chartNameIndexTemplate(),
    };
}

QStringList chartTableStatements(const QString& table)
{
    QStringList out;
    for (const QString& s : chartTableStatementTemplates())
        out << forTable(s, table);
    return out;
}

QString chartNameIndexName(const QString& table)
{
    return forTable(QStringLiteral("NAME$$$"), table);
}

QString chartNameIndexStatement(const QString& table)
{
    return forTable(chartNameIndexTemplate(), table);
}

QString normalizedChartTableName(const QString& name)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Z][A-Z0-9_]{0,26}$"));
    const QString n = name.trimmed().toUpper();
    return valid.match(n).hasMatch() ? n : QString();
}

QString chartTableCreateFailure(const QString& name, const QString& engineText)
{
    // An unquoted name the engine's grammar takes for a keyword ("SELECT", "ORDER").
    if (engineText.contains(QLatin1String("Token unknown")))
        return QStringLiteral("The chart table %1 could not be created: %1 is a word of the database language. "
                              "Choose another name.")
            .arg(name);
    // A name the file holds already, for a table, generator, trigger or index.
    const bool nameTaken = engineText.contains(QLatin1String("already exists"))
                           || engineText.contains(QLatin1String("violation of PRIMARY or UNIQUE KEY"));
    return QStringLiteral("The chart table %1 could not be created: %2").arg(name, engineText)
           + (nameTaken ? QStringLiteral("\nChoose another name.") : QString());
}

}  // namespace selvanta
