/*
 * Builds a fresh FenPrincipale with a UiTest before each test, empties the tables and creates
 * accounts, and clears the global login state afterwards. A local ServeurHttp answers the update
 * check at m_majPath and serves the installer and its signature. initTestCase makes two Ed25519
 * key pairs with openssl and writes an installation file that names this server and the first
 * public key. tentative starts a login attempt from a zero timer and runs the application's own
 * loop. The loop ends when the form signals a login, the attempt ends or a 20 second deadline
 * passes, and tentative returns the matching Issue code.
 */
#include "core/BaseDeDonnees.h"
#include "core/Constantes.h"
#include "core/FenConnexion.h"
#include "core/FenPrincipale.h"
#include "platform/Installation.h"
#include "platform/Secrets.h"
#include "records/FenVoir.h"
#include "support/Banc.h"
#include "support/ServeurHttp.h"
#include "support/UiTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTimer>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QtTest>

// Login form, update check and the main window's reaction to logins.
class TstConnexion : public QObject
{
    Q_OBJECT

    ServeurHttp m_web;
    // Built in init and deleted in cleanup; the login form is looked up under it.
    FenPrincipale *m_fen = nullptr;
    UiTest *m_ui = nullptr;
    QString m_dossier;
    // The bytes served as the installer, signed for the signature cases and compared with the
    // launched file.
    QByteArray m_installateur = QByteArray("#!/bin/sh\necho installe\n");

    // Values passed to QCoreApplication::exit so tentative can tell how the loop ended; Quitte is
    // 0, which is what exec returns when the application quits by itself.
    enum Issue { Quitte = 0, Connecte = 1, Termine = 2, Delai = 99 };

    // The request the login form makes for the update check; init answers it with an empty 200
    // body.
    const QString m_majPath = QStringLiteral("/kvn/update.php?2.4.2");

    // Null once a login has replaced the form.
    FenConnexion *formulaire() { return m_fen->findChild<FenConnexion *>(); }

    // Relies on the login edit being found before the password edit, and on the form holding a
    // single check box, the remember option.
    void remplir(const QString &login, const QString &mdp, bool souvenir)
    {
        FenConnexion *f = formulaire();
        QVERIFY(f);
        const auto edits = f->findChildren<QLineEdit *>();
        edits[0]->setText(login);
        edits[1]->setText(mdp);
        f->findChild<QCheckBox *>()->setChecked(souvenir);
    }

    // Returns the first label starting with "Informations", e.g. "Informations invalides", or a
    // null string when there is none.
    QString statut()
    {
        for (QLabel *l : formulaire()->findChildren<QLabel *>())
            if (l->text().startsWith("Informations"))
                return l->text();
        return QString();
    }

    // Runs one login attempt in the application's own event loop and tells how it ended.
    int tentative(std::function<void(FenConnexion *)> declencher = {})
    {
        FenConnexion *f = formulaire();
        // This exit fires before the poll below can see the attempt end, so a successful login
        // returns Connecte rather than Termine.
        connect(f, &FenConnexion::notifierConnecte, qApp, [] { QCoreApplication::exit(Connecte); });
        // The trigger runs only once exec has started, so every reply arrives in a running loop.
        QTimer::singleShot(0, f, [f, declencher] {
            if (declencher)
                declencher(f);
            else
                f->checkForUpdate();
        });
        // Guarded because the form can be deleted during the attempt, as happens after a login.
        QPointer<FenConnexion> garde(f);
        QTimer sonde;
        sonde.setInterval(20);
        connect(&sonde, &QTimer::timeout, qApp, [garde] {
            if (garde && !garde->tentativeEnCours())
                QCoreApplication::exit(Termine);
        });
        // Polling starts 30 ms in, after the zero timer has started the attempt, and then checks
        // every 20 ms for its end.
        QTimer::singleShot(30, &sonde, qOverload<>(&QTimer::start));
        // Ends with this attempt: a deadline left running would end a later test's loop.
        QTimer delai;
        delai.setSingleShot(true);
        connect(&delai, &QTimer::timeout, qApp, [] { QCoreApplication::exit(Delai); });
        delai.start(20000);
        // Returns whichever code ended the loop first; the local timers are destroyed on return.
        return QCoreApplication::exec();
    }

    // The top-level menu titles, empty while nobody is logged in.
    QStringList menus()
    {
        QStringList t;
        for (QAction *a : m_fen->menuBar()->actions())
            t << a->text();
        return t;
    }

    // Login "commun" with password "Secret" fits company 1, trainee 5 and trainer 9, which the
    // priority rows rely on. Trainee 6 ("bloque") and company 2 are blocked, and trainers 7 and 9
    // are the administrators.
    void creerComptes()
    {
        QSqlQuery q;
        QVERIFY(q.exec("INSERT INTO entreprise (ent_id, ent_nom, ent_login, ent_mdp, ent_acces, ent_bloque) VALUES "
                       "(1, 'ACME', 'commun', 'Secret', 1, 0), (2, 'Bloquée SA', 'entbloq', 'pw', 0, 1)"));
        QVERIFY(q.exec("INSERT INTO stagiaire (stg_id, stg_nom, stg_prenom, stg_ent, stg_login, stg_mdp, stg_acces, stg_bloque) VALUES "
                       "(5, 'DURAND', 'Léa', 1, 'commun', 'Secret', 1, 0), (6, 'MARTIN', 'Paul', 1, 'bloque', 'Secret', 0, 1)"));
        QVERIFY(q.exec("INSERT INTO formateur (formateur_id, formateur_nom, formateur_prenom, formateur_login, formateur_mdp, formateur_admin) VALUES "
                       "(7, 'ADMIN', 'Alice', 'admin', 'admin', 1), (8, 'PROF', 'Bob', 'prof', 'prof', 0), (9, 'AUTRE', 'Eve', 'commun', 'Secret', 1)"));
    }

    void signer(const QString &cle, const QByteArray &donnees, const QString &sortie)
    {
        // Ed25519 signs the whole message, so pkeyutl needs -rawin and a file holding exactly the
        // bytes to sign; the signature is written as raw bytes to sortie.
        const QString entree = m_dossier + "/a-signer";
        QFile f(entree);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(donnees);
        f.close();
        QProcess p;
        p.start("openssl", {"pkeyutl", "-sign", "-rawin", "-inkey", cle, "-in", entree, "-out", sortie});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
    }

    // Writes a new Ed25519 private key, then derives its public key into a second file.
    void genererCle(const QString &privee, const QString &publique)
    {
        QProcess p;
        p.start("openssl", {"genpkey", "-algorithm", "ed25519", "-out", privee});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        p.start("openssl", {"pkey", "-in", privee, "-pubout", "-out", publique});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
    }

    QByteArray lire(const QString &chemin)
    {
        QFile f(chemin);
        // An unreadable file gives an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        Banc::isolerReglages();
        QString raison;
        // The keyring must be usable, since passwords are written through Secrets.
        BANC_EXIGER(Banc::trousseauDisponible(&raison), raison);
        BANC_EXIGER(Banc::preparerBase(&raison), raison);
        QVERIFY(m_web.demarrer());
        m_dossier = Banc::dossierReglages();

        // The first pair is the one the installation names; the second signs the wrong-key case.
        genererCle(m_dossier + "/organisation.pem", m_dossier + "/organisation.pub");
        genererCle(m_dossier + "/autre.pem", m_dossier + "/autre.pub");

        const QString ini = m_dossier + "/installation.ini";
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("hoteWeb=%1\nclePublique=%2\n").arg(m_web.hote(), m_dossier + "/organisation.pub").toUtf8());
        f.close();
        // The environment variable points the application at this file, and rechargerInstallation
        // rereads it so the web host and public key take effect now.
        qputenv("KORVANE_INSTALLATION", ini.toUtf8());
        rechargerInstallation();

        // The main window opens the test database through its settings store.
        const Banc::Serveur s = Banc::serveur();
        QSettings r(organisationBdd, applicationBdd);
        r.setValue("bdd/ip", s.hotePort());
        r.setValue("bdd/nom", Banc::nomBase());
        r.setValue("bdd/login", s.login);
        QVERIFY(Secrets::ecrireMotDePasse(r, "bdd/mdp", s.mdp));
    }

    void init()
    {
        // Every test starts with no recorded requests and an up-to-date answer.
        m_web.effacer();
        m_web.definir(m_majPath, 200, QByteArray());
        // The saved password goes through Secrets and the other login settings through clear, so
        // no earlier choice is read back by the new form.
        QSettings login(organisationLogin, applicationLogin);
        Secrets::effacerMotDePasse(login, "login/password");
        login.clear();
        login.sync();
        // UiTest exists before the window, so any message shown while the window is built is
        // captured.
        m_ui = new UiTest;
        m_fen = new FenPrincipale;
        QVERIFY(m_fen->bddOuverte());
        QVERIFY(formulaire());
        // The window opened its own connection (closed again when it goes).
        QString raison;
        // Tables are emptied only after the window has opened its connection, then refilled.
        QVERIFY2(Banc::viderTables(&raison), qPrintable(raison));
        creerComptes();
    }

    void cleanup()
    {
        // The globals are reset by hand because most tests end logged in; the window is deleted
        // before UiTest.
        idConnecte = 0;
        typeConnecte.clear();
        accesConnecte = 0;
        delete m_fen;
        m_fen = nullptr;
        delete m_ui;
        m_ui = nullptr;
    }

    void compteBloque()
    {
        // The blocked check comes first: the exact blocked password gives the refusal with no
        // update request and no login.
        remplir("bloque", "Secret", false);
        QCOMPARE(tentative(), int(Termine));
        QCOMPARE(m_ui->textes(), QStringList{"Compte bloqué !|L'accès vous a été refusé, merci de contacter l'administration."});
        QVERIFY(m_web.requetes.isEmpty());
        QCOMPARE(typeConnecte, QString());

        // Exact comparison: other case or trailing blanks are not the blocked password.
        for (const QString &mdp : {QStringLiteral("SECRET"), QStringLiteral("Secret  ")}) {
            m_ui->effacer();
            m_web.requetes.clear();
            // Any other password passes the blocked check, makes the update request and then fails
            // as ordinary wrong credentials, with no message box.
            remplir("bloque", mdp, false);
            QCOMPARE(tentative(), int(Termine));
            QVERIFY(m_ui->messages.isEmpty());
            QCOMPARE(m_web.requetes, QStringList{"GET " + m_majPath});
            QCOMPARE(statut(), QStringLiteral("Informations invalides"));
        }
    }

    // The renamed column makes the blocked-account query fail, which ends the attempt with the
    // server error before any update request. The name is restored before the comparisons, so a
    // failure cannot leave the table altered.
    void compteBloqueRequeteEchouee()
    {
        QSqlQuery q;
        QVERIFY(q.exec("ALTER TABLE formateur RENAME COLUMN formateur_bloque TO formateur_bloque_x"));
        remplir("admin", "admin", false);
        const int issue = tentative();
        QVERIFY(q.exec("ALTER TABLE formateur RENAME COLUMN formateur_bloque_x TO formateur_bloque"));
        QCOMPARE(issue, int(Termine));
        QCOMPARE(m_ui->textes(), QStringList{"Erreur !|La requête n'a pas pu être exécutée ! \nLe serveur est-il lancé ?"});
        QVERIFY(m_web.requetes.isEmpty());
        QCOMPARE(typeConnecte, QString());
    }

    // An offer is "version|path on the server"; a body that is empty or starts with a zero byte
    // means no update, and the login goes on. Refusing the offer lets the login go on too.
    // Accepting always ends with Quitte, and the download is launched only when its signature
    // checks out against the trusted key. A path off the server, a path climbing with an encoded
    // "..", or a body without a bar is rejected before download, and the login goes on. A 404 ends
    // the attempt without a login, while an unreachable server lets it go on.
    void miseAJour_data()
    {
        QTest::addColumn<int>("statut");           // of the update script; 0: server down
        QTest::addColumn<QByteArray>("reponse");
        QTest::addColumn<QList<bool>>("reponses");  // to the questions
        QTest::addColumn<QString>("signature");    // "bonne", "autre", "absente"
        QTest::addColumn<int>("issue");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("lance");

        const QString question = "Confirmation|Une nouvelle version de Korvane! est disponible (3.0).\nVoulez-vous la télécharger ?";
        const QByteArray offre = "3.0|/kvn/Korvane!.exe";
        QTest::newRow("à jour") << 200 << QByteArray() << QList<bool>{} << "" << int(Connecte) << QStringList{} << false;
        QTest::newRow("à jour, zéro final") << 200 << QByteArray("\0suite", 6) << QList<bool>{} << "" << int(Connecte) << QStringList{} << false;
        QTest::newRow("offre refusée") << 200 << offre << QList<bool>{false} << "" << int(Connecte) << QStringList{question} << false;
        QTest::newRow("offre acceptée, bonne signature") << 200 << offre << QList<bool>{true} << "bonne" << int(Quitte)
                                                         << QStringList{question} << true;
        QTest::newRow("offre acceptée, signature d'une autre clé")
            << 200 << offre << QList<bool>{true} << "autre" << int(Quitte)
            << QStringList{question, "Erreur !|La mise à jour téléchargée n'a pas pu être vérifiée : elle n'a pas été lancée.\nSignature invalide."}
            << false;
        QTest::newRow("offre acceptée, signature absente")
            << 200 << offre << QList<bool>{true} << "absente" << int(Quitte)
            << QStringList{question, "Erreur !|La mise à jour téléchargée n'a pas pu être vérifiée : elle n'a pas été lancée.\nSignature absente du serveur."}
            << false;
        QTest::newRow("chemin hors du serveur")
            << 200 << QByteArray("3.0|http://ailleurs/x.exe") << QList<bool>{true} << "" << int(Connecte)
            << QStringList{"Confirmation|Une nouvelle version de Korvane! est disponible (3.0).\nVoulez-vous la télécharger ?",
                           "Erreur !|La mise à jour annoncée par le serveur n'est pas valide : elle n'a pas été téléchargée."}
            << false;
        QTest::newRow("chemin remontant")
            << 200 << QByteArray("3.0|/kvn/%2e%2e/x.exe") << QList<bool>{true} << "" << int(Connecte)
            << QStringList{question, "Erreur !|La mise à jour annoncée par le serveur n'est pas valide : elle n'a pas été téléchargée."}
            << false;
        QTest::newRow("réponse sans barre")
            << 200 << QByteArray("3.0") << QList<bool>{true} << "" << int(Connecte)
            << QStringList{question, "Erreur !|La mise à jour annoncée par le serveur n'est pas valide : elle n'a pas été téléchargée."}
            << false;
        QTest::newRow("404") << 404 << QByteArray() << QList<bool>{} << "" << int(Termine) << QStringList{} << false;
        QTest::newRow("serveur arrêté") << 0 << QByteArray() << QList<bool>{} << "" << int(Connecte) << QStringList{} << false;
    }

    void miseAJour()
    {
        QFETCH(int, statut);
        QFETCH(QByteArray, reponse);
        QFETCH(QList<bool>, reponses);
        QFETCH(QString, signature);
        QFETCH(int, issue);
        QFETCH(QStringList, messages);
        QFETCH(bool, lance);

        // The installer is always served; its signature only in the "bonne" and "autre" cases.
        m_web.definir(m_majPath, statut, reponse);
        m_web.definir("/kvn/Korvane!.exe", 200, m_installateur);
        if (signature == "bonne" || signature == "autre") {
            const QString sig = m_dossier + "/installateur.sig";
            signer(m_dossier + (signature == "bonne" ? "/organisation.pem" : "/autre.pem"), m_installateur, sig);
            m_web.definir("/kvn/Korvane!.exe.sig", 200, lire(sig));
        }
        QString hoteWebAvant = installation().hoteWeb;
        if (statut == 0) {
            QFile f(m_dossier + "/installation.ini");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("hoteWeb=127.0.0.1:1\n").toUtf8());
            f.close();
            rechargerInstallation();
        }
        // Answers to the confirmation questions, taken in order.
        for (bool r : reponses)
            m_ui->reponses.enqueue(r);
        int connexions = 0;
        // Counts logins apart from the exit code: exactly one on Connecte, none otherwise.
        connect(formulaire(), &FenConnexion::notifierConnecte, this, [&connexions] { ++connexions; });

        remplir("admin", "admin", false);
        const int obtenu = tentative();

        // The normal installation file is restored before any QCOMPARE can return.
        if (statut == 0) {
            QFile f(m_dossier + "/installation.ini");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("hoteWeb=%1\nclePublique=%2\n").arg(hoteWebAvant, m_dossier + "/organisation.pub").toUtf8());
            f.close();
            rechargerInstallation();
        }
        QCOMPARE(obtenu, issue);
        QCOMPARE(m_ui->textes(), messages);
        QCOMPARE(connexions, issue == Connecte ? 1 : 0);
        QCOMPARE(typeConnecte, issue == Connecte ? QStringLiteral("frm") : QString());
        QCOMPARE(m_ui->lances.size(), lance ? 1 : 0);
        // The launched file has the update's name, holds exactly the served bytes and lies outside
        // the working directory.
        if (lance) {
            QCOMPARE(QFileInfo(m_ui->lances[0]).fileName(), QStringLiteral("Korvane!_Update.exe"));
            QCOMPARE(lire(m_ui->lances[0]), m_installateur);
            QVERIFY(!m_ui->lances[0].startsWith(QDir::currentPath()));
        }
        // With the wrong key the signature was still fetched, as the last request.
        if (signature == "autre")
            QCOMPARE(m_web.requetes.last(), QStringLiteral("GET /kvn/Korvane!.exe.sig"));
        // The progress dialog is gone whatever the outcome.
        QTRY_VERIFY(!m_fen->findChild<QProgressDialog *>() || !m_fen->findChild<QProgressDialog *>()->isVisible());
    }

    void uneTentativeALaFois()
    {
        remplir("admin", "admin", false);
        m_web.definir(m_majPath, 200, QByteArray());
        const int issue = tentative([](FenConnexion *f) {
            f->checkForUpdate();
            f->checkForUpdate();  // ignored: the first check is pending
        });
        QCOMPARE(issue, int(Connecte));
        // Only one update request reached the server.
        QCOMPARE(m_web.requetes.size(), 1);
    }

    // A null expected login means the old stored values must stay; an empty string means empty
    // values were written. Ticking asks the question even for a wrong password. Answering no stops
    // the attempt with no login and an empty status label. Without the tick, a valid login stores
    // an empty login and password with remember false.
    void souvenir_data()
    {
        QTest::addColumn<bool>("coche");
        QTest::addColumn<bool>("oui");
        QTest::addColumn<QString>("mdp");
        QTest::addColumn<bool>("question");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("connecte");
        QTest::addColumn<QString>("loginStocke");   // null: nothing written
        QTest::addColumn<QString>("mdpStocke");

        QTest::newRow("coché, oui, valide") << true << true << "prof" << true << "Informations valides" << true << "prof" << "prof";
        QTest::newRow("coché, non, valide") << true << false << "prof" << true << "" << false << QString() << QString();
        QTest::newRow("coché, oui, invalide") << true << true << "faux" << true << "Informations invalides" << false << QString() << QString();
        QTest::newRow("coché, non, invalide") << true << false << "faux" << true << "Informations invalides" << false << QString() << QString();
        QTest::newRow("non coché, valide") << false << false << "prof" << false << "Informations valides" << true << "" << "";
        QTest::newRow("non coché, invalide") << false << false << "faux" << false << "Informations invalides" << false << QString() << QString();
    }

    void souvenir()
    {
        QFETCH(bool, coche);
        QFETCH(bool, oui);
        QFETCH(QString, mdp);
        QFETCH(bool, question);
        QFETCH(QString, label);
        QFETCH(bool, connecte);
        QFETCH(QString, loginStocke);
        QFETCH(QString, mdpStocke);

        {
            // Old values are stored first, so that "nothing written" can be told apart from
            // "written empty".
            QSettings r(organisationLogin, applicationLogin);
            r.setValue("login/nickname", "ancien");
            QVERIFY(Secrets::ecrireMotDePasse(r, "login/password", "ancienmdp"));
        }
        m_ui->reponses.enqueue(oui);
        remplir("prof", mdp, coche);
        const int issue = tentative();
        QCOMPARE(issue, connecte ? int(Connecte) : int(Termine));
        QCOMPARE(m_ui->messages.size(), question ? 1 : 0);
        if (question)
            QCOMPARE(m_ui->textes()[0], QStringLiteral("Confirmation|Etes-vous sûr de vouloir enregistrer votre mot de passe sur cet ordinateur ?"));
        // The status label is compared only when no login happened or an empty label is expected.
        if (!connecte || label.isEmpty())
            QCOMPARE(statut(), label);

        QSettings r(organisationLogin, applicationLogin);
        if (loginStocke.isNull()) {
            QCOMPARE(r.value("login/nickname").toString(), QStringLiteral("ancien"));
            QCOMPARE(Secrets::lireMotDePasse(r, "login/password"), QStringLiteral("ancienmdp"));
        } else {
            QCOMPARE(r.value("login/nickname").toString(), loginStocke);
            QCOMPARE(Secrets::lireMotDePasse(r, "login/password"), mdpStocke);
            QCOMPARE(r.value("login/remember").toBool(), coche);
        }
        // Id 8 is the trainer with login "prof".
        QCOMPARE(idConnecte, connecte ? 8 : 0);
        QCOMPARE(typeConnecte, connecte ? QStringLiteral("frm") : QString());
        // The settings file, when there is one, must hold neither the old password nor any
        // "password" key; the password is kept only through Secrets.
        QFile fichier(r.fileName());
        if (fichier.open(QIODevice::ReadOnly)) {
            const QByteArray contenu = fichier.readAll();
            QVERIFY(!contenu.contains("ancienmdp"));
            QVERIFY(!contenu.contains("password"));
        }
    }

    void formulaireRelitLesValeurs()
    {
        {
            QSettings r(organisationLogin, applicationLogin);
            r.setValue("login/nickname", "prof");
            r.setValue("login/password", "clair-ancien");  // left by an earlier installation
            r.setValue("login/remember", true);
        }
        // Logging out rebuilds the form, which reads the saved values, a plain-text password
        // included, and keeps the password masked.
        m_fen->deco();
        QTRY_VERIFY(formulaire());
        const auto edits = formulaire()->findChildren<QLineEdit *>();
        QCOMPARE(edits[0]->text(), QStringLiteral("prof"));
        QCOMPARE(edits[1]->text(), QStringLiteral("clair-ancien"));
        QCOMPARE(edits[1]->echoMode(), QLineEdit::Password);
        QVERIFY(formulaire()->findChild<QCheckBox *>()->isChecked());
    }

    void priorite_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("mdp");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("acces");
        // "commun" with "Secret" matches a trainee, a company and a trainer, and the trainee wins.
        // Logins match without regard to case, and access is 1 for the administrator and 0 for a
        // plain trainer.
        QTest::newRow("stagiaire avant entreprise et formateur") << "commun" << "Secret" << 5 << "stg" << 1;
        QTest::newRow("login sans casse") << "COMMUN" << "Secret" << 5 << "stg" << 1;
        QTest::newRow("administrateur") << "admin" << "admin" << 7 << "frm" << 1;
        QTest::newRow("formateur") << "prof" << "prof" << 8 << "frm" << 0;
    }

    void priorite()
    {
        QFETCH(QString, login);
        QFETCH(QString, mdp);
        QFETCH(int, id);
        QFETCH(QString, type);
        QFETCH(int, acces);
        remplir(login, mdp, false);
        QCOMPARE(tentative(), int(Connecte));
        QCOMPARE(idConnecte, id);
        QCOMPARE(typeConnecte, type);
        QCOMPARE(accesConnecte, acces);
    }

    // The labels of the login box are shown whole, whatever the desktop's font.
    void etiquettesEntieres()
    {
        FenConnexion *f = formulaire();
        QVERIFY(f);
        f->adjustSize();
        auto *groupe = f->findChild<QGroupBox *>();
        QVERIFY(groupe);
        // Activating the layout sets the children's geometry now rather than at the next event
        // pass. The box must then be exactly 150 high and at least 200 wide, and no label narrower
        // than its size hint.
        groupe->layout()->activate();
        QCOMPARE(groupe->height(), 150);
        QVERIFY(groupe->width() >= 200);
        for (const char *texte : {"Identifiant:", "Mot de passe:", "Se souvenir:"}) {
            QLabel *etiquette = nullptr;
            for (QLabel *l : groupe->findChildren<QLabel *>())
                if (l->text() == QLatin1String(texte))
                    etiquette = l;
            QVERIFY2(etiquette, texte);
            QVERIFY2(etiquette->width() >= etiquette->sizeHint().width(), texte);
        }
    }

    void touches()
    {
        remplir("admin", "admin", false);
        // Keypad Enter on the form itself starts no attempt, so the poll ends the loop with no
        // request and no login; Return in the password edit then logs in.
        QCOMPARE(tentative([](FenConnexion *f) { QTest::keyClick(f, Qt::Key_Enter, Qt::KeypadModifier); }),
                 int(Termine));
        QVERIFY(m_web.requetes.isEmpty());
        QCOMPARE(typeConnecte, QString());
        QCOMPARE(tentative([](FenConnexion *f) { QTest::keyClick(f->findChildren<QLineEdit *>()[1], Qt::Key_Return); }),
                 int(Connecte));
        QCOMPARE(typeConnecte, QStringLiteral("frm"));
    }

    void menusEtDeconnexion()
    {
        QVERIFY(menus().isEmpty());
        // Three login and logout cycles: each login builds the same three menus without
        // duplicates. Each logout clears them, resets the globals and brings the form back.
        for (int i = 0; i < 3; ++i) {
            remplir("admin", "admin", false);
            QCOMPARE(tentative(), int(Connecte));
            QTRY_VERIFY(!formulaire());
            QCOMPARE(menus(), (QStringList{"&Fichier", "&Outils", "&?"}));
            m_fen->deco();
            QCOMPARE(idConnecte, 0);
            QCOMPARE(typeConnecte, QString());
            QCOMPARE(accesConnecte, 0);
            QVERIFY(menus().isEmpty());
            QVERIFY(formulaire());
        }
    }

    // A trainee's home screen is his own sheet, embedded in the window.
    void ficheDuStagiaire()
    {
        remplir("commun", "Secret", false);
        QCOMPARE(tentative(), int(Connecte));
        QTRY_VERIFY(!formulaire());
        auto *fiche = qobject_cast<FenVoir *>(m_fen->centralWidget());
        QVERIFY(fiche);
        // The central widget shows entity type 0 and id 5 as a child rather than a window. Apart
        // from "Copier", its only button edits the user's own data, and Escape does not close it.
        QCOMPARE(fiche->typeEntite(), 0);
        QCOMPARE(fiche->idEntite(), 5);
        QVERIFY(!fiche->isWindow());
        QTRY_VERIFY(fiche->isVisible());
        QStringList textes;
        for (QLabel *l : fiche->findChildren<QLabel *>())
            textes << l->text();
        QVERIFY(textes.contains("DURAND"));
        QStringList boutons;
        for (QPushButton *b : fiche->findChildren<QPushButton *>())
            if (b->text() != "Copier")
                boutons << b->text();
        QCOMPARE(boutons, QStringList{"&Editer mes informations"});
        QTest::keyClick(fiche, Qt::Key_Escape);
        QVERIFY(fiche->isVisible());
        m_fen->deco();
        QVERIFY(formulaire());
    }

    void entreesDesMenus_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("mdp");
        QTest::addColumn<QStringList>("outils");
        QTest::newRow("administrateur") << "admin" << "admin"
                                        << QStringList{"&Configurer", "-", "&Importer des stagiaires",
                                                       "&Exporter les stagiaires", "-", "&Importer des entreprises",
                                                       "&Exporter les entreprises"};
        QTest::newRow("formateur") << "prof" << "prof" << QStringList{"&Configurer"};
        QTest::newRow("stagiaire") << "commun" << "Secret" << QStringList{"&Configurer"};
    }

    void entreesDesMenus()
    {
        QFETCH(QString, login);
        QFETCH(QString, mdp);
        QFETCH(QStringList, outils);
        remplir(login, mdp, false);
        QCOMPARE(tentative(), int(Connecte));
        QMap<QString, QStringList> entrees;
        // Each menu's entries are listed with separators as "-"; only the tools menu differs by
        // role.
        for (QAction *a : m_fen->menuBar()->actions()) {
            QStringList textes;
            for (QAction *e : a->menu()->actions())
                textes << (e->isSeparator() ? QStringLiteral("-") : e->text());
            entrees.insert(a->text(), textes);
        }
        QCOMPARE(entrees.value("&Fichier"), (QStringList{"&Déconnexion", "&Quitter"}));
        QCOMPARE(entrees.value("&Outils"), outils);
        QCOMPARE(entrees.value("&?"), QStringList{"&A Propos"});
        // "&Quitter" is the second entry of the first menu.
        QAction *quitter = m_fen->menuBar()->actions()[0]->menu()->actions()[1];
        QCOMPARE(quitter->shortcut(), QKeySequence("Ctrl+Q"));
        QCOMPARE(quitter->statusTip(), QStringLiteral("Quitter l'application"));
    }

    // The administrator's file entries: each runs its own export or import, in the working directory it found.
    void entreesFichiers()
    {
        remplir("admin", "admin", false);
        QCOMPARE(tentative(), int(Connecte));
        const QString courant = QDir::currentPath();
        const auto declencher = [this](const QString &texte) {
            for (QAction *a : m_fen->findChildren<QAction *>())
                if (a->text() == texte)
                    a->trigger();
        };
        // Queued file names are handed out in trigger order: the two exports get base names and
        // write the ".csv" files that the two imports then read back.
        m_ui->effacer();
        m_ui->fichiers << m_dossier + "/stagiaires" << m_dossier + "/entreprises" << m_dossier + "/entreprises.csv"
                       << m_dossier + "/stagiaires.csv";
        declencher("&Exporter les stagiaires");
        declencher("&Exporter les entreprises");
        declencher("&Importer des entreprises");
        declencher("&Importer des stagiaires");

        const QString fin = "\nSe déconnecter pour les voir apparaître dans la liste.";
        // Reimporting the rows just exported reports each one as already present, followed by the
        // end message.
        const QString existe = " ne peut pas être ajouté à la base de données.\nRaisons possibles :\n"
                               "   - Cet utilisateur existe déja.\n   - L'entreprise associée à cet utilisateur n'existe pas.";
        const QString doublon = "  ne peut pas être ajouté à la base de données.\nUne entreprise portant le même nom existe déjà.";
        QCOMPARE(m_ui->textes(), (QStringList{"Exportation terminée|Exportation des stagiaires terminée !",
                                              "Exportation terminée|Exportation des entreprises terminée !",
                                              "Problème|ACME" + doublon, "Problème|BLOQUÉE SA" + doublon,
                                              "Importation terminée|Importation des entreprises terminée !" + fin,
                                              "Problème|DURAND Léa" + existe, "Problème|MARTIN Paul" + existe,
                                              "Importation terminée|Importation des stagiaires terminée !" + fin}));
        // Exports use ';' separators, CRLF line ends and single-byte accented characters; every
        // company field after the name is empty here.
        QCOMPARE(lire(m_dossier + "/entreprises.csv"),
                 QByteArray("Nom;Rue;CP;Ville;Pays;T\xe9l\xe9phone;Site Web\r\nACME;;;;;;\r\nBLOQU\xc9""E SA;;;;;;\r\n"));
        QVERIFY(lire(m_dossier + "/stagiaires.csv").contains("\r\n;DURAND;L\xe9""a;ACME;;;\r\n"));
        // Neither the exports nor the imports leave the working directory changed.
        QCOMPARE(QDir::currentPath(), courant);
    }

    void aProposEtFermeture()
    {
        // The about box is one information message. The first close is answered no, so it fails
        // and the window stays; the second is answered yes and closes it.
        m_fen->aPropos();
        QCOMPARE(m_ui->textes(), QStringList{"A propos...|Version 2.4.2 (Septembre 2013)\nKorvane! est développé pour Brivelle Formation."});
        m_ui->effacer();
        m_ui->reponses.enqueue(false);
        m_fen->show();
        QVERIFY(!m_fen->close());
        QVERIFY(m_fen->isVisible());
        QCOMPARE(m_ui->textes(), QStringList{"Confirmation|Etes-vous sûr de vouloir quitter Korvane ?"});
        m_ui->reponses.enqueue(true);
        QVERIFY(m_fen->close());
    }

    // Last: "&Quitter" ends the application's loop without asking.
    void quitter()
    {
        m_fen->show();
        // The trigger runs from inside exec, and the 5 second timer exits with Delai. So a return
        // of 0 means the entry itself ended the loop, and no question was asked.
        QTimer::singleShot(0, m_fen, [this] {
            for (QAction *a : m_fen->findChildren<QAction *>())
                if (a->text() == "&Quitter")
                    a->trigger();
        });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(Delai); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(m_ui->messages.isEmpty());
    }
};

// QTEST_MAIN runs the private slots in declaration order, which keeps quitter last.
QTEST_MAIN(TstConnexion)
#include "tst_connexion.moc"
