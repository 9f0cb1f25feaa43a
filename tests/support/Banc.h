#ifndef BANC_H
#define BANC_H

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class QPushButton;
class QWidget;

// Test bench: the real MariaDB started by tools/tester.sh, isolated settings and secrets.
namespace Banc {

struct Serveur
{
    QString hote;
    int port = 0;
    QString login;
    QString mdp;
    QString hotePort() const { return hote + QLatin1Char(':') + QString::number(port); }
};

// From KORVANE_TEST_BDD_*; `manque` says what is missing.
Serveur serveur(QString *manque = nullptr);

// Database of this test program: "kvt_" + program name.
QString nomBase();

// Drops and creates the test database, loads db/schema.sql into it and opens it as the
// default connection. False with a reason when the server or the schema fails.
bool preparerBase(QString *erreur);

// Loads an SQL file into a database through the mariadb client.
bool chargerSql(const QString &fichier, const QString &base, QString *erreur);
// Runs SQL text through the mariadb client (several statements allowed).
bool executerSql(const QString &sql, const QString &base, QString *erreur);

// Empties every table but keeps rows 0 to 3 of `mail`.
bool viderTables(QString *erreur = nullptr);

// Settings stores in a private folder; secrets under a private service name.
// Call once from initTestCase; the folder lives as long as the program.
void isolerReglages();
QString dossierReglages();
// Writes the installation settings file in that folder, points the program at it and
// reloads it; false when it cannot be written.
bool reglerInstallation(const QString &contenu);
// Checks that the secret store answers; a reason when it does not.
bool trousseauDisponible(QString *erreur);

// Polls every 10 ms for a modal widget; calls `agir` with it until it returns true.
// Stops by itself after `delaiMs`.
void surModal(std::function<bool(QWidget *)> agir, int delaiMs = 10000);

QString source(const QString &chemin);

// Runs one statement on the default connection; the test fails when it fails.
void sql(const QString &texte);
// Sets the connected user.
void connecter(const QString &type, int acces, int id = 1);

} // namespace Banc

// Fails the test (never skips) when a required service is missing.
#define BANC_EXIGER(cond, raison)                                                                 \
    do {                                                                                           \
        if (!(cond))                                                                               \
            QFAIL(qPrintable(QStringLiteral("service de test manquant : ") + (raison)));         \
    } while (0)

#endif
