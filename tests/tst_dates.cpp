/*
 * Checks the date helpers through two data-driven Qt tests. One converts between the slash
 * day/month/year form and the dash year-month-day form, and from year-month-day to month/day/year.
 * The other decides whether a slash date is valid. Each _data method adds one row per case. The
 * matching test method fetches the columns by name and compares the helper's result with the
 * expected value.
 */
#include "core/Dates.h"

#include <QtTest>

class TstDates : public QObject
{
    Q_OBJECT

private slots:
    // The expected outputs pin frSql's handling of its input. It rebuilds the date from the first
    // three "/" parts with no zero padding, so "1/2/2013" gives "2013-2-1". A fourth part is
    // dropped. An empty part stays empty, so "//" gives "--". Fewer than three parts, empty input
    // or a null string give "".
    void conversions_data()
    {
        QTest::addColumn<QString>("fonction");
        QTest::addColumn<QString>("entree");
        QTest::addColumn<QString>("attendu");

        QTest::newRow("fr->sql") << "frSql" << "11/09/2013" << "2013-09-11";
        QTest::newRow("fr->sql sans zéros") << "frSql" << "1/2/2013" << "2013-2-1";
        QTest::newRow("fr->sql partie en trop") << "frSql" << "11/09/2013/x" << "2013-09-11";
        QTest::newRow("fr->sql partie vide") << "frSql" << "11//2013" << "2013--11";
        QTest::newRow("fr->sql masque vide") << "frSql" << "//" << "--";
        QTest::newRow("fr->sql vide") << "frSql" << "" << "";
        QTest::newRow("fr->sql nul") << "frSql" << QString() << "";
        QTest::newRow("fr->sql une partie") << "frSql" << "11" << "";
        QTest::newRow("fr->sql deux parties") << "frSql" << "11/09" << "";
        // sqlFr needs dash-separated parts: a slash date such as "11/09/2013" gives "" instead of
        // being passed through.
        QTest::newRow("sql->fr") << "sqlFr" << "2013-09-11" << "11/09/2013";
        QTest::newRow("sql->fr vide") << "sqlFr" << "" << "";
        QTest::newRow("sql->fr nul") << "sqlFr" << QString() << "";
        QTest::newRow("sql->fr deux parties") << "sqlFr" << "2013-09" << "";
        QTest::newRow("sql->fr autre séparateur") << "sqlFr" << "11/09/2013" << "";
        QTest::newRow("sql->us") << "sqlUs" << "2013-09-11" << "09/11/2013";
        QTest::newRow("sql->us vide") << "sqlUs" << "" << "";
        QTest::newRow("sql->us une partie") << "sqlUs" << "2013" << "";
    }

    void conversions()
    {
        QFETCH(QString, fonction);
        QFETCH(QString, entree);
        QFETCH(QString, attendu);
        QString obtenu;
        // Any name other than frSql or sqlFr falls through to dateSqlVersUs, so a misspelt
        // "fonction" cell would silently test the month/day/year conversion.
        if (fonction == "frSql")
            obtenu = dateFrVersSql(entree);
        else if (fonction == "sqlFr")
            obtenu = dateSqlVersFr(entree);
        else
            obtenu = dateSqlVersUs(entree);
        QCOMPARE(obtenu, attendu);
    }

    // The rows fix the calendar rules. Leap years follow the Gregorian rule (2000 accepted, 1900
    // refused). 1582 is the earliest accepted year. Day and month ranges depend on the month.
    // Spaces around the parts, as in " 5/ 3/2013 ", are tolerated.
    void validite_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("valide");

        QTest::newRow("bissextile 2012") << "29/02/2012" << true;
        QTest::newRow("bissextile 2000") << "29/02/2000" << true;
        QTest::newRow("premier jour 1582") << "01/01/1582" << true;
        QTest::newRow("fin d'année") << "31/12/2013" << true;
        QTest::newRow("blancs autour") << " 5/ 3/2013 " << true;
        QTest::newRow("29 février 2013") << "29/02/2013" << false;
        QTest::newRow("29 février 1900") << "29/02/1900" << false;
        QTest::newRow("30 février") << "30/02/2012" << false;
        QTest::newRow("31 avril") << "31/04/2013" << false;
        QTest::newRow("31 juin") << "31/06/2013" << false;
        QTest::newRow("31 novembre") << "31/11/2013" << false;
        QTest::newRow("1581") << "31/12/1581" << false;
        QTest::newRow("jour 0") << "00/01/2013" << false;
        QTest::newRow("jour 32") << "32/01/2013" << false;
        QTest::newRow("mois 13") << "01/13/2013" << false;
        QTest::newRow("lettres") << "aa/01/2013" << false;
        QTest::newRow("masque vide") << "//" << false;
        QTest::newRow("vide") << "" << false;
        QTest::newRow("deux parties") << "01/01" << false;
    }

    void validite()
    {
        QFETCH(QString, date);
        QFETCH(bool, valide);
        QCOMPARE(dateFrValide(date), valide);
    }
};

QTEST_GUILESS_MAIN(TstDates)
#include "tst_dates.moc"
