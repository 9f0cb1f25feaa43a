#ifndef SECRETS_H
#define SECRETS_H

#include <QString>

class QSettings;

// The platform's secret store (Secret Service / keychain), used synchronously.
namespace Secrets {

struct Lecture
{
    bool ok = false;      // the store answered (found or not)
    bool trouve = false;  // a value exists under the key
    QString valeur;
    QString erreur;
};

// Name under which the program's secrets are filed ("Korvane"; KORVANE_TROUSSEAU overrides it).
QString service();

Lecture lire(const QString &cle);
bool ecrire(const QString &cle, const QString &valeur, QString *erreur = nullptr);
bool effacer(const QString &cle, QString *erreur = nullptr);

// A password belonging to a settings store: kept in the secret store; a clear value
// left in the settings file by an earlier installation is still read.
QString lireMotDePasse(QSettings &reglages, const QString &cle);
// Stores it protected and removes any clear value from the settings file.
bool ecrireMotDePasse(QSettings &reglages, const QString &cle, const QString &valeur,
                      QString *erreur = nullptr);
bool effacerMotDePasse(QSettings &reglages, const QString &cle);

} // namespace Secrets

#endif
