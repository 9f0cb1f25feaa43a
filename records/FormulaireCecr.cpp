/*
 * Adds and edits one CEFR level: grade, short description, four skill descriptions and an ALTE
 * minimum and maximum. construire builds both group boxes, loads the row in the edit form and
 * connects a shared character counter to the four text boxes. On save the base path checks the
 * empty fields, then valeursRefusees parses the ALTE scores through lireAlte, then adds test the
 * upper-cased grade for a duplicate, and ecrire parses the scores again before the insert or
 * update. Once stored the grade is fixed: the edit form shows it in a label and the update
 * statement does not set it.
 */
#include "records/FormulaireCecr.h"

#include "core/Requete.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSqlQuery>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString sqlDoublon = QStringLiteral("SELECT COUNT(*) FROM cecr WHERE cecr_grade = :grade");
const QString sqlAjouter = QStringLiteral(
    "INSERT INTO cecr (cecr_grade, cecr_descriptif, cecr_compr_orale, cecr_expr_orale, cecr_compr_ecrite, "
    "cecr_expr_ecrite, cecr_alte_min, cecr_alte_max) VALUES (:grade, :descr, :compr_orale, :expr_orale, "
    ":compr_ecrite, :expr_ecrite, :min, :max)");
// Selects every column, so charger reads them by position and depends on the table's column order.
const QString sqlCharger = QStringLiteral("SELECT * FROM cecr WHERE cecr_id = :cat_id");
const QString sqlModifier = QStringLiteral(
    "UPDATE cecr SET cecr_compr_orale = :compr_orale, cecr_descriptif = :descr, cecr_expr_orale = :expr_orale, "
    "cecr_compr_ecrite = :compr_ecrite, cecr_expr_ecrite = :expr_ecrite, cecr_alte_min = :min, "
    "cecr_alte_max = :max WHERE cecr_id = :cat_id");

// longueurAjout caps grade and description in the add form only; the two limits are budgets for
// the four descriptions together; decalageCompteur is the counter's horizontal offset.
constexpr int longueurAjout = 80;
constexpr int limiteAjout = 1000;
constexpr int limiteEdition = 1180;
constexpr int decalageCompteur = 40;

// An ALTE score typed with a decimal comma or point; an empty text is 0.
// False when the text is not a number.
bool lireAlte(const QString &texte, double &valeur)
{
    const QString t = texte.trimmed();
    if (t.isEmpty()) {
        valeur = 0;
        return true;
    }
    bool ok = false;
    // Example: "12,5" becomes "12.5" and reads as 12.5, while "abc" leaves ok false. The C locale
    // keeps the point as the separator whatever the system locale.
    valeur = QLocale::c().toDouble(QString(t).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    // A text that parses to an infinity or a NaN is refused as well.
    return ok && std::isfinite(valeur);
}

} // namespace

void FormulaireCecr::construire(QVBoxLayout *disposition, QHBoxLayout *)
{
    const bool ed = edition();
    auto *niveau = new QGroupBox;
    auto *grille = new QFormLayout(niveau);
    if (ed) {
        m_gradeFixe = new QLabel;
        m_gradeFixe->setObjectName(QStringLiteral("grade"));
        // Plain text, so a stored grade containing markup is shown literally.
        m_gradeFixe->setTextFormat(Qt::PlainText);
        grille->addRow(QStringLiteral("&Grade :"), m_gradeFixe);
    } else {
        m_grade = ligne("grade", longueurAjout);
        grille->addRow(QStringLiteral("&Grade :"), m_grade);
    }
    m_descriptif = ligne("descriptif", ed ? 0 : longueurAjout);
    m_alteMin = ligne("alteMin");
    m_alteMax = ligne("alteMax");
    grille->addRow(QStringLiteral("&Descriptif :"), m_descriptif);
    grille->addRow(QStringLiteral("&Niveau ALTE minimum :"), m_alteMin);
    grille->addRow(QStringLiteral("N&iveau ALTE maximum :"), m_alteMax);

    auto *competences = new QGroupBox(QStringLiteral("Description des compétences"));
    auto *zones = new QFormLayout(competences);
    m_comprOrale = zoneTexte("comprOrale");
    m_exprOrale = zoneTexte("exprOrale");
    m_comprEcrite = zoneTexte("comprEcrite");
    m_exprEcrite = zoneTexte("exprEcrite");
    zones->addRow(QStringLiteral("&Compréhension Orale :"), m_comprOrale);
    zones->addRow(QStringLiteral("&Expression Orale :"), m_exprOrale);
    zones->addRow(QStringLiteral("&Compréhension Ecrite :"), m_comprEcrite);
    zones->addRow(QStringLiteral("&Expression Ecrite :"), m_exprEcrite);

    disposition->addWidget(niveau);
    disposition->addWidget(competences);
    // The counter is connected after the load, so filling the boxes from the row does not fire it;
    // it first runs on the user's first change.
    if (ed)
        charger();
    for (QTextEdit *zone : {m_comprOrale, m_exprOrale, m_comprEcrite, m_exprEcrite})
        connect(zone, &QTextEdit::textChanged, this, &FormulaireCecr::compteurCecr);
}

void FormulaireCecr::charger()
{
    QSqlQuery requete;
    if (!executer(requete, sqlCharger, {{QStringLiteral(":cat_id"), id()}}) || !requete.next())
        return;
    // Read by position: the columns in table order.
    m_gradeFixe->setText(requete.value(1).toString());
    m_descriptif->setText(requete.value(2).toString());
    m_comprOrale->setPlainText(requete.value(3).toString());
    m_exprOrale->setPlainText(requete.value(4).toString());
    m_comprEcrite->setPlainText(requete.value(5).toString());
    m_exprEcrite->setPlainText(requete.value(6).toString());
    m_alteMin->setText(requete.value(7).toString());
    m_alteMax->setText(requete.value(8).toString());
}

QString FormulaireCecr::grade() const
{
    return edition() ? m_gradeFixe->text() : m_grade->text();
}

void FormulaireCecr::compteurCecr()
{
    // Example: in the add form with 300, 200, 250 and 100 characters typed, reste is 1000 - 850 =
    // 150; it goes negative once the total passes the limit. The count is shown only beside the
    // oral expression box.
    int reste = edition() ? limiteEdition : limiteAjout;
    for (const QTextEdit *zone : {m_comprOrale, m_exprOrale, m_comprEcrite, m_exprEcrite})
        reste -= zone->toPlainText().size();
    afficherReste(m_exprOrale, reste, decalageCompteur);
}

QString FormulaireCecr::champsVides() const
{
    QString vides;
    if (grade().isEmpty())
        vides += QStringLiteral("Grade ; ");
    if (m_descriptif->text().isEmpty())
        vides += QStringLiteral("Descriptif ; ");
    if (m_comprOrale->toPlainText().isEmpty())
        vides += QStringLiteral("Compréhension Orale ; ");
    if (m_exprOrale->toPlainText().isEmpty())
        vides += QStringLiteral("Expression Orale ; ");
    if (m_comprEcrite->toPlainText().isEmpty())
        vides += QStringLiteral("Compréhension Ecrite ; ");
    if (m_exprEcrite->toPlainText().isEmpty())
        vides += QStringLiteral("Expression Ecrite ; ");
    return vides;
}

QString FormulaireCecr::valeursRefusees() const
{
    double minimum = 0;
    double maximum = 0;
    // The minimum is checked first and the message quotes the text as typed; two empty fields read
    // as 0 and 0 and pass.
    if (!lireAlte(m_alteMin->text(), minimum))
        return QStringLiteral("Le niveau ALTE minimum '") + m_alteMin->text()
               + QStringLiteral("' n'est pas un nombre (exemples : 12,5 ou 12.5) !");
    if (!lireAlte(m_alteMax->text(), maximum))
        return QStringLiteral("Le niveau ALTE maximum '") + m_alteMax->text()
               + QStringLiteral("' n'est pas un nombre (exemples : 12,5 ou 12.5) !");
    // Equal scores pass; only a minimum strictly above the maximum is refused, e.g. 14 and 12.5.
    if (minimum > maximum)
        return QStringLiteral("Le niveau ALTE minimum ne peut pas être supérieur au niveau ALTE maximum !");
    return QString();
}

QString FormulaireCecr::doublon()
{
    // Upper-cased as the insert stores it, so "b1" is found as a duplicate of a stored "B1".
    if (aucun(sqlDoublon, {{QStringLiteral(":grade"), grade().toUpper()}}))
        return QString();
    return QStringLiteral("Le niveau CECR '") + grade().toUpper()
           + QStringLiteral("' existe déjà dans la base de données !");
}

bool FormulaireCecr::ecrire()
{
    double minimum = 0;
    double maximum = 0;
    // The scores are parsed again here; an unreadable one fails the write instead of storing a
    // value.
    if (!lireAlte(m_alteMin->text(), minimum) || !lireAlte(m_alteMax->text(), maximum))
        return false;
    Valeurs valeurs{{QStringLiteral(":descr"), m_descriptif->text()},
                    {QStringLiteral(":compr_orale"), m_comprOrale->toPlainText()},
                    {QStringLiteral(":expr_orale"), m_exprOrale->toPlainText()},
                    {QStringLiteral(":compr_ecrite"), m_comprEcrite->toPlainText()},
                    {QStringLiteral(":expr_ecrite"), m_exprEcrite->toPlainText()},
                    {QStringLiteral(":min"), minimum},
                    {QStringLiteral(":max"), maximum}};
    QSqlQuery requete;
    if (!edition())
        return executer(requete, sqlAjouter, valeurs << qMakePair(QStringLiteral(":grade"), QVariant(grade().toUpper())));
    valeurs << qMakePair(QStringLiteral(":cat_id"), QVariant(id()));
    // An update that matches no row is reported as a failure.
    return executer(requete, sqlModifier, valeurs) && requete.numRowsAffected() > 0;
}

QString FormulaireCecr::texteSucces() const
{
    // The success text shows the grade upper-cased, the same form the insert stores.
    return QStringLiteral("Le niveau CECR '") + grade().toUpper()
           + (edition() ? QStringLiteral("' a été modifié dans la base de données !")
                        : QStringLiteral("' a été ajouté dans la base de données !"));
}
