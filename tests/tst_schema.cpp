/*
 * Checks which statements the database server itself refuses on the demo data, by MySQL native
 * error code, and which deletions it lets through. initTestCase loads the demo script once, and
 * every slot then runs against that same database in declaration order. The refusal cases change
 * nothing, so they come before suppressionsPermises and suppressionDeSession, which delete rows
 * for good. The helpers code and compter each wrap one QSqlQuery on the default connection and
 * turn its outcome into a single integer for QCOMPARE.
 */
#include "core/Requete.h"
#include "support/Banc.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// What the server itself refuses, on the demo data: later code relies on these refusals.
class TstSchema : public QObject
{
    Q_OBJECT

    // Native error code of a statement, 0 when it succeeds.
    int code(const QString &sql)
    {
        // Runs on the default connection. The driver gives the native code as text, so toInt turns
        // for example "1451" into 1451.
        QSqlQuery q;
        if (q.exec(sql))
            return 0;
        return q.lastError().nativeErrorCode().toInt();
    }

    // Returns the first column of the first row as an integer, or -1 when the statement fails or
    // yields no row, so a broken query can never pass for a count of 0.
    int compter(const QString &sql)
    {
        QSqlQuery q;
        if (!q.exec(sql) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

private slots:
    void initTestCase()
    {
        QString raison;
        BANC_EXIGER(Banc::preparerBase(&raison), raison);
        QVERIFY2(Banc::chargerSql(Banc::source("db/demo.sql"), Banc::nomBase(), &raison), qPrintable(raison));
    }

    void structure()
    {
        // The demo schema has exactly 24 tables. The next checks require that none lacks a primary
        // key, that all use InnoDB with a utf8mb4 collation, and that every foreign key is
        // RESTRICT on both delete and update. RESTRICT is what makes the deletions below fail with
        // 1451 instead of cascading.
        QCOMPARE(compter("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE()"), 24);
        QCOMPARE(compter("SELECT COUNT(*) FROM information_schema.tables t WHERE t.table_schema = DATABASE() "
                         "AND NOT EXISTS (SELECT 1 FROM information_schema.table_constraints c WHERE "
                         "c.table_schema = t.table_schema AND c.table_name = t.table_name "
                         "AND c.constraint_type = 'PRIMARY KEY')"),
                 0);
        QCOMPARE(compter("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE() "
                         "AND (engine <> 'InnoDB' OR table_collation NOT LIKE 'utf8mb4%')"),
                 0);
        QCOMPARE(compter("SELECT COUNT(*) FROM information_schema.referential_constraints WHERE "
                         "constraint_schema = DATABASE() AND (delete_rule <> 'RESTRICT' OR update_rule <> 'RESTRICT')"),
                 0);
        // auto_evaluation has no foreign key at all, which is why its row outlives the deletion of
        // its session in suppressionDeSession.
        QCOMPARE(compter("SELECT COUNT(*) FROM information_schema.key_column_usage WHERE table_schema = DATABASE() "
                         "AND table_name = 'auto_evaluation' AND referenced_table_name IS NOT NULL"),
                 0);
        // The signature and the three login mails exist from the start.
        QCOMPARE(compter("SELECT COUNT(*) FROM mail WHERE mail_id IN (0, 1, 2, 3)"), 4);
    }

    // Each row pairs a statement with the native code it must fail with: 1451 when a referenced
    // parent row is deleted, 1452 when a child points at a missing parent (0 counts as missing,
    // not as empty), 1364 when a NOT NULL column without a default is left out, and 1062 when a
    // unique key is duplicated.
    void refus_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("erreur");
        QTest::newRow("entreprise utilisée") << "DELETE FROM entreprise WHERE ent_id = 1" << 1451;
        QTest::newRow("stagiaire en session") << "DELETE FROM stagiaire WHERE stg_id = 1" << 1451;
        QTest::newRow("formateur de session") << "DELETE FROM formateur WHERE formateur_id = 2" << 1451;
        QTest::newRow("formateur responsable") << "DELETE FROM formateur WHERE formateur_id = 1" << 1451;
        QTest::newRow("langue utilisée") << "DELETE FROM langue WHERE lg_id = 1" << 1451;
        QTest::newRow("lieu utilisé") << "DELETE FROM lieu WHERE lieu_id = 10" << 1451;
        QTest::newRow("format utilisé") << "DELETE FROM format_form WHERE format_id = 2" << 1451;
        QTest::newRow("type utilisé") << "DELETE FROM type_form WHERE type_id = 1" << 1451;
        QTest::newRow("compétence au programme") << "DELETE FROM competence WHERE comp_id = 1" << 1451;
        QTest::newRow("module avec compétences") << "DELETE FROM module WHERE module_id = 1" << 1451;
        QTest::newRow("CECR d'une évaluation") << "DELETE FROM cecr WHERE cecr_id = 2" << 1451;
        QTest::newRow("CECR d'un brouillon") << "DELETE FROM cecr WHERE cecr_id = 1" << 1451;
        QTest::newRow("session avec lignes") << "DELETE FROM sess WHERE sess_id = 2" << 1451;
        QTest::newRow("stagiaire inconnu") << "INSERT INTO sess (sess_stg, sess_langue) VALUES (99, 1)" << 1452;
        QTest::newRow("responsable 0") << "UPDATE sess SET sess_resp = 0 WHERE sess_id = 1" << 1452;
        QTest::newRow("entreprise 0") << "UPDATE stagiaire SET stg_ent = 0 WHERE stg_id = 2" << 1452;
        QTest::newRow("questionnaire sans réponse") << "INSERT INTO quest_satisfaction (quest_sess_id) VALUES (1)" << 1364;
        // Copying the key columns of an existing row shows that (eval_sess, eval_debut) and
        // (prg_sess, prg_comp) are each held unique by the server.
        QTest::newRow("deuxième évaluation de début")
            << "INSERT INTO evaluation (eval_sess, eval_debut) SELECT eval_sess, eval_debut FROM evaluation LIMIT 1" << 1062;
        QTest::newRow("ligne de programme en double")
            << "INSERT INTO programme (prg_sess, prg_comp) SELECT prg_sess, prg_comp FROM programme LIMIT 1" << 1062;
    }

    void refus()
    {
        QFETCH(QString, sql);
        QFETCH(int, erreur);
        // A statement that unexpectedly succeeds yields 0 and so fails this comparison.
        QCOMPARE(code(sql), erreur);
    }

    // Reuses three of the refused statements above to check that classer maps the reference
    // refusal to Reference, the duplicate to Doublon and the missing value to Contrainte.
    void classementDesErreurs()
    {
        QSqlQuery q;
        QVERIFY(!q.exec("DELETE FROM entreprise WHERE ent_id = 1"));
        QCOMPARE(classer(q.lastError()), ErreurBdd::Reference);
        QVERIFY(!q.exec("INSERT INTO programme (prg_sess, prg_comp) SELECT prg_sess, prg_comp FROM programme LIMIT 1"));
        QCOMPARE(classer(q.lastError()), ErreurBdd::Doublon);
        QVERIFY(!q.exec("INSERT INTO quest_satisfaction (quest_sess_id) VALUES (1)"));
        QCOMPARE(classer(q.lastError()), ErreurBdd::Contrainte);
    }

    // The login must match whatever its case, while the password must match exactly: upper case or
    // three trailing blanks find no row.
    void motsDePasseExacts_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("mdp");
        QTest::addColumn<int>("trouve");
        QTest::newRow("exact") << "admin" << "admin" << 1;
        QTest::newRow("login sans casse") << "ADMIN" << "admin" << 1;
        QTest::newRow("casse du mot de passe") << "admin" << "ADMIN" << 0;
        QTest::newRow("blancs finaux") << "admin" << "admin   " << 0;
    }

    void motsDePasseExacts()
    {
        QFETCH(QString, login);
        QFETCH(QString, mdp);
        QFETCH(int, trouve);
        QSqlQuery q;
        // Both values go through named placeholders bound by executer, so only the server's
        // comparison decides the count.
        QVERIFY(executer(q, "SELECT COUNT(*) FROM formateur WHERE formateur_login = :l AND formateur_mdp = :m",
                         {{":l", login}, {":m", mdp}}));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), trouve);
    }

    void suppressionsPermises()
    {
        // Rows that no foreign key points at can go. For competence 12, the programme lines naming
        // it are removed first, since the competence alone would be refused like competence 1.
        QCOMPARE(code("DELETE FROM langue WHERE lg_id = 4"), 0);
        QCOMPARE(code("DELETE FROM cecr WHERE cecr_id = 6"), 0);
        QCOMPARE(code("DELETE FROM entreprise WHERE ent_id = 2"), 0);
        QCOMPARE(code("DELETE FROM programme WHERE prg_comp = 12"), 0);
        QCOMPARE(code("DELETE FROM competence WHERE comp_id = 12"), 0);
    }

    // A session goes once its rows in the other session tables are gone; its self-evaluation stays.
    void suppressionDeSession()
    {
        QVERIFY(compter("SELECT COUNT(*) FROM auto_evaluation WHERE auto_eval_sess = 1") == 1);
        // Child tables come first and sess last. With RESTRICT keys, deleting sess any earlier
        // would fail with 1451 and stop the test at that step.
        for (const char *sql : {"DELETE FROM fichier WHERE fichier_sess = 1", "DELETE FROM suivi WHERE suivi_sess = 1",
                                "DELETE FROM quest_satisfaction WHERE quest_sess_id = 1",
                                "DELETE FROM taches WHERE taches_sess = 1", "DELETE FROM programme WHERE prg_sess = 1",
                                "DELETE FROM evaluation_temp WHERE eval_sess = 1",
                                "DELETE FROM evaluation WHERE eval_sess = 1", "DELETE FROM cours WHERE cours_sess = 1",
                                "DELETE FROM sess WHERE sess_id = 1"})
            QCOMPARE(code(sql), 0);
        QCOMPARE(compter("SELECT COUNT(*) FROM sess WHERE sess_id = 1"), 0);
        QCOMPARE(compter("SELECT COUNT(*) FROM auto_evaluation WHERE auto_eval_sess = 1"), 1);
    }
};

QTEST_GUILESS_MAIN(TstSchema)
#include "tst_schema.moc"
