#ifndef FORMULAIREDESIGNATION_H
#define FORMULAIREDESIGNATION_H

#include "records/Formulaire.h"

// Lists made of a designation, some with a default flag: languages, places,
// training formats and types, teaching tools.
class FormulaireDesignation : public Formulaire
{
    Q_OBJECT

public:
    struct Genre;

    FormulaireDesignation(int typeEntite, QDialog *fenetre, bool edition, int id);

    void construire(QVBoxLayout *disposition, QHBoxLayout *boutons) override;
    QString champsVides() const override;
    QString doublon() override;
    bool ecrire() override;
    QString texteSucces() const override;

private:
    void charger();

    const Genre &m_genre;
    QLineEdit *m_designation = nullptr;
    QCheckBox *m_defaut = nullptr;  // kinds with a default flag only
};

#endif
