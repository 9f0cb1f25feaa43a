#ifndef FENEDITER_H
#define FENEDITER_H

#include <QDialog>

class Formulaire;
class QPushButton;

// Edit dialog of every record kind; the form is filled from the stored row.
class FenEditer : public QDialog
{
    Q_OBJECT

public:
    FenEditer(int typeEntite, int idEntite, QWidget *parent);

    int typeEntite() const { return m_typeEntite; }
    int idEntite() const { return m_idEntite; }
    Formulaire *formulaire() const { return m_formulaire; }

private slots:
    void editerElement();
    void editerStagiaire();
    void editerEntreprise();
    void editerLieu();
    void editerFormat();
    void editerType();
    void editerCecr();
    void editerFormateur();
    void editerModule();
    void editerCompetence();
    void editerDivers();
    void editerOutils();
    void editerCommentaire();
    void editerMail();

private:
    void definirTitre();
    void creerFormulaire();
    void creerConnexions();
    // Proposes login and password when the loaded account has no login.
    void genererIdentifiants();
    void enregistrer();

    int m_typeEntite;
    int m_idEntite;
    Formulaire *m_formulaire = nullptr;
    QPushButton *m_modifier = nullptr;
    QPushButton *m_fermer = nullptr;
};

#endif
