/*
 * Builds, loads and saves a mail template row (name, recipient kind, subject, body) in the mail
 * table. It also edits the shared signature kept in the body of row 0 of that table. construire
 * lays out the form with a help text listing the placeholder codes, plus a button that opens the
 * signature dialog; charger fills the form in edit mode. voirSignature runs a modal dialog and
 * records it in m_signature. modifierSignature, fired by the dialog's save button, closes it and
 * writes the text back.
 */
#include "records/FormulaireMail.h"

#include "core/Requete.h"
#include "platform/Ihm.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QString sqlCharger = QStringLiteral(
    "SELECT mail_nom, mail_destinataire, mail_sujet, mail_corps FROM mail WHERE mail_id = :cat_id");
const QString sqlDoublon = QStringLiteral("SELECT count(*) FROM mail WHERE mail_nom = :nom");
const QString sqlAjouter = QStringLiteral(
    "INSERT INTO mail (mail_nom, mail_destinataire, mail_sujet, mail_corps) "
    "VALUES (:nom, :destinataire, :sujet, :corps)");
const QString sqlModifier = QStringLiteral(
    "UPDATE mail SET mail_nom = :nom, mail_destinataire = :destinataire, mail_sujet = :sujet, "
    "mail_corps = :corps WHERE mail_id = :cat_id");
// Row 0 holds the signature; both statements address it by that fixed id.
const QString sqlSignature = QStringLiteral("SELECT mail_corps FROM mail WHERE mail_id = 0");
const QString sqlModifierSignature = QStringLiteral("UPDATE mail SET mail_corps = :corps WHERE mail_id = 0");

// Shown to the user as a plain label under the body; no code in this form substitutes these codes.
const QString aideChamps = QStringLiteral(
    "Rappel des codes à utiliser afin d'ajouter des champs dynamiques dans le mail :\n"
    "    - Dénomination Stagire: *denomStg* \n"
    "    - Prénom Stagiaire : *prenomStg* \n"
    "    - Nom Stagiaire : *nomStg* \n"
    "    - Login Stagiaire : *loginStg* \n"
    "    - MDP Stagiaire : *mdpStg* \n"
    "    - Prénom Contact Entreprise : *prenomContactEnt* \n"
    "    - Nom Contact Entreprise : *nomContactEnt* \n"
    "    - Login Contact Entreprise : *loginContactEnt* \n"
    "    - MDP Contact Entreprise : *mdpContactEnt* \n"
    "    - Prénom Formateur : *prenomFrm* \n"
    "    - Nom Formateur : *nomFrm* \n"
    "    - Login Formateur : *loginFrm* \n"
    "    - MDP Formateur : *mdpFrm* \n"
    "    - Langue Formation : *langue* \n"
    "    - URL Téléchargement KVN : *urlKVN* \n");

// Minimum height, in pixels, of the body editor.
constexpr int hauteurCorps = 300;

} // namespace

void FormulaireMail::construire(QVBoxLayout *disposition, QHBoxLayout *boutons)
{
    auto *groupe = new QGroupBox(QStringLiteral("Mail"));
    auto *grille = new QFormLayout(groupe);

    m_nom = ligne("nom");
    m_destinataire = new QComboBox;
    m_destinataire->setObjectName(QStringLiteral("destinataire"));
    // The position of an item is its recipient kind.
    m_destinataire->addItem(QStringLiteral("Choisissez"), 0);
    m_destinataire->addItem(QStringLiteral("Stagiaire"), 1);
    m_destinataire->addItem(QStringLiteral("Contact Entreprise"), 2);
    m_destinataire->addItem(QStringLiteral("Formateur"), 3);
    m_sujet = ligne("sujet");
    m_corps = zoneTexte("corps");
    m_corps->setMinimumHeight(hauteurCorps);

    grille->addRow(QStringLiteral("Nom :"), m_nom);
    grille->addRow(QStringLiteral("Destinataire :"), m_destinataire);
    grille->addRow(QStringLiteral("Sujet :"), m_sujet);
    grille->addRow(QStringLiteral("Corps :"), m_corps);
    grille->addRow(QString(), new QLabel(aideChamps));
    disposition->addWidget(groupe);

    auto *signature = new QPushButton(QStringLiteral("Voir/Modifier la Signature"));
    connect(signature, &QPushButton::clicked, this, &FormulaireMail::voirSignature);
    boutons->addWidget(signature);
    boutons->addStretch();

    if (edition())
        charger();
}

void FormulaireMail::charger()
{
    QSqlQuery requete;
    if (!executer(requete, sqlCharger, {{QStringLiteral(":cat_id"), id()}}) || !requete.next())
        return;
    m_nom->setText(requete.value(0).toString());
    // A stored kind 2 gives findData(2) = 2, "Contact Entreprise". An unknown kind falls back to
    // item 0, "Choisissez", which champsVides then reports as missing.
    const int index = m_destinataire->findData(requete.value(1).toInt());
    m_destinataire->setCurrentIndex(index >= 0 ? index : 0);
    m_sujet->setText(requete.value(2).toString());
    m_corps->setPlainText(requete.value(3).toString());
}

QString FormulaireMail::champsVides() const
{
    QString vides;
    if (m_nom->text().isEmpty())
        vides += QStringLiteral("Nom ; ");
    // Item 0 is the "Choisissez" prompt, so it counts as no recipient chosen.
    if (m_destinataire->currentIndex() == 0)
        vides += QStringLiteral("Destinataire ; ");
    if (m_sujet->text().isEmpty())
        vides += QStringLiteral("Sujet ; ");
    if (m_corps->toPlainText().isEmpty())
        vides += QStringLiteral("Corps;");
    return vides;
}

// The count is checked here directly, and a failed query or missing count row also returns the
// duplicate message. Names are compared as typed.
QString FormulaireMail::doublon()
{
    QSqlQuery requete;
    if (executer(requete, sqlDoublon, {{QStringLiteral(":nom"), m_nom->text()}}) && requete.next()
        && requete.value(0).toInt() == 0)
        return QString();
    return QStringLiteral("Un mail possède déjà le même nom dans la base de données !");
}

// Stores the selected item's data, which equals its position, as the recipient kind. An update
// needs at least one affected row to count as success.
bool FormulaireMail::ecrire()
{
    Valeurs valeurs{{QStringLiteral(":nom"), m_nom->text()},
                    {QStringLiteral(":destinataire"), m_destinataire->currentData().toInt()},
                    {QStringLiteral(":sujet"), m_sujet->text()},
                    {QStringLiteral(":corps"), m_corps->toPlainText()}};
    QSqlQuery requete;
    if (!edition())
        return executer(requete, sqlAjouter, valeurs);
    valeurs << qMakePair(QStringLiteral(":cat_id"), QVariant(id()));
    return executer(requete, sqlModifier, valeurs) && requete.numRowsAffected() > 0;
}

QString FormulaireMail::texteSucces() const
{
    return edition() ? QStringLiteral("Le mail a été modifié dans la base de données !")
                     : QStringLiteral("Le mail a été ajouté dans la base de données !");
}

void FormulaireMail::voirSignature()
{
    QSqlQuery requete;
    // A failed read must not be saved back as an empty signature.
    if (!executer(requete, sqlSignature)) {
        Ihm::avertir(fenetre(), titreErreur, requeteEchouee);
        return;
    }
    // The dialog lives on the stack only while exec() runs. The text editor, once added to its
    // layout, is destroyed with the dialog, so both members are reset once exec() returns.
    QDialog dialogue;
    dialogue.setWindowTitle(QStringLiteral("Modifier la signature des mails"));
    dialogue.setFixedSize(450, 250);
    m_texteSignature = zoneTexte("signature");
    // A missing row 0 leaves the editor empty; saving then affects no row, and modifierSignature
    // warns.
    if (requete.next())
        m_texteSignature->setPlainText(requete.value(0).toString());
    auto *enregistrer = new QPushButton(QStringLiteral("Enregister"));
    auto *fermer = new QPushButton(QStringLiteral("Fermer"));
    auto *rangee = new QHBoxLayout;
    rangee->addWidget(enregistrer);
    rangee->addWidget(fermer);
    auto *disposition = new QVBoxLayout(&dialogue);
    disposition->addWidget(m_texteSignature);
    disposition->addLayout(rangee);
    connect(fermer, &QPushButton::clicked, &dialogue, &QDialog::reject);
    connect(enregistrer, &QPushButton::clicked, this, &FormulaireMail::modifierSignature);

    // Being a QPointer, m_signature is non-null only during exec(), which is what
    // modifierSignature checks.
    m_signature = &dialogue;
    dialogue.exec();
    m_signature = nullptr;
    m_texteSignature = nullptr;
}

void FormulaireMail::modifierSignature()
{
    // Ignores calls made while no signature dialog is open, when m_texteSignature is null.
    if (!m_signature)
        return;
    // reject() ends the dialog's event loop only after this slot returns, so the dialog and
    // m_texteSignature stay valid for the query below.
    m_signature->reject();
    QSqlQuery requete;
    // The row is found or not (CLIENT_FOUND_ROWS): a missing row 0 saved nothing.
    if (executer(requete, sqlModifierSignature, {{QStringLiteral(":corps"), m_texteSignature->toPlainText()}})
        && requete.numRowsAffected() > 0)
        Ihm::informer(fenetre(), QStringLiteral("Requête exécutée avec succès ! "),
                      QStringLiteral("La signature des mails a été modifié dans la base de données."));
    else
        Ihm::avertir(fenetre(), titreErreur, QStringLiteral("Problème dans l'édition de la signature..."));
}
