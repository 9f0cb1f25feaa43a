/*
 * Runs the add and edit forms of five lists whose rows are mainly a designation: languages,
 * places, training formats, training types and tools. genre() maps the entity kind to one static
 * Genre table of labels, field length, SQL and messages, and every method reads from that table.
 * Lists with a non-empty sqlEffacerDefaut also get a default check box, and ecrire clears every
 * row's flag inside one transaction before writing a row marked as default. Messages come from
 * citer, which puts the typed designation where the table's text has "%1".
 */
#include "records/FormulaireDesignation.h"

#include "core/Requete.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QVBoxLayout>

// What sets one list apart from the others. "%1" in a text stands for the designation.
struct FormulaireDesignation::Genre
{
    const char *groupeAjout;
    const char *groupeEdition;  // nullptr: the edit form has no group box
    const char *etiquetteAjout;
    const char *etiquetteEdition;
    // 0 means no length limit, as for ligne; the edit form's field is always unlimited.
    int longueur;               // of the add form's field
    const char *vide;           // label in the missing-fields report
    QString sqlDoublon;
    const char *cleDoublon;
    QString sqlAjouter;
    QString sqlEffacerDefaut;   // empty: the list has no default flag
    QString sqlCharger;
    int colonne;                // of the designation in the load; the flag follows it
    QString sqlModifier;
    const char *texteAjout;
    const char *texteDoublon;
    const char *texteModification;
};

namespace {

// Languages have no default flag and no load statement.
const FormulaireDesignation::Genre langue{
    "Langue", nullptr, "&Désignation :", nullptr, 80, "Désignation ; ",
    QStringLiteral("SELECT count(*) FROM langue WHERE lg_designation = :lg"), ":lg",
    QStringLiteral("INSERT INTO langue (lg_designation) VALUES (:designation)"),
    QString(), QString(), 0, QString(),
    "La langue '%1' a été ajoutée dans la base de données !",
    "La langue '%1' existe déjà dans la base de données !", nullptr};

const FormulaireDesignation::Genre lieu{
    "Lieu", nullptr, "&Désignation :", "&Désignation :", 80, "Désignation ; ",
    QStringLiteral("SELECT count(*) FROM lieu WHERE lieu_designation = :lieu"), ":lieu",
    QStringLiteral("INSERT INTO lieu (lieu_designation, lieu_defaut) VALUES (:designation, :defaut)"),
    QStringLiteral("UPDATE lieu SET lieu_defaut = 0"),
    QStringLiteral("SELECT lieu_designation, lieu_defaut FROM lieu WHERE lieu_id = :cat_id"), 0,
    QStringLiteral("UPDATE lieu SET lieu_designation = :designation, lieu_defaut = :defaut WHERE lieu_id = :cat_id"),
    "Le lieu '%1' a été ajouté dans la base de données !",
    "Le lieu '%1' existe déjà dans la base de données !",
    "Le lieu a été modifié dans la base de données !"};

const FormulaireDesignation::Genre format{
    "Format de Formation", nullptr, "&Désignation :", "&Désignation :", 80, "Désignation ; ",
    QStringLiteral("SELECT count(*) FROM format_form WHERE format_designation = :designation"), ":designation",
    QStringLiteral("INSERT INTO format_form(format_designation, format_defaut) VALUES (:designation, :defaut)"),
    QStringLiteral("UPDATE format_form SET format_defaut = 0"),
    QStringLiteral("SELECT format_designation, format_defaut FROM format_form WHERE format_id = :cat_id"), 0,
    QStringLiteral("UPDATE format_form SET format_designation = :designation, format_defaut = :defaut "
                   "WHERE format_id = :cat_id"),
    "Le format de formation '%1' a été ajouté dans la base de données !",
    "Le format de formation '%1' existe déjà dans la base de données !",
    "Le format de formation a été modifié dans la base de données !"};

const FormulaireDesignation::Genre type{
    "Type de Formation", nullptr, "&Désignation :", "&Désignation :", 80, "Désignation ; ",
    QStringLiteral("SELECT count(*) FROM type_form WHERE type_designation = :designation"), ":designation",
    QStringLiteral("INSERT INTO type_form(type_designation, type_defaut) VALUES (:designation, :defaut)"),
    QStringLiteral("UPDATE type_form SET type_defaut = 0"),
    QStringLiteral("SELECT type_designation, type_defaut FROM type_form WHERE type_id = :cat_id"), 0,
    QStringLiteral("UPDATE type_form SET type_designation = :designation, type_defaut = :defaut "
                   "WHERE type_id = :cat_id"),
    "Le type de formation '%1' a été ajouté dans la base de données !",
    "Le type de formation '%1' existe déjà dans la base de données !",
    "Le type a été modifié dans la base de données !"};

// Tools select the id first, so the designation is read from column 1.
const FormulaireDesignation::Genre outils{
    "Outils", "Outils", "Désignation :", "&Designation :", 0, "Désignation",
    QStringLiteral("SELECT count(*) FROM outils WHERE outils_designation = :designation"), ":designation",
    QStringLiteral("INSERT INTO outils(outils_designation) VALUES (:designation)"),
    QString(),
    QStringLiteral("SELECT outils_id, outils_designation FROM outils WHERE outils_id = :cat_id"), 1,
    QStringLiteral("UPDATE outils SET outils_designation = :designation WHERE outils_id = :cat_id"),
    "L'outils a été ajouté dans la base de données !",
    "L'outils existe déjà dans la base de données !",
    "L'outils a été modifié dans la base de données !"};

const FormulaireDesignation::Genre &genre(int typeEntite)
{
    // Kinds 2 to 5 choose their list; every other kind, out-of-range values included, gets the
    // tools.
    switch (typeEntite) {
    case 2: return langue;
    case 3: return lieu;
    case 4: return format;
    case 5: return type;
    default: return outils;
    }
}

QString citer(const char *texte, const QString &designation)
{
    // Every "%1" is replaced by the designation as it stands; unlike QString::arg, a designation
    // holding "%2" is not read as a marker. Example: the place duplicate text with "Salle A" gives
    // "Le lieu 'Salle A' existe déjà dans la base de données !".
    return QString::fromUtf8(texte).replace(QLatin1String("%1"), designation);
}

} // namespace

FormulaireDesignation::FormulaireDesignation(int typeEntite, QDialog *fenetre, bool edition, int id)
    : Formulaire(fenetre, edition, id), m_genre(genre(typeEntite))
{
}

void FormulaireDesignation::construire(QVBoxLayout *disposition, QHBoxLayout *)
{
    const bool ed = edition();
    m_designation = ligne("designation", ed ? 0 : m_genre.longueur);
    auto *grille = new QFormLayout;
    grille->addRow(QString::fromUtf8(ed ? m_genre.etiquetteEdition : m_genre.etiquetteAjout), m_designation);
    // Without a default flag m_defaut stays null, and charger and ecrire test it before use.
    if (!m_genre.sqlEffacerDefaut.isEmpty()) {
        m_defaut = coche("defaut", QString());
        grille->addRow(QStringLiteral("&Par défaut :"), m_defaut);
    }
    const char *titre = ed ? m_genre.groupeEdition : m_genre.groupeAjout;
    // Add titles are all set, so add forms always get a group box; of the edit forms only the
    // tools have one, and the others put their rows straight into the dialog's layout.
    if (titre) {
        auto *groupe = new QGroupBox(QString::fromUtf8(titre));
        groupe->setLayout(grille);
        disposition->addWidget(groupe);
    } else {
        disposition->addLayout(grille);
    }
    if (ed)
        charger();
}

void FormulaireDesignation::charger()
{
    QSqlQuery requete;
    // With a failed query or no matching row the fields stay empty.
    if (!executer(requete, m_genre.sqlCharger, {{QStringLiteral(":cat_id"), id()}}) || !requete.next())
        return;
    m_designation->setText(requete.value(m_genre.colonne).toString());
    // Only a flag of exactly 1 marks the default.
    if (m_defaut)
        m_defaut->setChecked(requete.value(m_genre.colonne + 1).toInt() == 1);
}

QString FormulaireDesignation::champsVides() const
{
    // The edit form reports no missing field, so an emptied designation passes this step.
    if (edition() || !m_designation->text().isEmpty())
        return QString();
    return QString::fromUtf8(m_genre.vide);
}

QString FormulaireDesignation::doublon()
{
    // The placeholder name differs by list and comes from cleDoublon; a count that fails also
    // returns the duplicate message.
    if (aucun(m_genre.sqlDoublon, {{QLatin1String(m_genre.cleDoublon), m_designation->text()}}))
        return QString();
    return citer(m_genre.texteDoublon, m_designation->text());
}

bool FormulaireDesignation::ecrire()
{
    // Always false for lists without a check box.
    const bool defaut = m_defaut && m_defaut->isChecked();
    Valeurs valeurs{{QStringLiteral(":designation"), m_designation->text()}};
    // ":defaut" is bound only for lists whose statements contain that placeholder.
    if (m_defaut)
        valeurs << qMakePair(QStringLiteral(":defaut"), QVariant(defaut ? 1 : 0));
    if (edition())
        valeurs << qMakePair(QStringLiteral(":cat_id"), QVariant(id()));

    // The old default is cleared only together with the write of the new one.
    Transaction transaction;
    // If the transaction cannot be opened nothing is written.
    if (!transaction.ouverte())
        return false;
    QSqlQuery requete;
    // The flags are cleared only when this row becomes the default; unchecking it leaves the other
    // rows alone. Example: place A is the default, saving place B checked clears A's flag, then
    // writes B with 1.
    if (defaut && !executer(requete, m_genre.sqlEffacerDefaut))
        return false;
    if (!executer(requete, edition() ? m_genre.sqlModifier : m_genre.sqlAjouter, valeurs))
        return false;
    // An update matching no row fails; like every early return here it skips valider().
    if (edition() && requete.numRowsAffected() <= 0)
        return false;
    // The result of the commit decides whether the write counts as done.
    return transaction.valider();
}

QString FormulaireDesignation::texteSucces() const
{
    return citer(edition() ? m_genre.texteModification : m_genre.texteAjout, m_designation->text());
}
