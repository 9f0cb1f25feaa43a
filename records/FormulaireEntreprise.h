#ifndef FORMULAIREENTREPRISE_H
#define FORMULAIREENTREPRISE_H

#include "records/Formulaire.h"

class QComboBox;

// Company form, with the contact person's account.
class FormulaireEntreprise : public Formulaire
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

    QLineEdit *m_nom = nullptr;
    QComboBox *m_civilite = nullptr;
    QLineEdit *m_contactNom = nullptr;
    QLineEdit *m_contactPrenom = nullptr;
    QLineEdit *m_contactMail = nullptr;
    QLineEdit *m_login = nullptr;
    QLineEdit *m_mdp = nullptr;
    QLineEdit *m_confirmation = nullptr;
    QCheckBox *m_acces = nullptr;
    QCheckBox *m_bloque = nullptr;
    QLineEdit *m_poste = nullptr;
    QLineEdit *m_tel = nullptr;
    QLineEdit *m_standard = nullptr;
    QLineEdit *m_site = nullptr;
    QTextEdit *m_activite = nullptr;
    QLineEdit *m_rue = nullptr;
    QLineEdit *m_cp = nullptr;
    QLineEdit *m_ville = nullptr;
    QLineEdit *m_pays = nullptr;
};

// "Civility SURNAME" as stored in ent_contact; split back for the form. A text that does
// not start with a civility stays whole in the surname.
QString contactEntreprise(const QString &civilite, const QString &nom);
void separerContact(const QString &contact, QString &civilite, QString &nom);

#endif
