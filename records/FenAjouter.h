/*
 * Declares the add dialog of a record kind. The constructor creates its form when the kind has
 * one, with the two buttons laid out under it, and the per-kind slots all save through that form.
 */
#ifndef FENAJOUTER_H
#define FENAJOUTER_H

#include <QDialog>

class Formulaire;
class QPushButton;

// Add dialog of every record kind; the kind chooses the title and the form.
class FenAjouter : public QDialog
{
    Q_OBJECT

public:
    FenAjouter(int typeEntite, QWidget *parent);

    int typeEntite() const { return m_typeEntite; }
    Formulaire *formulaire() const { return m_formulaire; }

private slots:
    void ajouterEntree();
    void ajouterStagiaire();
    void ajouterEntreprise();
    void ajouterLangue();
    void ajouterLieu();
    void ajouterFormat();
    void ajouterType();
    void ajouterCecr();
    void ajouterFormateur();
    void ajouterModule();
    void ajouterCompetence();
    void ajouterDivers();
    void ajouterOutils();
    void ajouterCommentaire();
    void ajouterMail();

private:
    void definirTitre();
    void creerFormulaire();
    void connecterBoutons();
    void enregistrer();

    int m_typeEntite;
    // Stays null for kinds without an add form, and formulaire() then returns null.
    Formulaire *m_formulaire = nullptr;
    QPushButton *m_ajouter = nullptr;
    QPushButton *m_fermer = nullptr;
};

#endif
