/*
 * Shows a read-only sheet of a trainee, a company or a CEFR level, read with one parameterised
 * query on the record id. The connected user's type and access level choose between the full and
 * the restricted layout. The constructor builds the widgets first and only then wires Fermer,
 * which rangeeBoutons creates. Each value row goes through ligne, which records the value's widget
 * under a copy number in m_champs so its copy button can later put that text on the clipboard; the
 * address is copied from three remembered labels instead. The "Voir" and edit buttons open nested
 * modal windows.
 */
#include "records/FenVoir.h"

#include "core/Constantes.h"
#include "core/Dates.h"
#include "core/Requete.h"
#include "platform/Ihm.h"
#include "records/FenEditer.h"
#include "records/Formulaire.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The left join keeps a trainee without a company: the row is still found, with an empty company
// name in column 4.
const QString sqlStagiaire = QStringLiteral(
    "SELECT stg_date_creation, stg_nom, stg_prenom, stg_ent, ent_nom, stg_tel_direct, stg_tel_mobile, stg_mail, "
    "stg_service, stg_poste, stg_poste_descr, stg_parcours_ling, stg_infos_diverses, stg_denom "
    "FROM stagiaire LEFT JOIN entreprise ON stg_ent = ent_id WHERE stg_id = :cat_id");
// The restricted statement adds the company's activity and contact mail as columns 14 and 15,
// which only the restricted sheet reads.
const QString sqlStagiaireRestreint = QStringLiteral(
    "SELECT stg_date_creation, stg_nom, stg_prenom, stg_ent, ent_nom, stg_tel_direct, stg_tel_mobile, stg_mail, "
    "stg_service, stg_poste, stg_poste_descr, stg_parcours_ling, stg_infos_diverses, stg_denom, "
    "ent_activite, ent_contact_mail FROM stagiaire LEFT JOIN entreprise ON stg_ent = ent_id WHERE stg_id = :cat_id");
// Read by column position: the order of both tables belongs to the schema.
const QString sqlEntreprise = QStringLiteral("SELECT * FROM entreprise WHERE ent_id = :cat_id");
// Read as grade (1), description (2), four skill texts (3 to 6) and the ALTE bounds (7 and 8), per
// the rows built in creerCecr.
const QString sqlCecr = QStringLiteral("SELECT * FROM cecr WHERE cecr_id = :cat_id");

// This window's own wording, with a blank after the line feed.
const QString requeteEchoueeFiche = QStringLiteral("La requête n'a pas pu être exécutée ! \n Le serveur est-il lancé ?");

// These are the same kind numbers the add and edit dialogs switch on.
constexpr int typeStagiaire = 0;
constexpr int typeEntreprise = 1;
constexpr int typeCecr = 6;
// Copy number of the whole address; it never enters m_champs, and copier composes its text
// separately.
constexpr int champAdresse = 14;

} // namespace

FenVoir::FenVoir(int typeEntite, int idEntite, QWidget *parent)
    : QDialog(parent), m_typeEntite(typeEntite), m_idEntite(idEntite)
{
    // Any other kind keeps the default title and later gets no content at all.
    if (m_typeEntite == typeStagiaire)
        setWindowTitle(QStringLiteral("Fiche Stagiaire"));
    else if (m_typeEntite == typeEntreprise)
        setWindowTitle(QStringLiteral("Fiche Entreprise"));
    else if (m_typeEntite == typeCecr)
        setWindowTitle(QStringLiteral("Fiche Niveau CECR"));

    // The sheet is restricted for a trainer with access 0, for company contacts and for trainees.
    // Example: a trainer with accesConnecte 1 gets the full sheet.
    const bool restreinte = (typeConnecte == QLatin1String("frm") && accesConnecte == 0)
        || typeConnecte == QLatin1String("ent") || typeConnecte == QLatin1String("stg");
    // The restricted path builds nothing for the CEFR kind, leaving an empty window.
    if (restreinte)
        creerFicheRestreinte();
    else
        creerFiche();

    setWindowFlags(Qt::Window);
    // m_fermer stays null when the query failed, when the kind has no sheet, or when a trainee
    // views the sheet; nothing is connected then.
    if (m_fermer)
        connect(m_fermer, &QPushButton::clicked, this, &QDialog::accept);
}

void FenVoir::reject()
{
    // Once the sheet is embedded in another widget it is no longer a window, and Escape is
    // ignored; as a separate window it closes as usual.
    if (isWindow())
        QDialog::reject();
}

void FenVoir::creerFiche()
{
    if (m_typeEntite == typeStagiaire)
        creerStagiaire(false);
    else if (m_typeEntite == typeEntreprise)
        creerEntreprise();
    else if (m_typeEntite == typeCecr)
        creerCecr();
}

void FenVoir::creerFicheRestreinte()
{
    if (m_typeEntite == typeStagiaire)
        creerStagiaire(true);
    else if (m_typeEntite == typeEntreprise)
        creerEntreprise();
}

bool FenVoir::lire(QSqlQuery &requete, const QString &sql)
{
    // On failure the caller returns at once, so the dialog stays empty apart from its title.
    if (!executer(requete, sql, {{QStringLiteral(":cat_id"), m_idEntite}})) {
        Ihm::avertir(this, titreErreur, requeteEchoueeFiche);
        return false;
    }
    // A missing record leaves the query off any row: every value then shows empty.
    requete.next();
    return true;
}

QVariant FenVoir::valeur(const QSqlQuery &requete, int colonne)
{
    // With no current row the result is a null QVariant, which reads as an empty string or 0.
    return requete.isValid() ? requete.value(colonne) : QVariant();
}

QLabel *FenVoir::etiquette(const QVariant &valeur)
{
    auto *l = new QLabel(valeur.toString());
    // Plain text stops stored values that look like markup from being rendered as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QWidget *FenVoir::zoneTexte(const QVariant &valeur)
{
    auto *z = new QTextEdit;
    z->setPlainText(valeur.toString());
    z->setReadOnly(true);
    z->setTabChangesFocus(true);
    return z;
}

QPushButton *FenVoir::boutonCopier(int champs, const QString &texte, int largeur)
{
    auto *b = new QPushButton(texte);
    // Wider than asked when the desktop's font would clip the text.
    b->setFixedSize(qMax(largeur, b->sizeHint().width()), 20);
    // Capturing the copy number makes each button copy its own field.
    connect(b, &QPushButton::clicked, this, [this, champs] { copier(champs); });
    return b;
}

void FenVoir::ligne(QFormLayout *grille, const QString &libelle, QWidget *valeur, int champs, QWidget *suite)
{
    auto *rangee = new QHBoxLayout;
    QPushButton *copie = nullptr;
    // A negative number gives neither a button nor an m_champs entry; a repeated number replaces
    // the widget stored before it.
    if (champs >= 0) {
        m_champs.insert(champs, valeur);
        copie = boutonCopier(champs, QStringLiteral("Copier"), 40);
    }
    // m_copieAGauche is read per row, so it must be set before the rows are built.
    if (copie && m_copieAGauche)
        rangee->addWidget(copie);
    // Stretch factor 1 gives the value all spare width, pushing any following widget and a
    // right-hand copy button to the edge.
    rangee->addWidget(valeur, 1);
    if (suite)
        rangee->addWidget(suite);
    if (copie && !m_copieAGauche)
        rangee->addWidget(copie);
    grille->addRow(libelle, rangee);
}

void FenVoir::lignes(QFormLayout *grille, const QSqlQuery &requete, const QList<Rangee> &rangees)
{
    for (const Rangee &r : rangees) {
        const QVariant v = valeur(requete, r.colonne);
        // A flagged row shows a read-only text area for long texts; any other row shows a plain
        // label.
        ligne(grille, r.libelle, r.zone ? zoneTexte(v) : etiquette(v), r.champs);
    }
}

QHBoxLayout *FenVoir::rangeeBoutons(bool imprimer)
{
    auto *rangee = new QHBoxLayout;
    if (imprimer) {
        // Imprimer exists only when asked; the CEFR sheet passes false.
        m_imprimer = new QPushButton(QStringLiteral("&Imprimer"));
        connect(m_imprimer, &QPushButton::clicked, this, &FenVoir::Imprimer);
        rangee->addWidget(m_imprimer);
    }
    rangee->addStretch();
    // Fermer is created here, which is why the constructor can connect it only after the sheet has
    // been built.
    m_fermer = new QPushButton(QStringLiteral("&Fermer"));
    rangee->addWidget(m_fermer);
    return rangee;
}

void FenVoir::creerStagiaire(bool restreinte)
{
    QSqlQuery q;
    // After a failed query nothing is built and m_copieAGauche keeps its default.
    if (!lire(q, restreinte ? sqlStagiaireRestreint : sqlStagiaire))
        return;
    // Only the full trainee sheet puts its copy buttons before the values.
    m_copieAGauche = !restreinte;
    // Column 3 is the company id, 0 when there is no row or no company; "Voir" opens that id.
    m_idEntreprise = valeur(q, 3).toInt();
    // The creation date is kept as text and converted per layout: dateSqlVersFr on the full sheet,
    // dateSqlVersUs on the restricted one.
    const QString creation = valeur(q, 0).toString();

    auto *groupe = new QGroupBox(QStringLiteral("Informations Stagiaire"));
    auto *grille = new QFormLayout(groupe);
    // Columns 13, 1 and 2; the denomination has no copy button.
    lignes(grille, q, {{QStringLiteral("Dénomination :"), 13, -1}, {QStringLiteral("Nom :"), 1, 1},
                       {QStringLiteral("Prénom :"), 2, 2}});

    const bool contact = typeConnecte == QLatin1String("ent");
    // Company contacts keep "Voir" even on the restricted sheet; other restricted viewers only see
    // the company's name.
    if (!restreinte || contact) {
        m_voir = new QPushButton(QStringLiteral("Voir"));
        m_voir->setFixedSize(qMax(40, m_voir->sizeHint().width()), 20);
        connect(m_voir, &QPushButton::clicked, this, &FenVoir::ouvrirEntreprise);
        ligne(grille, QStringLiteral("Entreprise :"), etiquette(valeur(q, 4)), 3, m_voir);
    } else {
        ligne(grille, QStringLiteral("Entreprise :"), etiquette(valeur(q, 4)), -1);
    }

    if (restreinte) {
        // Columns 15 and 14 exist only in the restricted statement, so these rows must not reach
        // the full sheet.
        lignes(grille, q, {{QStringLiteral("Mail :"), 15, 24}, {QStringLiteral("Activité :"), 14, 23, true}});
        ligne(grille, QStringLiteral("Date de création :"), etiquette(dateSqlVersUs(creation)), 0);
    } else {
        ligne(grille, QStringLiteral("Date de création :"), etiquette(dateSqlVersFr(creation)), 0);
        lignes(grille, q, {{QStringLiteral("Téléphone Direct :"), 5, 4}, {QStringLiteral("Téléphone Mobile :"), 6, 5},
                           {QStringLiteral("E-mail :"), 7, 6}});
    }
    // These rows are shared by both layouts, from columns 8 to 12.
    lignes(grille, q, {{QStringLiteral("Service :"), 8, 7}, {QStringLiteral("Poste :"), 9, 8},
                       {QStringLiteral("Description du Poste :"), 10, 9, true},
                       {QStringLiteral("Parcours Linguistique :"), 11, 10, true},
                       {QStringLiteral("Infos non publiées :"), 12, 20, true}});

    const bool stagiaire = typeConnecte == QLatin1String("stg");
    // Only a trainee with access level 1 gets the button to edit their own data.
    if (restreinte && stagiaire && accesConnecte == 1) {
        m_editer = new QPushButton(QStringLiteral("&Editer mes informations"));
        connect(m_editer, &QPushButton::clicked, this, &FenVoir::editerStagiaire);
        auto *centre = new QHBoxLayout;
        centre->addStretch();
        centre->addWidget(m_editer);
        centre->addStretch();
        // The empty label lets the centred button sit under the values.
        grille->addRow(QString(), centre);
    }

    // The sessions panel takes the place at the right of the group.
    auto *haut = new QHBoxLayout;
    haut->addWidget(groupe);
    haut->addStretch();
    auto *disposition = new QVBoxLayout(this);
    disposition->addLayout(haut);
    // A trainee viewer gets no Imprimer/Fermer row, so m_fermer stays null.
    if (!stagiaire)
        disposition->addLayout(rangeeBoutons(true));
}

void FenVoir::creerEntreprise()
{
    QSqlQuery q;
    if (!lire(q, sqlEntreprise))
        return;

    // Columns 14 and 15, the contact's login and password, are never shown.
    auto *informations = new QGroupBox(QStringLiteral("Informations"));
    // Positions follow the table's column order; copy numbers run from 11 to 22, and "Contact
    // Prénom" cannot be copied.
    lignes(new QFormLayout(informations), q,
           {{QStringLiteral("Nom :"), 1, 11}, {QStringLiteral("Contact :"), 2, 12},
            {QStringLiteral("Contact Prénom :"), 3, -1}, {QStringLiteral("Contact Mail :"), 12, 21},
            {QStringLiteral("Poste :"), 4, 13}, {QStringLiteral("Téléphone :"), 9, 17},
            {QStringLiteral("Standard :"), 13, 22}, {QStringLiteral("Site Web :"), 10, 18},
            {QStringLiteral("Activité :"), 11, 19, true}});

    auto *adresse = new QGroupBox(QStringLiteral("Adresse"));
    auto *grilleAdresse = new QFormLayout(adresse);
    // These three labels are kept in members because copier builds the address text from them.
    m_rue = etiquette(valeur(q, 5));
    m_cp = etiquette(valeur(q, 6));
    m_ville = etiquette(valeur(q, 7));
    ligne(grilleAdresse, QStringLiteral("Rue :"), m_rue, -1);
    ligne(grilleAdresse, QStringLiteral("Code Postal :"), m_cp, -1);
    ligne(grilleAdresse, QStringLiteral("Ville :"), m_ville, -1);
    ligne(grilleAdresse, QStringLiteral("Pays :"), etiquette(valeur(q, 8)), -1);
    // This button bypasses ligne, so the address copy number has no widget in m_champs.
    grilleAdresse->addRow(boutonCopier(champAdresse, QStringLiteral("Copier l'adresse"), 90));

    auto *disposition = new QVBoxLayout(this);
    disposition->addWidget(informations);
    disposition->addWidget(adresse);
    disposition->addLayout(rangeeBoutons(true));
}

void FenVoir::creerCecr()
{
    QSqlQuery q;
    if (!lire(q, sqlCecr))
        return;

    // The level group has no title.
    auto *niveau = new QGroupBox;
    lignes(new QFormLayout(niveau), q,
           {{QStringLiteral("Grade :"), 1, 61}, {QStringLiteral("Descriptif :"), 2, 62},
            {QStringLiteral("Niveau ALTE minimum :"), 7, -1}, {QStringLiteral("Niveau ALTE maximum :"), 8, -1}});
    auto *competences = new QGroupBox(QStringLiteral("Description des compétences"));
    lignes(new QFormLayout(competences), q,
           {{QStringLiteral("Compréhension Orale :"), 3, 63, true}, {QStringLiteral("Expression Orale :"), 4, 64, true},
            {QStringLiteral("Compréhension Ecrite :"), 5, 65, true}, {QStringLiteral("Expression Ecrite :"), 6, 66, true}});

    auto *disposition = new QVBoxLayout(this);
    disposition->addWidget(niveau);
    disposition->addWidget(competences);
    disposition->addLayout(rangeeBoutons(false));
}

void FenVoir::copier(int champs)
{
    QString texte;
    // Only the company sheet sets m_rue. Example: rue "2 place Y", cp "69001", ville "Lyon" copies
    // as "2 place Y", a line feed, then "Lyon 69001".
    if (champs == champAdresse && m_rue) {
        texte = m_rue->text() + QLatin1Char('\n') + m_ville->text() + QLatin1Char(' ') + m_cp->text();
    } else if (QWidget *w = m_champs.value(champs)) {
        if (auto *l = qobject_cast<QLabel *>(w))
            texte = l->text();
        else if (auto *z = qobject_cast<QTextEdit *>(w))
            texte = z->toPlainText();
    } else {
        // An unknown copy number leaves the clipboard untouched.
        return;
    }
    // Only the system clipboard is set, not the X11 selection.
    QApplication::clipboard()->setText(texte, QClipboard::Clipboard);
}

void FenVoir::ouvrirEntreprise()
{
    // Opens a nested modal sheet of the trainee's company; with id 0 the query finds no row and
    // every value shows empty.
    FenVoir fiche(typeEntreprise, m_idEntreprise, this);
    fiche.exec();
}

void FenVoir::editerStagiaire()
{
    // The sheet's labels are not reloaded after this dialog closes.
    FenEditer fenetre(typeStagiaire, m_idEntite, this);
    fenetre.exec();
}

void FenVoir::Imprimer()
{
    Ihm::imprimer(this);
}
