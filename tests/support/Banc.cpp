/*
 * Sets up the test bench for test programs: it reads the MariaDB server from KORVANE_TEST_BDD_*
 * variables, builds a database for each program by piping SQL to the mariadb client, and opens
 * that database as Qt's default SQL connection. It also sends settings and secrets to a private
 * temporary folder. preparerBase has to run first, because sql and viderTables use the default
 * connection it opens. isolerReglages must run before dossierReglages and reglerInstallation,
 * which use its folder. surModal answers modal windows by polling on the event loop, so it only
 * acts once a loop runs.
 */
#include "support/Banc.h"
#include "core/BaseDeDonnees.h"
#include "core/Constantes.h"
#include "core/Demarrage.h"
#include "platform/Installation.h"
#include "platform/Secrets.h"

#include <QFile>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>
#include <QWidget>

// Test programs see the same images as the program.
static void ressources() { initialiserRessources(); }
// Q_CONSTRUCTOR_FUNCTION runs ressources before main, so the images are registered before any test
// builds a widget.
Q_CONSTRUCTOR_FUNCTION(ressources)

namespace Banc {

Serveur serveur(QString *manque)
{
    Serveur s;
    s.hote = qEnvironmentVariable("KORVANE_TEST_BDD_HOTE");
    s.port = qEnvironmentVariableIntValue("KORVANE_TEST_BDD_PORT");
    s.login = qEnvironmentVariable("KORVANE_TEST_BDD_LOGIN");
    s.mdp = qEnvironmentVariable("KORVANE_TEST_BDD_MDP");
    // A port of 0 counts as missing because qEnvironmentVariableIntValue gives 0 for an unset or
    // non-numeric variable. The password may be empty. The Serveur is returned even when it is
    // incomplete.
    if (manque && (s.hote.isEmpty() || s.port == 0 || s.login.isEmpty()))
        *manque = QStringLiteral("KORVANE_TEST_BDD_* non définis : lancez les tests par tools/tester.sh");
    return s;
}

QString source(const QString &chemin)
{
    return QStringLiteral(KORVANE_SOURCE_DIR "/") + chemin;
}

void sql(const QString &texte)
{
    QSqlQuery q;
    // QVERIFY2 only returns from sql itself, so the calling test keeps running after a failed
    // statement. The failure message holds the statement and then the server's error.
    QVERIFY2(q.exec(texte), qPrintable(texte + QStringLiteral("\n") + q.lastError().text()));
}

void connecter(const QString &type, int acces, int id)
{
    typeConnecte = type;
    accesConnecte = acces;
    idConnecte = id;
}

QString nomBase()
{
    // For example, a program at /build/tests/tst_mail gives kvt_tst_mail, so each test program
    // works in its own database.
    return QStringLiteral("kvt_") + QFileInfo(QCoreApplication::applicationFilePath()).baseName();
}

static bool client(const QStringList &args, const QByteArray &entree, QString *erreur)
{
    QString manque;
    const Serveur s = serveur(&manque);
    if (!manque.isEmpty()) {
        if (erreur)
            *erreur = manque;
        return false;
    }
    QProcess p;
    // --no-defaults keeps option files from changing the connection. The password goes through
    // MYSQL_PWD in the child's environment instead of the argument list.
    QStringList tous{QStringLiteral("--no-defaults"), QStringLiteral("-h") + s.hote,
                     QStringLiteral("-P") + QString::number(s.port), QStringLiteral("-u") + s.login};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MYSQL_PWD"), s.mdp);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("mariadb"), tous + args);
    // A client that does not start within 10 s is reported as not found.
    if (!p.waitForStarted(10000)) {
        if (erreur)
            *erreur = QStringLiteral("client mariadb introuvable");
        return false;
    }
    p.write(entree);
    // Closing the write channel marks the end of the SQL on standard input, so the client can
    // finish. A non-zero exit hands back the client's standard error as the reason.
    p.closeWriteChannel();
    p.waitForFinished(120000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (erreur)
            *erreur = QString::fromUtf8(p.readAllStandardError());
        return false;
    }
    return true;
}

bool executerSql(const QString &sql, const QString &base, QString *erreur)
{
    QStringList args;
    // With an empty base, the client runs with no default database, which the DROP/CREATE in
    // preparerBase needs.
    if (!base.isEmpty())
        args << base;
    return client(args, sql.toUtf8(), erreur);
}

bool chargerSql(const QString &fichier, const QString &base, QString *erreur)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = QStringLiteral("fichier illisible : ") + fichier;
        return false;
    }
    return client({base}, f.readAll(), erreur);
}

bool preparerBase(QString *erreur)
{
    const QString base = nomBase();
    // %1 is filled twice with the same name. Dropping first means each run starts from the schema
    // alone.
    if (!executerSql(QStringLiteral("DROP DATABASE IF EXISTS %1; CREATE DATABASE %1 CHARACTER SET utf8mb4 "
                                    "COLLATE utf8mb4_unicode_ci;").arg(base),
                     QString(), erreur))
        return false;
    if (!chargerSql(source(QStringLiteral("db/schema.sql")), base, erreur))
        return false;
    const Serveur s = serveur();
    // This reuses the existing default connection without opening it, so calling preparerBase
    // again reconfigures one connection instead of adding a second.
    QSqlDatabase db = QSqlDatabase::contains(QSqlDatabase::defaultConnection)
        ? QSqlDatabase::database(QSqlDatabase::defaultConnection, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"));
    // The connection is closed before the settings change, since host, user and database only take
    // effect on the next open.
    db.close();
    db.setHostName(s.hote);
    db.setPort(s.port);
    db.setUserName(s.login);
    db.setPassword(s.mdp);
    db.setDatabaseName(base);
    db.setConnectOptions(optionsConnexion);
    if (!db.open()) {
        if (erreur)
            *erreur = db.lastError().text();
        return false;
    }
    return true;
}

bool viderTables(QString *erreur)
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = DATABASE()"))) {
        if (erreur)
            *erreur = q.lastError().text();
        return false;
    }
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString();
    // Foreign key checks are switched off so every table can be truncated in any order. They are
    // switched back on after the last table.
    QStringList sql{QStringLiteral("SET FOREIGN_KEY_CHECKS = 0")};
    for (const QString &t : tables)
        sql << (t == QLatin1String("mail") ? QStringLiteral("DELETE FROM mail WHERE mail_id > 3")
                                           : QStringLiteral("TRUNCATE TABLE `%1`").arg(t));
    sql << QStringLiteral("SET FOREIGN_KEY_CHECKS = 1");
    for (const QString &s : sql) {
        if (!q.exec(s)) {
            if (erreur)
                *erreur = q.lastError().text();
            return false;
        }
    }
    return true;
}

// A single pointer shared by isolerReglages and dossierReglages. It is created once and never
// deleted, so the folder lasts as long as the program.
static QTemporaryDir *&dossier()
{
    static QTemporaryDir *d = nullptr;
    return d;
}

void isolerReglages()
{
    if (!dossier())
        dossier() = new QTemporaryDir;
    // User-scope settings in both formats, and XDG_CONFIG_HOME, all point into the private folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier()->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossier()->path());
    qputenv("XDG_CONFIG_HOME", dossier()->path().toUtf8());
    // The service name holds the database name and the pid, for example
    // korvane-test-kvt_tst_x-4242, so programs running side by side do not share secrets.
    qputenv("KORVANE_TROUSSEAU",
            QStringLiteral("korvane-test-%1-%2").arg(nomBase()).arg(QCoreApplication::applicationPid()).toUtf8());
}

QString dossierReglages()
{
    return dossier() ? dossier()->path() : QString();
}

bool trousseauDisponible(QString *erreur)
{
    QString e;
    // Writes a throwaway secret, then erases it. Only the write decides the result.
    if (!Secrets::ecrire(QStringLiteral("banc/essai"), QStringLiteral("x"), &e)) {
        if (erreur)
            *erreur = QStringLiteral("trousseau (Secret Service) indisponible : ") + e;
        return false;
    }
    Secrets::effacer(QStringLiteral("banc/essai"));
    return true;
}

bool reglerInstallation(const QString &contenu)
{
    const QString ini = dossierReglages() + QStringLiteral("/installation.ini");
    QFile f(ini);
    if (!f.open(QIODevice::WriteOnly) || f.write(contenu.toUtf8()) < 0)
        return false;
    f.close();
    // The variable is set only after the file is written and closed, so the reload reads its full
    // contents.
    qputenv("KORVANE_INSTALLATION", ini.toUtf8());
    rechargerInstallation();
    return true;
}

void surModal(std::function<bool(QWidget *)> agir, int delaiMs)
{
    // The timer and elapsed clock live on the heap so they outlive this call. The timeout handler
    // frees both once it stops.
    auto *minuterie = new QTimer;
    auto *chrono = new QElapsedTimer;
    chrono->start();
    minuterie->setInterval(10);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, chrono, agir, delaiMs] {
        QWidget *w = QApplication::activeModalWidget();
        // agir is only called when a modal widget is active. Polling stops when agir returns true
        // or once delaiMs has passed, checked every 10 ms. For example, 30000 allows about 3000
        // checks.
        const bool fini = (w && agir(w)) || chrono->elapsed() > delaiMs;
        if (fini) {
            minuterie->stop();
            minuterie->deleteLater();
            delete chrono;
        }
    });
    minuterie->start();
}

} // namespace Banc
