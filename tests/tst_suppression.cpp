/*
 * Drives supprimerEnregistrement, the deletion behind a tab page, through a UiTest that records
 * every message shown and answers confirmation questions from a queue of yes/no replies. init
 * empties the tables and reloads the demo script before each case. A case may first run extra SQL,
 * such as rows, triggers named refus or renamed columns. cleanup then drops the trigger and runs
 * any pending inverse statement held in m_retablir. Each case compares the recorded texts and
 * message kinds, the return value, the row counts of the target table, and a text snapshot of
 * module, competence and programme positions taken by positions().
 */
#include "core/Requete.h"
#include "records/Suppression.h"
#include "support/Banc.h"
#include "support/UiTest.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// Deleting a record from a tab page, on the demo data reloaded for every case.
class TstSuppression : public QObject
{
    Q_OBJECT

public:
    // Expected outcome of a case. Supprime means the row is gone and a success message shows;
    // Refuse shows the table's reference text; Echec shows the generic requeteEchouee text; Annule
    // means the answer was no and only the question appears. Q_ENUM lets it serve as a QFETCH
    // column.
    enum Issue { Supprime, Refuse, Echec, Annule };
    Q_ENUM(Issue)

private:
    // Per-type expectations: the table and key column used to count rows, the noun used in the
    // question, and the success and refusal texts the deletion must show.
    struct Genre
    {
        const char *table;
        const char *cle;
        QString question;
        QString succes;
        QString refus;
    };

    // m_prefixe ends with a blank and a newline and is joined to each reference text. m_simple has
    // neither and is the whole refusal text for types with no reference message.
    const QString m_prefixe = QStringLiteral("La requête n'a pas pu être exécutée ! \n");
    const QString m_simple = QStringLiteral("La requête n'a pas pu être exécutée !");
    const QString m_succes = QStringLiteral("Requête exécutée avec succès !|");
    const QString m_erreur = QStringLiteral("Erreur !|");
    // Restores what a case changed in the schema, even when it fails.
    QString m_retablir;

    // Type numbers follow those passed to supprimerEnregistrement. 12 and 13 have no case and,
    // like any other unlisted number, fall into the mail branch, so only call this with a listed
    // type or 15.
    Genre genre(int type) const
    {
        switch (type) {
        case 0: return {"stagiaire", "stg_id", "ce stagiaire", "Le stagiaire a été supprimé",
                        m_prefixe + "Des sessions sont peut-être rattachées à ce stagiaire..."};
        case 1: return {"entreprise", "ent_id", "cette entreprise", "L'entreprise a été supprimée",
                        m_prefixe + "Des stagiaires sont peut-être rattachés à cette entreprise..."};
        case 2: return {"langue", "lg_id", "cette langue", "La langue a été supprimée",
                        m_prefixe + "Des formations sont peut-être rattachées à cette langue..."};
        case 3: return {"lieu", "lieu_id", "ce lieu", "Le lieu a été supprimé",
                        m_prefixe + "Des formations sont peut-être rattachées à ce lieu..."};
        case 4: return {"format_form", "format_id", "ce format de formation", "Le format de formation a été supprimé",
                        m_prefixe + "Des formations sont peut-être rattachées à ce format..."};
        case 5: return {"type_form", "type_id", "ce type de formation", "Le type de formation a été supprimé",
                        m_prefixe + "Des formations sont peut-être rattachées à ce type..."};
        case 6: return {"cecr", "cecr_id", "ce niveau CECR", "Le niveau cecr a été supprimé",
                        m_prefixe + "Des formations sont peut-être rattachées à ce niveau CECR..."};
        case 7: return {"formateur", "formateur_id", "ce formateur", "Le formateur a été supprimé",
                        m_prefixe + "Des formations sont peut-être rattachées à ce formateur..."};
        case 8: return {"module", "module_id", "ce module", "Le module a été supprimé",
                        m_prefixe + "Des compétences sont peut-être rattachées à ce module..."};
        case 9: return {"competence", "comp_id", "cette compétence", "La compétence a été supprimée",
                        m_prefixe + "Un programme de formation est peut-être rattaché à cette compétence..."};
        case 10: return {"divers", "div_id", "cet élement", "L'élement a été supprimé", m_simple};
        case 11: return {"outils", "outils_id", "cet outils", "L'outils a été supprimé", m_simple};
        case 14: return {"commentaire_form", "comm_id", "ce commentaire",
                         "Le commentaire de formation a été supprimé", m_simple};
        default: return {"mail", "mail_id", "ce mail", "Le mail a été supprimé", m_simple};
        }
    }

    QString question(int type) const
    {
        return QStringLiteral("Confirmation|Etes-vous sûr de vouloir supprimer ") + genre(type).question + " ?";
    }

    // Returns the first value as text. On failure it returns the SQL error instead, prefixed, so a
    // broken query shows up in the comparison output and reads as 0 through toInt.
    static QString valeur(const QString &sql)
    {
        QSqlQuery q;
        if (!q.exec(sql) || !q.next())
            return QStringLiteral("échec : ") + q.lastError().text();
        return q.value(0).toString();
    }

    // The default condition 1 counts every row of the type's table.
    int lignes(int type, const QString &condition = QStringLiteral("1")) const
    {
        const Genre g = genre(type);
        return valeur(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(g.table, condition)).toInt();
    }

    int existe(int type, int id) const
    {
        return lignes(type, QStringLiteral("%1 = %2").arg(genre(type).cle).arg(id));
    }

    // Positions of every module and competence and every programme line.
    static QString positions()
    {
        // Each part lists its rows in a fixed order, with ties broken by id, so two snapshots are
        // equal only if no position, record or programme line changed. For example, "1:1 2:2 |
        // 1/2:1 | 1-2" reads: module 1 at position 1, competence 2 of module 1 at position 1, and
        // competence 2 in the programme of session 1.
        return valeur("SELECT GROUP_CONCAT(CONCAT(module_id, ':', module_ordre) ORDER BY module_ordre, module_id "
                      "SEPARATOR ' ') FROM module")
            + " | "
            + valeur("SELECT GROUP_CONCAT(CONCAT(comp_module, '/', comp_id, ':', comp_ordre) "
                     "ORDER BY comp_module, comp_ordre, comp_id SEPARATOR ' ') FROM competence")
            + " | "
            + valeur("SELECT GROUP_CONCAT(CONCAT(prg_sess, '-', prg_comp) ORDER BY prg_sess, prg_comp "
                     "SEPARATOR ' ') FROM programme");
    }

    static bool executerSql(const QString &sql)
    {
        QString raison;
        // An empty script counts as success without any call to the server, so rows with nothing
        // to prepare simply pass an empty string.
        if (sql.isEmpty() || Banc::executerSql(sql, Banc::nomBase(), &raison))
            return true;
        qWarning().noquote() << raison;
        return false;
    }

    static QList<UiTest::Genre> genres(const UiTest &ui)
    {
        QList<UiTest::Genre> g;
        for (const auto &m : ui.messages)
            g << m.genre;
        return g;
    }

    // An empty module at position 2 of five: modules 2 to 4 of the demo move down one.
    static constexpr const char *moduleAuMilieu =
        "UPDATE module SET module_ordre = module_ordre + 1 WHERE module_ordre >= 2;"
        "INSERT INTO module (module_id, module_descr, module_ordre) VALUES (9, 'Prononciation', 2);";
    // Both triggers are named refus, the name cleanup drops. They raise SQLSTATE 45000, a
    // user-defined error rather than a foreign-key refusal, so the deletion must report it as a
    // plain failure. %1 takes the table name.
    static constexpr const char *refusDesMisesAJour =
        "CREATE TRIGGER refus BEFORE UPDATE ON %1 FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refus';";
    static constexpr const char *refusDesSuppressions =
        "CREATE TRIGGER refus BEFORE DELETE ON %1 FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refus';";

private slots:
    void initTestCase()
    {
        Banc::isolerReglages();
        QString raison;
        BANC_EXIGER(Banc::preparerBase(&raison), raison);
    }

    void init()
    {
        QString raison;
        // Reloading before every case restores the rows a case deleted or added, but not schema
        // changes; those go through m_retablir.
        QVERIFY2(Banc::viderTables(&raison), qPrintable(raison));
        QVERIFY2(Banc::chargerSql(Banc::source("db/demo.sql"), Banc::nomBase(), &raison), qPrintable(raison));
    }

    void cleanup()
    {
        // Runs even when a check failed part-way, so the next case starts with no trigger and the
        // original column names.
        QVERIFY(executerSql(QStringLiteral("DROP TRIGGER IF EXISTS refus;") + m_retablir));
        m_retablir.clear();
    }

    void suppression_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("oui");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<Issue>("issue");

        // Stagiaire 90 has no session, so it can be deleted. moduleALaFin puts module 9 at
        // position 5, after the four demo modules, so deleting it moves no other module.
        const QString sansSession = "INSERT INTO stagiaire (stg_id, stg_nom, stg_ent) VALUES (90, 'NOUVEAU', 2);";
        const QString moduleALaFin = "INSERT INTO module (module_id, module_descr, module_ordre) VALUES (9, 'Prononciation', 5);";
        const QString trigger = refusDesSuppressions;

        QTest::newRow("stagiaire sans session") << 0 << 90 << true << sansSession << Supprime;
        QTest::newRow("stagiaire en session") << 0 << 1 << true << QString() << Refuse;
        QTest::newRow("entreprise sans stagiaire") << 1 << 2 << true << QString() << Supprime;
        QTest::newRow("entreprise avec stagiaires") << 1 << 1 << true << QString() << Refuse;
        QTest::newRow("langue libre") << 2 << 4 << true << QString() << Supprime;
        QTest::newRow("langue d'une session") << 2 << 1 << true << QString() << Refuse;
        QTest::newRow("lieu libre") << 3 << 14 << true << QString() << Supprime;
        QTest::newRow("lieu d'une session") << 3 << 10 << true << QString() << Refuse;
        QTest::newRow("format libre") << 4 << 3 << true << QString() << Supprime;
        QTest::newRow("format d'une session") << 4 << 2 << true << QString() << Refuse;
        QTest::newRow("type libre") << 5 << 3 << true << QString() << Supprime;
        QTest::newRow("type d'une session") << 5 << 1 << true << QString() << Refuse;
        QTest::newRow("CECR libre") << 6 << 6 << true << QString() << Supprime;
        QTest::newRow("CECR d'une évaluation") << 6 << 2 << true << QString() << Refuse;
        QTest::newRow("formateur libre") << 7 << 3 << true << QString() << Supprime;
        QTest::newRow("formateur responsable") << 7 << 1 << true << QString() << Refuse;
        QTest::newRow("module vide") << 8 << 9 << true << moduleALaFin << Supprime;
        QTest::newRow("module avec compétences") << 8 << 1 << true << QString() << Refuse;
        QTest::newRow("compétence libre") << 9 << 10 << true << QString() << Supprime;
        QTest::newRow("élément divers") << 10 << 20 << true << QString() << Supprime;
        QTest::newRow("outil") << 11 << 8 << true << QString() << Supprime;
        QTest::newRow("commentaire") << 14 << 6 << true << QString() << Supprime;
        QTest::newRow("mail") << 15 << 7 << true << QString() << Supprime;

        QTest::newRow("non : langue") << 2 << 4 << false << QString() << Annule;
        QTest::newRow("non : module") << 8 << 9 << false << moduleALaFin << Annule;
        QTest::newRow("non : compétence") << 9 << 10 << false << QString() << Annule;
        QTest::newRow("non : mail") << 15 << 7 << false << QString() << Annule;

        // A failure other than a reference is not told as one.
        QTest::newRow("échec : langue") << 2 << 4 << true << trigger.arg("langue") << Echec;
        QTest::newRow("échec : module") << 8 << 9 << true << moduleALaFin + trigger.arg("module") << Echec;
        QTest::newRow("échec : compétence") << 9 << 10 << true << trigger.arg("competence") << Echec;
        QTest::newRow("échec : mail") << 15 << 7 << true << trigger.arg("mail") << Echec;
    }

    void suppression()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(bool, oui);
        QFETCH(QString, avant);
        QFETCH(Issue, issue);
        // Preparation must succeed and the target must exist, so an outcome is never read from a
        // row that was never there.
        QVERIFY(executerSql(avant));
        QCOMPARE(existe(type, id), 1);
        const int total = lignes(type);
        const QString positionsAvant = positions();

        UiTest ui;
        ui.reponses.enqueue(oui);
        const bool resultat = supprimerEnregistrement(nullptr, type, id);

        const Genre g = genre(type);
        // Every outcome starts with the question. Supprime then adds a success as Information,
        // Refuse and Echec add a warning that differs only in text, and Annule adds nothing.
        QStringList attendus{question(type)};
        QList<UiTest::Genre> genresAttendus{UiTest::Genre::Question};
        if (issue == Supprime) {
            attendus << m_succes + g.succes + " de la base de données !";
            genresAttendus << UiTest::Genre::Information;
        } else if (issue != Annule) {
            attendus << m_erreur + (issue == Refuse ? g.refus : requeteEchouee);
            genresAttendus << UiTest::Genre::Avertissement;
        }
        QCOMPARE(ui.textes(), attendus);
        QCOMPARE(genres(ui), genresAttendus);
        QCOMPARE(resultat, issue == Supprime);
        QCOMPARE(existe(type, id), issue == Supprime ? 0 : 1);
        // On success the total must drop by exactly one, so no other row of the table may go with
        // it. On any other outcome the positions must not move either.
        QCOMPARE(lignes(type), issue == Supprime ? total - 1 : total);
        if (issue != Supprime)
            QCOMPARE(positions(), positionsAvant);
    }

    void renumerotation_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("attendu");

        // %1 stands for the competences of module 3. In the third row, competence 9 is third of
        // four in module 3; deleting it leaves 3/7:1 3/8:2 3/10:3. The programmes stay the same,
        // since no session uses competence 9.
        const QString competences = "1/1:1 1/2:2 1/3:3 1/4:4 2/5:1 2/6:2 %1 4/11:1 4/12:2";
        const QString programmes = "1-1 1-2 1-3 1-5 1-7 1-8 1-11 3-1 3-3 3-6 3-12";
        // After moduleAuMilieu the modules read 1:1 9:2 2:3 3:4 4:5. Deleting 9 moves modules 2, 3
        // and 4 back to positions 2, 3 and 4, giving the plain demo order.
        QTest::newRow("module 2 sur 5") << 8 << 9 << QString(moduleAuMilieu)
                                        << "1:1 2:2 3:3 4:4 | " + competences.arg("3/7:1 3/8:2 3/9:3 3/10:4")
                                               + " | " + programmes;
        // With module 9 placed first, every demo module shifts up by one and must come back after
        // the deletion.
        QTest::newRow("premier module") << 8 << 9
                                        << "UPDATE module SET module_ordre = module_ordre + 1;"
                                           "INSERT INTO module (module_id, module_descr, module_ordre) VALUES (9, 'X', 1);"
                                        << "1:1 2:2 3:3 4:4 | " + competences.arg("3/7:1 3/8:2 3/9:3 3/10:4")
                                               + " | " + programmes;
        // Only the later competences of the same module move up.
        QTest::newRow("compétence 3 sur 4") << 9 << 9 << QString()
                                            << "1:1 2:2 3:3 4:4 | " + competences.arg("3/7:1 3/8:2 3/10:3")
                                                   + " | " + programmes;
    }

    void renumerotation()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QString, avant);
        QFETCH(QString, attendu);
        QVERIFY(executerSql(avant));

        UiTest ui;
        ui.reponses.enqueue(true);
        QVERIFY(supprimerEnregistrement(nullptr, type, id));
        // Two messages are expected: the question and the success notice.
        QCOMPARE(ui.textes().size(), 2);
        QCOMPARE(positions(), attendu);
    }

    // Competence 1 stands in the programmes of sessions 1 and 3.
    void competenceAuProgramme_data()
    {
        QTest::addColumn<bool>("oui");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<Issue>("issue");
        QTest::newRow("non") << false << QString() << Annule;
        QTest::newRow("oui") << true << QString() << Supprime;
        // The programme lines come back when the renumbering fails after them.
        QTest::newRow("oui, renumérotation refusée") << true << QString(refusDesMisesAJour).arg("competence") << Echec;
    }

    void competenceAuProgramme()
    {
        QFETCH(bool, oui);
        QFETCH(QString, avant);
        QFETCH(Issue, issue);
        QVERIFY(executerSql(avant));
        const QString positionsAvant = positions();

        UiTest ui;
        // Two answers are queued: yes to the first question, then oui for the second question
        // offered after the reference refusal.
        ui.reponses << true << oui;
        const bool resultat = supprimerEnregistrement(nullptr, 9, 1);

        // The refusal is expected before the second question: the plain deletion is tried first
        // and runs into the programme lines.
        QStringList attendus{question(9), m_erreur + genre(9).refus,
                             "Confirmation|Voulez-vous tout de même supprimer compétence ?\n"
                             "Remarque : cela supprimera la compétence dans les programmes associés."};
        if (issue == Supprime)
            attendus << m_succes + "La compétence a été supprimée de la base de données !";
        if (issue == Echec)
            attendus << m_erreur + requeteEchouee;
        QCOMPARE(ui.textes(), attendus);
        QCOMPARE(resultat, issue == Supprime);
        if (issue == Supprime) {
            QCOMPARE(positions(), QString("1:1 2:2 3:3 4:4 | 1/2:1 1/3:2 1/4:3 2/5:1 2/6:2 3/7:1 3/8:2 3/9:3 3/10:4 "
                                  "4/11:1 4/12:2 | 1-2 1-3 1-5 1-7 1-8 1-11 3-3 3-6 3-12"));
        } else {
            // Both when the answer is no and when the update trigger stops the renumbering, the
            // snapshot, programme lines included, must equal the one taken before.
            QCOMPARE(positions(), positionsAvant);
        }
    }

    // A failure half-way leaves positions, records and programmes as they were.
    void echecEnCours_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("retablir");
        // Renaming the position column makes reading it fail while leaving the rows intact, and
        // the inverse rename goes into retablir. CHANGE must restate the full column definition,
        // here INT NOT NULL DEFAULT 0.
        const QString moduleRenomme = "ALTER TABLE module CHANGE %1 %2 INT NOT NULL DEFAULT 0;";
        const QString compRenomme = "ALTER TABLE competence CHANGE %1 %2 INT NOT NULL DEFAULT 0;";
        QTest::newRow("lecture de position du module")
            << 8 << moduleRenomme.arg("module_ordre", "module_rang") << moduleRenomme.arg("module_rang", "module_ordre");
        QTest::newRow("lecture de position de la compétence")
            << 9 << compRenomme.arg("comp_ordre", "comp_rang") << compRenomme.arg("comp_rang", "comp_ordre");
        // An update trigger stops the renumbering of later siblings. Nothing needs restoring
        // afterwards except the trigger, which cleanup drops.
        QTest::newRow("renumérotation des modules") << 8 << QString(refusDesMisesAJour).arg("module") << QString();
        QTest::newRow("renumérotation des compétences")
            << 9 << QString(refusDesMisesAJour).arg("competence") << QString();
    }

    void echecEnCours()
    {
        QFETCH(int, type);
        QFETCH(QString, avant);
        QFETCH(QString, retablir);
        // Module 9 at position 2 of five, competence 9 at position 3 of four: both have later siblings.
        QVERIFY(executerSql(moduleAuMilieu));
        const int id = 9;
        const QString positionsAvant = positions();
        // Stored before the schema change runs, so cleanup can undo it even if a check fails
        // before the explicit restore.
        m_retablir = retablir;
        QVERIFY(executerSql(avant));

        UiTest ui;
        ui.reponses.enqueue(true);
        QVERIFY(!supprimerEnregistrement(nullptr, type, id));
        QCOMPARE(ui.textes(), QStringList({question(type), m_erreur + requeteEchouee}));

        // Undone here before counting, since a renamed column would also break positions(). It is
        // then cleared so cleanup does not rename a second time, which would fail.
        QVERIFY(executerSql(m_retablir));
        m_retablir.clear();
        QCOMPARE(existe(type, id), 1);
        QCOMPARE(positions(), positionsAvant);
    }

    // The signature and the three login mails: refused before any question.
    void mailsProteges_data()
    {
        QTest::addColumn<int>("id");
        // One row for each of the ids 0 to 3.
        for (int id = 0; id <= 3; ++id)
            QTest::addRow("mail %d", id) << id;
    }

    void mailsProteges()
    {
        QFETCH(int, id);
        UiTest ui;
        // Two yes answers are queued, yet only the warning appears: the refusal comes before any
        // question is asked.
        ui.reponses << true << true;
        QVERIFY(!supprimerEnregistrement(nullptr, 15, id));
        QCOMPARE(ui.textes(),
                 QStringList{"Action Impossible|Ce mail est utilisé par Korvane et ne peut pas être supprimé."});
        QCOMPARE(genres(ui), QList<UiTest::Genre>{UiTest::Genre::Avertissement});
        QCOMPARE(existe(15, id), 1);
    }

    // A module or competence deleted meanwhile elsewhere: nothing runs, the page may reload.
    void dejaSupprime_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("texte");
        QTest::newRow("module") << 8 << "Action Impossible|Ce module n'existe plus dans la base de données !";
        QTest::newRow("compétence") << 9 << "Action Impossible|Cette compétence n'existe plus dans la base de données !";
    }

    void dejaSupprime()
    {
        QFETCH(int, type);
        QFETCH(QString, texte);
        const QString positionsAvant = positions();
        UiTest ui;
        ui.reponses.enqueue(true);
        // Id 99 does not exist. The call still returns true after the question and the "no longer
        // exists" warning, and the positions stay as they were.
        QVERIFY(supprimerEnregistrement(nullptr, type, 99));
        QCOMPARE(ui.textes(), QStringList({question(type), texte}));
        QCOMPARE(positions(), positionsAvant);
    }

    void typesSansSuppression()
    {
        const QString avant = positions();
        // None of these types is handled: each call returns false with no message at all, and
        // neither session 1 nor any position is touched. genre() is not used here, since it would
        // treat these types as mail.
        for (int type : {-1, 12, 13, 16}) {
            UiTest ui;
            ui.reponses << true << true;
            QVERIFY(!supprimerEnregistrement(nullptr, type, 1));
            QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.textes().join('\n')));
        }
        QCOMPARE(valeur("SELECT COUNT(*) FROM sess WHERE sess_id = 1").toInt(), 1);
        QCOMPARE(positions(), avant);
    }
};

QTEST_MAIN(TstSuppression)
#include "tst_suppression.moc"
