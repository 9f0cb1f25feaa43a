#include "records/Formulaire.h"
#include "records/FormulaireEntreprise.h"
#include "records/FormulaireFormateur.h"
#include "records/FormulaireMail.h"
#include "records/FormulaireStagiaire.h"

Formulaire *creerFormulaire(int typeEntite, QDialog *fenetre, bool edition, int id)
{
    switch (typeEntite) {
    case 0: return new FormulaireStagiaire(fenetre, edition, id);
    case 1: return new FormulaireEntreprise(fenetre, edition, id);
    case 7: return new FormulaireFormateur(fenetre, edition, id);
    case 15: return new FormulaireMail(fenetre, edition, id);
    default: return nullptr;
    }
}
