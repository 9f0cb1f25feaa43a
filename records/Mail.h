#ifndef MAIL_H
#define MAIL_H

#include <QString>
#include <QUrl>
#include <QList>
#include <QPair>

class QWidget;

// True when the text is one plain mail address: no second recipient, no query, no blanks.
bool adresseMailValide(const QString &adresse);
// The same, with a warning on `parent` when the address is refused.
bool adresseAcceptee(QWidget *parent, const QString &adresse);

// "mailto:" link to `adresse` with the query items "subject" and "body", every character of
// the values encoded so that "&", "=", "#" and line feeds arrive whole.
QUrl lienMail(const QString &adresse, const QString &sujet, const QString &corps);
// The same with a body only (the list pages' address links).
QUrl lienMailCorps(const QString &adresse, const QString &corps);

// Replaces every placeholder of `champs` in one pass: a value that holds a placeholder
// stays as it is. At one place the first matching placeholder of the list wins.
QString remplacerChamps(const QString &texte, const QList<QPair<QString, QString>> &champs);

// Hands a mail link to the desktop; warns when no mail program takes it.
bool ouvrirMail(QWidget *parent, const QUrl &lien);

#endif
