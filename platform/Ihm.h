#ifndef IHM_H
#define IHM_H

#include <QString>
#include <QUrl>

class QWidget;
class QPrinter;

// The one way out to the user and the desktop: message boxes, questions, choosers,
// printing, links and starting a program. Tests install their own Interface.
namespace Ihm {

enum class Genre { Avertissement, Information, APropos };

class Interface
{
public:
    virtual ~Interface() = default;
    virtual void message(QWidget *parent, Genre genre, const QString &titre, const QString &texte) = 0;
    // Yes/No question; true for Yes.
    virtual bool question(QWidget *parent, const QString &titre, const QString &texte) = 0;
    virtual QString fichierAOuvrir(QWidget *parent, const QString &titre, const QString &dossier,
                                   const QString &filtre) = 0;
    // suffixe: appended by the chooser when the name has none (the overwrite question
    // is then asked for the real file).
    virtual QString fichierAEnregistrer(QWidget *parent, const QString &titre, const QString &dossier,
                                        const QString &filtre, const QString &suffixe) = 0;
    virtual QString dossier(QWidget *parent, const QString &titre, const QString &depart) = 0;
    // Lets the user pick and set up the printer; false when cancelled.
    virtual bool choisirImprimante(QWidget *parent, QPrinter &imprimante) = 0;
    // Starts a program (a downloaded installer) on its own.
    virtual bool lancer(const QString &programme) = 0;
};

// nullptr puts the desktop's own back.
void installer(Interface *interface);
Interface &courante();

void avertir(QWidget *parent, const QString &titre, const QString &texte);
void informer(QWidget *parent, const QString &titre, const QString &texte);
void aPropos(QWidget *parent, const QString &titre, const QString &texte);
bool confirmer(QWidget *parent, const QString &titre, const QString &texte);
QString fichierAOuvrir(QWidget *parent, const QString &titre, const QString &dossier = QString(),
                       const QString &filtre = QString());
QString fichierAEnregistrer(QWidget *parent, const QString &titre, const QString &dossier,
                            const QString &filtre, const QString &suffixe);
QString dossier(QWidget *parent, const QString &titre, const QString &depart = QString());
bool lancer(const QString &programme);

// Asks for a printer, then prints a snapshot of the whole window scaled to the page.
bool imprimer(QWidget *fenetre);
void imprimerInstantane(QWidget *fenetre, QPrinter &imprimante);

// Opens a link through the desktop's URL handlers.
bool ouvrirLien(const QUrl &lien);

} // namespace Ihm

#endif
