/*
 * Declares the trainer form: overrides of the Formulaire hooks that build, load, check and write a
 * formateur row. The widget pointers are filled by construire and read by the other methods; a
 * private charger fills them in edit mode.
 */
#ifndef FORMULAIREFORMATEUR_H
#define FORMULAIREFORMATEUR_H

#include "records/Formulaire.h"

// Trainer form: a staff account with its rights.
class FormulaireFormateur : public Formulaire
{
    Q_OBJECT

public:
    using Formulaire::Formulaire;

    void construire(QVBoxLayout *disposition, QHBoxLayout *boutons) override;
    QString champsVides() const override;
    QString doublon() override;
    bool ecrire() override;
    QString texteSucces() const override;
    Compte compte() const override;

private:
    void charger();

    QLineEdit *m_prenom = nullptr;
    QLineEdit *m_nom = nullptr;
    QLineEdit *m_mail = nullptr;
    QLineEdit *m_langue = nullptr;
    QLineEdit *m_poste = nullptr;
    QLineEdit *m_login = nullptr;
    QLineEdit *m_mdp = nullptr;
    QLineEdit *m_confirmation = nullptr;
    QCheckBox *m_admin = nullptr;
    QCheckBox *m_respPed = nullptr;
    QCheckBox *m_defaut = nullptr;
    QCheckBox *m_bloque = nullptr;
};

#endif
