#ifndef SAISIE_H
#define SAISIE_H

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QString>
#include <QWidget>

// Reaching the widgets of a window and the rows it wrote, as a user and a reader would.
namespace Saisie {

// The named child widget; the test stops when the window has none.
template <class T>
T *champ(const QWidget &fenetre, const char *nom)
{
    T *w = fenetre.findChild<T *>(QLatin1String(nom));
    if (!w)
        qFatal("champ %s absent", nom);
    return w;
}

inline QLineEdit *ligne(const QWidget &fenetre, const char *nom) { return champ<QLineEdit>(fenetre, nom); }

// The button with this text, nullptr when there is none.
inline QPushButton *bouton(const QWidget &fenetre, const QString &texte)
{
    for (QPushButton *b : fenetre.findChildren<QPushButton *>())
        if (b->text() == texte)
            return b;
    return nullptr;
}

// First value of a statement's first row: "<NULL>" for NULL, "<échec>" when it fails.
inline QString valeur(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("<échec>");
    return q.value(0).isNull() ? QStringLiteral("<NULL>") : q.value(0).toString();
}

} // namespace Saisie

#endif
