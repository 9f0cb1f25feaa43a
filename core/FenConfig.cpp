/*
 * Dialog that edits the connection settings in the same store BaseDeDonnees reads when it is
 * built. Fields start from the stored values, and the password comes from the secret store. Saving
 * refuses any empty field, writes the password first, then the other three values. The new
 * settings apply only at the next start.
 */
#include "core/FenConfig.h"
#include "core/BaseDeDonnees.h"
#include "platform/Ihm.h"
#include "platform/Secrets.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

FenConfig::FenConfig(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Configuration de logiciel"));
    QSettings reglages(organisationBdd, applicationBdd);

    // May hold "host:port", which BaseDeDonnees splits with separerHote.
    m_ip = new QLineEdit(reglages.value(QStringLiteral("bdd/ip")).toString());
    m_nom = new QLineEdit(reglages.value(QStringLiteral("bdd/nom")).toString());
    m_login = new QLineEdit(reglages.value(QStringLiteral("bdd/login")).toString());
    m_mdp = new QLineEdit(Secrets::lireMotDePasse(reglages, QStringLiteral("bdd/mdp")));
    m_mdp->setEchoMode(QLineEdit::Password);

    auto *groupe = new QGroupBox(QStringLiteral("Base de données"));
    auto *form = new QFormLayout(groupe);
    form->addRow(QStringLiteral("&IP du serveur :"), m_ip);
    form->addRow(QStringLiteral("&Base de données :"), m_nom);
    form->addRow(QStringLiteral("&Identifiant :"), m_login);
    form->addRow(QStringLiteral("&Mot de passe :"), m_mdp);

    m_fermer = new QPushButton(QStringLiteral("&Fermer"));
    m_enregistrer = new QPushButton(QStringLiteral("&Enregistrer !"));
    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(m_fermer);
    boutons->addWidget(m_enregistrer);

    auto *principal = new QVBoxLayout(this);
    principal->addWidget(groupe);
    principal->addLayout(boutons);

    connect(m_fermer, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_enregistrer, &QPushButton::clicked, this, &FenConfig::enregistrerConfig);
}

void FenConfig::enregistrerConfig()
{
    // Collects the label of each empty field. An empty login and password give "Login ; Mot de
    // passe ; ".
    QString vides;
    if (m_ip->text().isEmpty())
        vides += QStringLiteral("IP ; ");
    if (m_nom->text().isEmpty())
        vides += QStringLiteral("Base de données ; ");
    if (m_login->text().isEmpty())
        vides += QStringLiteral("Login ; ");
    if (m_mdp->text().isEmpty())
        vides += QStringLiteral("Mot de passe ; ");
    if (!vides.isEmpty()) {
        Ihm::avertir(this, QStringLiteral("Action Impossible"),
                     QStringLiteral("Veuillez remplir les champs vides :\n") + vides);
        return;
    }

    QSettings reglages(organisationBdd, applicationBdd);
    QString erreur;
    // The password goes first: when the secret store refuses it, nothing is written.
    if (!Secrets::ecrireMotDePasse(reglages, QStringLiteral("bdd/mdp"), m_mdp->text(), &erreur)) {
        Ihm::avertir(this, QStringLiteral("Erreur !"),
                     QStringLiteral("Le mot de passe n'a pas pu être enregistré dans le trousseau "
                                    "du système :\n") + erreur);
        return;
    }
    reglages.setValue(QStringLiteral("bdd/ip"), m_ip->text());
    reglages.setValue(QStringLiteral("bdd/nom"), m_nom->text());
    reglages.setValue(QStringLiteral("bdd/login"), m_login->text());
    // Written to storage now, before the success message is shown.
    reglages.sync();

    Ihm::informer(this, QStringLiteral("Opération exécutée avec succès !"),
                  QStringLiteral("Les changements seront pris en compte au prochain démarrage !"));
    // Closes with Accepted. Fermer closes through reject instead.
    accept();
}
