#ifndef MAIL_H
#define MAIL_H

#include <QString>
#include <QUrl>

class QWidget;

// True when the text is one plain mail address: no second recipient, no query, no blanks.
bool adresseMailValide(const QString &adresse);

// "mailto:" link to `adresse` with the query items "subject" and "body", every character of
// the values encoded so that "&", "=", "#" and line feeds arrive whole.
QUrl lienMail(const QString &adresse, const QString &sujet, const QString &corps);
// The same with a body only (the list pages' address links).
QUrl lienMailCorps(const QString &adresse, const QString &corps);

// Hands a mail link to the desktop; warns when no mail program takes it.
bool ouvrirMail(QWidget *parent, const QUrl &lien);

#endif
