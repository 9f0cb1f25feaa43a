#ifndef FORMULAIRECATEGORIE_H
#define FORMULAIRECATEGORIE_H

#include "records/Formulaire.h"

class QComboBox;

// Texts filed under a category: miscellaneous items and canned training comments.
// The categories are the distinct values of the category column.
class FormulaireCategorie : public Formulaire
{
    Q_OBJECT

public:
    struct Genre;

    FormulaireCategorie(int typeEntite, QDialog *fenetre, bool edition, int id);

    void construire(QVBoxLayout *disposition, QHBoxLayout *boutons) override;
    QString choixImpossible() const override;
    QString champsVides() const override;
    QString doublon() override;
    bool ecrire() override;
    QString texteSucces() const override;

private:
    void remplirCategories();
    void charger();
    // The category typed, otherwise the one chosen.
    QString categorie() const;

    const Genre &m_genre;
    QComboBox *m_categories = nullptr;  // add form only
    QLineEdit *m_categorie = nullptr;   // the new category (add) or the category (edit)
    QLineEdit *m_texte = nullptr;
};

#endif
