#ifndef CHAMPS_H
#define CHAMPS_H

#include <QLatin1String>
#include <QPushButton>
#include <QWidget>

// The widget of a dialog named `nom`; a missing one stops the test program.
template<class T>
T *champ(QWidget &f, const char *nom)
{
    T *w = f.findChild<T *>(QLatin1String(nom));
    if (!w)
        qFatal("champ %s absent", nom);
    return w;
}

// The button showing `texte`, or nullptr.
inline QPushButton *bouton(QWidget &f, const QString &texte)
{
    for (QPushButton *b : f.findChildren<QPushButton *>())
        if (b->text() == texte)
            return b;
    return nullptr;
}

#endif
