/*
 * Checks remplacerChamps against a table of cases: each row gives a template, a flat list
 * alternating placeholder and value, and the text expected. champs folds the flat list into the
 * pairs the function takes, and the slot of the same name runs the free function on each row and
 * compares. Rows cover repeated and adjacent placeholders, exact-case matching, placeholders left
 * alone when no value is given, empty values, and values inserted literally and never expanded
 * again.
 */
#include "records/Mail.h"

#include <QtTest>

// The placeholder engine that every mail of the program goes through.
class TstMail : public QObject
{
    Q_OBJECT

    using Champs = QList<QPair<QString, QString>>;

    // Placeholder and value, one after the other.
    static Champs champs(const QStringList &paires)
    {
        // An odd last item has no partner and is dropped: {"a", "b", "c"} yields the single pair
        // (a, b), and an empty list yields no pairs.
        Champs l;
        for (int i = 0; i + 1 < paires.size(); i += 2)
            l << qMakePair(paires.at(i), paires.at(i + 1));
        return l;
    }

    // The fifteen placeholders in their order, each with a value of its own.
    static QStringList tousLesChamps()
    {
        return {"*denomStg*", "Madame", "*prenomStg*", "Léa", "*nomStg*", "MARTIN", "*loginStg*", "lmartin",
                "*mdpStg*", "s1", "*prenomContactEnt*", "Jean", "*nomContactEnt*", "M. DUPONT",
                "*loginContactEnt*", "acme", "*mdpContactEnt*", "s2", "*prenomFrm*", "Paul", "*nomFrm*", "PROF",
                "*loginFrm*", "pprof", "*mdpFrm*", "s3", "*langue*", "Anglais", "*urlKVN*",
                "web.example/kvn/Korvane!.exe"};
    }

private slots:
    void remplacerChamps_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("paires");
        QTest::addColumn<QString>("attendu");

        QTest::newRow("les quinze champs")
            << "*denomStg* *prenomStg* *nomStg* *loginStg* *mdpStg*\n*prenomContactEnt* *nomContactEnt* "
               "*loginContactEnt* *mdpContactEnt*\n*prenomFrm* *nomFrm* *loginFrm* *mdpFrm*\n*langue* *urlKVN*"
            << tousLesChamps()
            << "Madame Léa MARTIN lmartin s1\nJean M. DUPONT acme s2\nPaul PROF pprof s3\n"
               "Anglais web.example/kvn/Korvane!.exe";
        QTest::newRow("chaque occurrence")
            << "*prenomStg*, *prenomStg* et *prenomStg*" << tousLesChamps() << "Léa, Léa et Léa";
        QTest::newRow("accolés") << "*nomStg**prenomStg*" << tousLesChamps() << "MARTINLéa";
        // Matching is case-sensitive: of the four spellings only the exact *prenomStg* is
        // replaced.
        QTest::newRow("casse") << "*PrenomStg* *prenomstg* *PRENOMSTG* *prenomStg*" << tousLesChamps()
                               << "*PrenomStg* *prenomstg* *PRENOMSTG* Léa";
        // *langue* has no pair in this list, so it stays in the output as it is rather than
        // becoming empty.
        QTest::newRow("champ non fourni") << "*loginStg* *langue* *urlKVN*"
                                          << QStringList{"*loginStg*", "lmartin", "*urlKVN*", "u"}
                                          << "lmartin *langue* u";
        // An empty value still removes its placeholder, as the empty brackets show.
        QTest::newRow("valeur vide") << "[*prenomStg*][*nomStg*]" << QStringList{"*prenomStg*", "", "*nomStg*", "X"}
                                     << "[][X]";
        // A typed value is never expanded again: no other account's password through a name.
        QTest::newRow("valeur contenant un champ plus loin dans la liste")
            << "*prenomFrm* *nomFrm* : *mdpFrm*"
            << QStringList{"*prenomFrm*", "*mdpFrm*", "*nomFrm*", "*nomFrm*", "*mdpFrm*", "secret"}
            << "*mdpFrm* *nomFrm* : secret";
        // For the row above, replacing pair after pair in list order over the whole text would
        // give "secret *nomFrm* : secret", so substitution happens in one pass over the template.
        // Here pair-by-pair replacement would also give the expected text; this row rules out
        // repeating passes until nothing changes, which would turn the inserted *prenomStg* into
        // Léa.
        QTest::newRow("valeur contenant un champ plus haut dans la liste")
            << "*prenomStg* *mdpStg*" << QStringList{"*prenomStg*", "Léa", "*mdpStg*", "*prenomStg*"}
            << "Léa *prenomStg*";
        QTest::newRow("url contenant un champ") << "*urlKVN*"
                                                << QStringList{"*mdpStg*", "s1", "*urlKVN*", "h*mdpStg*/k"}
                                                << "h*mdpStg*/k";
        // Markers that regular-expression replacement or QString::arg would interpret, such as $1,
        // \1, %1 and &, come out exactly as typed.
        QTest::newRow("valeurs insérées telles quelles")
            << "*nomStg*|*prenomStg*" << QStringList{"*nomStg*", "$1 \\1 %1 & \\n", "*prenomStg*", "a\nb#c"}
            << "$1 \\1 %1 & \\n|a\nb#c";
        QTest::newRow("aucun champ") << "Bonjour *nomStg*" << QStringList() << "Bonjour *nomStg*";
    }

    void remplacerChamps()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, paires);
        QFETCH(QString, attendu);
        // The :: prefix reaches the free function, since this slot has the same name.
        QCOMPARE(::remplacerChamps(texte, champs(paires)), attendu);
    }
};

QTEST_GUILESS_MAIN(TstMail)
#include "tst_mail.moc"
