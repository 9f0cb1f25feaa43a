/*
 * Builds the edit dialog for one stored record. The kind picks the title and, when a title exists,
 * a form created in edit mode with the record's id, which loads the row while it builds its
 * widgets. After building, an account whose login is still empty gets a proposed login and
 * password. The button row always has "Modifier !", plus "Fermer" only for mail templates (kind
 * 15). Every edit slot saves through the form, which validates, writes and accepts the dialog on
 * success.
 */
#include "records/FenEditer.h"

#include "core/Constantes.h"
#include "records/Formulaire.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Window title by record kind; empty for the kinds without an edit dialog.
QString titreEdition(int typeEntite)
{
    // Kinds 2, 12 and 13 have null entries, so they get no title, no form and no buttons.
    static const char *const titres[] = {
        "Modifier un Stagiaire", "Modifier une Entreprise", nullptr, "Modifier un Lieu",
        "Modifier un Format de Formation", "Modifier un Type de Formation", "Modifier un Niveau CECR",
        "Modifier un Formateur", "Modifier un Module", "Modifier une Compétence", "Modifier un Element",
        "Modifier un Outils", nullptr, nullptr, "Modifier un Commentaire de Formation", "Modifier un Mail"};
    if (typeEntite < 0 || typeEntite >= int(std::size(titres)) || !titres[typeEntite])
        return QString();
    // A connected trainee editing a trainee record sees a personal title instead of "Modifier un
    // Stagiaire".
    if (typeEntite == 0 && typeConnecte == QLatin1String("stg"))
        return QStringLiteral("Modifier mes Informations");
    return QString::fromUtf8(titres[typeEntite]);
}

// The only kind whose edit dialog gets a close button.
constexpr int typeMail = 15;

} // namespace

FenEditer::FenEditer(int typeEntite, int idEntite, QWidget *parent)
    : QDialog(parent), m_typeEntite(typeEntite), m_idEntite(idEntite)
{
    definirTitre();
    creerFormulaire();
    creerConnexions();
}

void FenEditer::definirTitre()
{
    const QString titre = titreEdition(m_typeEntite);
    if (!titre.isEmpty())
        setWindowTitle(titre);
}

void FenEditer::creerFormulaire()
{
    if (!titreEdition(m_typeEntite).isEmpty())
        m_formulaire = ::creerFormulaire(m_typeEntite, this, true, m_idEntite);
    if (m_formulaire) {
        auto *disposition = new QVBoxLayout(this);
        auto *boutons = new QHBoxLayout;
        boutons->setAlignment(Qt::AlignRight);
        // The form loads its row while it builds its widgets.
        m_formulaire->construire(disposition, boutons);
        // This must follow construire, once the loaded row has filled the login field; called
        // earlier, the login would always look empty and existing identifiers would be
        // overwritten.
        genererIdentifiants();
        m_modifier = new QPushButton(QStringLiteral("&Modifier !"));
        boutons->addWidget(m_modifier);
        if (m_typeEntite == typeMail) {
            m_fermer = new QPushButton(QStringLiteral("&Fermer"));
            boutons->addWidget(m_fermer);
        }
        disposition->addLayout(boutons);
    }
    setWindowFlags(Qt::Window);
}

void FenEditer::genererIdentifiants()
{
    // For kinds without an account the login pointer is null, so nothing is proposed.
    const Compte c = m_formulaire->compte();
    if (c.login && c.login->text().isEmpty())
        m_formulaire->proposerIdentifiants();
}

void FenEditer::creerConnexions()
{
    if (!m_formulaire)
        return;
    // m_fermer is created only for kind 15; other kinds close through a successful save or the
    // window's own controls.
    if (m_fermer)
        connect(m_fermer, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_modifier, &QPushButton::clicked, this, &FenEditer::editerElement);
}

void FenEditer::editerElement()
{
    // Kind 2 has no case because no edit form exists for it.
    switch (m_typeEntite) {
    case 0: editerStagiaire(); break;
    case 1: editerEntreprise(); break;
    case 3: editerLieu(); break;
    case 4: editerFormat(); break;
    case 5: editerType(); break;
    case 6: editerCecr(); break;
    case 7: editerFormateur(); break;
    case 8: editerModule(); break;
    case 9: editerCompetence(); break;
    case 10: editerDivers(); break;
    case 11: editerOutils(); break;
    case 14: editerCommentaire(); break;
    case 15: editerMail(); break;
    default: break;
    }
}

void FenEditer::enregistrer()
{
    if (m_formulaire)
        m_formulaire->enregistrer();
}

void FenEditer::editerStagiaire() { enregistrer(); }
void FenEditer::editerEntreprise() { enregistrer(); }
void FenEditer::editerLieu() { enregistrer(); }
void FenEditer::editerFormat() { enregistrer(); }
void FenEditer::editerType() { enregistrer(); }
void FenEditer::editerCecr() { enregistrer(); }
void FenEditer::editerFormateur() { enregistrer(); }
void FenEditer::editerModule() { enregistrer(); }
void FenEditer::editerCompetence() { enregistrer(); }
void FenEditer::editerDivers() { enregistrer(); }
void FenEditer::editerOutils() { enregistrer(); }
void FenEditer::editerCommentaire() { enregistrer(); }
void FenEditer::editerMail() { enregistrer(); }
