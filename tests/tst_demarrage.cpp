/*
 * Runs the real start-up in a child process under several stored settings and checks the lines it
 * prints and its exit code. initTestCase isolates the settings, requires a keyring and a test
 * server, creates the test database, and points the installation environment variable at a file
 * the test rewrites. Each row first rewrites that installation file and stores the default
 * password secret. It then stores the connection settings, or erases them to imitate a first run,
 * and starts the child with a mode that tells it how to answer its dialogs.
 */
#include "core/BaseDeDonnees.h"
#include "platform/Installation.h"
#include "platform/Secrets.h"
#include "support/Banc.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

// The real start-up, run as a child process that answers its windows.
class TstDemarrage : public QObject
{
    Q_OBJECT

    Banc::Serveur m_serveur;

    // The file is truncated before writing, so an empty string leaves an empty file rather than
    // the previous row's content. A failed QVERIFY only returns from this helper.
    void ecrireInstallation(const QString &contenu)
    {
        QFile f(Banc::dossierReglages() + "/installation.ini");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenu.toUtf8());
    }

    // A null host stands for the first run: the settings are cleared and the stored password
    // erased, so the start-up finds nothing. Otherwise the host, the test database name, the
    // server login and the password are written, with the password going through Secrets.
    void stocker(const QString &hote, const QString &mdp)
    {
        QSettings r(organisationBdd, applicationBdd);
        r.clear();
        if (!hote.isNull()) {
            r.setValue("bdd/ip", hote);
            r.setValue("bdd/nom", Banc::nomBase());
            r.setValue("bdd/login", m_serveur.login);
            QVERIFY(Secrets::ecrireMotDePasse(r, "bdd/mdp", mdp));
        } else {
            Secrets::effacerMotDePasse(r, "bdd/mdp");
        }
    }

private slots:
    // The order matters: the settings are isolated before anything reads QSettings, and the
    // environment variable is set here so that every child process started later inherits it.
    void initTestCase()
    {
        Banc::isolerReglages();
        QString raison;
        BANC_EXIGER(Banc::trousseauDisponible(&raison), raison);
        m_serveur = Banc::serveur(&raison);
        BANC_EXIGER(raison.isEmpty(), raison);
        QVERIFY2(Banc::executerSql(QStringLiteral("CREATE DATABASE IF NOT EXISTS %1").arg(Banc::nomBase()),
                                   QString(), &raison), qPrintable(raison));
        qputenv("KORVANE_INSTALLATION", (Banc::dossierReglages() + "/installation.ini").toUtf8());
        ecrireInstallation(QString());
    }

    void demarrage_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("hote");          // stored "bdd/ip"; null: first run
        QTest::addColumn<QString>("installationIni");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("lignes");    // expected lines, in order

        const QString echec = "MESSAGE|Erreur !|La connexion à la base de données a échoué...\nVérifiez "
                              "votre connexion internet ainsi que votre pare-feu.\nNote : L'application va se fermer.";
        const Banc::Serveur s = Banc::serveur();
        // The host with ":1" appended is expected to fail, giving the failure status, the error
        // message and then the configuration window. In "fermer" mode the child closes that
        // window; in "enregistrer" mode it saves, which adds the success message.
        QTest::newRow("serveur injoignable, dialogue fermé")
            << "fermer" << s.hote + ":1" << QString() << 1
            << QStringList{"STATUT|Connexion à la BDD échouée !", echec, "CONFIG"};
        QTest::newRow("serveur injoignable, réglages enregistrés")
            << "enregistrer" << s.hote + ":1" << QString() << 1
            << QStringList{"STATUT|Connexion à la BDD échouée !", echec, "CONFIG",
                           "MESSAGE|Opération exécutée avec succès !|Les changements seront pris en compte au prochain démarrage !"};
        // With nothing stored and an empty installation file, the missing-setting message names
        // both keys before the connection failure.
        QTest::newRow("premier lancement sans réglages d'installation")
            << "fermer" << QString() << QString() << 1
            << QStringList{"MESSAGE|Erreur !|Réglage d'installation manquant : hoteBddDefaut, loginBddDefaut", echec, "CONFIG"};
        QTest::newRow("connexion réussie")
            << "succes" << s.hotePort() << QString() << 0
            << QStringList{"STATUT|Connexion à la BDD réussie !"};
        QTest::newRow("premier lancement avec l'installation")
            << "succes" << QString()
            << QStringLiteral("hoteBddDefaut=%1\nloginBddDefaut=%2\n").arg(s.hotePort(), s.login) << 0
            << QStringList{"STATUT|Connexion à la BDD réussie !"};
    }

    void demarrage()
    {
        QFETCH(QString, mode);
        QFETCH(QString, hote);
        QFETCH(QString, installationIni);
        QFETCH(int, code);
        QFETCH(QStringList, lignes);

        ecrireInstallation(installationIni);
        QVERIFY(Secrets::ecrire(cleSecretInstallation("mdpBddDefaut"), m_serveur.mdp));
        stocker(hote, m_serveur.mdp);
        if (hote.isNull()) {
            // The first run names its own database "lbr": point it at ours afterwards.
            QVERIFY(Banc::executerSql("CREATE DATABASE IF NOT EXISTS lbr", QString(), nullptr));
        }

        // The child's stderr is forwarded to the test log, while stdout is kept and compared.
        QProcess enfant;
        enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        enfant.start(QStringLiteral(ENFANT_DEMARRAGE), {mode});
        // A child that hangs fails after 60 seconds instead of blocking the run.
        QVERIFY(enfant.waitForFinished(60000));
        const QStringList sortie = QString::fromUtf8(enfant.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(enfant.exitStatus(), QProcess::NormalExit);

        // Messages with line feeds arrive over several lines: compare the joined text.
        const QString texte = sortie.join('\n');
        // Each expected line is searched from just past the previous match. Lines must therefore
        // appear in the listed order, but other output may lie between them. For example, if the
        // first expected line is found at index 0 and is 32 characters long, the next search
        // starts at 32.
        int depuis = 0;
        for (const QString &l : lignes) {
            const int i = texte.indexOf(l, depuis);
            QVERIFY2(i >= 0, qPrintable("absent ou hors d'ordre : " + l + "\n--- sortie :\n" + texte));
            depuis = i + l.size();
        }
        // The exit code is checked last, so a wrong output is reported with the full text first.
        QCOMPARE(enfant.exitCode(), code);
    }
};

QTEST_GUILESS_MAIN(TstDemarrage)
#include "tst_demarrage.moc"
