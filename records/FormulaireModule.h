#ifndef FORMULAIREMODULE_H
#define FORMULAIREMODULE_H

#include "core/Requete.h"
#include "records/Formulaire.h"

class QComboBox;
class QLabel;
class QSpinBox;

// Rows kept in order by a position counted from 1: an insert at a position moves the
// rows from there one place down, a move shifts the rows between the two positions.
// The shift and the write go together or not at all.
class FormulairePosition : public Formulaire
{
    Q_OBJECT

public:
    struct Genre;

    QString doublon() override;
    bool ecrire() override;
    QString texteSucces() const override;
    QString texteEchec() const override;

protected:
    FormulairePosition(const Genre &genre, QDialog *fenetre, bool edition, int id);

    // Placeholders that keep the add's count and shift within its list (the module of a competence).
    virtual Valeurs portee() const = 0;
    QSpinBox *creerOrdre();
    // The spin box's range and value; the maximum first.
    void reglerOrdre(int maximum, int valeur);

    QSpinBox *m_ordre = nullptr;
    QLineEdit *m_descr = nullptr;

private:
    bool inserer(QSqlQuery &requete);
    bool deplacer(QSqlQuery &requete);

    const Genre &m_genre;
    QString m_echec;  // set when the failure is not the statement's
};

class FormulaireModule : public FormulairePosition
{
    Q_OBJECT

public:
    FormulaireModule(QDialog *fenetre, bool edition, int id);

    void construire(QVBoxLayout *disposition, QHBoxLayout *boutons) override;
    QString champsVides() const override;

protected:
    Valeurs portee() const override { return {}; }
};

class FormulaireCompetence : public FormulairePosition
{
    Q_OBJECT

public:
    FormulaireCompetence(QDialog *fenetre, bool edition, int id);

    void construire(QVBoxLayout *disposition, QHBoxLayout *boutons) override;
    QString champsVides() const override;

public slots:
    // Puts the order field at the end of the module of combo entry `index`.
    void majOrdreMaximum(int index);

protected:
    Valeurs portee() const override;

private:
    void remplirModules();
    void charger();

    QComboBox *m_module = nullptr;    // add form
    QLabel *m_nomModule = nullptr;    // edit form
};

#endif
