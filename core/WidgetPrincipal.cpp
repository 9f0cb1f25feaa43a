/*
 * Builds the home tab widget from the connected user's kind and access level, showing a progress
 * box while the tab pages are created, and adds a search field above them for kind frm. The
 * constructor must call creerOnglets before creerRecherche, because the search field is wired only
 * to the tabs already present. Kind frm with access 0, or kind ent, gets the trainee tab alone.
 * Kind frm with access 1 gets every page of the table, plus two more when the database grants the
 * validation right. Any other pair gets no tab.
 */
#include "core/WidgetPrincipal.h"
#include "core/Constantes.h"
#include "core/Requete.h"
#include "records/Onglet.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QScreen>
#include "records/ModeleListe.h"
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString sqlDroitsValidation =
    QStringLiteral("SELECT formateur_resp_ped, formateur_admin FROM formateur WHERE formateur_id = :id");

struct Page
{
    // Passed to Onglet; 12 and 13 are left out because those two pages are added only with the
    // validation right.
    int type;
    const char *cle;
    const char *titre;
};

// Created in pairs in this order; shown in the order of `ordreOnglets`.
const Page pages[] = {
    {0, "stg", "Stagiaires"}, {1, "ent", "Entreprises"}, {2, "lg", "Langues"}, {3, "lieu", "Lieux"},
    {4, "form", "Formats de Formation"}, {5, "typeForm", "Types de Formation"}, {6, "cecr", "CECR"},
    {7, "formateur", "Formateurs"}, {8, "mod", "Modules"}, {9, "comp", "Compétences"}, {10, "divers", "Divers"},
    {11, "outils", "Outils"}, {14, "comm", "Commentaires de Formation"}, {15, "mail", "Mails"},
};
const int ordreOnglets[] = {0, 1, 7, 2, 3, 4, 5, 6, 8, 9, 10, 11, 14, 15};

} // namespace

WidgetPrincipal::WidgetPrincipal()
{
    m_onglets = new QTabWidget;
    creerOnglets();
    m_ligneRecherche = new QHBoxLayout;
    auto *principal = new QVBoxLayout;
    principal->addLayout(m_ligneRecherche);
    principal->addWidget(m_onglets);
    if (typeConnecte == QLatin1String("frm"))
        creerRecherche();
    setLayout(principal);
}

void WidgetPrincipal::creerOnglets()
{
    // Created when the work starts, so that a short construction shows nothing.
    QProgressDialog progression(QStringLiteral("Extraction des informations de la base de données..."), QString(), 0,
                                80, this);
    progression.setWindowModality(Qt::WindowModal);
    progression.setWindowTitle(QStringLiteral("Connexion en cours"));
    progression.setCancelButton(nullptr);
    // Puts the box's top-left corner 150 pixels up and left of the screen centre, e.g. (810, 390)
    // on a 1920×1080 screen.
    if (QScreen *ecran = QGuiApplication::primaryScreen())
        progression.move((ecran->geometry().width() - 300) / 2, (ecran->geometry().height() - 300) / 2);

    const bool simple = (typeConnecte == QLatin1String("frm") && accesConnecte == 0)
        || typeConnecte == QLatin1String("ent");
    const bool complet = typeConnecte == QLatin1String("frm") && accesConnecte == 1;

    if (simple) {
        m_onglets->addTab(new Onglet(0, QStringLiteral("stg")), QStringLiteral("Stagiaires"));
    } else if (complet) {
        QHash<int, Onglet *> creees;
        int valeur = 0;
        for (size_t i = 0; i < std::size(pages); ++i) {
            creees.insert(pages[i].type, new Onglet(pages[i].type, QLatin1String(pages[i].cle)));
            // The odd indexes 1 to 11 raise the bar to 10, 20 … 60; at index 13 the value is
            // already 60 and stays there.
            if (i % 2 == 1 && valeur < 60)
                progression.setValue(valeur += 10);
        }
        // Every type in ordreOnglets names exactly one page, so each created page is added once
        // and no page is left out.
        for (int type : ordreOnglets) {
            for (const Page &p : pages)
                if (p.type == type)
                    m_onglets->addTab(creees.value(type), QString::fromUtf8(p.titre));
        }
        progression.setValue(70);

        QSqlQuery q;
        bool validation = false;
        // If the query fails or finds no row, the validation pages are simply not added.
        if (executer(q, sqlDroitsValidation, {{QStringLiteral(":id"), idConnecte}}) && q.next())
            validation = q.value(0).toInt() == 1 || q.value(1).toInt() == 1;
        if (validation) {
            m_onglets->addTab(new Onglet(12, QStringLiteral("eval_temp")), QStringLiteral("Evaluations à traiter"));
            m_onglets->addTab(new Onglet(13, QStringLiteral("prg_temp")), QStringLiteral("Programmes à traiter"));
        }
        m_onglets->setMovable(true);
    }
    progression.setValue(80);
}

void WidgetPrincipal::creerRecherche()
{
    m_labelRecherche = new QLabel(QStringLiteral("Recherche"));
    m_recherche = new QLineEdit;
    m_recherche->setMaxLength(9);
    m_recherche->setFixedWidth(80);
    m_recherche->setStyleSheet(QStringLiteral("QLineEdit {background-image: url(:res/recherche.png); "
                                              "background-position: top right; background-repeat: none; }"));
    for (int i = 0; i < m_onglets->count(); ++i) {
        auto *page = qobject_cast<Onglet *>(m_onglets->widget(i));
        // The cast assumes every tab is an Onglet, which holds for all the tabs creerOnglets adds.
        connect(m_recherche, &QLineEdit::textChanged, page->getProxy(), &FiltreListe::filtrer);
    }
    m_ligneRecherche->addWidget(m_labelRecherche);
    m_ligneRecherche->addWidget(m_recherche);
    m_ligneRecherche->addStretch();
}
