#ifndef DATES_H
#define DATES_H

#include <QString>

// "dd/MM/yyyy" -> "yyyy-MM-dd"
QString dateFrVersSql(const QString &date);
// "yyyy-MM-dd" -> "dd/MM/yyyy"
QString dateSqlVersFr(const QString &date);
// "yyyy-MM-dd" -> "MM/dd/yyyy"
QString dateSqlVersUs(const QString &date);
// True for a real Gregorian "dd/MM/yyyy" date from 1582 on.
bool dateFrValide(const QString &date);

#endif
