/*
 * Main window whose centre shows either the login form or the logged-in view. It has slots for the
 * menu actions, and majConnecte switches between the two views after the login globals change.
 */
#ifndef FENPRINCIPALE_H
#define FENPRINCIPALE_H

#include <QMainWindow>

class QAction;
class QMenu;

class FenPrincipale : public QMainWindow
{
    Q_OBJECT

public:
    FenPrincipale();
    ~FenPrincipale() override;

    // False when the database could not be opened: the program must end.
    bool bddOuverte() const { return m_bddOuverte; }

public slots:
    void aPropos();
    void configurer();
    // Reads the login globals; call it after they change.
    void majConnecte();
    void deco();
    void importer();
    void exporter();
    void importerEnt();
    void exporterEnt();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void creerActions();
    void connecterActions();
    bool connecterBdd();
    void afficherConnexion();
    void creerMenus();
    void remplacerCentre(QWidget *centre);

    bool m_bddOuverte = false;
    // Menus of the current login; majConnecte deletes and clears them before building new ones.
    QList<QMenu *> m_menus;

    QAction *m_actionQuitter = nullptr;
    QAction *m_actionDeco = nullptr;
    QAction *m_actionConfigurer = nullptr;
    QAction *m_actionQuestStats = nullptr;
    QAction *m_actionOutilsStats = nullptr;
    QAction *m_actionExporter = nullptr;
    QAction *m_actionImporter = nullptr;
    QAction *m_actionExporterEnt = nullptr;
    QAction *m_actionImporterEnt = nullptr;
    QAction *m_actionAPropos = nullptr;
};

#endif
