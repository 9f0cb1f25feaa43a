/*
 * Base of the record forms used by the add and edit dialogs. It is a QObject child of its dialog,
 * offers widget factories, and runs the save sequence in enregistrer. Saving checks, in order, the
 * kind's impossible choices, empty fields, refused values, password confirmation, duplicates (add
 * mode only) and login uniqueness across trainees, companies and trainers. It then writes, reports
 * success and accepts the dialog. Account helpers propose identifiers and fill the kind's mail
 * template with them.
 */
#include "records/Formulaire.h"

#include "core/Constantes.h"
#include "core/Requete.h"
#include "platform/Installation.h"
#include "platform/Ihm.h"
#include "records/Mail.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTextEdit>
#include <QToolTip>


namespace {

// Counts every account using this login in the three tables, excluding only the row with the same
// type and id. Example: editing trainee 7 does not count trainee 7 itself; in add mode the id
// passed is 0.
const QString sqlComptesAvecLogin = QStringLiteral(
    "SELECT COUNT(*) FROM ("
    " SELECT 'stg' AS t, stg_id AS id FROM stagiaire WHERE stg_login = :login"
    " UNION ALL SELECT 'ent', ent_id FROM entreprise WHERE ent_login = :login"
    " UNION ALL SELECT 'frm', formateur_id FROM formateur WHERE formateur_login = :login"
    ") AS comptes WHERE NOT (t = :type AND id = :id)");

const QString sqlModeleMail = QStringLiteral("SELECT mail_sujet, mail_corps FROM mail WHERE mail_id = :id");

struct MailCompte
{
    // The row number comes from mailCompte: 2 for trainees, 3 for company contacts, 1 otherwise.
    int ligne;         // template row of `mail`
    QString suffixe;   // of the placeholders: "*prenom<suffixe>*", ...
};

// Any type other than "stg" or "ent" gets the trainer template and placeholders.
MailCompte mailCompte(const QString &type)
{
    if (type == QLatin1String("stg"))
        return {2, QStringLiteral("Stg")};
    if (type == QLatin1String("ent"))
        return {3, QStringLiteral("ContactEnt")};
    return {1, QStringLiteral("Frm")};
}

} // namespace

// Parenting to the dialog ties the form's lifetime to it.
Formulaire::Formulaire(QDialog *fenetre, bool edition, int id)
    : QObject(fenetre), m_fenetre(fenetre), m_edition(edition), m_id(id)
{
}

QString Formulaire::texteEchec() const
{
    return requeteEchouee;
}

void Formulaire::enregistrer()
{
    // Each check returns at its first failure, so the user sees one warning at a time and nothing
    // is written.
    const QString impossible = choixImpossible();
    if (!impossible.isEmpty()) {
        Ihm::avertir(m_fenetre, titreActionImpossible, impossible);
        return;
    }
    const QString vides = champsVides();
    if (!vides.isEmpty()) {
        Ihm::avertir(m_fenetre, titreActionImpossible,
                     QStringLiteral("Veuillez remplir les champs vides :\n") + vides);
        return;
    }
    const QString refusees = valeursRefusees();
    if (!refusees.isEmpty()) {
        Ihm::avertir(m_fenetre, titreActionImpossible, refusees);
        return;
    }
    const Compte c = compte();
    if (c.mdp && c.mdp->text() != c.confirmation->text()) {
        Ihm::avertir(m_fenetre, titreErreur, QStringLiteral("Les mots de passes doivent être identiques !"));
        return;
    }
    if (!m_edition) {
        const QString refus = doublon();
        if (!refus.isEmpty()) {
            Ihm::avertir(m_fenetre, titreErreur, refus);
            return;
        }
    }
    // A login the form cannot change (a trainee's own) is not written, so not tested.
    if (c.login && !c.login->isReadOnly() && !c.login->text().isEmpty()) {
        // In edit mode the record's own row is excluded. A result of -1 means the count query
        // failed and is reported as the generic failure text.
        const int autres = comptesAvecLogin(c.login->text(), c.type, m_edition ? m_id : 0);
        if (autres != 0) {
            Ihm::avertir(m_fenetre, titreErreur,
                         autres < 0 ? requeteEchouee
                                    : QStringLiteral("Le login '%1' est déjà utilisé par un autre compte !")
                                          .arg(c.login->text()));
            return;
        }
    }
    if (!ecrire()) {
        Ihm::avertir(m_fenetre, titreErreur, texteEchec());
        return;
    }
    Ihm::informer(m_fenetre, titreSucces, texteSucces());
    // Accepting happens only after a successful write, so a failed save leaves the dialog open
    // with its input.
    m_fenetre->accept();
}

// All three account fields are read without a null check, so this may only be called for kinds
// that have an account. Names are joined by " ; ".
QString Formulaire::videsCompte() const
{
    const Compte c = compte();
    QString vides;
    if (c.login->text().isEmpty())
        vides += QStringLiteral("Login ; ");
    if (c.mdp->text().isEmpty())
        vides += QStringLiteral("Mot de passe ; ");
    if (c.confirmation->text().isEmpty())
        vides += QStringLiteral("Mot de passe (confirmation)");
    return vides;
}

void Formulaire::proposerIdentifiants()
{
    const Compte c = compte();
    if (!c.login)
        return;
    // Example: nom "Dupontel" and prénom "Jean" give the login "jdupont" and a password such as
    // "jdupont42".
    const QString login = loginPropose(c.nom->text(), c.prenom->text());
    const QString mdp = motDePassePropose(login);
    c.login->setText(login);
    c.mdp->setText(mdp);
    c.confirmation->setText(mdp);
}

void Formulaire::envoyerLoginMdp()
{
    const Compte c = compte();
    if (!c.login)
        return;
    // Nom, prénom, mail, login, password and confirmation must all be non-empty before the
    // template is even fetched.
    for (QLineEdit *champ : {c.nom, c.prenom, c.mail, c.login, c.mdp, c.confirmation}) {
        if (champ->text().isEmpty()) {
            Ihm::avertir(m_fenetre, titreErreur,
                         QStringLiteral("Vous devez d'abord remplir le nom, le prénom, l'adresse mail, le login, "
                                        "le mot de passe et la confirmation avant d'envoyer le mail."));
            return;
        }
    }
    if (c.mdp->text() != c.confirmation->text()) {
        Ihm::avertir(m_fenetre, titreErreur,
                     QStringLiteral("Les mots de passes doivent être identiques avant d'envoyer le mail."));
        return;
    }
    // adresseAcceptee is given the window, and sending stops when it refuses the address.
    if (!adresseAcceptee(m_fenetre, c.mail->text()))
        return;
    const MailCompte m = mailCompte(c.type);
    QSqlQuery requete;
    if (!executer(requete, sqlModeleMail, {{QStringLiteral(":id"), m.ligne}})) {
        Ihm::avertir(m_fenetre, titreErreur, requeteEchouee);
        return;
    }
    // A missing template row is reported apart from a failed query.
    if (!requete.next()) {
        Ihm::avertir(m_fenetre, titreErreur, QStringLiteral("Le modèle de ce mail n'existe pas dans la base de données !"));
        return;
    }
    const QString sujet = requete.value(0).toString();
    QString corps = requete.value(1).toString();
    // Example: with suffix "Stg", champ("prenom") gives "*prenomStg*".
    const auto champ = [&m](const char *nom) { return QLatin1Char('*') + QLatin1String(nom) + m.suffixe + QLatin1Char('*'); };
    corps = remplacerChamps(corps, {{champ("prenom"), c.prenom->text()},
                                    {champ("nom"), c.nom->text()},
                                    {champ("login"), c.login->text()},
                                    {champ("mdp"), c.mdp->text()},
                                    {QStringLiteral("*urlKVN*"), installation().hoteWeb + cheminTelechargement}});
    ouvrirMail(m_fenetre, lienMail(c.mail->text(), sujet, corps));
}

// True only when the query runs, returns a row and that count is 0; a failed query counts as "not
// none".
bool Formulaire::aucun(const QString &sql, const Valeurs &valeurs)
{
    QSqlQuery requete;
    return executer(requete, sql, valeurs) && requete.next() && requete.value(0).toInt() == 0;
}

QLineEdit *Formulaire::ligne(const char *nom, int maximum, bool masque)
{
    auto *l = new QLineEdit;
    l->setObjectName(QLatin1String(nom));
    // A maximum of 0 or less leaves Qt's default length limit.
    if (maximum > 0)
        l->setMaxLength(maximum);
    if (masque)
        l->setEchoMode(QLineEdit::Password);
    return l;
}

QTextEdit *Formulaire::zoneTexte(const char *nom)
{
    auto *z = new QTextEdit;
    z->setObjectName(QLatin1String(nom));
    z->setAcceptRichText(false);
    z->setTabChangesFocus(true);
    return z;
}

QCheckBox *Formulaire::coche(const char *nom, const QString &bulle)
{
    auto *c = new QCheckBox;
    c->setObjectName(QLatin1String(nom));
    c->setToolTip(bulle);
    return c;
}

void Formulaire::compteur(QTextEdit *zone, int limite, int decalageX) const
{
    // Example: a limit of 500 with 510 characters typed shows "-10 : attention !".
    afficherReste(zone, limite - zone->toPlainText().size(), decalageX);
}

void Formulaire::afficherReste(QTextEdit *zone, int reste, int decalageX) const
{
    QString texte = QString::number(reste);
    if (reste < 0)
        texte += QStringLiteral(" : attention !");
    zone->setToolTip(texte);
    // The tip is placed at the zone's position within the window, shifted left by decalageX.
    QToolTip::showText(QPoint(m_fenetre->x() + zone->x() - decalageX, m_fenetre->y() + zone->y()), texte);
}

void Formulaire::suivre(QTextEdit *zone, int limite, int decalageX)
{
    connect(zone, &QTextEdit::textChanged, this, [this, zone, limite, decalageX] { compteur(zone, limite, decalageX); });
}

QString loginPropose(const QString &nom, const QString &prenom)
{
    // remove(6, 30) drops up to 30 characters from position 6. Example: "Jean" and "Dupontel" give
    // "J" + "Dupont", lowercased to "jdupont".
    QString login = prenom.left(1) + QString(nom).remove(6, 30);
    return login.toLower();
}

QString motDePassePropose(const QString &login)
{
    // Appends a number from 0 to 999 drawn from the system generator.
    return login + QString::number(QRandomGenerator::system()->bounded(1000));
}

int comptesAvecLogin(const QString &login, const QString &type, int id)
{
    QSqlQuery requete;
    if (!executer(requete, sqlComptesAvecLogin,
                  {{QStringLiteral(":login"), login}, {QStringLiteral(":type"), type},
                   {QStringLiteral(":id"), id}})
        || !requete.next())
        return -1;
    return requete.value(0).toInt();
}
