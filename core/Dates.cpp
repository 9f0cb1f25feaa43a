/*
 * Converts dates between the day-first slash form and the SQL and US forms by splitting and
 * reordering parts. It also checks a day-first date against calendar rules.
 */
#include "core/Dates.h"

#include <QStringList>

namespace {

// Splits at sep and joins parts a, b, c (numbered from 0) with joint.
// A text with fewer than three parts gives the empty text.
QString reordonner(const QString &date, QChar sep, int a, int b, int c, QChar joint)
{
    if (date.isEmpty())
        return QString();
    const QStringList parts = date.split(sep, Qt::KeepEmptyParts);
    if (parts.size() < 3)
        return QString();
    // Parts past the third are dropped, and no part is checked. "31/12/2020" gives "2020-12-31".
    return parts.at(a) + joint + parts.at(b) + joint + parts.at(c);
}

int entier(const QString &texte)
{
    bool ok = false;
    const int n = texte.trimmed().toInt(&ok, 10);
    // Text that is not a number counts as 0, which every check below rejects.
    return ok ? n : 0;
}

} // namespace

QString dateFrVersSql(const QString &date) { return reordonner(date, u'/', 2, 1, 0, u'-'); }
QString dateSqlVersFr(const QString &date) { return reordonner(date, u'-', 2, 1, 0, u'/'); }
QString dateSqlVersUs(const QString &date) { return reordonner(date, u'-', 1, 2, 0, u'/'); }

bool dateFrValide(const QString &date)
{
    const QStringList parts = date.split(u'/', Qt::KeepEmptyParts);
    const int jour = parts.size() > 0 ? entier(parts.at(0)) : 0;
    const int mois = parts.size() > 1 ? entier(parts.at(1)) : 0;
    const int annee = parts.size() > 2 ? entier(parts.at(2)) : 0;

    if (annee < 1582)
        return false;
    if (mois < 1 || mois > 12)
        return false;
    if (jour < 1 || jour > 31)
        return false;
    if (jour == 31 && (mois == 2 || mois == 4 || mois == 6 || mois == 9 || mois == 11))
        return false;
    if (jour == 30 && mois == 2)
        return false;
    // 29/02/1900 is refused because 1900 divides by 100 but not by 400. 29/02/2000 is accepted.
    if (jour == 29 && mois == 2) {
        const bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
        return bissextile;
    }
    return true;
}
