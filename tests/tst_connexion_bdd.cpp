/*
 * Exercises the database connection singleton, its settings store and the configuration dialog
 * against a live database server. initTestCase checks that the keychain and server are reachable,
 * creates the test database and writes installation defaults: host and login through the
 * installation file, and the password through the secret store. A first launch falls back on these
 * defaults. init wipes the settings and the stored password before every case, so each case starts
 * from an empty store with the connection closed. Cases then seed settings, build the connection
 * or the dialog, and compare the connection's fields, the raw settings file on disk and what the
 * secret store returns.
 */
#include "core/BaseDeDonnees.h"
#include "core/FenConfig.h"
#include "platform/Installation.h"
#include "platform/Secrets.h"
#include "support/Banc.h"
#include "support/UiTest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

// Database connection object, its settings store and the settings dialog.
class TstConnexionBdd : public QObject
{
    Q_OBJECT

    Banc::Serveur m_serveur;
    // Path of the settings file, read as raw bytes so cases can check that no password text ever
    // lands in it.
    QString m_fichierReglages;

    QSettings reglages() { return QSettings(organisationBdd, applicationBdd); }

    // Closes the connection first so the next getInstance builds it again from the store, then
    // removes every setting and the stored password.
    void remettreAZero()
    {
        BaseDeDonnees::fermer();
        QSettings r(organisationBdd, applicationBdd);
        r.clear();
        // Syncs so the file on disk is already empty when a case takes its byte snapshot.
        r.sync();
        Secrets::effacer(QStringLiteral("LaBrivelle/Ormelune/bdd/mdp"));
    }

    // Yields an empty array when the file cannot be opened, so before-and-after comparisons still
    // work when nothing was ever written.
    QByteArray contenuReglages()
    {
        QFile f(m_fichierReglages);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Passing false fetches the default connection without opening it, so its fields can be read
    // without a server round trip and isOpen reflects only what ouvrir did.
    QSqlDatabase connexion() { return QSqlDatabase::database(QSqlDatabase::defaultConnection, false); }

private slots:
    void initTestCase()
    {
        Banc::isolerReglages();
        QString raison;
        // The case stops with the collected reason when no keychain is available; the same reason
        // string then receives any server error.
        BANC_EXIGER(Banc::trousseauDisponible(&raison), raison);
        m_serveur = Banc::serveur(&raison);
        BANC_EXIGER(raison.isEmpty(), raison);
        QVERIFY(Banc::executerSql(QStringLiteral("CREATE DATABASE IF NOT EXISTS %1").arg(Banc::nomBase()),
                                  QString(), &raison));

        QVERIFY(Secrets::ecrire(cleSecretInstallation("mdpBddDefaut"), m_serveur.mdp));
        QVERIFY(Banc::reglerInstallation(QStringLiteral("hoteBddDefaut=%1\nloginBddDefaut=%2\n")
                                             .arg(m_serveur.hotePort(), m_serveur.login)));
        QCOMPARE(installation().mdpBddDefaut, m_serveur.mdp);
        // Taken once, after the settings were isolated, and reused by contenuReglages.
        m_fichierReglages = reglages().fileName();
    }

    // Runs before each case, and cleanupTestCase runs once at the end, so no case inherits
    // another's settings and the run leaves no password behind.
    void init() { remettreAZero(); }
    void cleanupTestCase() { remettreAZero(); }

    // What the store holds before the connection object is built, and what it then uses.
    void valeursStockees_data()
    {
        QTest::addColumn<QVariantMap>("avant");
        QTest::addColumn<QString>("mdpSecret");  // "bdd/mdp" already in the secret store
        QTest::addColumn<QString>("hote");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("mdp");
        QTest::addColumn<bool>("premierLancement");

        const QString mdpInst = Banc::serveur().mdp;
        // An empty store counts as a first launch: host without port, base "lbr", and the
        // installation login and password.
        QTest::newRow("store vide") << QVariantMap{} << "" << Banc::serveur().hote << "lbr"
                                    << Banc::serveur().login << mdpInst << true;
        // An empty bdd/ip is also a first launch, so the stored name, login and secret "ancien"
        // are all ignored in favour of the defaults.
        QTest::newRow("bdd/ip vide") << QVariantMap{{"bdd/ip", ""}, {"bdd/nom", "autre"}, {"bdd/login", "moi"}}
                                     << "ancien" << Banc::serveur().hote << "lbr" << Banc::serveur().login << mdpInst
                                     << true;
        // With no password in either store the connection's password is empty, and since bdd/ip is
        // set nothing is written back.
        QTest::newRow("sans bdd/mdp") << QVariantMap{{"bdd/ip", "serveur.local"}, {"bdd/nom", "base"}, {"bdd/login", "moi"}}
                                      << "" << "serveur.local" << "base" << "moi" << "" << false;
        // A plain-text bdd/mdp left in the settings is still used as the password, and the file is
        // not rewritten.
        QTest::newRow("bdd/mdp ancien en clair")
            << QVariantMap{{"bdd/ip", "serveur.local"}, {"bdd/nom", "base"}, {"bdd/login", "moi"}, {"bdd/mdp", "clair"}}
            << "" << "serveur.local" << "base" << "moi" << "clair" << false;
        QTest::newRow("bdd/mdp protégé")
            << QVariantMap{{"bdd/ip", "serveur.local:3310"}, {"bdd/nom", "base"}, {"bdd/login", "moi"}}
            << "protege" << "serveur.local" << "base" << "moi" << "protege" << false;
    }

    void valeursStockees()
    {
        QFETCH(QVariantMap, avant);
        QFETCH(QString, mdpSecret);
        QFETCH(QString, hote);
        QFETCH(QString, nom);
        QFETCH(QString, login);
        QFETCH(QString, mdp);
        QFETCH(bool, premierLancement);

        {
            // Scoped so this QSettings is destroyed, and its values written, before contenuAvant
            // takes its snapshot.
            QSettings r(organisationBdd, applicationBdd);
            for (auto it = avant.cbegin(); it != avant.cend(); ++it)
                r.setValue(it.key(), it.value());
        }
        if (!mdpSecret.isEmpty()) {
            QSettings r(organisationBdd, applicationBdd);
            QVERIFY(Secrets::ecrireMotDePasse(r, "bdd/mdp", mdpSecret));
        }
        const QByteArray contenuAvant = contenuReglages();

        // Only builds the connection from the store; it is not opened, so the fields below are
        // checked without contacting the host.
        BaseDeDonnees::getInstance();
        QSqlDatabase db = connexion();
        QCOMPARE(db.driverName(), QStringLiteral("QMYSQL"));
        QCOMPARE(db.hostName(), hote);
        QCOMPARE(db.databaseName(), nom);
        QCOMPARE(db.userName(), login);
        QCOMPARE(db.password(), mdp);
        if (avant.value("bdd/ip").toString().endsWith(":3310"))
            QCOMPARE(db.port(), 3310);

        QSettings r(organisationBdd, applicationBdd);
        // A first launch writes host:port, "lbr" and the login back, but keeps the password out of
        // the file.
        if (premierLancement) {
            QCOMPARE(r.value("bdd/ip").toString(), m_serveur.hotePort());
            QCOMPARE(r.value("bdd/nom").toString(), QStringLiteral("lbr"));
            QCOMPARE(r.value("bdd/login").toString(), m_serveur.login);
            QVERIFY(!r.contains("bdd/mdp"));
        } else {
            QCOMPARE(contenuReglages(), contenuAvant);  // nothing written
        }
        // Guarded because an empty needle would match any content; the file must never hold either
        // password's bytes.
        if (!m_serveur.mdp.isEmpty())
            QVERIFY(!contenuReglages().contains(m_serveur.mdp.toUtf8()));
        if (!mdpSecret.isEmpty())
            QVERIFY(!contenuReglages().contains(mdpSecret.toUtf8()));
    }

    void ouvrir_data()
    {
        QTest::addColumn<QString>("hote");
        QTest::addColumn<QString>("mdp");
        QTest::addColumn<bool>("ouvert");
        const Banc::Serveur s = Banc::serveur();
        QTest::newRow("bon compte") << s.hotePort() << s.mdp << true;
        QTest::newRow("mauvais mot de passe") << s.hotePort() << s.mdp + "x" << false;
        // Port 1 on the test host, where the connection attempt is expected to fail.
        QTest::newRow("port fermé") << s.hote + ":1" << s.mdp << false;
    }

    void ouvrir()
    {
        QFETCH(QString, hote);
        QFETCH(QString, mdp);
        QFETCH(bool, ouvert);
        {
            QSettings r(organisationBdd, applicationBdd);
            r.setValue("bdd/ip", hote);
            r.setValue("bdd/nom", Banc::nomBase());
            r.setValue("bdd/login", m_serveur.login);
            // Stored through the secret store, so ouvrir reads it back the way a running program
            // would.
            QVERIFY(Secrets::ecrireMotDePasse(r, "bdd/mdp", mdp));
        }
        // ouvrir's result and isOpen must agree; the following fermer has to leave the default
        // connection closed.
        QCOMPARE(BaseDeDonnees::getInstance()->ouvrir(), ouvert);
        QCOMPARE(connexion().isOpen(), ouvert);
        BaseDeDonnees::fermer();
        QVERIFY(!connexion().isOpen());
    }

    void configChampsVides_data()
    {
        // Each row gives the four field texts in dialog order (IP, base, login, password) and the
        // expected list of empty-field labels, each followed by " ; ".
        QTest::addColumn<QStringList>("champs");
        QTest::addColumn<QString>("liste");
        QTest::newRow("tous vides") << QStringList{"", "", "", ""}
                                    << "IP ; Base de données ; Login ; Mot de passe ; ";
        QTest::newRow("mot de passe seul") << QStringList{"h", "b", "l", ""} << "Mot de passe ; ";
        QTest::newRow("base et login") << QStringList{"h", "", "", "m"} << "Base de données ; Login ; ";
    }

    void configChampsVides()
    {
        QFETCH(QStringList, champs);
        QFETCH(QString, liste);
        UiTest ui;
        FenConfig fen;
        // Relies on findChildren returning the four line edits in dialog order.
        const auto edits = fen.findChildren<QLineEdit *>();
        QCOMPARE(edits.size(), 4);
        for (int i = 0; i < 4; ++i)
            edits[i]->setText(champs[i]);
        fen.enregistrerConfig();
        // One refusal message, a rejected dialog, and nothing saved in either the settings or the
        // secret store.
        QCOMPARE(ui.textes(), QStringList{"Action Impossible|Veuillez remplir les champs vides :\n" + liste});
        QCOMPARE(fen.result(), int(QDialog::Rejected));
        QSettings r(organisationBdd, applicationBdd);
        QVERIFY(r.allKeys().isEmpty());
        QVERIFY(!Secrets::lire("LaBrivelle/Ormelune/bdd/mdp").trouve);
    }

    void configEnregistre()
    {
        {
            QSettings r(organisationBdd, applicationBdd);
            r.setValue("bdd/ip", "ancien");
            r.setValue("bdd/mdp", "vieux-clair");
        }
        UiTest ui;
        FenConfig fen;
        const auto edits = fen.findChildren<QLineEdit *>();
        // A plain-text password already in the settings is loaded into the dialog, but shown
        // masked.
        QCOMPARE(edits[0]->text(), QStringLiteral("ancien"));
        QCOMPARE(edits[3]->text(), QStringLiteral("vieux-clair"));
        QCOMPARE(edits[3]->echoMode(), QLineEdit::Password);
        edits[0]->setText("   ");  // blanks count as content
        edits[1]->setText("lbr");
        edits[2]->setText("moi");
        edits[3]->setText("S3cret!");
        QPushButton *enregistrer = nullptr;
        for (auto *b : fen.findChildren<QPushButton *>())
            if (b->text() == "&Enregistrer !")
                enregistrer = b;
        QVERIFY(enregistrer);
        enregistrer->click();
        QCOMPARE(ui.textes(), QStringList{"Opération exécutée avec succès !|Les changements seront pris en compte au prochain démarrage !"});
        QCOMPARE(fen.result(), int(QDialog::Accepted));

        QSettings r(organisationBdd, applicationBdd);
        QCOMPARE(r.value("bdd/ip").toString(), QStringLiteral("   "));
        QCOMPARE(r.value("bdd/nom").toString(), QStringLiteral("lbr"));
        QCOMPARE(r.value("bdd/login").toString(), QStringLiteral("moi"));
        // Saving moves the password into the secret store: the plain key is removed and neither
        // the new nor the old password appears in the file.
        QVERIFY(!r.contains("bdd/mdp"));
        QVERIFY(!contenuReglages().contains("S3cret!"));
        QVERIFY(!contenuReglages().contains("vieux-clair"));
        QCOMPARE(Secrets::lireMotDePasse(r, "bdd/mdp"), QStringLiteral("S3cret!"));
    }

    // Saving new settings leaves the already open connection alone: it stays open on the old host
    // and still answers a query, in line with the message that changes apply at the next start.
    void configNeToucheParLaConnexionOuverte()
    {
        QSettings r(organisationBdd, applicationBdd);
        r.setValue("bdd/ip", m_serveur.hotePort());
        r.setValue("bdd/nom", Banc::nomBase());
        r.setValue("bdd/login", m_serveur.login);
        QVERIFY(Secrets::ecrireMotDePasse(r, "bdd/mdp", m_serveur.mdp));
        QVERIFY(BaseDeDonnees::getInstance()->ouvrir());

        UiTest ui;
        FenConfig fen;
        fen.findChildren<QLineEdit *>()[0]->setText("ailleurs.invalid");
        fen.enregistrerConfig();
        QCOMPARE(fen.result(), int(QDialog::Accepted));
        QVERIFY(connexion().isOpen());
        QCOMPARE(connexion().hostName(), m_serveur.hote);
        // A default-constructed QSqlQuery runs on the default connection, the one that ouvrir
        // opened.
        QSqlQuery q;
        QVERIFY(q.exec("SELECT 1"));
    }

    // A quit request arriving while the secret store answers ends the program's loop,
    // not the wait for the answer.
    void secretSousDemandeDeSortie()
    {
        QVERIFY(Secrets::ecrire("essai/sortie", "valeur lue"));
        Secrets::Lecture lue;
        // The nested timer queues the exit before lire starts, so the quit request arrives while
        // lire is waiting for the store's answer.
        QTimer::singleShot(0, qApp, [&lue] {
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(7); });
            lue = Secrets::lire("essai/sortie");
        });
        // exec returns the code passed to exit, so 7 proves the outer loop ended through that
        // request while the read still completed.
        QCOMPARE(QCoreApplication::exec(), 7);
        QVERIFY(lue.ok && lue.trouve);
        QCOMPARE(lue.valeur, QStringLiteral("valeur lue"));
        // Removes the key so a later run starts without it.
        QVERIFY(Secrets::effacer("essai/sortie"));
    }
};

// Generates main, which creates the application object that qApp and QCoreApplication::exec above
// rely on.
QTEST_MAIN(TstConnexionBdd)
#include "tst_connexion_bdd.moc"
