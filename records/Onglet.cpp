/*
 * Builds a tab page with a table view, fed by ModeleListe through FiltreListe. The page lists
 * either one kind of record or the trainees tied to the connected id. The constructor picks the
 * form: the simple page has only a view button, and the full page has view, edit, add and delete
 * buttons. liste() maps a kind number to its statement, titles, hidden columns, hidden buttons and
 * widths, and actualiser reloads from it after each add, edit or successful delete. Clicking some
 * cells opens a mail, web or map link. A double click opens the record's sheet, found through the
 * id in hidden column 0.
 */
#include "records/Onglet.h"
#include "core/Constantes.h"
#include "platform/Ihm.h"
#include "platform/Installation.h"
#include "records/FenAjouter.h"
#include "records/FenEditer.h"
#include "records/FenVoir.h"
#include "records/Mail.h"
#include "records/ModeleListe.h"
#include "records/Suppression.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// Any non-zero flag counts as set. The column name is pasted into the SQL unquoted, so it must be
// one of the fixed names used below.
QString drapeau(const char *colonne)
{
    return QStringLiteral("CASE WHEN %1 <> 0 THEN '** Oui **' ELSE 'Non' END").arg(QLatin1String(colonne));
}

// boutonsCaches holds the names actualiser checks. Each pair in largeurs is a column and its width
// in pixels.
struct Liste
{
    QString sql;
    QStringList titres;
    QList<int> colonnesCachees;
    QStringList boutonsCaches;  // "voir", "editer", "ajouter", "supprimer"
    QList<QPair<int, int>> largeurs;
};

// One list per record kind.
Liste liste(int type)
{
    // These kind numbers match the entries of genre() in Suppression.cpp. Every list puts the
    // record id in column 0, which afficher hides and idLigne reads. An unknown kind gets an empty
    // Liste, so the statement fails and the table stays empty.
    switch (type) {
    case 0:
        // trier sorts again by column 1 after loading. When the database order already matches
        // QString order on that column, the model's is_sorted check has nothing to move.
        return {QStringLiteral("SELECT stg_id, stg_nom, stg_prenom, ent_nom, stg_tel_direct, stg_tel_mobile, stg_mail, %1 "
                               "FROM stagiaire INNER JOIN entreprise ON ent_id = stg_ent ORDER BY stg_nom")
                    .arg(drapeau("stg_bloque")),
                {QString(), "Nom", "Prénom", "Entreprise", "Tél Direct", "Tél Mobile", "E-mail", "Accès Bloqué"},
                {}, {}, {{1, 150}, {3, 300}, {6, 250}}};
    case 1:
        return {QStringLiteral("SELECT ent_id, ent_nom, ent_contact, ent_poste, ent_rue, ent_cp, ent_ville, ent_pays, "
                               "ent_tel, ent_site, %1 FROM entreprise ORDER BY ent_nom")
                    .arg(drapeau("ent_bloque")),
                {QString(), "Nom", "Contact", "Poste", "Rue", "CP", "Ville", "Pays", "Téléphone", "Site Web", "Accès Bloqué"},
                {}, {},
                {{1, 200}, {2, 150}, {3, 150}, {4, 250}, {5, 50}, {6, 150}, {7, 75}, {8, 90}, {9, 150}}};
    case 2:
        // With SELECT *, the table's own column order must line up with the titles.
        return {QStringLiteral("SELECT * FROM langue ORDER BY lg_designation"), {QString(), "Langue"}, {},
                {"voir", "editer"}, {{1, 150}}};
    case 3:
        return {QStringLiteral("SELECT lieu_id, lieu_designation, %1 FROM lieu ORDER BY lieu_designation").arg(drapeau("lieu_defaut")),
                {QString(), "Lieu", "Par défaut"}, {}, {"voir"}, {{1, 150}, {2, 75}}};
    case 4:
        return {QStringLiteral("SELECT format_id, format_designation, %1 FROM format_form ORDER BY format_designation")
                    .arg(drapeau("format_defaut")),
                {QString(), "Format", "Par défaut"}, {}, {"voir"}, {{1, 200}}};
    case 5:
        return {QStringLiteral("SELECT type_id, type_designation, %1 FROM type_form ORDER BY type_designation")
                    .arg(drapeau("type_defaut")),
                {QString(), "Type", "Par défaut"}, {}, {"voir"}, {{1, 200}}};
    case 6:
        // SELECT * must give nine columns in title order. Columns 3 to 6 are hidden and have no
        // title.
        return {QStringLiteral("SELECT * FROM cecr ORDER BY cecr_grade"),
                {QString(), "Grade", "Descriptif", QString(), QString(), QString(), QString(), "ALTE min", "ALTE max"},
                {3, 4, 5, 6}, {}, {}};
    case 7:
        return {QStringLiteral("SELECT formateur_id, formateur_prenom, formateur_nom, formateur_mail, formateur_langue, "
                               "formateur_poste, formateur_login, %1, %2, %3, %4 FROM formateur ORDER BY formateur_prenom")
                    .arg(drapeau("formateur_defaut"), drapeau("formateur_admin"), drapeau("formateur_resp_ped"),
                         drapeau("formateur_bloque")),
                {QString(), "Prénom", "Nom", "Mail", "Langue", "Poste", "Login", "Par défaut", "Admin", "Resp. Pedago.",
                 "Accès Bloqué"},
                {}, {"voir"}, {{2, 150}, {3, 250}, {4, 150}}};
    case 8:
        return {QStringLiteral("SELECT module_id, module_ordre, module_descr FROM module ORDER BY module_ordre, module_descr"),
                {QString(), "Ordre", "Module"}, {}, {"voir"}, {{1, 50}, {2, 250}}};
    case 9:
        // Column 1, the module order, is hidden, but trier still sorts on it. That gives the
        // module-then-competence order set up in actualiser.
        return {QStringLiteral("SELECT comp_id, module_ordre, module_descr, comp_ordre, comp_descr FROM module "
                               "INNER JOIN competence ON module_id = comp_module ORDER BY module_ordre, comp_ordre"),
                {QString(), QString(), "Module", "Ordre", "Compétence"}, {1}, {"voir"}, {{2, 250}, {3, 50}, {4, 350}}};
    case 10:
        return {QStringLiteral("SELECT div_id, div_cat, div_elem FROM divers ORDER BY div_id"),
                {QString(), "Catégorie", "Elément"}, {}, {"voir"}, {{2, 150}}};
    case 11:
        return {QStringLiteral("SELECT outils_id, outils_designation FROM outils ORDER BY outils_designation"),
                {QString(), "Désignation"}, {}, {"voir"}, {{1, 400}}};
    case 12:
        // Outer join: a session whose first trainer is not set still awaits validation.
        return {QStringLiteral("SELECT eval_sess, stg_nom, formateur_prenom, ent_nom, lg_designation, sess_date_demarrage, "
                               "sess_date_fin FROM evaluation_temp INNER JOIN sess ON sess_id = eval_sess "
                               "INNER JOIN stagiaire ON stg_id = sess_stg INNER JOIN entreprise ON ent_id = stg_ent "
                               "LEFT JOIN formateur ON formateur_id = sess_formateur "
                               "INNER JOIN langue ON lg_id = sess_langue WHERE eval_debut = 1 ORDER BY eval_id"),
                {QString(), "Nom Stagiaire", "Prénom Formateur", "Entreprise", "Langue", "Début Formation", "Fin Formation"},
                {}, {"ajouter", "editer", "supprimer"},
                {{1, 100}, {2, 125}, {3, 200}, {4, 200}, {5, 125}, {6, 100}}};
    case 13:
        return {QStringLiteral("SELECT sess_id, stg_nom, ent_nom, lg_designation, sess_date_demarrage, sess_date_fin "
                               "FROM sess INNER JOIN stagiaire ON stg_id = sess_stg INNER JOIN entreprise ON ent_id = stg_ent "
                               "INNER JOIN langue ON lg_id = sess_langue WHERE sess_prg_temp = 1 ORDER BY stg_nom"),
                {QString(), "Nom Stagiaire", "Entreprise", "Langue", "Début Formation", "Fin Formation"}, {},
                {"ajouter", "editer", "supprimer"}, {{1, 100}, {2, 125}, {3, 200}, {4, 125}, {5, 100}}};
    case 14:
        return {QStringLiteral("SELECT comm_id, comm_categorie, comm_designation FROM commentaire_form "
                               "ORDER BY comm_categorie, comm_designation"),
                {QString(), "Catégorie", "Désignation"}, {}, {"voir"}, {{1, 150}, {2, 1000}}};
    case 15:
        // Row 0 is excluded because it holds the signature that sqlSignature reads.
        return {QStringLiteral("SELECT mail_id, mail_nom FROM mail WHERE mail_id <> 0 ORDER BY mail_nom"),
                {QString(), "Nom"}, {}, {"voir"}, {{1, 250}}};
    default:
        return {};
    }
}

// The trainees of a trainer's sessions still open to him, or of a company contact.
const QString sqlStagiairesFormateur = QStringLiteral(
    "SELECT DISTINCT stg_id, stg_nom, stg_prenom, ent_nom, ent_activite, ent_rue, ent_cp, ent_ville, ent_standard "
    "FROM stagiaire INNER JOIN entreprise ON ent_id = stg_ent INNER JOIN sess ON sess_stg = stg_id "
    "WHERE :id IN (sess_formateur, sess_formateur2, sess_formateur3, sess_formateur4, sess_formateur5) "
    "AND (sess_acces_long > :aujourdhui OR stg_acces_form = 1) ORDER BY stg_nom");
// A company user sees every trainee of its company, with no date condition, unlike the query
// above.
const QString sqlStagiairesEntreprise = QStringLiteral(
    "SELECT DISTINCT stg_id, stg_nom, stg_prenom, ent_nom, ent_activite, ent_rue, ent_cp, ent_ville, ent_standard "
    "FROM stagiaire INNER JOIN entreprise ON ent_id = stg_ent WHERE ent_id = :id ORDER BY stg_nom");
// The body of mail row 0, added after the blank lines of address mails.
const QString sqlSignature = QStringLiteral("SELECT mail_corps FROM mail WHERE mail_id = 0");

QPushButton *bouton(const QString &texte, const char *raccourci, int largeur)
{
    // The button has no parent here; it is reparented when its layout is installed on the page. A
    // null raccourci means no shortcut.
    auto *b = new QPushButton(texte);
    if (raccourci)
        b->setShortcut(QKeySequence(QLatin1String(raccourci)));
    b->setFixedSize(largeur, 40);
    return b;
}

} // namespace

// The connected id, type and access level are copied into members when the page is built.
Onglet::Onglet(int typeEntite, const QString &cle)
    : m_typeEntite(typeEntite), m_cle(cle), m_idConnecte(idConnecte), m_typeConnecte(typeConnecte),
      m_accesConnecte(accesConnecte)
{
    setAccessibleName(QStringLiteral("Onglet"));
    // The simple page is used for type "frm" with access 0, or for type "ent". Every other
    // combination gets the full page.
    m_simple = (m_typeConnecte == QLatin1String("frm") && m_accesConnecte == 0)
        || m_typeConnecte == QLatin1String("ent");
    if (m_simple)
        construirePageSimple();
    else
        construirePage();
}

void Onglet::preparerVue()
{
    // The model and proxy are owned by the page. The view gets its parent when it is added to the
    // layout.
    m_modele = new ModeleListe(this);
    m_vue = new QTableView;
    m_vue->verticalHeader()->setDefaultSectionSize(20);
    m_proxy = new FiltreListe(this);
}

void Onglet::construirePage()
{
    // The buttons must exist before actualiser, which disables or hides them.
    m_voir = bouton(QStringLiteral("Voir"), "Ctrl+S", 80);
    m_editer = bouton(QStringLiteral("Editer"), "Ctrl+E", 80);
    m_ajouter = bouton(QStringLiteral("Ajouter"), "Ctrl+A", 80);
    m_supprimer = bouton(QStringLiteral("Supprimer"), "Ctrl+D", 80);
    // Ctrl+Q belongs to the main window's "&Quitter": a second owner would silence both.
    m_quitter = bouton(QStringLiteral("Quitter Korvane!"), nullptr, 120);
    // The view must exist before actualiser loads the model and attaches it to the view.
    preparerVue();
    actualiser();

    auto *boutons = new QHBoxLayout;
    boutons->addWidget(m_voir);
    boutons->addWidget(m_editer);
    boutons->addWidget(m_supprimer);
    boutons->addWidget(m_ajouter);
    boutons->addStretch();
    boutons->addWidget(m_quitter);
    auto *principal = new QVBoxLayout(this);
    principal->addWidget(m_vue);
    principal->addLayout(boutons);

    connect(m_voir, &QPushButton::clicked, this, &Onglet::voir);
    connect(m_ajouter, &QPushButton::clicked, this, &Onglet::ajouter);
    connect(m_editer, &QPushButton::clicked, this, &Onglet::editer);
    connect(m_supprimer, &QPushButton::clicked, this, &Onglet::supprimer);
    connect(m_quitter, &QPushButton::clicked, this, [] { QCoreApplication::exit(0); });
    // Slots connected to one signal run in connection order: the buttons are enabled before any
    // link is opened.
    connect(m_vue, &QTableView::clicked, this, &Onglet::actualiserBtn);
    connect(m_vue, &QTableView::clicked, this, &Onglet::clickModel);
    // Only some kinds react to a double click; see voirEntite.
    connect(m_vue, &QTableView::doubleClicked, this, &Onglet::voirEntite);
}

void Onglet::actualiser()
{
    const Liste l = liste(m_typeEntite);
    // A reload clears the selection, so the buttons wait for a new click. Hidden buttons are never
    // shown again, which fits because the kind is fixed for the page.
    m_voir->setEnabled(false);
    m_editer->setEnabled(false);
    m_supprimer->setEnabled(false);
    if (l.boutonsCaches.contains(QLatin1String("voir")))
        m_voir->hide();
    if (l.boutonsCaches.contains(QLatin1String("editer")))
        m_editer->hide();
    if (l.boutonsCaches.contains(QLatin1String("ajouter")))
        m_ajouter->hide();
    if (l.boutonsCaches.contains(QLatin1String("supprimer")))
        m_supprimer->hide();

    // The result is not checked: a failed statement just shows an empty list.
    m_modele->charger(l.sql);
    m_modele->setTitres(l.titres);
    // Alternating row colours are used for every kind except 0.
    afficher(l.colonnesCachees, l.largeurs, m_typeEntite != 0);

    if (m_typeEntite == 9)
        m_proxy->sort(3, Qt::AscendingOrder);  // then by module below; the sort is stable
    trier();
}

void Onglet::construirePageSimple()
{
    m_voir = bouton(QStringLiteral("Voir"), "Ctrl+S", 80);
    m_voir->setEnabled(false);
    // The "&" gives the button an Alt+Q mnemonic, but no Ctrl+Q shortcut.
    m_quitter = bouton(QStringLiteral("&Quitter Korvane!"), nullptr, 120);
    preparerVue();

    // Today's date is passed as "yyyy-MM-dd" text, which the SQL compares with sess_acces_long.
    if (m_typeConnecte == QLatin1String("frm"))
        m_modele->charger(sqlStagiairesFormateur,
                          {{QStringLiteral(":id"), m_idConnecte},
                           {QStringLiteral(":aujourdhui"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))}});
    else
        m_modele->charger(sqlStagiairesEntreprise, {{QStringLiteral(":id"), m_idConnecte}});
    m_modele->setTitres({QString(), QStringLiteral("Nom"), QStringLiteral("Prénom"), QStringLiteral("Entreprise"),
                         QStringLiteral("Activité"), QStringLiteral("Rue"), QStringLiteral("CP"), QStringLiteral("Ville"),
                         QStringLiteral("Tél Standard")});
    afficher({}, {{1, 100}, {3, 100}, {4, 200}, {5, 200}, {6, 50}, {7, 150}, {8, 100}}, true);
    trier();

    auto *boutons = new QHBoxLayout;
    boutons->addWidget(m_voir);
    boutons->addStretch();
    boutons->addWidget(m_quitter);
    auto *principal = new QVBoxLayout(this);
    principal->addWidget(m_vue);
    principal->addLayout(boutons);

    connect(m_voir, &QPushButton::clicked, this, &Onglet::voirSimple);
    connect(m_quitter, &QPushButton::clicked, this, [] { QCoreApplication::exit(0); });
    connect(m_vue, &QTableView::clicked, this, &Onglet::actualiserBtnSimple);
    connect(m_vue, &QTableView::clicked, this, &Onglet::clickModel);
    connect(m_vue, &QTableView::doubleClicked, this, &Onglet::voirEntiteSimple);
}

void Onglet::afficher(const QList<int> &cachees, const QList<QPair<int, int>> &largeurs, bool alternance)
{
    // Column 0 holds the id and is always hidden. Selection covers whole rows, one row at a time.
    m_proxy->setSourceModel(m_modele);
    m_vue->setModel(m_proxy);
    m_vue->hideColumn(0);
    for (int c : cachees)
        m_vue->hideColumn(c);
    m_vue->verticalHeader()->hide();
    m_vue->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_vue->setSelectionMode(QAbstractItemView::SingleSelection);
    m_vue->setAlternatingRowColors(alternance);
    for (const auto &largeur : largeurs)
        m_vue->setColumnWidth(largeur.first, largeur.second);
}

void Onglet::trier()
{
    // The indicator first: enabling sorting then sorts once, by column 1.
    m_vue->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    // Later calls, after a reload, find sorting already on and sort the new rows explicitly.
    if (m_vue->isSortingEnabled())
        m_vue->sortByColumn(1, Qt::AscendingOrder);
    else
        m_vue->setSortingEnabled(true);
}

int Onglet::idLigne(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    // index comes from the view, so it is a proxy index. Its column 0 maps to the same source row.
    // A non-numeric id would read as 0.
    return m_proxy->index(index.row(), 0).data().toInt();
}

QString Onglet::texte(int ligne, int colonne) const
{
    // Proxy coordinates give the cell's text. QVariant::toString renders a QDate in ISO form.
    return m_proxy->index(ligne, colonne).data().toString();
}

void Onglet::ajouter()
{
    // The dialog runs modally. The list reloads whatever the dialog's outcome.
    FenAjouter fenetre(m_typeEntite, this);
    fenetre.setWindowState(fenetre.windowState() | Qt::WindowMaximized);
    fenetre.exec();
    actualiser();
}

void Onglet::ouvrirFiche(int typeEntite, int id)
{
    FenVoir fiche(typeEntite, id, this);
    fiche.setWindowState(fiche.windowState() | Qt::WindowMaximized);
    fiche.exec();
}

void Onglet::voir()
{
    const int id = idLigne(m_vue->currentIndex());
    // Kinds 12 and 13 open their validation windows; those windows do not exist yet.
    if (id < 0 || m_typeEntite == 12 || m_typeEntite == 13)
        return;
    // A result below 0 means there is no current row.
    ouvrirFiche(m_typeEntite, id);
}

void Onglet::voirSimple()
{
    const int id = idLigne(m_vue->currentIndex());
    // The simple page lists trainees only, so it always opens the kind 0 sheet.
    if (id >= 0)
        ouvrirFiche(0, id);
}

void Onglet::editer()
{
    const int id = idLigne(m_vue->currentIndex());
    if (id < 0)
        return;
    FenEditer fenetre(m_typeEntite, id, this);
    fenetre.setWindowState(fenetre.windowState() | Qt::WindowMaximized);
    fenetre.exec();
    // The list reloads after the dialog, whether or not anything changed.
    actualiser();
}

void Onglet::supprimer()
{
    const int id = idLigne(m_vue->currentIndex());
    if (id < 0)
        return;
    // The list reloads only when the delete reports success, including a record found already
    // gone.
    if (supprimerEnregistrement(this, m_typeEntite, id))
        actualiser();
}

void Onglet::actualiserBtn(const QModelIndex &index)
{
    // A click on an invalid index leaves the buttons as they were.
    if (!index.isValid())
        return;
    m_voir->setEnabled(true);
    m_editer->setEnabled(true);
    m_supprimer->setEnabled(true);
}

void Onglet::actualiserBtnSimple(const QModelIndex &index)
{
    if (index.isValid())
        m_voir->setEnabled(true);
}

void Onglet::clickModel(const QModelIndex &index)
{
    // The simple page never opens links from its cells.
    if (!index.isValid() || m_simple)
        return;
    const int ligne = index.row();
    const int colonne = index.column();

    QString adresse;
    // Mail cells are column 6 for kind 0 and column 3 for kind 7. An empty cell falls through to
    // the checks below, none of which match these kinds.
    if ((m_typeEntite == 0 && colonne == 6) || (m_typeEntite == 7 && colonne == 3))
        adresse = texte(ligne, colonne);
    if (!adresse.isEmpty()) {
        // A refused address stops here; adresseAcceptee has already warned.
        if (!adresseAcceptee(this, adresse))
            return;
        QSqlQuery q;
        QString signature;
        // If the signature row cannot be read, the body is just the two line feeds. The blank
        // lines leave room to type above the signature.
        if (executer(q, sqlSignature) && q.next())
            signature = q.value(0).toString();
        ouvrirMail(this, lienMailCorps(adresse, QStringLiteral("\n\n") + signature));
        return;
    }

    if (m_typeEntite == 1 && colonne == 9) {
        const QString site = texte(ligne, 9).trimmed();
        if (site.isEmpty() || site == QLatin1String("www."))
            return;
        // Only web sites open from this cell; a text without scheme is taken as http.
        const QUrl lien = site.contains(QLatin1String("://"))
            ? QUrl(site, QUrl::StrictMode)
            : QUrl(QStringLiteral("http://") + site, QUrl::StrictMode);
        if (lien.scheme() != QLatin1String("http") && lien.scheme() != QLatin1String("https"))
            return;
        // StrictMode marks malformed text, such as a bad percent escape, as invalid, so nothing
        // opens.
        if (lien.isValid())
            Ihm::ouvrirLien(lien);
        return;
    }

    // The map link needs a city in column 6. The address joins street, city, postcode and country,
    // for example "1 rue X, Lyon 69000 France".
    if (m_typeEntite == 1 && colonne == 4 && !texte(ligne, 6).isEmpty()) {
        const QString hote = installation().hoteCarte;
        if (hote.isEmpty()) {
            Ihm::avertir(this, QStringLiteral("Erreur !"),
                         installation().messageManquants({QStringLiteral("hoteCarte")}));
            return;
        }
        const QString adressePostale = texte(ligne, 4) + QStringLiteral(", ") + texte(ligne, 6) + u' '
            + texte(ligne, 5) + u' ' + texte(ligne, 7);
        QUrl lien;
        lien.setScheme(QStringLiteral("http"));
        // The host comes from the installation settings and is used as the authority as written.
        lien.setAuthority(hote);
        lien.setPath(QStringLiteral("/maps"));
        QUrlQuery requete;
        // toPercentEncoding escapes characters such as "&", "#" and "=" in the address, so they
        // cannot split or end the q item.
        requete.addQueryItem(QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(adressePostale)));
        lien.setQuery(requete);
        Ihm::ouvrirLien(lien);
    }
}

void Onglet::voirEntite(const QModelIndex &index)
{
    const int id = idLigne(index);
    // A double click opens a sheet only for kinds 0, 1 and 6. Other kinds ignore it.
    if (id >= 0 && (m_typeEntite == 0 || m_typeEntite == 1 || m_typeEntite == 6))
        ouvrirFiche(m_typeEntite, id);
}

void Onglet::voirEntiteSimple(const QModelIndex &index)
{
    const int id = idLigne(index);
    // Any valid row of the simple page opens its trainee sheet.
    if (id >= 0)
        ouvrirFiche(0, id);
}
