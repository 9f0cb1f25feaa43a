/*
 * Deletes one record of a given kind after a confirmation, and reports success or the cause of
 * failure in a message box. genre() maps the kind number to its question, delete statement and
 * texts. supprimerEnregistrement checks the protected mail rows, asks, then runs either the plain
 * delete or, for modules and competences, a transaction that also closes the gap in their order
 * numbers. A delete blocked by a referencing row is recognised through classer() and shows the
 * kind's refusal text. The result is true when the record was deleted, or when a module or
 * competence was found already gone.
 */
#include "records/Suppression.h"

#include "core/Requete.h"
#include "platform/Ihm.h"

#include <QSqlError>
#include <QSqlQuery>

#include <iterator>

namespace {

// Every statement uses the placeholder :cat_id, so one binding serves every kind.
const QString sqlSupprimerStagiaire = QStringLiteral("DELETE FROM stagiaire WHERE stg_id = :cat_id");
const QString sqlSupprimerEntreprise = QStringLiteral("DELETE FROM entreprise WHERE ent_id = :cat_id");
const QString sqlSupprimerLangue = QStringLiteral("DELETE FROM langue WHERE lg_id = :cat_id");
const QString sqlSupprimerLieu = QStringLiteral("DELETE FROM lieu WHERE lieu_id = :cat_id");
const QString sqlSupprimerFormat = QStringLiteral("DELETE FROM format_form WHERE format_id = :cat_id");
const QString sqlSupprimerType = QStringLiteral("DELETE FROM type_form WHERE type_id = :cat_id");
const QString sqlSupprimerCecr = QStringLiteral("DELETE FROM cecr WHERE cecr_id = :cat_id");
const QString sqlSupprimerFormateur = QStringLiteral("DELETE FROM formateur WHERE formateur_id = :cat_id");
const QString sqlSupprimerModule = QStringLiteral("DELETE FROM module WHERE module_id = :cat_id");
const QString sqlSupprimerCompetence = QStringLiteral("DELETE FROM competence WHERE comp_id = :cat_id");
const QString sqlSupprimerDivers = QStringLiteral("DELETE FROM divers WHERE div_id = :cat_id");
const QString sqlSupprimerOutils = QStringLiteral("DELETE FROM outils WHERE outils_id = :cat_id");
const QString sqlSupprimerCommentaire = QStringLiteral("DELETE FROM commentaire_form WHERE comm_id = :cat_id");
const QString sqlSupprimerMail = QStringLiteral("DELETE FROM mail WHERE mail_id = :cat_id");

const QString sqlOrdreModule = QStringLiteral("SELECT module_ordre FROM module WHERE module_id = :cat_id");
// This closes the gap left by a module. Example: with orders 1 to 5, deleting order 3 turns 4 and
// 5 into 3 and 4.
const QString sqlRemonterModules =
    QStringLiteral("UPDATE module SET module_ordre = module_ordre - 1 WHERE module_ordre > :ordre");
const QString sqlOrdreCompetence =
    QStringLiteral("SELECT comp_ordre, comp_module FROM competence WHERE comp_id = :cat_id");
// The same shift, limited to the competences of one module.
const QString sqlRemonterCompetences = QStringLiteral(
    "UPDATE competence SET comp_ordre = comp_ordre - 1 WHERE comp_ordre > :ordre AND comp_module = :module");
// Removes the programme lines that point at the competence, before the competence itself.
const QString sqlSupprimerProgrammesCompetence = QStringLiteral("DELETE FROM programme WHERE prg_comp = :cat_id");

const QString titreConfirmation = QStringLiteral("Confirmation");
// The trailing line feed puts the kind's hint on its own line.
const QString prefixeRefus = QStringLiteral("La requête n'a pas pu être exécutée ! \n");

const QString questionCompetenceProgrammes =
    QStringLiteral("Voulez-vous tout de même supprimer compétence ?\n"
                   "Remarque : cela supprimera la compétence dans les programmes associés.");
const QString texteMailProtege = QStringLiteral("Ce mail est utilisé par Korvane et ne peut pas être supprimé.");
const QString texteModuleDisparu = QStringLiteral("Ce module n'existe plus dans la base de données !");
const QString texteCompetenceDisparue = QStringLiteral("Cette compétence n'existe plus dans la base de données !");

// Rows 0 to 3 of `mail`: the signature and the three login mails.
constexpr int dernierMailProtege = 3;

struct Genre
{
    // suppression points at one of the statements above; null marks a kind that cannot be deleted.
    // refus is used only for a reference error.
    QString question;
    const QString *suppression;
    QString succes;
    QString refus; // shown when a row still references the record
};

// Indexed by record kind; kinds 12 and 13 cannot be deleted.
const Genre *genre(int typeEntite)
{
    // Entry n serves kind n, in the numbering of the list pages, so the order of entries must not
    // change. Kinds 10, 11, 14 and 15 show requeteEchoueeCourt even for a reference error.
    static const Genre genres[] = {
        {QStringLiteral("Etes-vous sûr de vouloir supprimer ce stagiaire ?"), &sqlSupprimerStagiaire,
         QStringLiteral("Le stagiaire a été supprimé de la base de données !"),
         prefixeRefus + QStringLiteral("Des sessions sont peut-être rattachées à ce stagiaire...")},
        {QStringLiteral("Etes-vous sûr de vouloir supprimer cette entreprise ?"), &sqlSupprimerEntreprise,
         QStringLiteral("L'entreprise a été supprimée de la base de données !"),
         prefixeRefus + QStringLiteral("Des stagiaires sont peut-être rattachés à cette entreprise...")},
        {QStringLiteral("Etes-vous sûr de vouloir supprimer cette langue ?"), &sqlSupprimerLangue,
         QStringLiteral("La langue a été supprimée de la base de données !"),
         prefixeRefus + QStringLiteral("Des formations sont peut-être rattachées à cette langue...")},
        {QStringLiteral("Etes-vous sûr de vouloir supprimer ce lieu ?"), &sqlSupprimerLieu,
         QStringLiteral("Le lieu a été supprimé de la base de données !"),
         prefixeRefus + QStringLiteral("Des formations sont peut-être rattachées à ce lieu...")},
        {QStringLiteral("Etes-vous sûr de vouloir supprimer ce format de formation ?"), &sqlSupprimerFormat,
         QStringLiteral("Le format de formation a été supprimé de la base de données !"),
         prefixeRefus + QStringLiteral("Des formations sont peut-être rattachées à ce format...")},
        {QStringLiteral("Etes-vous sûr de vouloir supprimer ce type de formation ?"), &sqlSupprimerType,
         QStringLiteral("Le type de formation a été supprimé de la base de données !"),
         prefixeRefus + QStringLiteral("Des formations sont peut-être rattachées à ce type...")},
        {QStringLiteral("Etes-vous sûr de vouloir supprimer ce niveau CECR ?"), &sqlSupprimerCecr,
         QStringLiteral("Le niveau cecr a été supprimé de la base de données !"),
         prefixeRefus + QStringLiteral("Des formations sont peut-être rattachées à ce niveau CECR...")},
        {QStringLiteral("Etes-vous sûr de vouloir supprimer ce formateur ?"), &sqlSupprimerFormateur,
         QStringLiteral("Le formateur a été supprimé de la base de données !"),
         prefixeRefus + QStringLiteral("Des formations sont peut-être rattachées à ce formateur...")},
        {QStringLiteral("Etes-vous sûr de vouloir supprimer ce module ?"), &sqlSupprimerModule,
         QStringLiteral("Le module a été supprimé de la base de données !"),
         prefixeRefus + QStringLiteral("Des compétences sont peut-être rattachées à ce module...")},
        {QStringLiteral("Etes-vous sûr de vouloir supprimer cette compétence ?"), &sqlSupprimerCompetence,
         QStringLiteral("La compétence a été supprimée de la base de données !"),
         prefixeRefus + QStringLiteral("Un programme de formation est peut-être rattaché à cette compétence...")},
        {QStringLiteral("Etes-vous sûr de vouloir supprimer cet élement ?"), &sqlSupprimerDivers,
         QStringLiteral("L'élement a été supprimé de la base de données !"), requeteEchoueeCourt},
        {QStringLiteral("Etes-vous sûr de vouloir supprimer cet outils ?"), &sqlSupprimerOutils,
         QStringLiteral("L'outils a été supprimé de la base de données !"), requeteEchoueeCourt},
        {QString(), nullptr, QString(), QString()},
        {QString(), nullptr, QString(), QString()},
        {QStringLiteral("Etes-vous sûr de vouloir supprimer ce commentaire ?"), &sqlSupprimerCommentaire,
         QStringLiteral("Le commentaire de formation a été supprimé de la base de données !"), requeteEchoueeCourt},
        {QStringLiteral("Etes-vous sûr de vouloir supprimer ce mail ?"), &sqlSupprimerMail,
         QStringLiteral("Le mail a été supprimé de la base de données !"), requeteEchoueeCourt},
    };
    // For example, kinds 12, 13, 16 and -1 all give null.
    if (typeEntite < 0 || typeEntite >= int(std::size(genres)) || !genres[typeEntite].suppression)
        return nullptr;
    return &genres[typeEntite];
}

// The refusal text when a row still references the record, otherwise the usual text.
QString texteEchec(const QSqlQuery &requete, const QString &refus)
{
    // Any error class other than a reference gives the generic requeteEchouee.
    return classer(requete.lastError()) == ErreurBdd::Reference ? refus : requeteEchouee;
}

// Absente means the statement ran but returned no row. Echouee means the statement itself failed.
enum class Lecture { Lue, Absente, Echouee };

Lecture lireOrdreModule(QSqlQuery &requete, int id, int &ordre)
{
    // ordre is written only when the result is Lue.
    if (!executer(requete, sqlOrdreModule, {{QStringLiteral(":cat_id"), id}}))
        return Lecture::Echouee;
    if (!requete.next())
        return Lecture::Absente;
    ordre = requete.value(0).toInt();
    return Lecture::Lue;
}

Lecture lireOrdreCompetence(QSqlQuery &requete, int id, int &ordre, int &module)
{
    if (!executer(requete, sqlOrdreCompetence, {{QStringLiteral(":cat_id"), id}}))
        return Lecture::Echouee;
    if (!requete.next())
        return Lecture::Absente;
    ordre = requete.value(0).toInt();
    module = requete.value(1).toInt();
    return Lecture::Lue;
}

// Reports a position that could not be read; true when the record is already gone.
bool signalerLecture(QWidget *parent, Lecture lecture, const QString &disparu)
{
    // This is called only with Absente or Echouee. Echouee gets the generic error and returns
    // false.
    if (lecture == Lecture::Absente) {
        Ihm::avertir(parent, titreActionImpossible, disparu);
        return true;
    }
    Ihm::avertir(parent, titreErreur, requeteEchouee);
    return false;
}

// Module: the delete and the move up of the later modules form one transaction.
bool supprimerModule(QWidget *parent, const Genre &g, int id)
{
    Transaction transaction;
    // If no transaction opens, nothing has been read or changed yet.
    if (!transaction.ouverte()) {
        Ihm::avertir(parent, titreErreur, requeteEchouee);
        return false;
    }
    QSqlQuery requete;
    int ordre = 0;
    // The position is read inside the transaction, so the shift uses the order of the row actually
    // deleted.
    const Lecture lecture = lireOrdreModule(requete, id, ordre);
    if (lecture != Lecture::Lue) {
        transaction.annuler();
        return signalerLecture(parent, lecture, texteModuleDisparu);
    }
    // A module that competences still point to gets its refusal text.
    if (!executer(requete, sqlSupprimerModule, {{QStringLiteral(":cat_id"), id}})) {
        transaction.annuler();
        Ihm::avertir(parent, titreErreur, texteEchec(requete, g.refus));
        return false;
    }
    // The shift and the commit share one failure branch. annuler also runs after a failed valider.
    if (!executer(requete, sqlRemonterModules, {{QStringLiteral(":ordre"), ordre}}) || !transaction.valider()) {
        transaction.annuler();
        Ihm::avertir(parent, titreErreur, requeteEchouee);
        return false;
    }
    Ihm::informer(parent, titreSucces, g.succes);
    return true;
}

// Competence: a refusal because programmes use it leads to a second question; the programme lines,
// the competence and the move up of its later siblings then go together or not at all.
bool supprimerCompetence(QWidget *parent, const Genre &g, int id)
{
    // The block around the first attempt is closed, and that transaction cancelled, before the
    // second question is asked.
    const QString cle = QStringLiteral(":cat_id");
    QSqlQuery requete;
    int ordre = 0;
    int module = 0;
    {
        Transaction transaction;
        if (!transaction.ouverte()) {
            Ihm::avertir(parent, titreErreur, requeteEchouee);
            return false;
        }
        const Lecture lecture = lireOrdreCompetence(requete, id, ordre, module);
        if (lecture != Lecture::Lue) {
            transaction.annuler();
            return signalerLecture(parent, lecture, texteCompetenceDisparue);
        }
        // If no programme uses the competence, this first delete succeeds, and the shift and
        // commit finish the work.
        if (executer(requete, sqlSupprimerCompetence, {{cle, id}})) {
            if (!executer(requete, sqlRemonterCompetences,
                          {{QStringLiteral(":ordre"), ordre}, {QStringLiteral(":module"), module}})
                || !transaction.valider()) {
                transaction.annuler();
                Ihm::avertir(parent, titreErreur, requeteEchouee);
                return false;
            }
            Ihm::informer(parent, titreSucces, g.succes);
            return true;
        }
        // Only a reference error leads on to the second question; any other error ends here.
        const bool reference = classer(requete.lastError()) == ErreurBdd::Reference;
        transaction.annuler();
        if (!reference) {
            Ihm::avertir(parent, titreErreur, requeteEchouee);
            return false;
        }
        // The refusal is shown first, then the question about deleting the programme lines.
        Ihm::avertir(parent, titreErreur, g.refus);
    }

    // Answering no leaves everything as it was.
    if (!Ihm::confirmer(parent, titreConfirmation, questionCompetenceProgrammes))
        return false;

    Transaction transaction;
    if (!transaction.ouverte()) {
        Ihm::avertir(parent, titreErreur, requeteEchouee);
        return false;
    }
    // Read again: the positions may have moved while the question was open.
    const Lecture lecture = lireOrdreCompetence(requete, id, ordre, module);
    if (lecture != Lecture::Lue) {
        transaction.annuler();
        return signalerLecture(parent, lecture, texteCompetenceDisparue);
    }
    // These steps are ordered so that programme lines go before the competence they reference. The
    // first failing step stops the chain, and requete keeps that step's error for texteEchec.
    if (!executer(requete, sqlSupprimerProgrammesCompetence, {{cle, id}})
        || !executer(requete, sqlSupprimerCompetence, {{cle, id}})
        || !executer(requete, sqlRemonterCompetences,
                     {{QStringLiteral(":ordre"), ordre}, {QStringLiteral(":module"), module}})
        || !transaction.valider()) {
        // A reference error here gives requeteEchoueeCourt; any other error gives requeteEchouee.
        const QString texte = texteEchec(requete, requeteEchoueeCourt);
        transaction.annuler();
        Ihm::avertir(parent, titreErreur, texte);
        return false;
    }
    Ihm::informer(parent, titreSucces, g.succes);
    return true;
}

} // namespace

bool supprimerEnregistrement(QWidget *parent, int typeEntite, int id)
{
    const Genre *g = genre(typeEntite);
    // An unknown or undeletable kind returns false without any message.
    if (!g)
        return false;
    // Kind 15 ids 0 to 3 are refused before any question. For example, id 2 gets the warning and
    // id 4 goes on.
    if (typeEntite == 15 && id >= 0 && id <= dernierMailProtege) {
        Ihm::avertir(parent, titreActionImpossible, texteMailProtege);
        return false;
    }
    if (!Ihm::confirmer(parent, titreConfirmation, g->question))
        return false;

    // Modules and competences show their own messages and run their own transactions.
    if (typeEntite == 8)
        return supprimerModule(parent, *g, id);
    if (typeEntite == 9)
        return supprimerCompetence(parent, *g, id);

    QSqlQuery requete;
    // The kind's statement is bound to id and run as a single statement.
    if (!executer(requete, *g->suppression, {{QStringLiteral(":cat_id"), id}})) {
        Ihm::avertir(parent, titreErreur, texteEchec(requete, g->refus));
        return false;
    }
    Ihm::informer(parent, titreSucces, g->succes);
    return true;
}
