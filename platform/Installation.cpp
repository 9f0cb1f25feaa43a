/*
 * Loads the installation settings on first demand and keeps them in one function-local optional:
 * plain values from the INI file, passwords from the secret store under installation/ keys.
 * rechargerInstallation reads them again into the same object, so a reference taken from
 * installation() stays valid and shows the new values. valeur maps a setting name to its member,
 * and manquants and messageManquants build on it to report empty settings.
 */
#include "platform/Installation.h"
#include "platform/Secrets.h"

#include <QSettings>
#include <optional>

namespace {

std::optional<Installation> &courante()
{
    static std::optional<Installation> inst;
    return inst;
}

Installation lire()
{
    Installation i;
    i.fichier = cheminInstallation();
    QSettings f(i.fichier, QSettings::IniFormat);
    // Each plain value is trimmed, and an absent key reads as empty; the passwords below are not
    // trimmed.
    const auto texte = [&f](const char *cle) { return f.value(QLatin1String(cle)).toString().trimmed(); };
    i.hoteWeb = texte("hoteWeb");
    i.hoteFtp = texte("hoteFtp");
    i.loginFtp = texte("loginFtp");
    i.hoteTestEnLigne = texte("hoteTestEnLigne");
    i.loginTestEnLigne = texte("loginTestEnLigne");
    i.hoteBddDefaut = texte("hoteBddDefaut");
    i.loginBddDefaut = texte("loginBddDefaut");
    i.racineReseau = texte("racineReseau");
    i.clePublique = texte("clePublique");
    i.hoteCarte = texte("hoteCarte");
    i.mdpFtp = Secrets::lire(cleSecretInstallation(QStringLiteral("mdpFtp"))).valeur;
    i.mdpTestEnLigne = Secrets::lire(cleSecretInstallation(QStringLiteral("mdpTestEnLigne"))).valeur;
    i.mdpBddDefaut = Secrets::lire(cleSecretInstallation(QStringLiteral("mdpBddDefaut"))).valeur;
    return i;
}

} // namespace

QString cheminInstallation()
{
    const QString env = qEnvironmentVariable("KORVANE_INSTALLATION");
    // An unset or empty variable falls back to the fixed path.
    return env.isEmpty() ? QStringLiteral("/etc/korvane/installation.ini") : env;
}

QString cleSecretInstallation(const QString &nom)
{
    // For example mdpFtp becomes installation/mdpFtp.
    return QStringLiteral("installation/") + nom;
}

const Installation &installation()
{
    if (!courante())
        courante() = lire();
    return *courante();
}

void rechargerInstallation()
{
    courante() = lire();
}

QString Installation::valeur(const QString &cle) const
{
    static const QList<QPair<QString, QString Installation::*>> champs = {
        {QStringLiteral("hoteWeb"), &Installation::hoteWeb},
        {QStringLiteral("hoteFtp"), &Installation::hoteFtp},
        {QStringLiteral("loginFtp"), &Installation::loginFtp},
        {QStringLiteral("mdpFtp"), &Installation::mdpFtp},
        {QStringLiteral("hoteTestEnLigne"), &Installation::hoteTestEnLigne},
        {QStringLiteral("loginTestEnLigne"), &Installation::loginTestEnLigne},
        {QStringLiteral("mdpTestEnLigne"), &Installation::mdpTestEnLigne},
        {QStringLiteral("hoteBddDefaut"), &Installation::hoteBddDefaut},
        {QStringLiteral("loginBddDefaut"), &Installation::loginBddDefaut},
        {QStringLiteral("mdpBddDefaut"), &Installation::mdpBddDefaut},
        {QStringLiteral("racineReseau"), &Installation::racineReseau},
        {QStringLiteral("clePublique"), &Installation::clePublique},
        {QStringLiteral("hoteCarte"), &Installation::hoteCarte},
    };
    for (const auto &c : champs)
        if (c.first == cle)
            return this->*(c.second);
    // An unknown name, fichier included, gives an empty string, so manquants reports it as
    // missing.
    return QString();
}

QStringList Installation::manquants(const QStringList &cles) const
{
    QStringList m;
    for (const QString &c : cles)
        if (valeur(c).isEmpty())
            m << c;
    return m;
}

QString Installation::messageManquants(const QStringList &cles) const
{
    return QStringLiteral("Réglage d'installation manquant : %1\n(fichier %2 ; les mots de passe "
                          "se trouvent dans le trousseau du système)")
        .arg(cles.join(QStringLiteral(", ")), fichier);
}
