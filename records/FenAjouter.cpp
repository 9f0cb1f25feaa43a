/*
 * Builds the add dialog for one record kind, an index from 0 to 15. The kind picks the window
 * title and, only when a title exists, a form from creerFormulaire. The form lays out its own
 * fields and receives the button row, to which "Ajouter !" and "Fermer" are then appended. The
 * constructor sets the title, then the form, then the connections, and connecting is skipped when
 * no form exists. Every add slot ends in the form's enregistrer, which validates, writes and
 * accepts the dialog.
 */
#include "records/FenAjouter.h"

#include "records/Formulaire.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Window title by record kind; empty for the kinds without an add dialog.
QString titreAjout(int typeEntite)
{
    // Indexed by record kind; kinds 12 and 13 hold null entries, so they get neither a title nor a
    // form. Example: kind 14 gives "Ajouter un Commentaire de Formation".
    static const char *const titres[] = {
        "Ajouter un Stagiaire", "Ajouter une Entreprise", "Ajouter une Langue", "Ajouter un Lieu",
        "Ajouter un Format de Formation", "Ajouter un Type de Formation", "Ajouter un Niveau CECR",
        "Ajouter un Formateur", "Ajouter un Module", "Ajouter une Compétence", "Ajouter Divers",
        "Ajouter un Outils", nullptr, nullptr, "Ajouter un Commentaire de Formation", "Ajouter un Mail"};
    // Negative kinds, kinds of 16 or more and null entries all yield an empty title, which
    // creerFormulaire reads as "no form for this kind".
    if (typeEntite < 0 || typeEntite >= int(std::size(titres)) || !titres[typeEntite])
        return QString();
    return QString::fromUtf8(titres[typeEntite]);
}

} // namespace

FenAjouter::FenAjouter(int typeEntite, QWidget *parent)
    : QDialog(parent), m_typeEntite(typeEntite)
{
    definirTitre();
    creerFormulaire();
    connecterBoutons();
}

void FenAjouter::definirTitre()
{
    const QString titre = titreAjout(m_typeEntite);
    if (!titre.isEmpty())
        setWindowTitle(titre);
}

void FenAjouter::creerFormulaire()
{
    // The title table doubles as the list of kinds that have a form; for any other kind the dialog
    // stays empty, with no layout or buttons.
    if (!titreAjout(m_typeEntite).isEmpty())
        m_formulaire = ::creerFormulaire(m_typeEntite, this, false, 0);
    if (m_formulaire) {
        auto *disposition = new QVBoxLayout(this);
        auto *boutons = new QHBoxLayout;
        boutons->setAlignment(Qt::AlignRight);
        // The form gets the button row as well, so whatever it places there comes before "Ajouter
        // !" and "Fermer".
        m_formulaire->construire(disposition, boutons);
        m_ajouter = new QPushButton(QStringLiteral("&Ajouter !"));
        m_fermer = new QPushButton(QStringLiteral("&Fermer"));
        boutons->addWidget(m_ajouter);
        boutons->addWidget(m_fermer);
        disposition->addLayout(boutons);
    }
    // This replaces the dialog's window flags with those of a plain top-level window.
    setWindowFlags(Qt::Window);
}

void FenAjouter::connecterBoutons()
{
    // Without a form both button pointers are still null, so nothing may be connected.
    if (!m_formulaire)
        return;
    // Fermer rejects the dialog; a successful save accepts it from inside the form.
    connect(m_fermer, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ajouter, &QPushButton::clicked, this, &FenAjouter::ajouterEntree);
}

void FenAjouter::ajouterEntree()
{
    // Kinds 12, 13 and unknown kinds fall to the default and do nothing, matching the kinds for
    // which no form was built.
    switch (m_typeEntite) {
    case 0: ajouterStagiaire(); break;
    case 1: ajouterEntreprise(); break;
    case 2: ajouterLangue(); break;
    case 3: ajouterLieu(); break;
    case 4: ajouterFormat(); break;
    case 5: ajouterType(); break;
    case 6: ajouterCecr(); break;
    case 7: ajouterFormateur(); break;
    case 8: ajouterModule(); break;
    case 9: ajouterCompetence(); break;
    case 10: ajouterDivers(); break;
    case 11: ajouterOutils(); break;
    case 14: ajouterCommentaire(); break;
    case 15: ajouterMail(); break;
    default: break;
    }
}

void FenAjouter::enregistrer()
{
    // The null check guards kinds that never got a form.
    if (m_formulaire)
        m_formulaire->enregistrer();
}

void FenAjouter::ajouterStagiaire() { enregistrer(); }
void FenAjouter::ajouterEntreprise() { enregistrer(); }
void FenAjouter::ajouterLangue() { enregistrer(); }
void FenAjouter::ajouterLieu() { enregistrer(); }
void FenAjouter::ajouterFormat() { enregistrer(); }
void FenAjouter::ajouterType() { enregistrer(); }
void FenAjouter::ajouterCecr() { enregistrer(); }
void FenAjouter::ajouterFormateur() { enregistrer(); }
void FenAjouter::ajouterModule() { enregistrer(); }
void FenAjouter::ajouterCompetence() { enregistrer(); }
void FenAjouter::ajouterDivers() { enregistrer(); }
void FenAjouter::ajouterOutils() { enregistrer(); }
void FenAjouter::ajouterCommentaire() { enregistrer(); }
void FenAjouter::ajouterMail() { enregistrer(); }
