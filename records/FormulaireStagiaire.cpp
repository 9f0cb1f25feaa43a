/*
 * Builds, fills and saves the trainee form in three modes: an add by staff, an edit by staff, and
 * a trainee editing his own record, which moiMeme detects from the logged-in type. construire
 * creates every widget, then loads the record on edit, or on add proposes identifiers as the first
 * name is typed. ecrire splits the bound values into those any user may change and those only
 * staff may write, then picks the insert, the full update or the restricted update. The account
 * fields reach Formulaire through compte(). The company list is refilled after a company is added
 * from a nested window.
 */
#include "records/FormulaireStagiaire.h"

#include "core/Constantes.h"
#include "core/Requete.h"
#include "records/FenAjouter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Sorted by name; the company id becomes the combo data.
const QString sqlEntreprises = QStringLiteral("SELECT ent_id, ent_nom FROM entreprise ORDER BY ent_nom");
// Callers pass the surname upper-cased, which matches how ecrire stores it on add.
const QString sqlDoublon =
    QStringLiteral("SELECT COUNT(*) FROM stagiaire WHERE stg_nom = :nom AND stg_prenom = :prenom");
// The columns match the placeholders in valeurs plus personnel; stg_infos_diverses is absent
// because the add form has no such field.
const QString sqlAjouter = QStringLiteral(
    "INSERT INTO stagiaire (stg_date_creation, stg_denom, stg_prenom, stg_nom, stg_ent, stg_tel_direct, "
    "stg_tel_mobile, stg_mail, stg_service, stg_poste, stg_poste_descr, stg_parcours_ling, stg_login, stg_mdp, "
    "stg_acces, stg_bloque, stg_acces_form)VALUES (:date_creation, :denom, :prenom, :nom, :ent, :tel_direct, "
    ":tel_mobile, :mail, :service, :poste, :poste_descr, :parcours_ling, :login, :mdp, :acces, :bloque, "
    ":acces_form)");
// charger reads the columns by index in this order, so a column added here must keep the indexes
// that charger uses.
const QString sqlCharger = QStringLiteral(
    "SELECT stg_date_creation, stg_nom, stg_prenom, stg_ent, stg_tel_direct, stg_tel_mobile, stg_mail, "
    "stg_service, stg_poste, stg_poste_descr, stg_parcours_ling, stg_infos_diverses, stg_denom, stg_login, "
    "stg_mdp, stg_acces, stg_bloque, stg_acces_form FROM stagiaire WHERE stg_id = :cat_id");
const QString sqlModifier = QStringLiteral(
    "UPDATE stagiaire SET stg_denom = :denom, stg_nom = :nom, stg_prenom = :prenom, "
    "stg_date_creation = :date_creation, stg_ent = :ent, stg_tel_direct = :tel_direct, "
    "stg_tel_mobile = :tel_mobile, stg_mail = :mail, stg_service = :service, stg_poste = :poste, "
    "stg_poste_descr = :poste_descr, stg_parcours_ling = :parcours_ling, stg_infos_diverses = :infos_diverses, "
    "stg_login = :login, stg_mdp = :mdp, stg_acces = :acces, stg_bloque = :bloque, stg_acces_form = :acces_form "
    "WHERE stg_id = :cat_id");
// A trainee editing himself: company, creation date, login and flags stay as the staff set them.
const QString sqlModifierMoiMeme = QStringLiteral(
    "UPDATE stagiaire SET stg_denom = :denom, stg_nom = :nom, stg_prenom = :prenom, stg_tel_direct = :tel_direct, "
    "stg_tel_mobile = :tel_mobile, stg_mail = :mail, stg_service = :service, stg_poste = :poste, "
    "stg_poste_descr = :poste_descr, stg_parcours_ling = :parcours_ling, stg_infos_diverses = :infos_diverses, "
    "stg_mdp = :mdp WHERE stg_id = :cat_id");

constexpr int limitePosteDescr = 1200;
constexpr int limiteParcoursLing = 325;
// This is the same value that creerFormulaire maps to FormulaireEntreprise; nouvelleEntreprise
// passes it to FenAjouter.
constexpr int typeEntreprise = 1;

} // namespace

bool FormulaireStagiaire::moiMeme() const
{
    // Always false on an add form, whatever the logged-in type; "stg" is the same type string that
    // compte() returns.
    return edition() && typeConnecte == QLatin1String("stg");
}

void FormulaireStagiaire::construire(QVBoxLayout *disposition, QHBoxLayout *boutons)
{
    const bool ed = edition();
    // Name and first name get a length limit only on add; on edit, ligne receives 0.
    const int limite = ed ? 0 : 80;

    auto *groupe = new QGroupBox(moiMeme() ? QStringLiteral("Mes informations")
                                           : QStringLiteral("Informations Stagiaire"));
    auto *grille = new QFormLayout(groupe);

    m_denom = new QComboBox;
    m_denom->setObjectName(QStringLiteral("denom"));
    // The item data is never read back: ecrire stores the text, and charger matches the stored
    // text exactly.
    m_denom->addItem(QStringLiteral("Monsieur"), 0);
    m_denom->addItem(QStringLiteral("Madame"), 1);
    m_denom->addItem(QStringLiteral("Mademoiselle"), 2);
    m_nom = ligne("nom", limite);
    m_prenom = ligne("prenom", limite);
    m_entreprise = new QComboBox;
    m_entreprise->setObjectName(QStringLiteral("entreprise"));
    // Defaults to today for a new trainee; charger overwrites it on edit.
    m_dateCreation = new QDateEdit(QDate::currentDate());
    m_dateCreation->setObjectName(QStringLiteral("dateCreation"));
    m_dateCreation->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_telDirect = ligne("telDirect");
    m_telMobile = ligne("telMobile");
    m_mail = ligne("mail", 80);
    m_service = ligne("service", 80);
    m_poste = ligne("poste", 80);
    m_posteDescr = zoneTexte("posteDescr");
    m_parcoursLing = zoneTexte("parcoursLing");
    m_login = ligne("login", ed ? 0 : 20);
    m_mdp = ligne("mdp", ed ? 0 : 20, true);
    m_confirmation = ligne("confirmation", ed ? 0 : 20, true);
    m_acces = coche("acces", QStringLiteral("Le stagiaire aura la possibilité de modifier ses informations et de "
                                            "créer son propre programme"));
    m_bloque = coche("bloque", QStringLiteral("Le stagiaire ne pourra plus se connecter à KVN."));
    m_accesForm = coche("accesForm", QStringLiteral("Le stagiaire sera visible par ses formateurs, même si toutes "
                                                    "ses formations sont terminées."));

    grille->addRow(QStringLiteral("Dénomination :"), m_denom);
    grille->addRow(QStringLiteral("Nom :"), m_nom);
    grille->addRow(QStringLiteral("Prénom :"), m_prenom);
    // The New button exists only on the add form; on edit the company combo stands alone.
    if (ed) {
        grille->addRow(QStringLiteral("Entreprise :"), m_entreprise);
    } else {
        auto *ligneEntreprise = new QHBoxLayout;
        auto *nouveau = new QPushButton(QStringLiteral("Nouveau"));
        nouveau->setFixedSize(60, 20);
        ligneEntreprise->addWidget(m_entreprise, 1);
        ligneEntreprise->addWidget(nouveau);
        grille->addRow(QStringLiteral("Entreprise :"), ligneEntreprise);
        connect(nouveau, &QPushButton::clicked, this, &FormulaireStagiaire::nouvelleEntreprise);
    }
    grille->addRow(QStringLiteral("Date de création :"), m_dateCreation);
    grille->addRow(QStringLiteral("Téléphone Direct :"), m_telDirect);
    grille->addRow(QStringLiteral("Téléphone Mobile :"), m_telMobile);
    grille->addRow(QStringLiteral("E-mail :"), m_mail);
    grille->addRow(QStringLiteral("Service :"), m_service);
    grille->addRow(QStringLiteral("Poste :"), m_poste);
    grille->addRow(QStringLiteral("Description du Poste :"), m_posteDescr);
    grille->addRow(QStringLiteral("Parcours Linguistique :"), m_parcoursLing);
    if (ed) {
        // Created only on edit, and charger and ecrire read it only in edit mode.
        m_infosDiverses = zoneTexte("infosDiverses");
        grille->addRow(QStringLiteral("Infos non publiées :"), m_infosDiverses);
    }
    grille->addRow(QStringLiteral("Login :"), m_login);
    grille->addRow(QStringLiteral("Mot de passe :"), m_mdp);
    grille->addRow(QStringLiteral("Mot de passe (confirmation) :"), m_confirmation);
    if (moiMeme()) {
        // Kept out of sight so that the stored flags are saved back unchanged.
        m_acces->hide();
        m_bloque->hide();
        m_accesForm->hide();
        // Parenting to the group keeps the hidden boxes owned by the form and deleted with it,
        // even though they are not in the layout.
        m_acces->setParent(groupe);
        m_bloque->setParent(groupe);
        m_accesForm->setParent(groupe);
        // The company, creation date and login are shown but cannot be changed, which matches
        // sqlModifierMoiMeme not writing them.
        m_entreprise->setEnabled(false);
        m_dateCreation->setReadOnly(true);
        m_login->setReadOnly(true);
    } else {
        grille->addRow(QStringLiteral("Modification informations :"), m_acces);
        grille->addRow(QStringLiteral("Bloquer accès :"), m_bloque);
        grille->addRow(QStringLiteral("Accès formateur :"), m_accesForm);
    }
    disposition->addWidget(groupe);

    // This button is present in all three modes; its slot belongs to Formulaire.
    auto *envoyer = new QPushButton(QStringLiteral("&Envoyer login/mdp"));
    connect(envoyer, &QPushButton::clicked, this, &Formulaire::envoyerLoginMdp);
    boutons->addWidget(envoyer);
    boutons->addStretch();

    // Must run before charger, which selects the stored company by its id among these items.
    remplirEntreprises();
    if (ed)
        charger();
    else
        connect(m_prenom, &QLineEdit::textEdited, this, &Formulaire::proposerIdentifiants);
    suivre(m_posteDescr, limitePosteDescr);
    suivre(m_parcoursLing, limiteParcoursLing);
}

void FormulaireStagiaire::remplirEntreprises()
{
    // Cleared first so that a refill after nouvelleEntreprise does not duplicate items; the blank
    // first item with data 0 stands for no company.
    m_entreprise->clear();
    m_entreprise->addItem(QString(), 0);
    QSqlQuery requete;
    if (!executer(requete, sqlEntreprises))
        return;
    while (requete.next())
        m_entreprise->addItem(requete.value(1).toString(), requete.value(0).toInt());
}

void FormulaireStagiaire::charger()
{
    QSqlQuery requete;
    if (!executer(requete, sqlCharger, {{QStringLiteral(":cat_id"), id()}}) || !requete.next())
        return;
    const auto v = [&requete](int i) { return requete.value(i); };
    m_dateCreation->setDate(v(0).toDate());
    m_nom->setText(v(1).toString());
    m_prenom->setText(v(2).toString());
    // findData returns -1 for a company that is not in the list; that case and the blank item both
    // end on entry 0.
    const int indexEntreprise = m_entreprise->findData(v(3).toInt());
    m_entreprise->setCurrentIndex(indexEntreprise > 0 ? indexEntreprise : 0);
    m_telDirect->setText(v(4).toString());
    m_telMobile->setText(v(5).toString());
    m_mail->setText(v(6).toString());
    m_service->setText(v(7).toString());
    m_poste->setText(v(8).toString());
    m_posteDescr->setPlainText(v(9).toString());
    m_parcoursLing->setPlainText(v(10).toString());
    m_infosDiverses->setPlainText(v(11).toString());
    const int indexDenom = m_denom->findText(v(12).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An unknown stored denomination falls back to the first item.
    m_denom->setCurrentIndex(indexDenom >= 0 ? indexDenom : 0);
    m_login->setText(v(13).toString());
    m_mdp->setText(v(14).toString());
    // The confirmation gets the stored password too, so both fields agree after loading.
    m_confirmation->setText(v(14).toString());
    m_acces->setChecked(v(15).toInt() != 0);
    m_bloque->setChecked(v(16).toInt() != 0);
    m_accesForm->setChecked(v(17).toInt() != 0);
}

QString FormulaireStagiaire::champsVides() const
{
    QString vides;
    if (m_dateCreation->text().isEmpty())
        vides += QStringLiteral("Date de création ; ");
    if (m_nom->text().isEmpty())
        vides += QStringLiteral("Nom ; ");
    if (m_prenom->text().isEmpty())
        vides += QStringLiteral("Prénom ; ");
    // A trainee editing himself cannot change the company, so the company is not required of him.
    if (!moiMeme() && m_entreprise->currentText().isEmpty())
        vides += QStringLiteral("Entreprise ; ");
    // The account fields' own check from Formulaire is appended to the same string.
    return vides + videsCompte();
}

QString FormulaireStagiaire::doublon()
{
    // The surname is upper-cased as ecrire stores it on add; the first name is compared as typed.
    if (aucun(sqlDoublon, {{QStringLiteral(":nom"), m_nom->text().toUpper()},
                           {QStringLiteral(":prenom"), m_prenom->text()}}))
        return QString();
    return QStringLiteral("Le stagiaire '") + m_prenom->text() + QLatin1Char(' ') + m_nom->text().toUpper()
           + QStringLiteral("' existe déjà dans la base de données !");
}

bool FormulaireStagiaire::ecrire()
{
    const auto drapeau = [](QCheckBox *c) { return c->isChecked() ? 1 : 0; };
    // Holds the values every mode writes. The surname is upper-cased only on add, so an edit keeps
    // the case as typed.
    Valeurs valeurs{{QStringLiteral(":denom"), m_denom->currentText()},
                    {QStringLiteral(":prenom"), m_prenom->text()},
                    {QStringLiteral(":nom"), edition() ? m_nom->text() : m_nom->text().toUpper()},
                    {QStringLiteral(":tel_direct"), m_telDirect->text()},
                    {QStringLiteral(":tel_mobile"), m_telMobile->text()},
                    {QStringLiteral(":mail"), m_mail->text()},
                    {QStringLiteral(":service"), m_service->text()},
                    {QStringLiteral(":poste"), m_poste->text()},
                    {QStringLiteral(":poste_descr"), m_posteDescr->toPlainText()},
                    {QStringLiteral(":parcours_ling"), m_parcoursLing->toPlainText()},
                    {QStringLiteral(":mdp"), m_mdp->text()}};
    // Holds the fields only staff may write; the date is written as yyyy-MM-dd text, and the
    // company id passes through idOuNul.
    const Valeurs personnel{
        {QStringLiteral(":date_creation"), m_dateCreation->date().toString(QStringLiteral("yyyy-MM-dd"))},
        {QStringLiteral(":ent"), idOuNul(m_entreprise->currentData().toInt())},
        {QStringLiteral(":login"), m_login->text()},
        {QStringLiteral(":acces"), drapeau(m_acces)},
        {QStringLiteral(":bloque"), drapeau(m_bloque)},
        {QStringLiteral(":acces_form"), drapeau(m_accesForm)}};
    QSqlQuery requete;
    if (!edition())
        return executer(requete, sqlAjouter, valeurs + personnel);
    // Bound only on edit, since sqlAjouter has no :infos_diverses or :cat_id placeholder.
    valeurs << qMakePair(QStringLiteral(":infos_diverses"), QVariant(m_infosDiverses->toPlainText()))
            << qMakePair(QStringLiteral(":cat_id"), QVariant(id()));
    if (moiMeme())
        return executer(requete, sqlModifierMoiMeme, valeurs) && requete.numRowsAffected() > 0;
    return executer(requete, sqlModifier, valeurs + personnel) && requete.numRowsAffected() > 0;
}

QString FormulaireStagiaire::texteSucces() const
{
    if (!edition())
        return QStringLiteral("Le stagiaire '") + m_prenom->text() + QLatin1Char(' ') + m_nom->text().toUpper()
               + QStringLiteral("' a été ajouté dans la base de données !");
    // Any edit opened while logged in as a trainee gets the personal message.
    if (typeConnecte == QLatin1String("stg"))
        return QStringLiteral("Vos informations ont bien été modifié dans la base de données !");
    // The surname appears as typed here, whereas the add message upper-cases it like the stored
    // value.
    return QStringLiteral("Le stagiaire '") + m_prenom->text() + QLatin1Char(' ') + m_nom->text()
           + QStringLiteral("' a été modifié dans la base de données !");
}

Compte FormulaireStagiaire::compte() const
{
    // "stg" is the same type string that moiMeme compares typeConnecte with.
    return {QStringLiteral("stg"), m_nom, m_prenom, m_mail, m_login, m_mdp, m_confirmation};
}

void FormulaireStagiaire::nouvelleEntreprise()
{
    // exec blocks until the window closes; the list is then refilled whatever the result, so a
    // company added there can be chosen at once.
    FenAjouter fenetre(typeEntreprise, this->fenetre());
    fenetre.exec();
    remplirEntreprises();
}
