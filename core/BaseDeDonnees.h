#ifndef BASEDEDONNEES_H
#define BASEDEDONNEES_H

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Organisation and application of the database settings store.
extern const QString organisationBdd;
extern const QString applicationBdd;
// Driver options of every connection: a connection timeout, and an UPDATE counts the rows
// it matched, so that an unchanged row is told apart from a missing one.
extern const QString optionsConnexion;

// The one connection to the organisation's database, registered as Qt's default connection.
class BaseDeDonnees
{
public:
    static BaseDeDonnees *getInstance();
    bool ouvrir();
    static void fermer();

    // Installation settings that the first run needed and did not find.
    QStringList reglagesManquants() const { return m_manquants; }

private:
    BaseDeDonnees();
    ~BaseDeDonnees() = default;

    QSqlDatabase m_db;
    QStringList m_manquants;
    static BaseDeDonnees *s_instance;
};

// "host[:port]" split into its host and its port (-1 when none is given).
void separerHote(const QString &texte, QString &hote, int &port);

#endif
