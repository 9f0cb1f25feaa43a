/*
 * Implements the program's Ihm::Interface for tests. Messages and questions are appended to a log,
 * and answers come from queues the test fills before acting, one item taken per call. File and
 * folder choices come from fichiers, printing goes to the pdf file, and launches are only
 * recorded. Liens takes mailto, http and https links while it lives. zoneRougeImprimee finds where
 * red ink landed on a printed page.
 */
#include "support/UiTest.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

QStringList UiTest::textes() const
{
    QStringList t;
    for (const Message &m : messages)
        t << m.titre + QLatin1Char('|') + m.texte;
    return t;
}

void UiTest::message(QWidget *, Ihm::Genre genre, const QString &titre, const QString &texte)
{
    // Any genre other than Avertissement or Information is logged as APropos.
    const Genre g = genre == Ihm::Genre::Avertissement ? Genre::Avertissement
        : genre == Ihm::Genre::Information             ? Genre::Information
                                                       : Genre::APropos;
    messages.append({g, titre, texte});
}

bool UiTest::question(QWidget *, const QString &titre, const QString &texte)
{
    messages.append({Genre::Question, titre, texte});
    // The question is logged even when the queue is empty, and then it is answered No.
    return reponses.isEmpty() ? false : reponses.dequeue();
}

QString UiTest::fichierAOuvrir(QWidget *, const QString &, const QString &, const QString &)
{
    // Open, save and folder choosers all take from the same fichiers queue, so queued names must
    // follow the order of the dialogs.
    return fichiers.isEmpty() ? QString() : fichiers.dequeue();
}

QString UiTest::fichierAEnregistrer(QWidget *, const QString &, const QString &, const QString &,
                                    const QString &suffixe)
{
    if (fichiers.isEmpty())
        return QString();
    QString f = fichiers.dequeue();
    // A suffix is added only when the name has none: "/tmp/out" with "csv" gives "/tmp/out.csv",
    // while "/tmp/out.txt" stays as it is.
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
    // Nothing is started; success is always reported.
    return true;
}

Liens::Liens()
{
    // Each scheme is routed by name to the ouvrir slot. The destructor removes the same three
    // handlers.
    for (const char *schema : {"mailto", "http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(schema), this, "ouvrir");
}

Liens::~Liens()
{
    for (const char *schema : {"mailto", "http", "https"})
        QDesktopServices::unsetUrlHandler(QLatin1String(schema));
}

QRect zoneRougeImprimee(const QString &pdf, QSize *page)
{
    QTemporaryDir dossier;
    QProcess pdftoppm;
    // Renders one PNG at 30 dpi named page.png in a temporary folder, which is removed on return.
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), pdf, dossier.filePath(QStringLiteral("page"))});
    if (!pdftoppm.waitForFinished(20000) || pdftoppm.exitCode() != 0)
        return QRect();
    const QImage image(dossier.filePath(QStringLiteral("page.png")));
    *page = image.size();
    QRect rouge;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each red pixel is joined as a 1×1 rectangle, so the result is the smallest box
            // holding all of them, and it is empty when there are none.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                rouge |= QRect(x, y, 1, 1);
        }
    return rouge;
}
