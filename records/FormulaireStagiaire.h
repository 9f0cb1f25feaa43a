/*
 * Declares the trainee form, a Formulaire subclass that reuses the base constructor and overrides
 * building, checks, saving, messages and the account fields, with one widget pointer per field.
 */
#ifndef FORMULAIRESTAGIAIRE_H
#define FORMULAIRESTAGIAIRE_H

#include "records/Formulaire.h"

class QCheckBox;
class QComboBox;
class QDateEdit;

// Trainee form: add, edit by the staff, and a trainee's own information.
class FormulaireStagiaire : public Formulaire
{
    Q_OBJECT

public:
    using Formulaire::Formulaire;

    // Must run before the other overrides, because it creates every widget these pointers hold.
    void construire(QVBoxLayout *disposition, QHBoxLayout *boutons) override;
    QString champsVides() const override;
    QString doublon() override;
    bool ecrire() override;
    QString texteSucces() const override;
    Compte compte() const override;

public slots:
    // Connected only to the New button of the add form.
    void nouvelleEntreprise();

private:
    void remplirEntreprises();
    void charger();
    bool moiMeme() const;

    QComboBox *m_denom = nullptr;
    QLineEdit *m_nom = nullptr;
    QLineEdit *m_prenom = nullptr;
    QComboBox *m_entreprise = nullptr;
    QDateEdit *m_dateCreation = nullptr;
    QLineEdit *m_telDirect = nullptr;
    QLineEdit *m_telMobile = nullptr;
    QLineEdit *m_mail = nullptr;
    QLineEdit *m_service = nullptr;
    QLineEdit *m_poste = nullptr;
    QTextEdit *m_posteDescr = nullptr;
    QTextEdit *m_parcoursLing = nullptr;
    // Stays null on add forms, since it is created only in edit mode.
    QTextEdit *m_infosDiverses = nullptr;
    QLineEdit *m_login = nullptr;
    QLineEdit *m_mdp = nullptr;
    QLineEdit *m_confirmation = nullptr;
    // Together with the next two boxes, hidden when a trainee edits himself, and then left out of
    // the restricted update.
    QCheckBox *m_acces = nullptr;
    QCheckBox *m_bloque = nullptr;
    QCheckBox *m_accesForm = nullptr;
};

#endif
