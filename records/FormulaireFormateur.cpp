/*
 * Builds, loads and saves a trainer row in the formateur table, with login, password and four
 * access flags. construire creates the widgets and lays them out, with an order and labels that
 * differ between adding and editing. It then calls charger in edit mode, or, when adding, links
 * surname edits to the identifier proposal. ecrire runs inside a transaction: it first clears the
 * responsible-teacher and default flags on every trainer when the saved one takes them, so both
 * steps land in one commit.
 */
#include "records/FormulaireFormateur.h"

#include "core/Requete.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

// A trainer counts as a duplicate when both first and last name match an existing row, or when the
// login alone does. Names are compared as typed, with no upper-casing.
const QString sqlDoublon = QStringLiteral(
    "SELECT count(*) FROM formateur WHERE (formateur_nom = :nom AND formateur_prenom = :prenom) OR "
    "formateur_login = :login");
const QString sqlAjouter = QStringLiteral(
    "INSERT INTO formateur(formateur_prenom, formateur_nom, formateur_langue, formateur_poste, formateur_login, "
    "formateur_mdp, formateur_admin, formateur_mail, formateur_resp_ped, formateur_defaut, formateur_bloque) "
    "VALUES (:prenom, :nom, :langue, :poste, :login, :mdp, :admin, :mail, :resp, :defaut, :bloque)");
const QString sqlCharger = QStringLiteral(
    "SELECT formateur_nom, formateur_prenom, formateur_langue, formateur_poste, formateur_login, formateur_mdp, "
    "formateur_admin, formateur_mail, formateur_resp_ped, formateur_defaut, formateur_bloque FROM formateur "
    "WHERE formateur_id = :cat_id");
// The name, first name, job and responsible-flag placeholders differ from sqlAjouter's
// (:formateur_nom, :resp_ped and so on), so ecrire binds those four separately for each statement.
const QString sqlModifier = QStringLiteral(
    "UPDATE formateur SET formateur_nom = :formateur_nom, formateur_prenom = :formateur_prenom, "
    "formateur_langue = :langue, formateur_poste = :formateur_poste, formateur_login = :login, formateur_mdp = :mdp, "
    "formateur_admin = :admin, formateur_mail = :mail, formateur_resp_ped = :resp_ped, formateur_defaut = :defaut, "
    "formateur_bloque = :bloque WHERE formateur_id = :cat_id");
// Each of these clears a flag on every trainer. ecrire runs them before its own write, so
// afterwards only the saved trainer holds the flag.
const QString sqlRetirerResponsable =
    QStringLiteral("UPDATE formateur SET formateur_resp_ped = 0 WHERE formateur_resp_ped = 1");
const QString sqlRetirerDefaut = QStringLiteral("UPDATE formateur SET formateur_defaut = 0 WHERE formateur_defaut = 1");

} // namespace

void FormulaireFormateur::construire(QVBoxLayout *disposition, QHBoxLayout *boutons)
{
    const bool ed = edition();
    const int limite = ed ? 0 : 80;

    m_prenom = ligne("prenom", limite);
    m_nom = ligne("nom", limite);
    m_mail = ligne("mail", limite);
    m_langue = ligne("langue", limite);
    m_poste = ligne("poste", limite);
    m_login = ligne("login");
    m_mdp = ligne("mdp", 0, true);
    m_confirmation = ligne("confirmation", 0, true);
    m_admin = coche("admin", QStringLiteral("Le formateur aura accès à tous les onglets de KVN."));
    m_respPed = coche("respPed",
                      QStringLiteral("Le formateur aura accès aux évaluations à traiter ainsi qu'aux programmes à "
                                     "valider et sera le responsable pédagogique par defaut lorsque vous ajouterez "
                                     "une session de formation."));
    m_defaut = coche("defaut", QStringLiteral("Le formateur sera sélectionné par défaut lorsque vous ajouterez une "
                                              "session de formation."));
    m_bloque = coche("bloque", QStringLiteral("Le formateur ne pourra plus se connecter à KVN."));

    // Editing lists surname before first name, and responsible before administrator; adding uses
    // the reverse order. Only add-mode labels carry & mnemonics.
    auto *groupe = new QGroupBox(ed ? QStringLiteral("Informations Formateur") : QStringLiteral("Informations"));
    auto *grille = new QFormLayout(groupe);
    if (ed) {
        grille->addRow(QStringLiteral("Nom :"), m_nom);
        grille->addRow(QStringLiteral("Prénom :"), m_prenom);
        grille->addRow(QStringLiteral("Adresse mail :"), m_mail);
        grille->addRow(QStringLiteral("Langue :"), m_langue);
        grille->addRow(QStringLiteral("Poste :"), m_poste);
        grille->addRow(QStringLiteral("Login :"), m_login);
        grille->addRow(QStringLiteral("Mot de passe :"), m_mdp);
        grille->addRow(QStringLiteral("Mot de passe (confirmation) :"), m_confirmation);
        grille->addRow(new QLabel(QStringLiteral("\nDroits du formateur")));
        grille->addRow(QStringLiteral("Responsable Pédagogique:"), m_respPed);
        grille->addRow(QStringLiteral("Administrateur :"), m_admin);
    } else {
        grille->addRow(QStringLiteral("&Prénom :"), m_prenom);
        grille->addRow(QStringLiteral("&Nom :"), m_nom);
        grille->addRow(QStringLiteral("&Adresse mail :"), m_mail);
        grille->addRow(QStringLiteral("&Langue :"), m_langue);
        grille->addRow(QStringLiteral("P&oste :"), m_poste);
        grille->addRow(QStringLiteral("Login :"), m_login);
        grille->addRow(QStringLiteral("Mot de passe :"), m_mdp);
        grille->addRow(QStringLiteral("Mot de passe (confirmation):"), m_confirmation);
        grille->addRow(new QLabel(QStringLiteral("\nDroits du formateur")));
        grille->addRow(QStringLiteral("Administrateur :"), m_admin);
        grille->addRow(QStringLiteral("Responsable Pédagogique :"), m_respPed);
    }
    grille->addRow(QStringLiteral("Par défaut :"), m_defaut);
    grille->addRow(QStringLiteral("Bloquer accès :"), m_bloque);
    disposition->addWidget(groupe);

    auto *envoyer = new QPushButton(QStringLiteral("&Envoyer login/mdp"));
    connect(envoyer, &QPushButton::clicked, this, &Formulaire::envoyerLoginMdp);
    boutons->addWidget(envoyer);
    boutons->addStretch();

    // When adding, identifiers are proposed as the surname is typed, whereas the company form
    // reacts to the contact's first name.
    if (ed)
        charger();
    else
        connect(m_nom, &QLineEdit::textEdited, this, &Formulaire::proposerIdentifiants);
}

// Columns are read by position in sqlCharger's order, which differs from the form's order (mail is
// column 7). A failed query or a missing row leaves the fields empty.
void FormulaireFormateur::charger()
{
    QSqlQuery requete;
    if (!executer(requete, sqlCharger, {{QStringLiteral(":cat_id"), id()}}) || !requete.next())
        return;
    const auto texte = [&requete](int i) { return requete.value(i).toString(); };
    m_nom->setText(texte(0));
    m_prenom->setText(texte(1));
    m_langue->setText(texte(2));
    m_poste->setText(texte(3));
    m_login->setText(texte(4));
    // The confirmation field gets the same stored password, so both match when the form opens.
    m_mdp->setText(texte(5));
    m_confirmation->setText(texte(5));
    m_admin->setChecked(requete.value(6).toInt() != 0);
    m_mail->setText(texte(7));
    m_respPed->setChecked(requete.value(8).toInt() != 0);
    m_defaut->setChecked(requete.value(9).toInt() != 0);
    m_bloque->setChecked(requete.value(10).toInt() != 0);
}

// Adds "Label ; " pieces for a missing first name and surname, then appends videsCompte() for the
// account fields.
QString FormulaireFormateur::champsVides() const
{
    QString vides;
    if (m_prenom->text().isEmpty())
        vides += QStringLiteral("Prénom ; ");
    if (m_nom->text().isEmpty())
        vides += QStringLiteral("Nom ; ");
    return vides + videsCompte();
}

// Returns an empty string when the count is zero. Otherwise the message names the trainer by first
// name and surname, even when only the login collided.
QString FormulaireFormateur::doublon()
{
    if (aucun(sqlDoublon, {{QStringLiteral(":nom"), m_nom->text()}, {QStringLiteral(":prenom"), m_prenom->text()},
                           {QStringLiteral(":login"), m_login->text()}}))
        return QString();
    return QStringLiteral("Le formateur '") + m_prenom->text() + QLatin1Char(' ') + m_nom->text()
           + QStringLiteral("' existe déjà dans la base de données !");
}

bool FormulaireFormateur::ecrire()
{
    const bool ed = edition();
    // Read once, then used both to decide whether to clear the flag on all trainers and as the
    // value written for this one.
    const int responsable = m_respPed->isChecked() ? 1 : 0;
    const int defaut = m_defaut->isChecked() ? 1 : 0;
    // The flags that one trainer alone may hold move in the same transaction as the write.
    Transaction transaction;
    // Nothing is written if the transaction cannot start.
    if (!transaction.ouverte())
        return false;
    // One query object serves every statement, so the numRowsAffected below reads the count of the
    // last one run, the write of this trainer.
    QSqlQuery requete;
    // Example: trainer A holds the responsible flag and B is saved with the box checked. This
    // UPDATE sets A to 0 and the write below sets B to 1. With the box unchecked, no other trainer
    // is touched and B gets 0.
    if (responsable && !executer(requete, sqlRetirerResponsable))
        return false;
    if (defaut && !executer(requete, sqlRetirerDefaut))
        return false;
    // These values are bound under the same names in both statements; the rest are added in each
    // branch.
    const Valeurs communes{{QStringLiteral(":mail"), m_mail->text()},
                           {QStringLiteral(":langue"), m_langue->text()},
                           {QStringLiteral(":login"), m_login->text()},
                           {QStringLiteral(":mdp"), m_mdp->text()},
                           {QStringLiteral(":admin"), m_admin->isChecked() ? 1 : 0},
                           {QStringLiteral(":defaut"), defaut},
                           {QStringLiteral(":bloque"), m_bloque->isChecked() ? 1 : 0}};
    bool ecrit;
    if (ed) {
        // Editing an id() with no row affects nothing and counts as failure.
        ecrit = executer(requete, sqlModifier,
                         communes + Valeurs{{QStringLiteral(":cat_id"), id()},
                                            {QStringLiteral(":formateur_nom"), m_nom->text()},
                                            {QStringLiteral(":formateur_prenom"), m_prenom->text()},
                                            {QStringLiteral(":formateur_poste"), m_poste->text()},
                                            {QStringLiteral(":resp_ped"), responsable}})
                && requete.numRowsAffected() > 0;
    } else {
        ecrit = executer(requete, sqlAjouter,
                         communes + Valeurs{{QStringLiteral(":prenom"), m_prenom->text()},
                                            {QStringLiteral(":nom"), m_nom->text()},
                                            {QStringLiteral(":poste"), m_poste->text()},
                                            {QStringLiteral(":resp"), responsable}});
    }
    // valider() runs only after a successful write. On any false return, the clearing of other
    // trainers' flags is left uncommitted by this method.
    return ecrit && transaction.valider();
}

QString FormulaireFormateur::texteSucces() const
{
    // The edit message does not name the trainer.
    if (edition())
        return QStringLiteral("Le formateur a été modifié dans la base de données !");
    return QStringLiteral("Le formateur '") + m_prenom->text() + QLatin1Char(' ') + m_nom->text()
           + QStringLiteral("' a été ajouté dans la base de données !");
}

// Tag "frm". The trainer's own surname and first name are the account holder's name.
Compte FormulaireFormateur::compte() const
{
    return {QStringLiteral("frm"), m_nom, m_prenom, m_mail, m_login, m_mdp, m_confirmation};
}
