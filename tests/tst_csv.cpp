/*
 * Checks the CSV export and import of trainees and companies against a live test database.
 * initTestCase prepares the schema; init empties the tables and the temporary folder, then seeds
 * two companies and one trainee; cleanup restores the default account, drops the "refus" trigger
 * and undoes any schema change named in m_retablir. A UiTest answers each file prompt with the
 * next path queued in fichiers and records every message as "title|text", and cases compare those
 * lists. Results are also checked through exported bytes and through the table rows that rangees
 * reads back.
 */
#include "core/FichiersCsv.h"
#include "core/Requete.h"
#include "support/Banc.h"
#include "support/UiTest.h"

#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Records the messages and runs `pendant` at each warning, while the import is under way.
class UiTemoin : public UiTest
{
public:
    // Called from message() on each warning; left empty, it does nothing.
    std::function<void()> pendant;

    // Records the message before running pendant, so the list stays complete even when pendant
    // disturbs the connection.
    void message(QWidget *parent, Ihm::Genre genre, const QString &titre, const QString &texte) override
    {
        UiTest::message(parent, genre, titre, texte);
        if (pendant && genre == Ihm::Genre::Avertissement)
            pendant();
    }
};

// Trainee and company files: export bytes, round trip, and what the import refuses.
class TstCsv : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dossier;
    // Parent widget passed to every export and import; uneTransaction looks for the progress
    // dialog among its children.
    QWidget m_fenetre;
    // Restores what a case changed in the schema, even when it fails.
    QString m_retablir;

    const QString m_finStagiaires = QStringLiteral(
        "Importation terminée|Importation des stagiaires terminée !\nSe déconnecter pour les voir apparaître dans la liste.");
    const QString m_finEntreprises = QStringLiteral(
        "Importation terminée|Importation des entreprises terminée !\nSe déconnecter pour les voir apparaître dans la liste.");
    const QString m_requete = QStringLiteral("Erreur !|La requête n'a pas pu être exécutée ! \nLe serveur est-il lancé ?");

    // Ordered by stg_id so existing rows come first and imported ones follow in file order, which
    // lets import() compare against avant + ajoutees; the LEFT JOIN keeps trainees without a
    // company, with ent_nom NULL.
    static constexpr const char *selectionStagiaires =
        "SELECT stg_denom, stg_nom, stg_prenom, ent_nom, stg_tel_direct, stg_tel_mobile, stg_mail "
        "FROM stagiaire LEFT JOIN entreprise ON ent_id = stg_ent ORDER BY stg_id";
    static constexpr const char *selectionEntreprises =
        "SELECT ent_nom, ent_rue, ent_cp, ent_ville, ent_pays, ent_tel, ent_site FROM entreprise ORDER BY ent_id";

    // The "Problème|" prefix is the message title, joined the way UiTest records it.
    static QString refus(const QString &qui)
    {
        return "Problème|" + qui
            + " ne peut pas être ajouté à la base de données.\nRaisons possibles :\n   - Cet utilisateur existe déja.\n"
              "   - L'entreprise associée à cet utilisateur n'existe pas.";
    }

    static QString doublonEntreprise(const QString &nom)
    {
        return "Problème|" + nom + "  ne peut pas être ajouté à la base de données.\n"
                                   "Une entreprise portant le même nom existe déjà.";
    }

    // Empty text counts as success, so data rows with no fault and an empty m_retablir pass
    // straight through; a failure logs the server error and the statement.
    static bool sql(const QString &texte)
    {
        QSqlQuery q;
        if (texte.isEmpty() || q.exec(texte))
            return true;
        qWarning().noquote() << q.lastError().text() << texte;
        return false;
    }

    // Runs through Banc::executerSql on the test base, for text holding several ';'-separated
    // statements or a KILL; empty text also succeeds.
    static bool lots(const QString &texte)
    {
        QString raison;
        if (texte.isEmpty() || Banc::executerSql(texte, Banc::nomBase(), &raison))
            return true;
        qWarning().noquote() << raison;
        return false;
    }

    // Every row, its values joined by "|", a NULL shown as "∅".
    static QStringList rangees(const QString &selection)
    {
        // A failed query yields a single "échec : …" row, so comparisons fail while showing the
        // server's error instead of matching an empty list.
        QSqlQuery q;
        if (!q.exec(selection))
            return {QStringLiteral("échec : ") + q.lastError().text()};
        QStringList r;
        while (q.next()) {
            QStringList v;
            // The seeded trainee reads "Monsieur|DUPONT|Jean|ACME|||": empty strings stay empty,
            // and only NULLs show as "∅".
            for (int c = 0; c < q.record().count(); ++c)
                v << (q.isNull(c) ? QStringLiteral("∅") : q.value(c).toString());
            r << v.join(QLatin1Char('|'));
        }
        return r;
    }

    QString chemin(const QString &nom) const { return m_dossier.filePath(nom); }

    // Returns the path even when opening failed, so the caller still queues it.
    QString ecrire(const QString &nom, const QByteArray &octets) const
    {
        QFile f(chemin(nom));
        if (f.open(QIODevice::WriteOnly))
            f.write(octets);
        return f.fileName();
    }

    // "(absent)" makes a missing file differ from any expected content, including empty content.
    QByteArray lire(const QString &nom) const
    {
        QFile f(chemin(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
    }

    // The default connection opened again, under another account.
    static bool rouvrir(const QString &login, const QString &mdp)
    {
        // Passing false does not reopen; the connection is closed, switched to the new account and
        // opened again.
        QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        db.close();
        db.setUserName(login);
        db.setPassword(mdp);
        return db.open();
    }

private slots:
    void initTestCase()
    {
        Banc::isolerReglages();
        QString raison;
        BANC_EXIGER(Banc::preparerBase(&raison), raison);
        QVERIFY(m_dossier.isValid());
    }

    void init()
    {
        QString raison;
        QVERIFY2(Banc::viderTables(&raison), qPrintable(raison));
        QDir dossier(m_dossier.path());
        for (const QString &f : dossier.entryList(QDir::Files))
            QVERIFY(dossier.remove(f));
        // Duplicate rows in import_data rely on this seeded data: ACME with id 1 and DUPONT Jean
        // working there.
        QVERIFY(sql("INSERT INTO entreprise (ent_id, ent_nom) VALUES (1, 'ACME'), (2, 'SOCIÉTÉ GÉNÉRALE')"));
        QVERIFY(sql("INSERT INTO stagiaire (stg_id, stg_denom, stg_nom, stg_prenom, stg_ent, stg_tel_direct, "
                    "stg_tel_mobile, stg_mail) VALUES (1, 'Monsieur', 'DUPONT', 'Jean', 1, '', '', '')"));
    }

    void cleanup()
    {
        // Runs even after a failed case, so the next case starts under the default account.
        const Banc::Serveur s = Banc::serveur();
        // A case may leave the connection under another account, or lost.
        QSqlQuery q;
        // Reopens when the connection no longer answers (connexionPerdue kills it) or runs under
        // another account (rechercheEnEchec).
        if (!q.exec("SELECT 1") || QSqlDatabase::database().userName() != s.login)
            QVERIFY(rouvrir(s.login, s.mdp));
        QVERIFY(sql("DROP TRIGGER IF EXISTS refus"));
        // Undoes the schema change that the case recorded; sql("") does nothing when there was
        // none.
        QVERIFY(sql(m_retablir));
        m_retablir.clear();
    }

    void exportOctets()
    {
        QVERIFY(sql("DELETE FROM stagiaire"));
        QVERIFY(sql("DELETE FROM entreprise"));
        QVERIFY(sql("INSERT INTO entreprise (ent_id, ent_nom, ent_rue, ent_cp, ent_ville, ent_pays, ent_tel, ent_site) "
                    "VALUES (1, 'Société Générale', '3 rue de l''Été', '75009', 'PARIS', 'FRANCE', '+33 1 42 14 20 00', "
                    "'www.sg.fr'), (2, 'Acme', 'Zone\nindustrielle', '69000', 'LYON', 'FRANCE', '', '=LIEN(\"x\")')"));
        QVERIFY(sql("INSERT INTO stagiaire (stg_id, stg_denom, stg_nom, stg_prenom, stg_ent, stg_tel_direct, "
                    "stg_tel_mobile, stg_mail) VALUES "
                    "(1, 'Madame', 'Lefèvre', 'Hélène', 1, '01 02', '-5', 'h@sg.fr'), "
                    "(2, 'Monsieur', 'Dupont', 'Jean\nMarc', 2, '@moi', '', 'œuvre€'), "
                    "(3, 'Monsieur', 'SANS', 'Entreprise', NULL, '', '', '')"));
        const QString courant = QDir::currentPath();

        UiTest ui;
        // Queue order matters: the first path answers the trainee prompt, the second the company
        // prompt.
        ui.fichiers << chemin("stagiaires") << chemin("entreprises");
        exporterStagiaires(&m_fenetre);
        exporterEntreprises(&m_fenetre);

        QCOMPARE(ui.textes(), (QStringList{"Exportation terminée|Exportation des stagiaires terminée !",
                                           "Exportation terminée|Exportation des entreprises terminée !"}));
        // Expected bytes show the export's rules: rows sorted by name, not id (Dupont, with id 2,
        // comes first); trainee names upper-cased; line breaks in a value turned into spaces; an
        // apostrophe before values starting with '@', '-', '=' or '+'; CRLF line ends; '?' for
        // characters the file encoding cannot hold; and the trainee without a company left out.
        QCOMPARE(lire("stagiaires.csv"),
                 QByteArray("D\xe9nomination;Nom;Pr\xe9nom;Entreprise;Tel Direct;Tel Mobile;Email\r\n"
                            "Monsieur;DUPONT;Jean Marc;Acme;'@moi;;?uvre?\r\n"
                            "Madame;LEF\xc8VRE;H\xe9l\xe8ne;Soci\xe9t\xe9 G\xe9n\xe9rale;01 02;'-5;h@sg.fr\r\n"));
        // Company names are upper-cased in this file but keep their stored case in the trainee
        // file above.
        QCOMPARE(lire("entreprises.csv"),
                 QByteArray("Nom;Rue;CP;Ville;Pays;T\xe9l\xe9phone;Site Web\r\n"
                            "ACME;Zone industrielle;69000;LYON;FRANCE;;'=LIEN(\"x\")\r\n"
                            "SOCI\xc9T\xc9 G\xc9N\xc9RALE;3 rue de l'\xc9t\xe9;75009;PARIS;FRANCE;'+33 1 42 14 20 00;www.sg.fr\r\n"));
        QCOMPARE(QDir::currentPath(), courant);
    }

    // The chooser adds ".csv" to a name without extension, and only there.
    void exportNomDuFichier()
    {
        UiTest ui;
        // The first name has no extension and the second already has one; each call consumes one
        // path.
        ui.fichiers << chemin("liste") << chemin("liste2.csv");
        exporterEntreprises(&m_fenetre);
        exporterEntreprises(&m_fenetre);
        QCOMPARE(ui.textes().size(), 2);
        QVERIFY(QFile::exists(chemin("liste.csv")));
        QVERIFY(!QFile::exists(chemin("liste")));
        QVERIFY(QFile::exists(chemin("liste2.csv")));
        QVERIFY(!QFile::exists(chemin("liste2.csv.csv")));
    }

    void exportImpossible_data()
    {
        // panne is run before the export and retablir undoes it in cleanup; an empty fichier
        // queues no path, so the chooser answers as if cancelled.
        QTest::addColumn<QString>("panne");
        QTest::addColumn<QString>("retablir");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("dossier absent") << QString() << QString() << "absent/liste.csv"
                                        << QStringList{"Problème|Impossible d'ouvrir le fichier !"};
        // Renaming stg_mail makes the export's SELECT fail, and the chosen file is ancien.csv
        // itself.
        QTest::newRow("requête en échec")
            << "ALTER TABLE stagiaire CHANGE stg_mail stg_courriel VARCHAR(80) DEFAULT NULL"
            << "ALTER TABLE stagiaire CHANGE stg_courriel stg_mail VARCHAR(80) DEFAULT NULL" << "ancien.csv"
            << QStringList{m_requete};
        QTest::newRow("annulé") << QString() << QString() << QString() << QStringList();
    }

    // Nothing is written and the success message never shows; a file already there is kept.
    void exportImpossible()
    {
        QFETCH(QString, panne);
        QFETCH(QString, retablir);
        QFETCH(QString, fichier);
        QFETCH(QStringList, messages);
        // Seeded first so the "requête en échec" row, which targets this file, shows that a failed
        // query leaves an existing file untouched.
        ecrire("ancien.csv", "ancien");
        m_retablir = retablir;
        QVERIFY(sql(panne));

        UiTest ui;
        if (!fichier.isEmpty())
            ui.fichiers << chemin(fichier);
        exporterStagiaires(&m_fenetre);
        QCOMPARE(ui.textes(), messages);
        QCOMPARE(lire("ancien.csv"), QByteArray("ancien"));
        // Only the seeded file remains, so no failure path creates a file.
        QCOMPARE(QDir(m_dossier.path()).entryList(QDir::Files), QStringList{"ancien.csv"});
    }

    // Exported, emptied, imported back: the same rows, accents included. The files are Latin-1
    // while the test runs on a UTF-8 locale (tools/tester.sh sets C.UTF-8).
    void allerRetour()
    {
        QVERIFY(sql("DELETE FROM stagiaire"));
        QVERIFY(sql("DELETE FROM entreprise"));
        QVERIFY(sql("INSERT INTO entreprise (ent_id, ent_nom, ent_rue, ent_cp, ent_ville, ent_pays, ent_tel, ent_site) "
                    "VALUES (1, 'SOCIÉTÉ GÉNÉRALE', '3 rue de l''Été', '75009', 'PARIS', 'FRANCE', '+33 1 42 14 20 00', "
                    "'www.sg.fr'), (2, 'ACME', '', '', '', '', '', '=1+1'), (3, 'ÇA & CO', 'Allée des Érables', "
                    "'', 'NÎMES', 'FRANCE', '-', '@acme')"));
        QVERIFY(sql("INSERT INTO stagiaire (stg_denom, stg_nom, stg_prenom, stg_ent, stg_tel_direct, stg_tel_mobile, "
                    "stg_mail) VALUES ('Madame', 'LEFÈVRE', 'Hélène', 1, '01 02', '-5', 'h@sg.fr'), "
                    "('Monsieur', '''T HOOFT', 'Gérard', 2, '@moi', '''=déjà', 'g@acme.fr'), "
                    "('Mademoiselle', 'ÆSØ', 'Zoë', 3, '', '', ''), ('Monsieur', 'BÉRANGER', 'Noël', 3, '+', '', '')"));
        // Sorted by names instead of ids because the reimport gives the rows new ids.
        const QString stagiaires = QString(selectionStagiaires).replace("stg_id", "stg_nom, stg_prenom");
        const QString entreprises = QString(selectionEntreprises).replace("ent_id", "ent_nom");
        const QStringList stagiairesAvant = rangees(stagiaires);
        const QStringList entreprisesAvant = rangees(entreprises);
        QCOMPARE(stagiairesAvant.size(), 4);

        UiTest ui;
        ui.fichiers << chemin("s.csv") << chemin("e.csv");
        exporterStagiaires(&m_fenetre);
        exporterEntreprises(&m_fenetre);
        QVERIFY(lire("s.csv").contains("LEF\xc8VRE;H\xe9l\xe8ne"));
        QString raison;
        // Tables are emptied between export and import; the company file is then queued first
        // because trainees are tied to companies by name on import.
        QVERIFY2(Banc::viderTables(&raison), qPrintable(raison));
        ui.effacer();
        ui.fichiers << chemin("e.csv") << chemin("s.csv");
        importerEntreprises(&m_fenetre);
        importerStagiaires(&m_fenetre);

        QCOMPARE(ui.textes(), (QStringList{m_finEntreprises, m_finStagiaires}));
        QCOMPARE(rangees(entreprises), entreprisesAvant);
        QCOMPARE(rangees(stagiaires), stagiairesAvant);
        // Only the file's columns and the creation date are written.
        QCOMPARE(rangees("SELECT COUNT(*) FROM stagiaire WHERE stg_date_creation = CURDATE() AND stg_login IS NULL "
                         "AND stg_acces = 0"),
                 QStringList{"4"});
    }

    void import_data()
    {
        // Columns: which table to import, the file bytes, SQL run beforehand, the expected
        // messages, and the rows expected after the seeded ones, in file order.
        QTest::addColumn<bool>("entreprises");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("panne");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("ajoutees");

        const QByteArray enteteS = "D\xe9nomination;Nom;Pr\xe9nom;Entreprise;Tel Direct;Tel Mobile;Email\r\n";
        const QByteArray enteteE = "Nom;Rue;CP;Ville;Pays;T\xe9l\xe9phone;Site Web\r\n";
        const QString fin = m_finStagiaires;
        const QString finE = m_finEntreprises;
        // A trigger that rejects any insert whose named column equals 'REFUS', so an INSERT fails
        // after every look-up has passed.
        const QString refusInsertion =
            "CREATE TRIGGER refus BEFORE INSERT ON %1 FOR EACH ROW IF NEW.%2 = 'REFUS' THEN "
            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refus'; END IF";

        // ACME already exists and the second BETA repeats the first, so both are refused while the
        // first BETA is kept; refusals come line by line, before the final message.
        QTest::newRow("entreprise en double") << true
            << enteteE + "ACME;1 rue A;;;;;\r\nBETA;2 rue B;;;;;\r\nBETA;3 rue C;;;;;\r\n" << QString()
            << QStringList{doublonEntreprise("ACME"), doublonEntreprise("BETA"), finE}
            << QStringList{"BETA|2 rue B|||||"};
        // An unknown company refuses only its own line; the lines around it are still inserted.
        QTest::newRow("entreprise inconnue") << false
            << enteteS + "Monsieur;MARTIN;Paul;ACME;;;\r\nMadame;DURAND;L\xe9""a;INCONNUE;;;\r\nMonsieur;PETIT;Luc;ACME;;;\r\n"
            << QString() << QStringList{refus("DURAND Léa"), fin}
            << QStringList{"Monsieur|MARTIN|Paul|ACME|||", "Monsieur|PETIT|Luc|ACME|||"};
        // No header line is needed. DUPONT Jean is already seeded, and the second MARTIN Paul
        // duplicates the first.
        QTest::newRow("stagiaire en double") << false
            << QByteArray("Monsieur;DUPONT;Jean;ACME;;;\r\nMonsieur;MARTIN;Paul;ACME;;;\r\nMonsieur;MARTIN;Paul;ACME;;;\r\n")
            << QString() << QStringList{refus("DUPONT Jean"), refus("MARTIN Paul"), fin}
            << QStringList{"Monsieur|MARTIN|Paul|ACME|||"};
        // Every line whose name column reads "nom" in any case is skipped silently, wherever it
        // sits, even "x;nom;y".
        QTest::newRow("en-têtes stagiaires en toute casse") << false
            << "D\xc9NOMINATION;NOM;PR\xc9NOM;ENTREPRISE\r\nMonsieur;MARTIN;Paul;ACME;;;\r\nx;nom;y\r\n" + enteteS
            << QString() << QStringList{fin} << QStringList{"Monsieur|MARTIN|Paul|ACME|||"};
        QTest::newRow("en-têtes entreprises en toute casse") << true
            << "NOM;RUE\r\nBETA;;;;;;\r\nnom\r\n" + enteteE << QString() << QStringList{finE}
            << QStringList{"BETA||||||"};
        // A field that the line lacks is NULL; after the seventh, fields are ignored.
        QTest::newRow("lignes courtes et longues") << false
            << QByteArray("Monsieur;MARTIN;Paul;ACME\r\nMonsieur;SEUL\r\nMadame;PETIT;Zo\xe9;ACME;01;02;z@x;en trop;encore\r\n")
            << QString() << QStringList{refus("SEUL "), fin}
            << QStringList{"Monsieur|MARTIN|Paul|ACME|∅|∅|∅", "Madame|PETIT|Zoé|ACME|01|02|z@x"};
        QTest::newRow("entreprises courtes et longues") << true
            << QByteArray("BETA\r\nGAMMA;rue;cp;ville;pays;tel;site;en trop\r\n") << QString() << QStringList{finE}
            << QStringList{"BETA|∅|∅|∅|∅|∅|∅", "GAMMA|rue|cp|ville|pays|tel|site"};
        // Empty and whitespace-only lines are skipped, and bare LF line ends are accepted.
        QTest::newRow("lignes vides") << false
            << QByteArray("\r\nMonsieur;MARTIN;Paul;ACME;;;\r\n\r\n   \r\n\n\t\r\nMonsieur;PETIT;Luc;ACME;;;\n\r\n") << QString()
            << QStringList{fin} << QStringList{"Monsieur|MARTIN|Paul|ACME|||", "Monsieur|PETIT|Luc|ACME|||"};
        // A failed INSERT gets its own message, unlike a look-up refusal, and the import goes on
        // with the next line.
        QTest::newRow("insertion de stagiaire en échec") << false
            << QByteArray("Monsieur;REFUS;Paul;ACME;;;\r\nMonsieur;PETIT;Luc;ACME;;;\r\n")
            << refusInsertion.arg("stagiaire", "stg_nom")
            << QStringList{"Problème|REFUS Paul n'a pas pu être inséré.", fin}
            << QStringList{"Monsieur|PETIT|Luc|ACME|||"};
        QTest::newRow("insertion d'entreprise en échec") << true
            << QByteArray("REFUS;;;;;;\r\nBETA;;;;;;\r\n") << refusInsertion.arg("entreprise", "ent_nom")
            << QStringList{"Problème|REFUSn'a pas pu être insérée.", finE} << QStringList{"BETA||||||"};
        // A UTF-8 file with a BOM is read as UTF-8, and the BOM does not end up in the first
        // field.
        QTest::newRow("UTF-8 avec BOM") << false
            << QByteArray("\xef\xbb\xbfMonsieur;CAF\xc3\x89;Zo\xc3\xab;SOCI\xc3\x89T\xc3\x89 G\xc3\x89N\xc3\x89RALE;;;\r\n")
            << QString() << QStringList{fin} << QStringList{"Monsieur|CAFÉ|Zoë|SOCIÉTÉ GÉNÉRALE|||"};
        // A file that is not UTF-8 is read with the Windows-1252 table, as the expected row shows.
        QTest::newRow("Windows-1252") << false
            << QByteArray("Monsieur;C\x8cUR;\x80uro \x85;ACME;L\xe9""a;;\r\n")
            << QString() << QStringList{fin} << QStringList{"Monsieur|CŒUR|€uro …|ACME|Léa||"};
        // Only the apostrophe that the export put before a formula goes.
        QTest::newRow("apostrophe de formule") << false
            << QByteArray("Monsieur;'T HOOFT;Paul;ACME;'+33 6;'=1+1;''@x\r\n") << QString() << QStringList{fin}
            << QStringList{"Monsieur|'T HOOFT|Paul|ACME|+33 6|=1+1|'@x"};
        QTest::newRow("fichier illisible") << false << QByteArray() << QString()
            << QStringList{"Problème|Impossible d'ouvrir le fichier !"} << QStringList();
    }

    void import()
    {
        QFETCH(bool, entreprises);
        QFETCH(QByteArray, contenu);
        QFETCH(QString, panne);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, ajoutees);
        QVERIFY(sql(panne));
        const QString selection = entreprises ? selectionEntreprises : selectionStagiaires;
        const QStringList avant = rangees(selection);

        UiTest ui;
        // isNull, not isEmpty, separates the missing-file row from an empty file.
        ui.fichiers << (contenu.isNull() ? chemin("absent.csv") : ecrire("import.csv", contenu));
        if (entreprises)
            importerEntreprises(&m_fenetre);
        else
            importerStagiaires(&m_fenetre);
        QCOMPARE(ui.textes(), messages);
        // Existing rows come first because the selection is ordered by id.
        QCOMPARE(rangees(selection), avant + ajoutees);
    }

    void rechercheEnEchec_data()
    {
        QTest::addColumn<bool>("entreprises");
        // Grants for a restricted account: %1 is the base and %2 the account.
        QTest::addColumn<QString>("droits");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QStringList>("messages");

        // SELECT covers only stg_id and stg_denom, so the name look-up fails and both lines are
        // refused with the insertion message.
        QTest::newRow("doublon de stagiaire")
            << false << "GRANT SELECT (stg_id, stg_denom), INSERT ON %1.stagiaire TO %2;"
                        "GRANT SELECT ON %1.entreprise TO %2;"
            << QByteArray("Monsieur;MARTIN;Paul;ACME;;;\r\nMonsieur;PETIT;Luc;ACME;;;\r\n")
            << QStringList{"Problème|MARTIN Paul n'a pas pu être inséré.", "Problème|PETIT Luc n'a pas pu être inséré.",
                           m_finStagiaires};
        // No rights at all on entreprise, so the company look-up fails.
        QTest::newRow("entreprise du stagiaire")
            << false << "GRANT SELECT, INSERT ON %1.stagiaire TO %2;"
            << QByteArray("Monsieur;MARTIN;Paul;ACME;;;\r\n")
            << QStringList{"Problème|MARTIN Paul n'a pas pu être inséré.", m_finStagiaires};
        // SELECT is granted on ent_nom only, and the line is still refused.
        QTest::newRow("doublon d'entreprise")
            << true << "GRANT SELECT (ent_nom), INSERT ON %1.entreprise TO %2;" << QByteArray("BETA;;;;;;\r\n")
            << QStringList{"Problème|BETAn'a pas pu être insérée.", m_finEntreprises};
    }

    // A look-up that fails refuses its line: it is neither a "no duplicate" nor a "no company".
    void rechercheEnEchec()
    {
        QFETCH(bool, entreprises);
        QFETCH(QString, droits);
        QFETCH(QByteArray, contenu);
        QFETCH(QStringList, messages);
        const QString compte = QStringLiteral("'kvt_csv_restreint'@'127.0.0.1'");
        // Dropped first so an account left over from an earlier run does not make CREATE fail.
        QVERIFY(lots(QStringLiteral("DROP USER IF EXISTS %1; CREATE USER %1 IDENTIFIED BY 'restreint';").arg(compte)
                     + droits.arg(Banc::nomBase(), compte)));
        const QString selection = entreprises ? selectionEntreprises : selectionStagiaires;
        const QStringList avant = rangees(selection);
        QVERIFY(rouvrir("kvt_csv_restreint", "restreint"));

        UiTest ui;
        ui.fichiers << ecrire("import.csv", contenu);
        if (entreprises)
            importerEntreprises(&m_fenetre);
        else
            importerStagiaires(&m_fenetre);
        QCOMPARE(ui.textes(), messages);
        const Banc::Serveur s = Banc::serveur();
        QVERIFY(rouvrir(s.login, s.mdp));
        // Nothing was inserted: the refused lines left the tables as they were.
        QCOMPARE(rangees(selection), avant);
    }

    // The whole file is one transaction, under a progress dialog without a cancel button;
    // meanwhile another user still adds a trainee next to the names that the import looked at.
    void uneTransaction()
    {
        // A second connection, "temoin", acts as another user of the same server.
        QSqlDatabase temoin = QSqlDatabase::cloneDatabase(QSqlDatabase::database(), QStringLiteral("temoin"));
        QVERIFY(temoin.open());
        QSqlQuery attente(temoin);
        QVERIFY(attente.exec("SET SESSION innodb_lock_wait_timeout = 1"));
        const auto compter = [](const QSqlDatabase &db) {
            QSqlQuery q(db);
            return q.exec("SELECT COUNT(*) FROM stagiaire WHERE stg_nom = 'MARTIN'") && q.next() ? q.value(0).toInt() : -1;
        };
        int vuAilleurs = -1;
        int vuIci = -1;
        QString ajoutAilleurs;
        QString progression;
        UiTemoin ui;
        // Runs on the DURAND refusal, after MARTIN Paul was inserted but before commit: this
        // connection sees 1 row, the other sees 0.
        ui.pendant = [&] {
            vuAilleurs = compter(temoin);
            vuIci = compter(QSqlDatabase::database());
            QSqlQuery q(temoin);
            ajoutAilleurs = q.exec("INSERT INTO stagiaire (stg_nom, stg_prenom, stg_ent) VALUES ('MARTIN', 'Paula', 1)")
                ? QStringLiteral("ajouté") : q.lastError().text();
            // Records the title, the modality and the number of buttons; 0 buttons means no cancel
            // button.
            if (auto *d = m_fenetre.findChild<QProgressDialog *>())
                progression = d->windowTitle() + QLatin1Char('|') + QString::number(d->windowModality())
                    + QLatin1Char('|') + QString::number(d->findChildren<QPushButton *>().size());
        };
        ui.fichiers << ecrire("import.csv", "Monsieur;MARTIN;Paul;ACME;;;\r\nMadame;DURAND;L\xe9""a;INCONNUE;;;\r\n");
        importerStagiaires(&m_fenetre);

        QCOMPARE(ui.textes(), (QStringList{refus("DURAND Léa"), m_finStagiaires}));
        QCOMPARE(vuIci, 1);
        QCOMPARE(vuAilleurs, 0);
        QCOMPARE(ajoutAilleurs, QStringLiteral("ajouté"));
        QCOMPARE(progression, QStringLiteral("Veuillez patienter|%1|0").arg(int(Qt::WindowModal)));
        // After the commit both MARTIN rows are visible from the other connection.
        QCOMPARE(compter(temoin), 2);
        // The query and the connection handle are released before removeDatabase, which warns
        // while a connection is still in use.
        attente = QSqlQuery();
        temoin.close();
        temoin = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("temoin"));
    }

    // A connection lost half-way ends the import: nothing of the file stays, one message says so.
    void connexionPerdue()
    {
        QSqlQuery q;
        // The default connection's own id, so that it can be killed while the import runs.
        QVERIFY(q.exec("SELECT CONNECTION_ID()") && q.next());
        const QString id = q.value(0).toString();
        UiTemoin ui;
        // Kills at the first warning (the DURAND line), so the PETIT line meets a lost connection.
        ui.pendant = [id] { lots("KILL CONNECTION " + id); };
        ui.fichiers << ecrire("import.csv", "Monsieur;MARTIN;Paul;ACME;;;\r\nMadame;DURAND;L\xe9""a;INCONNUE;;;\r\n"
                                            "Monsieur;PETIT;Luc;ACME;;;\r\n");
        importerStagiaires(&m_fenetre);
        // The query-error message replaces the final success message.
        QCOMPARE(ui.textes(), (QStringList{refus("DURAND Léa"), m_requete}));

        const Banc::Serveur s = Banc::serveur();
        QVERIFY(rouvrir(s.login, s.mdp));
        // Only the seeded row remains: MARTIN Paul, inserted before the loss, is gone too.
        QCOMPARE(rangees(selectionStagiaires), QStringList{"Monsieur|DUPONT|Jean|ACME|||"});
    }
};

// Generates main, which creates the application object that the widgets and dialogs above need.
QTEST_MAIN(TstCsv)
#include "tst_csv.moc"
