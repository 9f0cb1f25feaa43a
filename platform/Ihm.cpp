/*
 * Sends every message box, question, file or folder chooser, printer choice and program start
 * through one Interface, so that tests can swap it for their own. Bureau is the desktop
 * implementation, built on Qt dialogs and, on Windows, the shell. courante returns the installed
 * Interface when one is set, otherwise a single static Bureau. Most free functions just forward to
 * courante; imprimer asks for the printer through it and then paints a snapshot of the window, and
 * ouvrirLien goes straight to the desktop services.
 */
#include "platform/Ihm.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#endif

namespace Ihm {
namespace {

class Bureau : public Interface
{
public:
    void message(QWidget *parent, Genre genre, const QString &titre, const QString &texte) override
    {
        switch (genre) {
        case Genre::Avertissement: QMessageBox::warning(parent, titre, texte); break;
        case Genre::Information: QMessageBox::information(parent, titre, texte); break;
        case Genre::APropos: QMessageBox::about(parent, titre, texte); break;
        }
    }

    bool question(QWidget *parent, const QString &titre, const QString &texte) override
    {
        return QMessageBox::question(parent, titre, texte, QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes;
    }

    QString fichierAOuvrir(QWidget *parent, const QString &titre, const QString &dossier,
                           const QString &filtre) override
    {
        return QFileDialog::getOpenFileName(parent, titre, dossier, filtre);
    }

    QString fichierAEnregistrer(QWidget *parent, const QString &titre, const QString &dossier,
                                const QString &filtre, const QString &suffixe) override
    {
        QFileDialog d(parent, titre, dossier, filtre);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        d.setDefaultSuffix(suffixe);
        // Cancelling, or a dialog returning no file, gives an empty string.
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
            return QString();
        return d.selectedFiles().constFirst();
    }

    QString dossier(QWidget *parent, const QString &titre, const QString &depart) override
    {
        return QFileDialog::getExistingDirectory(parent, titre, depart);
    }

    bool choisirImprimante(QWidget *parent, QPrinter &imprimante) override
    {
        QPrintDialog d(&imprimante, parent);
        return d.exec() == QDialog::Accepted;
    }

    bool lancer(const QString &programme) override
    {
#ifdef Q_OS_WIN
        const std::wstring chemin = programme.toStdWString();
        auto r = reinterpret_cast<INT_PTR>(
            ShellExecuteW(nullptr, L"open", chemin.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
        // When the plain open is refused for lack of rights, the runas verb retries with
        // elevation; ShellExecuteW reports success with a value above 32.
        if (r == SE_ERR_ACCESSDENIED)
            r = reinterpret_cast<INT_PTR>(
                ShellExecuteW(nullptr, L"runas", chemin.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
        return r > 32;
#else
        QFile f(programme);
        // Adds owner read and execute rights first, so that a just-downloaded file can be started.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
        return QProcess::startDetached(programme, {});
#endif
    }
};

Interface *&installee()
{
    // Returned by reference so installer can assign it; installer stores the pointer without
    // taking ownership, so the installed object must outlive its use.
    static Interface *i = nullptr;
    return i;
}

} // namespace

void installer(Interface *interface) { installee() = interface; }

Interface &courante()
{
    // Created on first use and kept for the rest of the program.
    static Bureau bureau;
    return installee() ? *installee() : bureau;
}

void avertir(QWidget *parent, const QString &titre, const QString &texte)
{
    courante().message(parent, Genre::Avertissement, titre, texte);
}

void informer(QWidget *parent, const QString &titre, const QString &texte)
{
    courante().message(parent, Genre::Information, titre, texte);
}

void aPropos(QWidget *parent, const QString &titre, const QString &texte)
{
    courante().message(parent, Genre::APropos, titre, texte);
}

bool confirmer(QWidget *parent, const QString &titre, const QString &texte)
{
    return courante().question(parent, titre, texte);
}

QString fichierAOuvrir(QWidget *parent, const QString &titre, const QString &dossier, const QString &filtre)
{
    return courante().fichierAOuvrir(parent, titre, dossier, filtre);
}

QString fichierAEnregistrer(QWidget *parent, const QString &titre, const QString &dossier,
                            const QString &filtre, const QString &suffixe)
{
    return courante().fichierAEnregistrer(parent, titre, dossier, filtre, suffixe);
}

QString dossier(QWidget *parent, const QString &titre, const QString &depart)
{
    return courante().dossier(parent, titre, depart);
}

bool lancer(const QString &programme)
{
    return courante().lancer(programme);
}

void imprimerInstantane(QWidget *fenetre, QPrinter &imprimante)
{
    const QPixmap instantane = fenetre->grab();
    QPainter peintre(&imprimante);
    const QRect page = imprimante.pageLayout().paintRectPixels(imprimante.resolution());
    QSize taille = instantane.size();
    // Fits the snapshot in the printable area while keeping its proportions, e.g. an 800×600
    // window on a 4800×6600 area is drawn at 4800×3600.
    taille.scale(page.size(), Qt::KeepAspectRatio);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter finishes the print job when it goes out of scope at the end of this function.
    peintre.drawPixmap(QRect(QPoint(0, 0), taille), instantane);
}

bool imprimer(QWidget *fenetre)
{
    QPrinter imprimante(QPrinter::HighResolution);
    if (!courante().choisirImprimante(fenetre, imprimante))
        return false;
    imprimerInstantane(fenetre, imprimante);
    return true;
}

bool ouvrirLien(const QUrl &lien)
{
    return QDesktopServices::openUrl(lien);
}

} // namespace Ihm
