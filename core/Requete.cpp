/*
 * Wraps named-parameter statements on the default connection so that each failure is logged once,
 * sorts driver errors into ErreurBdd, and ties a transaction to a scope. executer is preparer
 * followed by relancer; a statement run many times is prepared once and then relaunched with each
 * set of values. Transaction's constructor, valider, annuler and destructor share m_ouverte, so
 * the connection is committed or rolled back at most once per object.
 */
#include "core/Requete.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>

const QString requeteEchouee = QStringLiteral("La requête n'a pas pu être exécutée ! \nLe serveur est-il lancé ?");
const QString requeteEchoueeCourt = QStringLiteral("La requête n'a pas pu être exécutée !");
const QString titreErreur = QStringLiteral("Erreur !");
const QString titreSucces = QStringLiteral("Requête exécutée avec succès !");
const QString titreActionImpossible = QStringLiteral("Action Impossible");

bool executer(QSqlQuery &requete, const QString &sql, const Valeurs &valeurs)
{
    // The && stops at a failed prepare, so nothing is bound or run.
    return preparer(requete, sql) && relancer(requete, valeurs);
}

bool preparer(QSqlQuery &requete, const QString &sql)
{
    if (!requete.prepare(sql)) {
        qWarning().noquote() << "SQL prepare failed:" << requete.lastError().text() << "\n" << sql;
        return false;
    }
    return true;
}

bool relancer(QSqlQuery &requete, const Valeurs &valeurs)
{
    for (const auto &v : valeurs)
        requete.bindValue(v.first, v.second);
    if (!requete.exec()) {
        qWarning().noquote() << "SQL failed:" << requete.lastError().text() << "\n" << requete.lastQuery();
        return false;
    }
    return true;
}

QVariant idOuNul(int id)
{
    // For example 5 gives 5, while 0 or -3 give a null QVariant of type int, so the bound column
    // receives a NULL.
    return id > 0 ? QVariant(id) : QVariant(QMetaType::fromType<int>());
}

ErreurBdd classer(const QSqlError &erreur)
{
    if (erreur.type() == QSqlError::NoError)
        return ErreurBdd::Aucune;
    bool ok = false;
    const int code = erreur.nativeErrorCode().toInt(&ok);
    // Checked before the number test, so a connection error is Connexion even when its native code
    // is not numeric.
    if (erreur.type() == QSqlError::ConnectionError)
        return ErreurBdd::Connexion;
    if (!ok)
        return ErreurBdd::Autre;
    switch (code) {
    case 1062: return ErreurBdd::Doublon;
    case 1451: case 1452: return ErreurBdd::Reference;
    case 1048: case 1364: case 1292: case 1366: case 1406: return ErreurBdd::Contrainte;
    case 1044: case 1045: case 2002: case 2003: case 2006: case 2013: return ErreurBdd::Connexion;
    default: return ErreurBdd::Autre;
    }
}

Transaction::Transaction()
{
    m_ouverte = QSqlDatabase::database().transaction();
    if (!m_ouverte)
        qWarning() << "Transaction could not start:" << QSqlDatabase::database().lastError().text();
}

Transaction::~Transaction()
{
    if (m_ouverte)
        annuler();
}

bool Transaction::valider()
{
    if (!m_ouverte)
        return false;
    // Cleared before the commit so that the destructor never rolls back a second time; a failed
    // commit is rolled back here instead.
    m_ouverte = false;
    if (!QSqlDatabase::database().commit()) {
        qWarning() << "Commit failed:" << QSqlDatabase::database().lastError().text();
        QSqlDatabase::database().rollback();
        return false;
    }
    return true;
}

void Transaction::annuler()
{
    if (m_ouverte)
        QSqlDatabase::database().rollback();
    m_ouverte = false;
}
