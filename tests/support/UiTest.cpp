#include "support/UiTest.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPrinter>

QStringList UiTest::textes() const
{
    QStringList t;
    for (const Message &m : messages)
        t << m.titre + QLatin1Char('|') + m.texte;
    return t;
}

void UiTest::message(QWidget *, Ihm::Genre genre, const QString &titre, const QString &texte)
{
    const Genre g = genre == Ihm::Genre::Avertissement ? Genre::Avertissement
        : genre == Ihm::Genre::Information             ? Genre::Information
                                                       : Genre::APropos;
    messages.append({g, titre, texte});
}

bool UiTest::question(QWidget *, const QString &titre, const QString &texte)
{
    messages.append({Genre::Question, titre, texte});
    return reponses.isEmpty() ? false : reponses.dequeue();
}

QString UiTest::fichierAOuvrir(QWidget *, const QString &, const QString &, const QString &)
{
    return fichiers.isEmpty() ? QString() : fichiers.dequeue();
}

QString UiTest::fichierAEnregistrer(QWidget *, const QString &, const QString &, const QString &,
                                    const QString &suffixe)
{
    if (fichiers.isEmpty())
        return QString();
    QString f = fichiers.dequeue();
    if (!suffixe.isEmpty() && QFileInfo(f).suffix().isEmpty())
        f += QLatin1Char('.') + suffixe;
    return f;
}

QString UiTest::dossier(QWidget *, const QString &, const QString &)
{
    return fichiers.isEmpty() ? QString() : fichiers.dequeue();
}

bool UiTest::choisirImprimante(QWidget *, QPrinter &imprimante)
{
    if (pdf.isEmpty())
        return false;
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(pdf);
    return true;
}

bool UiTest::lancer(const QString &programme)
{
    lances << programme;
    return true;
}

Liens::Liens()
{
    for (const char *schema : {"mailto", "http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(schema), this, "ouvrir");
}

Liens::~Liens()
{
    for (const char *schema : {"mailto", "http", "https"})
        QDesktopServices::unsetUrlHandler(QLatin1String(schema));
}
