#ifndef REQUETE_H
#define REQUETE_H

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QList>
#include <QPair>

class QSqlError;

// Usual text of a failed statement, and its first sentence alone.
extern const QString requeteEchouee;
extern const QString requeteEchoueeCourt;
// Titles of the usual message boxes.
extern const QString titreErreur;
extern const QString titreSucces;
extern const QString titreActionImpossible;

using Valeurs = QList<QPair<QString, QVariant>>;

// Prepares `sql` on the default connection, binds the named values, executes it.
// On failure the statement and the server's error go to the debug output.
bool executer(QSqlQuery &requete, const QString &sql, const Valeurs &valeurs = {});

// The same in two steps, for a statement run again and again: `preparer` once,
// then `relancer` with each set of values.
bool preparer(QSqlQuery &requete, const QString &sql);
bool relancer(QSqlQuery &requete, const Valeurs &valeurs);

// A typed NULL for a nullable reference (an id of 0 or less means "none").
QVariant idOuNul(int id);

// Database failures, told apart once for the whole program.
enum class ErreurBdd {
    Aucune,
    Connexion,   // server gone, refused, wrong account
    Doublon,     // unique key
    Reference,   // a row still named elsewhere, or a missing referenced row
    Contrainte,  // a NOT NULL column or a value the column refuses
    Autre
};
ErreurBdd classer(const QSqlError &erreur);

// One transaction on the default connection; rolled back unless validated.
class Transaction
{
public:
    Transaction();
    ~Transaction();
    bool ouverte() const { return m_ouverte; }
    bool valider();
    void annuler();

private:
    bool m_ouverte = false;
    Q_DISABLE_COPY(Transaction)
};

#endif
