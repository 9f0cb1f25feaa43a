#include "platform/Secrets.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSettings>
#include <QDebug>
#include <qt6keychain/keychain.h>

namespace {

// Runs a keychain job to its end. Events are processed by hand rather than in a nested
// event loop: QCoreApplication::exit() ends such loops at once, and the job must not die
// before its answer, which would then be delivered to a destroyed object.
bool attendre(QKeychain::Job &job, QString *erreur)
{
    bool fini = false;
    QObject::connect(&job, &QKeychain::Job::finished, &job, [&fini] { fini = true; });
    job.setAutoDelete(false);
    job.start();
    while (!fini)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) {
        if (erreur)
            *erreur = job.errorString();
        qWarning() << "Secret store:" << job.key() << job.errorString();
        return false;
    }
    return true;
}

QString cleReglage(const QSettings &reglages, const QString &cle)
{
    return reglages.organizationName() + QLatin1Char('/') + reglages.applicationName()
        + QLatin1Char('/') + cle;
}

} // namespace

namespace Secrets {

QString service()
{
    const QString nom = qEnvironmentVariable("KORVANE_TROUSSEAU");
    return nom.isEmpty() ? QStringLiteral("Korvane") : nom;
}

Lecture lire(const QString &cle)
{
    Lecture l;
    QKeychain::ReadPasswordJob job(service());
    job.setKey(cle);
    l.ok = attendre(job, &l.erreur);
    if (l.ok && job.error() == QKeychain::NoError) {
        l.trouve = true;
        l.valeur = job.textData();
    }
    return l;
}

bool ecrire(const QString &cle, const QString &valeur, QString *erreur)
{
    QKeychain::WritePasswordJob job(service());
    job.setKey(cle);
    job.setTextData(valeur);
    return attendre(job, erreur);
}

bool effacer(const QString &cle, QString *erreur)
{
    QKeychain::DeletePasswordJob job(service());
    job.setKey(cle);
    return attendre(job, erreur);
}

QString lireMotDePasse(QSettings &reglages, const QString &cle)
{
    const Lecture l = lire(cleReglage(reglages, cle));
    if (l.trouve)
        return l.valeur;
    return reglages.value(cle).toString();  // legacy clear value, if any
}

bool ecrireMotDePasse(QSettings &reglages, const QString &cle, const QString &valeur,
                      QString *erreur)
{
    if (!ecrire(cleReglage(reglages, cle), valeur, erreur))
        return false;
    reglages.remove(cle);
    reglages.sync();
    return true;
}

bool effacerMotDePasse(QSettings &reglages, const QString &cle)
{
    reglages.remove(cle);
    reglages.sync();
    return effacer(cleReglage(reglages, cle));
}

} // namespace Secrets
