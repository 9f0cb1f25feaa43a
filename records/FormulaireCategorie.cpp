/*
 * Runs the add and edit forms of two lists of texts filed under a category, picking one static
 * Genre table of labels, SQL and messages in the constructor and taking every label, statement and
 * message from it. The base save path calls choixImpossible, champsVides, doublon (adds only) and
 * ecrire in that order, and each of them reads the category through categorie(), so a typed
 * category wins over the drop-down. The add form shows the existing categories in a combo box
 * beside a field for a new one; the edit form has a single category field, filled from the row by
 * charger.
 */
#include "records/FormulaireCategorie.h"

#include "core/Requete.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QVBoxLayout>

// One table per list; m_genre refers to one of the two namespace-level objects below, which live
// for the whole program, so the reference stays valid for the form's lifetime.
struct FormulaireCategorie::Genre
{
    const char *groupeAjout;
    const char *groupeEdition;
    const char *etiquette;      // of the text; the edit form puts "&" before it
    bool categorieObligatoire;
    const char *vide;           // label of the empty text in the missing-fields report
    const char *cleTexte;       // placeholder of the text in the count, the insert and the update
    const char *cleCategorie;   // placeholder of the category in the insert and the update
    QString sqlCategories;
    QString sqlDoublon;
    QString sqlAjouter;
    QString sqlCharger;
    QString sqlModifier;
    const char *texteAjout;
    const char *texteDoublon;
    const char *texteModification;
};

namespace {

const FormulaireCategorie::Genre divers{
    "Divers", "Informations Elément", "Elément :", true, "Elément ; ", ":elem", ":cat",
    QStringLiteral("SELECT DISTINCT div_cat FROM divers ORDER BY div_cat"),
    QStringLiteral("SELECT count(*) FROM divers WHERE div_cat = :categorie AND div_elem = :elem"),
    QStringLiteral("INSERT INTO divers(div_cat, div_elem) VALUES (:cat, :elem)"),
    QStringLiteral("SELECT div_id, div_cat, div_elem FROM divers WHERE div_id = :cat_id"),
    QStringLiteral("UPDATE divers SET div_cat = :cat, div_elem = :elem WHERE div_id = :cat_id"),
    "L'élement a été ajouté dans la base de données !",
    "L'élement existe déjà dans la base de données !",
    "L'élement a été modifié dans la base de données !"};

const FormulaireCategorie::Genre commentaire{
    "Commentaire de Formation", "Commentaire de Formation", "Désignation :", false, "Désignation ; ",
    ":designation", ":categorie",
    QStringLiteral("SELECT DISTINCT comm_categorie FROM commentaire_form ORDER BY comm_categorie"),
    QStringLiteral("SELECT count(*) FROM commentaire_form WHERE comm_categorie = :categorie "
                   "AND comm_designation = :designation"),
    QStringLiteral("INSERT INTO commentaire_form(comm_categorie, comm_designation) VALUES (:categorie, :designation)"),
    QStringLiteral("SELECT comm_id, comm_categorie, comm_designation FROM commentaire_form WHERE comm_id = :cat_id"),
    QStringLiteral("UPDATE commentaire_form SET comm_categorie = :categorie, comm_designation = :designation "
                   "WHERE comm_id = :cat_id"),
    "Le commentaire de formation a été ajouté dans la base de données !",
    "Le commentaire existe déjà dans la base de données !",
    "Le commentaire de formation a été modifié dans la base de données !"};

// Entity kind 10 selects the miscellaneous items; every other kind handed to this class gets the
// training comments.
constexpr int typeDivers = 10;
constexpr int largeurCategories = 150;

} // namespace

FormulaireCategorie::FormulaireCategorie(int typeEntite, QDialog *fenetre, bool edition, int id)
    : Formulaire(fenetre, edition, id), m_genre(typeEntite == typeDivers ? divers : commentaire)
{
}

void FormulaireCategorie::construire(QVBoxLayout *disposition, QHBoxLayout *)
{
    const bool ed = edition();
    auto *groupe = new QGroupBox(QString::fromUtf8(ed ? m_genre.groupeEdition : m_genre.groupeAjout));
    auto *grille = new QFormLayout(groupe);
    // The two forms name this field differently, so a lookup by name tells the add form's
    // new-category field from the edit form's category field.
    m_categorie = ligne(ed ? "categorie" : "nouvelleCategorie");
    m_texte = ligne("texte");
    const QString etiquette = QString::fromUtf8(m_genre.etiquette);
    if (ed) {
        grille->addRow(QStringLiteral("&Catégorie :"), m_categorie);
        grille->addRow(QLatin1Char('&') + etiquette, m_texte);
    } else {
        m_categories = new QComboBox;
        m_categories->setObjectName(QStringLiteral("categories"));
        m_categories->setMinimumWidth(largeurCategories);
        auto *rangee = new QHBoxLayout;
        rangee->addWidget(m_categories);
        rangee->addWidget(new QLabel(QStringLiteral("Ou tapez le nom de la nouvelle catégorie")));
        rangee->addWidget(m_categorie);
        grille->addRow(QStringLiteral("Catégorie :"), rangee);
        grille->addRow(etiquette, m_texte);
    }
    disposition->addWidget(groupe);
    // Only the add form creates the combo box, so remplirCategories must not run in the edit form,
    // where m_categories stays null.
    if (ed)
        charger();
    else
        remplirCategories();
}

void FormulaireCategorie::remplirCategories()
{
    // The blank first entry is the one selected by default and stands for no existing category
    // chosen.
    m_categories->addItem(QString());
    QSqlQuery requete;
    // On a failed query the combo keeps only the blank entry, and a new category can still be
    // typed.
    if (!executer(requete, m_genre.sqlCategories))
        return;
    while (requete.next()) {
        // An empty category is the blank entry already there.
        const QString nom = requete.value(0).toString();
        if (!nom.isEmpty())
            m_categories->addItem(nom);
    }
}

void FormulaireCategorie::charger()
{
    QSqlQuery requete;
    // With a failed query or no matching row the fields stay empty; columns 1 and 2 follow the id
    // column that sqlCharger selects first.
    if (!executer(requete, m_genre.sqlCharger, {{QStringLiteral(":cat_id"), id()}}) || !requete.next())
        return;
    m_categorie->setText(requete.value(1).toString());
    m_texte->setText(requete.value(2).toString());
}

QString FormulaireCategorie::categorie() const
{
    // Example: combo on "Salles" and field "Bureau" gives "Bureau"; field empty gives "Salles". In
    // the edit form the field is the only source.
    if (edition() || !m_categorie->text().isEmpty())
        return m_categorie->text();
    // The blank entry's text is null, which would be bound as NULL: no category is an empty text.
    const QString choisie = m_categories->currentText();
    return choisie.isNull() ? QStringLiteral("") : choisie;
}

QString FormulaireCategorie::choixImpossible() const
{
    // Refuses only when both a combo entry and a typed category are given, e.g. "Salles" chosen
    // and "Bureau" typed.
    if (edition() || m_categories->currentText().isEmpty() || m_categorie->text().isEmpty())
        return QString();
    return QStringLiteral("Vous devez choisir entre sélectionner une catégorie existante ou en créer une nouvelle.");
}

QString FormulaireCategorie::champsVides() const
{
    // The edit form reports no missing field, so an emptied category or text passes this step.
    if (edition())
        return QString();
    QString vides;
    if (m_genre.categorieObligatoire && categorie().isEmpty())
        vides += QStringLiteral("Catégorie ; ");
    if (m_texte->text().isEmpty())
        vides += QString::fromUtf8(m_genre.vide);
    return vides;
}

QString FormulaireCategorie::doublon()
{
    // The category placeholder of the count is ":categorie" for both lists, while the text
    // placeholder comes from cleTexte; a count that fails also returns the duplicate message, as
    // aucun refuses then.
    if (aucun(m_genre.sqlDoublon, {{QStringLiteral(":categorie"), categorie()},
                                   {QLatin1String(m_genre.cleTexte), m_texte->text()}}))
        return QString();
    return QString::fromUtf8(m_genre.texteDoublon);
}

bool FormulaireCategorie::ecrire()
{
    Valeurs valeurs{{QLatin1String(m_genre.cleCategorie), categorie()},
                    {QLatin1String(m_genre.cleTexte), m_texte->text()}};
    QSqlQuery requete;
    if (!edition())
        return executer(requete, m_genre.sqlAjouter, valeurs);
    valeurs << qMakePair(QStringLiteral(":cat_id"), QVariant(id()));
    // An update that matches no row, for instance one deleted meanwhile, is reported as a failure.
    return executer(requete, m_genre.sqlModifier, valeurs) && requete.numRowsAffected() > 0;
}

QString FormulaireCategorie::texteSucces() const
{
    return QString::fromUtf8(edition() ? m_genre.texteModification : m_genre.texteAjout);
}
