/*
 * Maps an entity type number to the form class that handles it, passing the dialog, mode and id
 * through. Several numbers share one class, which also receives the number, and an unknown number
 * gives nullptr.
 */
#include "records/Formulaire.h"
#include "records/FormulaireEntreprise.h"
#include "records/FormulaireFormateur.h"
#include "records/FormulaireMail.h"
#include "records/FormulaireCategorie.h"
#include "records/FormulaireCecr.h"
#include "records/FormulaireDesignation.h"
#include "records/FormulaireModule.h"
#include "records/FormulaireStagiaire.h"

Formulaire *creerFormulaire(int typeEntite, QDialog *fenetre, bool edition, int id)
{
    switch (typeEntite) {
    case 0: return new FormulaireStagiaire(fenetre, edition, id);
    case 1: return new FormulaireEntreprise(fenetre, edition, id);
    case 7: return new FormulaireFormateur(fenetre, edition, id);
    case 15: return new FormulaireMail(fenetre, edition, id);
    // The shared class receives typeEntite so that it can tell these types apart.
    case 2: case 3: case 4: case 5: case 11: return new FormulaireDesignation(typeEntite, fenetre, edition, id);
    case 6: return new FormulaireCecr(fenetre, edition, id);
    case 8: return new FormulaireModule(fenetre, edition, id);
    case 9: return new FormulaireCompetence(fenetre, edition, id);
    case 10: case 14: return new FormulaireCategorie(typeEntite, fenetre, edition, id);
    default: return nullptr;
    }
}
