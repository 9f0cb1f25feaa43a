/*
 * Builds the program's single database connection, registered as Qt's default, from a settings
 * store. On the first run the store is filled from installation defaults. getInstance creates the
 * object on its first call and ouvrir opens it. fermer closes and destroys it, so a later
 * getInstance builds a new one from the current settings.
 */
#include "core/BaseDeDonnees.h"
#include "platform/Installation.h"
#include "platform/Secrets.h"

#include <QRegularExpression>
#include <QSettings>

const QString organisationBdd = QStringLiteral("LaBrivelle");
const QString applicationBdd = QStringLiteral("Ormelune");
// An unreachable server must not hold the start-up for minutes.
const QString optionsConnexion = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10;CLIENT_FOUND_ROWS");

BaseDeDonnees *BaseDeDonnees::s_instance = nullptr;

void separerHote(const QString &texte, QString &hote, int &port)
{
    // For example, "serveur:3307" gives host "serveur" and port 3307. For "fe80::1" the host part
    // would keep a colon, so the whole text stays the host with port -1.
    static const QRegularExpression avecPort(QStringLiteral("^(.*):(\\d{1,5})$"));
    const QRegularExpressionMatch m = avecPort.match(texte);
    if (m.hasMatch() && !m.captured(1).contains(u':')) {
        hote = m.captured(1);
        port = m.captured(2).toInt();
    } else {
        hote = texte;
        port = -1;
    }
}

BaseDeDonnees::BaseDeDonnees()
{
    QSettings reglages(organisationBdd, applicationBdd);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"));

    // Only when no host is stored. The defaults are written even when some are missing, and the
    // missing names are kept for reglagesManquants.
    if (reglages.value(QStringLiteral("bdd/ip")).toString().isEmpty()) {
        const Installation &inst = installation();
        m_manquants = inst.manquants({QStringLiteral("hoteBddDefaut"), QStringLiteral("loginBddDefaut")});
        reglages.setValue(QStringLiteral("bdd/ip"), inst.hoteBddDefaut);
        reglages.setValue(QStringLiteral("bdd/nom"), QStringLiteral("lbr"));
        reglages.setValue(QStringLiteral("bdd/login"), inst.loginBddDefaut);
        Secrets::ecrireMotDePasse(reglages, QStringLiteral("bdd/mdp"), inst.mdpBddDefaut);
        reglages.sync();
    }

    QString hote;
    int port = -1;
    separerHote(reglages.value(QStringLiteral("bdd/ip")).toString(), hote, port);
    m_db.setHostName(hote);
    // With no port given, the driver's default port is used.
    if (port > 0)
        m_db.setPort(port);
    m_db.setDatabaseName(reglages.value(QStringLiteral("bdd/nom")).toString());
    m_db.setUserName(reglages.value(QStringLiteral("bdd/login")).toString());
    m_db.setPassword(Secrets::lireMotDePasse(reglages, QStringLiteral("bdd/mdp")));
    m_db.setConnectOptions(optionsConnexion);
}

BaseDeDonnees *BaseDeDonnees::getInstance()
{
    if (!s_instance)
        s_instance = new BaseDeDonnees;
    return s_instance;
}

bool BaseDeDonnees::ouvrir()
{
    return m_db.open();
}

void BaseDeDonnees::fermer()
{
    // Does nothing when no instance was ever made. After it, getInstance starts over.
    if (!s_instance)
        return;
    s_instance->m_db.close();
    delete s_instance;
    s_instance = nullptr;
}
