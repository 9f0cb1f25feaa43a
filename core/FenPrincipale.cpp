/*
 * Main window that opens the shared database at start, centres the login form, and after each
 * login or logout swaps its menus and central view according to the global typeConnecte. The
 * constructor creates the actions before opening the database. It shows the form and connects the
 * actions only when the database opened, so bddOuverte tells the caller whether to go on.
 * majConnecte removes the menus of the previous login, then either shows the form again or builds
 * new menus and a view for the user's type. The remaining slots hand off to the CSV functions, the
 * configuration dialog and message boxes.
 */
#include "core/FenPrincipale.h"
#include "core/BaseDeDonnees.h"
#include "core/FenConfig.h"
#include "platform/Ihm.h"
#include "platform/Installation.h"

#include "core/Constantes.h"
#include "core/FenConnexion.h"
#include "core/FichiersCsv.h"
#include "core/WidgetPrincipal.h"
#include "records/FenVoir.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QCoreApplication>
#include <QStatusBar>

FenPrincipale::FenPrincipale()
{
    setWindowTitle(QStringLiteral("Korvane! - Brivelle Formation"));
    // Without a window manager maximising does nothing: take the screen's size first.
    if (QScreen *ecran = QGuiApplication::primaryScreen())
        resize(ecran->availableGeometry().size());
    showMaximized();
    setWindowIcon(QIcon(QStringLiteral(":res/logo_new.png")));
    creerActions();
    // Creates the status bar now, so it is there before connecterBdd writes to it.
    statusBar();
    // On failure the constructor stops here: no login form is shown, and the actions stay
    // unconnected.
    m_bddOuverte = connecterBdd();
    if (!m_bddOuverte)
        return;
    afficherConnexion();
    connecterActions();
}

FenPrincipale::~FenPrincipale()
{
    BaseDeDonnees::fermer();
}

void FenPrincipale::creerActions()
{
    m_actionQuitter = new QAction(QStringLiteral("&Quitter"), this);
    m_actionQuitter->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    m_actionQuitter->setStatusTip(QStringLiteral("Quitter l'application"));
    m_actionDeco = new QAction(QStringLiteral("&Déconnexion"), this);
    m_actionConfigurer = new QAction(QStringLiteral("&Configurer"), this);
    m_actionQuestStats = new QAction(QStringLiteral("&Statistiques - Satisfaction Stagiaires"), this);
    m_actionOutilsStats = new QAction(QStringLiteral("&Statistiques - Outils Cours"), this);
    m_actionExporter = new QAction(QStringLiteral("&Exporter les stagiaires"), this);
    m_actionImporter = new QAction(QStringLiteral("&Importer des stagiaires"), this);
    m_actionExporterEnt = new QAction(QStringLiteral("&Exporter les entreprises"), this);
    m_actionImporterEnt = new QAction(QStringLiteral("&Importer des entreprises"), this);
    m_actionAPropos = new QAction(QStringLiteral("&A Propos"), this);
}

void FenPrincipale::connecterActions()
{
    // exit(0), not quit(): quitting must not ask the close confirmation.
    connect(m_actionQuitter, &QAction::triggered, this, [] { QCoreApplication::exit(0); });
    connect(m_actionDeco, &QAction::triggered, this, &FenPrincipale::deco);
    connect(m_actionConfigurer, &QAction::triggered, this, &FenPrincipale::configurer);
    connect(m_actionExporter, &QAction::triggered, this, &FenPrincipale::exporter);
    connect(m_actionImporter, &QAction::triggered, this, &FenPrincipale::importer);
    connect(m_actionExporterEnt, &QAction::triggered, this, &FenPrincipale::exporterEnt);
    connect(m_actionImporterEnt, &QAction::triggered, this, &FenPrincipale::importerEnt);
    connect(m_actionAPropos, &QAction::triggered, this, &FenPrincipale::aPropos);
}

// Returns whether the database opened. On failure it shows the missing settings if there are any,
// then the general warning, then the configuration dialog, and the result stays false whatever is
// changed there.
bool FenPrincipale::connecterBdd()
{
    BaseDeDonnees *bdd = BaseDeDonnees::getInstance();
    if (bdd->ouvrir()) {
        // The success message goes away after 2000 ms; the failure message below stays.
        statusBar()->showMessage(QStringLiteral("Connexion à la BDD réussie !"), 2000);
        return true;
    }
    statusBar()->showMessage(QStringLiteral("Connexion à la BDD échouée !"));
    if (!bdd->reglagesManquants().isEmpty())
        Ihm::avertir(this, QStringLiteral("Erreur !"),
                     installation().messageManquants(bdd->reglagesManquants()));
    Ihm::avertir(this, QStringLiteral("Erreur !"),
                 QStringLiteral("La connexion à la base de données a échoué...\nVérifiez votre connexion "
                                "internet ainsi que votre pare-feu.\nNote : L'application va se fermer."));
    FenConfig config(this);
    config.exec();
    return false;
}

// takeCentralWidget comes first because setCentralWidget would delete the previous widget at once.
void FenPrincipale::remplacerCentre(QWidget *centre)
{
    // The old content may be the login form that is still emitting: delete it later.
    if (QWidget *ancien = takeCentralWidget())
        ancien->deleteLater();
    setCentralWidget(centre);
}

void FenPrincipale::afficherConnexion()
{
    auto *centre = new QWidget;
    auto *ligne = new QHBoxLayout;
    ligne->addStretch();
    // The form is created with the window as parent, then reparented to centre by the layouts, so
    // it goes away with the centre.
    ligne->addWidget(new FenConnexion(this));
    ligne->addStretch();
    auto *colonne = new QVBoxLayout(centre);
    colonne->addStretch();
    colonne->addLayout(ligne);
    colonne->addStretch();
    remplacerCentre(centre);
}

void FenPrincipale::creerMenus()
{
    QMenu *fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    fichier->addAction(m_actionDeco);
    fichier->addAction(m_actionQuitter);

    QMenu *outils = menuBar()->addMenu(QStringLiteral("&Outils"));
    outils->addAction(m_actionConfigurer);
    // Import and export entries are only for administrators; the other entries are there for every
    // logged-in user.
    if (estAdministrateur()) {
        outils->addSeparator();
        outils->addAction(m_actionImporter);
        outils->addAction(m_actionExporter);
        outils->addSeparator();
        outils->addAction(m_actionImporterEnt);
        outils->addAction(m_actionExporterEnt);
    }

    QMenu *aide = menuBar()->addMenu(QStringLiteral("&?"));
    aide->addAction(m_actionAPropos);

    // Kept so that majConnecte can take these menus down at the next login change.
    m_menus = {fichier, outils, aide};
}

void FenPrincipale::majConnecte()
{
    // The menus of the login that ended go away, so logins never pile them up.
    for (QMenu *menu : std::as_const(m_menus)) {
        menuBar()->removeAction(menu->menuAction());
        menu->deleteLater();
    }
    m_menus.clear();

    // An empty type means nobody is logged in.
    if (typeConnecte.isEmpty()) {
        afficherConnexion();
        return;
    }
    creerMenus();
    // frm and ent get the main widget; every other non-empty type gets the FenVoir of idConnecte.
    if (typeConnecte == QLatin1String("frm") || typeConnecte == QLatin1String("ent")) {
        remplacerCentre(new WidgetPrincipal);
    } else {
        // The trainee's own sheet, embedded in the window rather than a window of its own.
        auto *fiche = new FenVoir(0, idConnecte, this);
        fiche->setWindowFlags(Qt::Widget);
        remplacerCentre(fiche);
    }
}

void FenPrincipale::deco()
{
    // Clearing the globals makes majConnecte take its logged-out branch and show the login form
    // again.
    idConnecte = 0;
    typeConnecte.clear();
    accesConnecte = 0;
    majConnecte();
}

// Each of these four slots runs a CSV function with the window as parent of its dialogs.
void FenPrincipale::importer()
{
    importerStagiaires(this);
}

void FenPrincipale::exporter()
{
    exporterStagiaires(this);
}

void FenPrincipale::importerEnt()
{
    importerEntreprises(this);
}

void FenPrincipale::exporterEnt()
{
    exporterEntreprises(this);
}

// Modal: returns when the dialog is closed.
void FenPrincipale::configurer()
{
    FenConfig config(this);
    config.exec();
}

void FenPrincipale::aPropos()
{
    Ihm::aPropos(this, QStringLiteral("A propos..."),
                 QStringLiteral("Version ") + versionLogiciel + QStringLiteral(" (") + dateVersion
                     + QStringLiteral(")\nKorvane! est développé pour Brivelle Formation."));
}

void FenPrincipale::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window and the session open.
    if (Ihm::confirmer(this, QStringLiteral("Confirmation"),
                       QStringLiteral("Etes-vous sûr de vouloir quitter Korvane ?")))
        event->accept();
    else
        event->ignore();
}
