#include "ChartTableSql.h"

#include <QRegularExpression>

namespace selvanta {

QStringList chartTableStatementTemplates()
{
    return {
        QStringLiteral("CREATE TABLE $$$ (  NAME Varchar(40) DEFAULT '',  FIRSTNAME Varchar(40),")
            + QLatin1Char('"') + QStringLiteral("COMMENT") + QLatin1Char('"')
            + QStringLiteral(
                " Varchar(40), REFERENCE Varchar(40),ZODIAC Integer,BIRTHPLACE Varchar(40),CHARTTYPE Integer,"
                "HOUSETYPE Integer,SEX Integer,JULIANCAL Integer,JULIANDAY Float,COUNTRY Integer,STATE Integer,"
                "DT Date DEFAULT '01-01-2002' NOT NULL,TM Time DEFAULT '12:0' NOT NULL,ADJUST Float,LONGITUDE Float,"
                "LATITUDE Float,SIDERAL_T Float,P1 Float,R1 Integer,P2 Float,R2 Integer,P3 Float,R3 Integer,P4 Float,"
                "R4 Integer,P5 Float,R5 Integer,P6 Float,R6 Integer,P7 Float,R7 Integer,P8 Float,R8 Integer,P9 Float,"
                "R9 Integer,P10 Float,R10 Integer,P11 Float,R11 Integer,P12 Float,R12 Integer,P13 Float,P14 Float,"
                "P15 Float,P16 Float,P17 Float,P18 Float,P19 Float,P20 Float,P21 Float,P22 Float,P23 Float,P24 Float,"
                "IDX Integer NOT NULL,PRIMARY KEY (IDX));"),
        QStringLiteral("CREATE GENERATOR SEQ$$$;"),
        QStringLiteral("CREATE TRIGGER TRIG$$$ FOR $$$ ACTIVE BEFORE INSERT POSITION 0 AS BEGIN new.idx = next value for SEQ$$$; END"),
    };
}

QStringList chartTableStatements(const QString& table)
{
    QStringList out;
    for (QString s : chartTableStatementTemplates())
        out << s.replace(QLatin1String("$$$"), table, Qt::CaseInsensitive);
    return out;
}

QString normalizedChartTableName(const QString& name)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Z][A-Z0-9_]{0,26}$"));
    const QString n = name.trimmed().toUpper();
    return valid.match(n).hasMatch() ? n : QString();
}

}  // namespace selvanta
