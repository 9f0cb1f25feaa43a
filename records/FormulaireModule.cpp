/*
 * Adds and edits modules and competences, whose display order is a position counted from 1 that is
 * kept free of gaps by shifting neighbouring rows. FormulairePosition holds the shared write path.
 * It reads everything table-specific (SQL text, placeholder names, messages, whether rows are
 * grouped by module) from a constant Genre, and FormulaireModule and FormulaireCompetence pass it
 * the module and competence instances below. construire must run before ecrire, since it creates
 * m_ordre and m_descr. ecrire opens a Transaction and runs inserer for an add or deplacer for an
 * edit, and reaches valider only when every statement of that branch succeeded.
 */
#include "records/FormulaireModule.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlQuery>
#include <QVBoxLayout>

// Holds everything that differs between the module list and the competence list. The statements
// use the placeholders that the methods below bind, so a placeholder renamed here must be renamed
// there too.
struct FormulairePosition::Genre
{
    // Counts rows with the same description within the scope that portee() binds; a count of zero
    // means there is no duplicate.
    QString sqlDoublon;
    const char *texteDoublon;
    QString sqlOuvrir;      // makes room at :ordre
    QString sqlAjouter;
    QString sqlOrdre;       // stored position; with the module first for a competence
    // When true, sqlOrdre returns the module id in column 0 and the position in column 1, and
    // deplacer also binds :module so that the shift stays inside that module.
    bool parModule;
    QString sqlDescendre;   // moved up: the rows from the new position to the old one go one place down
    QString sqlRemonter;    // moved down: the rows from the old position to the new one go one place up
    QString sqlModifier;
    // These are the placeholder names used by sqlModifier; they differ between the two tables, so
    // deplacer binds by these names rather than by fixed ones.
    const char *cleOrdre;
    const char *cleDescr;
    const char *texteAjout;
    const char *texteModification;
    const char *texteDisparu;
};

namespace {

// Modules form a single list over the whole table, so no statement filters by module and parModule
// is false.
const FormulairePosition::Genre module{
    QStringLiteral("SELECT COUNT(*) FROM module WHERE module_descr = :descr"),
    "Le module existe déjà dans la base de données !",
    QStringLiteral("UPDATE module SET module_ordre = module_ordre + 1 WHERE module_ordre >= :ordre"),
    QStringLiteral("INSERT INTO module(module_descr, module_ordre) VALUES (:descr, :ordre)"),
    QStringLiteral("SELECT module_ordre FROM module WHERE module_id = :cat_id"), false,
    QStringLiteral("UPDATE module SET module_ordre = module_ordre + 1 WHERE module_ordre >= :nouvel_ordre "
                   "AND module_ordre < :ancien_ordre"),
    QStringLiteral("UPDATE module SET module_ordre = module_ordre - 1 WHERE module_ordre <= :nouvel_ordre "
                   "AND module_ordre > :ancien_ordre"),
    QStringLiteral("UPDATE module SET module_ordre = :ordre, module_descr = :descr WHERE module_id = :cat_id"),
    ":ordre", ":descr",
    "Le module a été ajouté dans la base de données !",
    "Le module a été modifié dans la base de données !",
    "Ce module n'existe plus dans la base de données !"};

// Competences are ordered inside their module: every count, opening and shift filters on
// comp_module, and sqlOrdre returns the module before the position.
const FormulairePosition::Genre competence{
    QStringLiteral("SELECT COUNT(*) FROM competence WHERE comp_module = :module AND comp_descr = :descr"),
    "La compétence existe déjà dans la base de données !",
    QStringLiteral("UPDATE competence SET comp_ordre = comp_ordre + 1 WHERE comp_module = :module "
                   "AND comp_ordre >= :ordre"),
    QStringLiteral("INSERT INTO competence(comp_module, comp_descr, comp_ordre) VALUES (:module, :descr, :ordre)"),
    QStringLiteral("SELECT comp_module, comp_ordre FROM competence WHERE comp_id = :cat_id"), true,
    QStringLiteral("UPDATE competence SET comp_ordre = comp_ordre + 1 WHERE comp_ordre >= :nouvel_ordre "
                   "AND comp_ordre < :ancien_ordre AND comp_module = :module"),
    QStringLiteral("UPDATE competence SET comp_ordre = comp_ordre - 1 WHERE comp_ordre <= :nouvel_ordre "
                   "AND comp_ordre > :ancien_ordre AND comp_module = :module"),
    QStringLiteral("UPDATE competence SET comp_descr = :comp_descr, comp_ordre = :comp_ordre WHERE comp_id = :cat_id"),
    ":comp_ordre", ":comp_descr",
    "La compétence a été ajoutée dans la base de données !",
    "La compétence a été modifié dans la base de données !",
    "Cette compétence n'existe plus dans la base de données !"};

// Gives the position one past the last module, or 1 on an empty table through IFNULL. For example,
// with modules at 1, 2 and 3 it gives 4.
const QString sqlProchainModule = QStringLiteral("SELECT IFNULL(MAX(module_ordre), 0) + 1 FROM module");
// Gives the highest existing position, used as the maximum when editing, because an edited module
// only moves among existing places.
const QString sqlDernierModule = QStringLiteral("SELECT MAX(module_ordre) FROM module");
const QString sqlChargerModule =
    QStringLiteral("SELECT module_id, module_ordre, module_descr FROM module WHERE module_id = :cat_id");
// Column 0 is the id stored as combo data; column 2, the position, is shown before the
// description.
const QString sqlModules =
    QStringLiteral("SELECT module_id, module_descr, module_ordre FROM module ORDER BY module_ordre");
// Works like sqlProchainModule but counts within one module, so a module without competences gives
// 1.
const QString sqlProchaineCompetence =
    QStringLiteral("SELECT IFNULL(MAX(comp_ordre), 0) + 1 FROM competence WHERE comp_module = :module");
const QString sqlChargerCompetence = QStringLiteral(
    "SELECT comp_module, comp_id, module_descr, comp_ordre, comp_descr FROM competence INNER JOIN module ON "
    "competence.comp_module = module.module_id WHERE comp_id = :cat_id");
const QString sqlDerniereCompetence =
    QStringLiteral("SELECT MAX(comp_ordre) FROM competence WHERE comp_module = :module");

// Passed to ligne only on the add forms; the edit forms call ligne without it.
constexpr int longueurDescr = 100;
constexpr int largeurOrdre = 40;

// First column of the first row, or `defaut` when the statement fails or returns nothing.
int entier(const QString &sql, const Valeurs &valeurs, int defaut)
{
    QSqlQuery requete;
    if (!executer(requete, sql, valeurs) || !requete.next())
        return defaut;
    // An aggregate such as MAX always returns one row, so on an empty table this reads NULL as 0
    // rather than returning defaut; the qMax in reglerOrdre then lifts that 0 to 1.
    return requete.value(0).toInt();
}

} // namespace

FormulairePosition::FormulairePosition(const Genre &genre, QDialog *fenetre, bool edition, int id)
    : Formulaire(fenetre, edition, id), m_genre(genre)
{
}

QSpinBox *FormulairePosition::creerOrdre()
{
    // The minimum of 1 matches positions counted from 1; the maximum is set later by reglerOrdre,
    // once the size of the list is known.
    m_ordre = new QSpinBox;
    m_ordre->setObjectName(QStringLiteral("ordre"));
    m_ordre->setMinimum(1);
    m_ordre->setMaximumWidth(largeurOrdre);
    return m_ordre;
}

void FormulairePosition::reglerOrdre(int maximum, int valeur)
{
    // The maximum is set before the value so that setValue is not clamped to the spin box's
    // previous range; qMax keeps the maximum at 1 or more, so an empty list still allows position
    // 1.
    m_ordre->setMaximum(qMax(1, maximum));
    m_ordre->setValue(valeur);
}

QString FormulairePosition::doublon()
{
    // For a competence, portee() adds :module, so the same description may exist in different
    // modules. An empty string reports no duplicate; otherwise the table's message is returned.
    if (aucun(m_genre.sqlDoublon, portee() << qMakePair(QStringLiteral(":descr"), QVariant(m_descr->text()))))
        return QString();
    return QString::fromUtf8(m_genre.texteDoublon);
}

bool FormulairePosition::ecrire()
{
    // Cleared first so that a message from an earlier failed attempt does not replace Formulaire's
    // own message on this attempt.
    m_echec.clear();
    Transaction transaction;
    if (!transaction.ouverte())
        return false;
    QSqlQuery requete;
    if (!(edition() ? deplacer(requete) : inserer(requete)))
        return false;
    return transaction.valider();
}

bool FormulairePosition::inserer(QSqlQuery &requete)
{
    // The same value is bound to both statements. With rows at 1, 2, 3 and 4 and ordre 3, the
    // opening moves 3 and 4 to 4 and 5, and the insert then takes 3.
    const QPair<QString, QVariant> ordre(QStringLiteral(":ordre"), m_ordre->value());
    return executer(requete, m_genre.sqlOuvrir, portee() << ordre)
           && executer(requete, m_genre.sqlAjouter,
                       portee() << ordre << qMakePair(QStringLiteral(":descr"), QVariant(m_descr->text())));
}

bool FormulairePosition::deplacer(QSqlQuery &requete)
{
    // The stored position is read inside the transaction before any shift, because the shift range
    // depends on it.
    if (!executer(requete, m_genre.sqlOrdre, {{QStringLiteral(":cat_id"), id()}}))
        return false;
    // Without the stored position the shift has no range: the row was deleted meanwhile.
    if (!requete.next()) {
        m_echec = QString::fromUtf8(m_genre.texteDisparu);
        return false;
    }
    Valeurs bornes;
    if (m_genre.parModule)
        bornes << qMakePair(QStringLiteral(":module"), requete.value(0));
    // The column depends on parModule, because a competence's position follows its module in
    // sqlOrdre.
    const int ancien = requete.value(m_genre.parModule ? 1 : 0).toInt();
    const int nouveau = m_ordre->value();
    // Moving from 5 to 2 runs sqlDescendre, so rows 2 to 4 become 3 to 5. Moving from 2 to 5 runs
    // sqlRemonter, so rows 3 to 5 become 2 to 4. The strict bound leaves the moved row itself out,
    // and it is then written at the new position. Equal positions skip the shift entirely.
    if (nouveau != ancien) {
        bornes << qMakePair(QStringLiteral(":nouvel_ordre"), QVariant(nouveau))
               << qMakePair(QStringLiteral(":ancien_ordre"), QVariant(ancien));
        if (!executer(requete, nouveau < ancien ? m_genre.sqlDescendre : m_genre.sqlRemonter, bornes))
            return false;
    }
    // A row count of zero means the id matched no row, and the write fails.
    return executer(requete, m_genre.sqlModifier,
                    {{QLatin1String(m_genre.cleOrdre), nouveau},
                     {QLatin1String(m_genre.cleDescr), m_descr->text()},
                     {QStringLiteral(":cat_id"), id()}})
           && requete.numRowsAffected() > 0;
}

QString FormulairePosition::texteSucces() const
{
    return QString::fromUtf8(edition() ? m_genre.texteModification : m_genre.texteAjout);
}

QString FormulairePosition::texteEchec() const
{
    // m_echec is set only by deplacer when the row has disappeared; otherwise the text comes from
    // the base class.
    return m_echec.isEmpty() ? Formulaire::texteEchec() : m_echec;
}

FormulaireModule::FormulaireModule(QDialog *fenetre, bool edition, int id)
    : FormulairePosition(module, fenetre, edition, id)
{
}

// The add form puts its fields in a group box with a capped description; the edit form uses a
// plain layout.
void FormulaireModule::construire(QVBoxLayout *disposition, QHBoxLayout *)
{
    creerOrdre();
    if (!edition()) {
        m_descr = ligne("description", longueurDescr);
        auto *groupe = new QGroupBox(QStringLiteral("Module"));
        auto *grille = new QFormLayout(groupe);
        grille->addRow(QStringLiteral("&Ordre :"), m_ordre);
        grille->addRow(QStringLiteral("&Description :"), m_descr);
        disposition->addWidget(groupe);
        // The maximum and the value are both the next free position, so a new module defaults to
        // the end of the list, and appending is the highest choice.
        const int prochain = entier(sqlProchainModule, {}, 1);
        reglerOrdre(prochain, prochain);
        return;
    }
    m_descr = ligne("description");
    auto *grille = new QFormLayout;
    grille->addRow(QStringLiteral("&Ordre :"), m_ordre);
    grille->addRow(QStringLiteral("&Descriptif :"), m_descr);
    disposition->addLayout(grille);
    // If the row can no longer be loaded, the order falls back to 1 and the description stays
    // empty.
    const int dernier = entier(sqlDernierModule, {}, 1);
    QSqlQuery requete;
    if (executer(requete, sqlChargerModule, {{QStringLiteral(":cat_id"), id()}}) && requete.next()) {
        reglerOrdre(dernier, requete.value(1).toInt());
        m_descr->setText(requete.value(2).toString());
    } else {
        reglerOrdre(dernier, 1);
    }
}

// Only the add form requires a description; an edit reports no empty field.
QString FormulaireModule::champsVides() const
{
    if (edition() || !m_descr->text().isEmpty())
        return QString();
    return QStringLiteral("Description");
}

FormulaireCompetence::FormulaireCompetence(QDialog *fenetre, bool edition, int id)
    : FormulairePosition(competence, fenetre, edition, id)
{
}

void FormulaireCompetence::construire(QVBoxLayout *disposition, QHBoxLayout *)
{
    // The edit form shows the module as a fixed label, since deplacer shifts only within the
    // stored module. The add form offers a combo whose selection sets the range of the order
    // field.
    creerOrdre();
    if (edition()) {
        m_descr = ligne("description");
        auto *grille = new QFormLayout;
        grille->addRow(QStringLiteral("&Module :"), m_nomModule = new QLabel);
        grille->addRow(QStringLiteral("&Ordre :"), m_ordre);
        grille->addRow(QStringLiteral("&Descriptif :"), m_descr);
        disposition->addLayout(grille);
        m_nomModule->setObjectName(QStringLiteral("module"));
        charger();
        return;
    }
    m_module = new QComboBox;
    m_module->setObjectName(QStringLiteral("module"));
    m_descr = ligne("description", longueurDescr);
    // Stays at 1 of 1 until a module is chosen; majOrdreMaximum resets it when the combo changes.
    reglerOrdre(1, 1);
    auto *groupe = new QGroupBox(QStringLiteral("Compétence"));
    auto *grille = new QFormLayout(groupe);
    grille->addRow(QStringLiteral("&Module :"), m_module);
    grille->addRow(QStringLiteral("&Ordre :"), m_ordre);
    grille->addRow(QStringLiteral("&Description :"), m_descr);
    disposition->addWidget(groupe);
    remplirModules();
    // Connected once filled: opening the form changes nothing.
    connect(m_module, &QComboBox::currentIndexChanged, this, &FormulaireCompetence::majOrdreMaximum);
}

void FormulaireCompetence::remplirModules()
{
    // The blank first entry with data 0 leaves no module selected at start, and champsVides
    // reports Module while that entry is current.
    m_module->addItem(QString(), 0);
    QSqlQuery requete;
    if (!executer(requete, sqlModules))
        return;
    while (requete.next())
        m_module->addItem(requete.value(2).toString() + QStringLiteral(" - ") + requete.value(1).toString(),
                          requete.value(0).toInt());
}

void FormulaireCompetence::charger()
{
    QSqlQuery requete;
    // When the row is gone, the label and description stay empty and the order shows 1 of 1.
    if (!executer(requete, sqlChargerCompetence, {{QStringLiteral(":cat_id"), id()}}) || !requete.next()) {
        reglerOrdre(1, 1);
        return;
    }
    // The maximum is the last position inside the competence's own module, taken from column 0 of
    // the load query.
    const int dernier = entier(sqlDerniereCompetence, {{QStringLiteral(":module"), requete.value(0)}}, 1);
    m_nomModule->setText(requete.value(2).toString());
    reglerOrdre(dernier, requete.value(3).toInt());
    m_descr->setText(requete.value(4).toString());
}

// Unlike FormulaireModule, this method lists every empty field in one string, each followed by " ;
// ".
QString FormulaireCompetence::champsVides() const
{
    if (edition())
        return QString();
    QString vides;
    if (m_module->currentText().isEmpty())
        vides += QStringLiteral("Module ; ");
    if (m_descr->text().isEmpty())
        vides += QStringLiteral("Description ; ");
    return vides;
}

Valeurs FormulaireCompetence::portee() const
{
    // Binds the current combo data, which is 0 for the blank first entry; doublon and inserer use
    // this to scope their count and shift.
    return {{QStringLiteral(":module"), m_module->currentData().toInt()}};
}

void FormulaireCompetence::majOrdreMaximum(int index)
{
    // The blank entry gives 0, a module with no competences, so the next position becomes 1.
    const QVariant module = m_module->itemData(index).toInt();
    QSqlQuery requete;
    if (!executer(requete, sqlProchaineCompetence, {{QStringLiteral(":module"), module}}) || !requete.next())
        return;
    const int prochain = requete.value(0).toInt();
    // A maximum equal to the next position lets the new competence go anywhere from 1 up to the
    // end of the list.
    reglerOrdre(prochain, prochain);
}
