#ifndef INSTALLATION_H
#define INSTALLATION_H

#include <QString>
#include <QStringList>

// Values supplied by the organisation's installation, read once at start-up.
// Plain values come from an INI file (/etc/korvane/installation.ini, or the file
// named by KORVANE_INSTALLATION); the passwords come from the secret store.
struct Installation
{
    QString hoteWeb;          // "host[:port]" of the web server
    QString hoteFtp;
    QString loginFtp;
    QString mdpFtp;
    QString hoteTestEnLigne;
    QString loginTestEnLigne;
    QString mdpTestEnLigne;
    QString hoteBddDefaut;
    QString loginBddDefaut;
    QString mdpBddDefaut;
    QString racineReseau;     // network drive root; empty: not on the network
    QString clePublique;      // PEM file of the key that signs updates
    QString hoteCarte;        // web map search answering /maps?q=<address>

    QString fichier;          // where the plain values were read

    // Names among `cles` that have no value.
    QStringList manquants(const QStringList &cles) const;
    // "Réglage d'installation manquant : ..." naming the settings and the file.
    QString messageManquants(const QStringList &cles) const;
    QString valeur(const QString &cle) const;
};

QString cheminInstallation();
// Reads the file and the secret store; later calls return the same values.
const Installation &installation();
// Reads everything again (tests that change the file).
void rechargerInstallation();

// Key of an installation password in the secret store.
QString cleSecretInstallation(const QString &nom);

#endif
