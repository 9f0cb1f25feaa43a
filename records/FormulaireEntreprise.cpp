/*
 * Builds, loads and saves a company row in the entreprise table, together with the login of its
 * contact person. construire creates every widget and lays them out. It then either calls charger
 * to fill them from the row with id(), in edit mode, or sets add-mode defaults. champsVides,
 * doublon, ecrire and texteSucces are the override hooks that read those widgets back. The
 * contact's civility and surname share one column: contactEntreprise joins them for writing and
 * separerContact splits them for charger, both working from the civilites list.
 */
#include "records/FormulaireEntreprise.h"

#include "core/Requete.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Receives the upper-cased name from doublon. Adding stores names upper-cased, so a company added
// as "acme" is stored as ACME, and typing "Acme" again finds it.
const QString sqlDoublon = QStringLiteral("SELECT COUNT(*) FROM entreprise WHERE ent_nom = :nom");
// ecrire supplies a value under each of these placeholder names, so renaming one here needs the
// same change there.
const QString sqlAjouter = QStringLiteral(
    "INSERT INTO entreprise (ent_nom, ent_contact, ent_contact_prenom, ent_contact_mail, ent_poste, ent_rue, "
    "ent_cp, ent_ville, ent_pays, ent_tel, ent_standard, ent_site, ent_activite, ent_login, ent_mdp, ent_acces, "
    "ent_bloque) VALUES (:nom, :contact, :contact_prenom, :contact_mail, :poste, :rue, :cp, :ville, :pays, :tel, "
    ":standard, :site, :activite, :login, :mdp, :acces, :bloque)");
// Every column, read by position.
const QString sqlCharger = QStringLiteral(
    "SELECT ent_id, ent_nom, ent_contact, ent_contact_prenom, ent_poste, ent_rue, ent_cp, ent_ville, ent_pays, "
    "ent_tel, ent_site, ent_activite, ent_contact_mail, ent_standard, ent_login, ent_mdp, ent_acces, ent_bloque "
    "FROM entreprise WHERE ent_id = :cat_id");
const QString sqlModifier = QStringLiteral(
    "UPDATE entreprise SET ent_nom = :nom, ent_contact = :contact, ent_contact_prenom = :contact_prenom, "
    "ent_contact_mail = :contact_mail, ent_poste = :poste, ent_rue = :rue, ent_cp = :cp, ent_ville = :ville, "
    "ent_pays = :pays, ent_tel = :tel, ent_standard = :standard, ent_site = :site, ent_activite = :activite, "
    "ent_login = :login, ent_mdp = :mdp, ent_acces = :acces, ent_bloque = :bloque WHERE ent_id = :cat_id");

// The empty first entry means no civility and is item 0 of the combo box. charger finds the item
// by its index in this list, so the combo box must keep exactly these entries in this order.
const QStringList civilites{QString(), QStringLiteral("Mme"), QStringLiteral("Mlle"), QStringLiteral("Mr")};

} // namespace

// Joins civility and upper-cased surname with one space: "Mme" and "dupont" give "Mme DUPONT".
// With no civility the result is " DUPONT", and separerContact reads its leading space back as an
// empty civility.
QString contactEntreprise(const QString &civilite, const QString &nom)
{
    return civilite + QLatin1Char(' ') + nom.toUpper();
}

// Splits at the first space only, and keeps the first word as civility only if civilites contains
// it. "Mr MARTIN" gives "Mr" and "MARTIN"; "Jean MARTIN" stays whole as the surname with no
// civility; "Mme" alone gives "Mme" and an empty surname.
void separerContact(const QString &contact, QString &civilite, QString &nom)
{
    const qsizetype blanc = contact.indexOf(QLatin1Char(' '));
    const QString premier = blanc < 0 ? contact : contact.left(blanc);
    // The empty entry also matches, so a text that starts with a space yields an empty civility
    // and the rest as surname.
    if (civilites.contains(premier)) {
        civilite = premier;
        nom = blanc < 0 ? QString() : contact.mid(blanc + 1);
    } else {
        civilite.clear();
        nom = contact;
    }
}

void FormulaireEntreprise::construire(QVBoxLayout *disposition, QHBoxLayout *boutons)
{
    const bool ed = edition();
    const int limite = ed ? 0 : 80;

    m_nom = ligne("nom", limite);
    m_civilite = new QComboBox;
    m_civilite->setObjectName(QStringLiteral("civilite"));
    m_civilite->addItems(civilites);
    m_contactNom = ligne("contactNom", ed ? 76 : 75);
    m_contactPrenom = ligne("contactPrenom");
    m_contactMail = ligne("contactMail");
    m_login = ligne("login");
    m_mdp = ligne("mdp", 20, true);
    m_confirmation = ligne("confirmation", 20, true);
    m_acces = coche("acces", QStringLiteral("Cette checkbox n'est pas utilisée pour le moment."));
    m_bloque = coche("bloque", QStringLiteral("Le contact entreprise ne pourra plus se connecter à KVN."));
    m_poste = ligne("poste", limite);
    m_tel = ligne("tel");
    m_standard = ligne("standard");
    m_site = ligne("site", limite);
    m_activite = zoneTexte("activite");
    m_rue = ligne("rue");
    m_cp = ligne("cp");
    m_ville = ligne("ville", limite);
    m_pays = ligne("pays");

    auto *informations = new QGroupBox(QStringLiteral("Informations"));
    auto *grille = new QFormLayout(informations);
    auto *contact = new QHBoxLayout;
    contact->addWidget(m_civilite);
    contact->addWidget(m_contactNom, 1);
    grille->addRow(ed ? QStringLiteral("Nom :") : QStringLiteral("&Nom :"), m_nom);
    grille->addRow(ed ? QStringLiteral("Contact Nom:") : QStringLiteral("Contact Nom :"), contact);
    grille->addRow(QStringLiteral("Contact Prénom :"), m_contactPrenom);
    grille->addRow(QStringLiteral("Contact Mail :"), m_contactMail);
    grille->addRow(QStringLiteral("Login :"), m_login);
    grille->addRow(QStringLiteral("Mot de passe :"), m_mdp);
    grille->addRow(QStringLiteral("Mot de passe (confirmation) :"), m_confirmation);
    grille->addRow(QStringLiteral("Modification informations :"), m_acces);
    grille->addRow(QStringLiteral("Bloquer accès :"), m_bloque);
    grille->addRow(QStringLiteral("Poste :"), m_poste);
    grille->addRow(ed ? QStringLiteral("Téléphone :") : QStringLiteral("&Téléphone :"), m_tel);
    grille->addRow(QStringLiteral("Standard :"), m_standard);
    grille->addRow(ed ? QStringLiteral("Site Web :") : QStringLiteral("&Site Web :"), m_site);
    grille->addRow(ed ? QStringLiteral("Activité :") : QStringLiteral("&Activité :"), m_activite);

    auto *adresse = new QGroupBox(QStringLiteral("Adresse"));
    auto *grilleAdresse = new QFormLayout(adresse);
    grilleAdresse->addRow(QStringLiteral("&Rue :"), m_rue);
    grilleAdresse->addRow(QStringLiteral("&Code Postal :"), m_cp);
    grilleAdresse->addRow(QStringLiteral("&Ville :"), m_ville);
    grilleAdresse->addRow(QStringLiteral("&Pays :"), m_pays);

    disposition->addWidget(informations);
    disposition->addWidget(adresse);

    auto *envoyer = new QPushButton(QStringLiteral("&Envoyer login/mdp"));
    connect(envoyer, &QPushButton::clicked, this, &Formulaire::envoyerLoginMdp);
    boutons->addWidget(envoyer);
    boutons->addStretch();

    if (ed) {
        m_activite->setTabChangesFocus(false);
        charger();
    } else {
        m_site->setText(QStringLiteral("www."));
        // Parenting the validator to m_cp deletes it with the line edit. The pattern must match
        // the whole text, so letters and a sixth digit are refused.
        m_cp->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{5}")), m_cp));
        connect(m_contactPrenom, &QLineEdit::textEdited, this, &Formulaire::proposerIdentifiants);
    }
}

// If the query fails or no row has id(), the fields stay empty and no message is shown.
void FormulaireEntreprise::charger()
{
    QSqlQuery requete;
    if (!executer(requete, sqlCharger, {{QStringLiteral(":cat_id"), id()}}) || !requete.next())
        return;
    const auto texte = [&requete](int i) { return requete.value(i).toString(); };
    m_nom->setText(texte(1));
    QString civilite, nom;
    // civilite comes back as either a list entry or empty, and empty matches the first entry, so
    // the indexOf below finds an item.
    separerContact(texte(2), civilite, nom);
    m_civilite->setCurrentIndex(civilites.indexOf(civilite));
    m_contactNom->setText(nom);
    m_contactPrenom->setText(texte(3));
    m_poste->setText(texte(4));
    m_rue->setText(texte(5));
    m_cp->setText(texte(6));
    m_ville->setText(texte(7));
    m_pays->setText(texte(8));
    m_tel->setText(texte(9));
    m_site->setText(texte(10));
    m_activite->setPlainText(texte(11));
    m_contactMail->setText(texte(12));
    m_standard->setText(texte(13));
    m_login->setText(texte(14));
    // Both password fields get the stored value, so the pair matches when the form opens.
    m_mdp->setText(texte(15));
    m_confirmation->setText(texte(15));
    m_acces->setChecked(requete.value(16).toInt() != 0);
    m_bloque->setChecked(requete.value(17).toInt() != 0);
}

// Builds "Label ; " pieces: the company name here, then whatever videsCompte() adds for the
// account fields.
QString FormulaireEntreprise::champsVides() const
{
    QString vides;
    if (m_nom->text().isEmpty())
        vides += QStringLiteral("Nom ; ");
    return vides + videsCompte();
}

// Returns an empty string when no company has the upper-cased name; otherwise returns a message
// that names the company as typed.
QString FormulaireEntreprise::doublon()
{
    if (aucun(sqlDoublon, {{QStringLiteral(":nom"), m_nom->text().toUpper()}}))
        return QString();
    return QStringLiteral("L'entreprise '") + m_nom->text() + QStringLiteral("' existe déjà dans la base de données !");
}

// Adding upper-cases the name and city, while editing keeps them as typed. The country is
// upper-cased in both modes, and the contact always goes through contactEntreprise.
bool FormulaireEntreprise::ecrire()
{
    const bool ed = edition();
    Valeurs valeurs{
        {QStringLiteral(":nom"), ed ? m_nom->text() : m_nom->text().toUpper()},
        {QStringLiteral(":contact"), contactEntreprise(m_civilite->currentText(), m_contactNom->text())},
        {QStringLiteral(":contact_prenom"), m_contactPrenom->text()},
        {QStringLiteral(":contact_mail"), m_contactMail->text()},
        {QStringLiteral(":poste"), m_poste->text()},
        {QStringLiteral(":rue"), m_rue->text()},
        {QStringLiteral(":cp"), m_cp->text()},
        {QStringLiteral(":ville"), ed ? m_ville->text() : m_ville->text().toUpper()},
        {QStringLiteral(":pays"), m_pays->text().toUpper()},
        {QStringLiteral(":tel"), m_tel->text()},
        {QStringLiteral(":standard"), m_standard->text()},
        {QStringLiteral(":site"), m_site->text()},
        {QStringLiteral(":activite"), m_activite->toPlainText()},
        {QStringLiteral(":login"), m_login->text()},
        {QStringLiteral(":mdp"), m_mdp->text()},
        {QStringLiteral(":acces"), m_acces->isChecked() ? 1 : 0},
        {QStringLiteral(":bloque"), m_bloque->isChecked() ? 1 : 0}};
    QSqlQuery requete;
    // An insert counts as done once the query runs. An update also needs at least one affected
    // row, so an id() with no row reports failure.
    if (!ed)
        return executer(requete, sqlAjouter, valeurs);
    valeurs << qMakePair(QStringLiteral(":cat_id"), QVariant(id()));
    return executer(requete, sqlModifier, valeurs) && requete.numRowsAffected() > 0;
}

QString FormulaireEntreprise::texteSucces() const
{
    return QStringLiteral("L'entreprise '") + m_nom->text()
           + (edition() ? QStringLiteral("' a été modifiée dans la base de données !")
                        : QStringLiteral("' a été ajoutée dans la base de données !"));
}

// Tag "ent". For a company, the contact's surname and first name stand as the account holder's
// name.
Compte FormulaireEntreprise::compte() const
{
    return {QStringLiteral("ent"), m_contactNom, m_contactPrenom, m_contactMail, m_login, m_mdp, m_confirmation};
}
