// Installation helper: stores, reads or removes one of Korvane's secrets.
//   korvane-secret set KEY    (the value is read from standard input)
//   korvane-secret has KEY    (exit 0 when stored)
//   korvane-secret delete KEY
#include "platform/Secrets.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: korvane-secret set|has|delete KEY\n");
        return 2;
    }
    const QString verbe = args.at(1);
    const QString cle = args.at(2);
    QString erreur;
    if (verbe == QLatin1String("set")) {
        QTextStream entree(stdin);
        QString valeur = entree.readAll();
        while (valeur.endsWith(u'\n') || valeur.endsWith(u'\r'))
            valeur.chop(1);
        if (!Secrets::ecrire(cle, valeur, &erreur)) {
            std::fprintf(stderr, "korvane-secret: %s\n", qPrintable(erreur));
            return 1;
        }
        return 0;
    }
    if (verbe == QLatin1String("has")) {
        const Secrets::Lecture l = Secrets::lire(cle);
        if (!l.ok)
            std::fprintf(stderr, "korvane-secret: %s\n", qPrintable(l.erreur));
        return l.trouve ? 0 : 1;
    }
    if (verbe == QLatin1String("delete"))
        return Secrets::effacer(cle, &erreur) ? 0 : 1;
    std::fprintf(stderr, "usage: korvane-secret set|has|delete KEY\n");
    return 2;
}
