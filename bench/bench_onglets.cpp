// Tab host and list pages at the size of a large organisation, against the bare query.
#include "core/Constantes.h"
#include "core/WidgetPrincipal.h"
#include "records/ModeleListe.h"
#include "records/Onglet.h"
#include "Mesure.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>

namespace {

using Mesure::ligne;
using Mesure::sql;

// Reads every value of a statement's rows, as a bare loop would.
void lireTout(const QString &texte)
{
    // Forward-only lets the driver skip keeping earlier rows, as a plain read loop would.
    QSqlQuery q;
    q.setForwardOnly(true);
    q.exec(texte);
    // The column count is read once. Each value is fetched and discarded so that reading it is
    // part of the timed work.
    const int n = q.record().count();
    while (q.next())
        for (int c = 0; c < n; ++c)
            (void)q.value(c);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (!Mesure::preparerBase())
        return 1;
    std::printf("Remplissage : 20 000 entreprises, 100 000 stagiaires, 50 000 sessions...\n");
    std::fflush(stdout);
    // Builds two languages, one administrator trainer with id 1, companies 1 to 20000 and trainees
    // 1 to 100000, each trainee in company 1 + seq MOD 20000. Sessions go to trainee 1 + seq*2 MOD
    // 100000, always an odd id. Every 50th session has sess_prg_temp set, and every session whose
    // id is a multiple of 40 gets an evaluation_temp row.
    const bool ok = sql("INSERT INTO langue (lg_id, lg_designation) VALUES (1, 'Anglais'), (2, 'Espagnol')")
        && sql("INSERT INTO formateur (formateur_id, formateur_nom, formateur_prenom, formateur_login, formateur_mdp, "
               "formateur_admin) VALUES (1, 'ADMIN', 'Alice', 'admin', 'admin', 1)")
        && sql("INSERT INTO entreprise (ent_id, ent_nom, ent_contact, ent_ville, ent_pays, ent_site) "
               "SELECT seq, CONCAT('Entreprise ', seq), CONCAT('Contact ', seq), 'Lyon', 'France', "
               "CONCAT('www.e', seq, '.fr') FROM seq_1_to_20000")
        && sql("INSERT INTO stagiaire (stg_id, stg_nom, stg_prenom, stg_ent, stg_tel_direct, stg_mail) "
               "SELECT seq, CONCAT('NOM', LPAD(seq * 7919 MOD 100000, 6, '0')), CONCAT('Prénom', seq), "
               "1 + seq MOD 20000, '0472000000', CONCAT('s', seq, '@exemple.fr') FROM seq_1_to_100000")
        && sql("INSERT INTO sess (sess_stg, sess_langue, sess_formateur, sess_prg_temp) "
               "SELECT 1 + seq * 2 MOD 100000, 1 + seq MOD 2, 1, seq MOD 50 = 0 FROM seq_1_to_50000")
        && sql("INSERT INTO evaluation_temp (eval_sess, eval_debut) SELECT sess_id, 1 FROM sess WHERE sess_id MOD 40 = 0");
    if (!ok)
        return 1;

    // Logs in as frm with access 1, so estAdministrateur holds while the pages are built.
    typeConnecte = QStringLiteral("frm");
    accesConnecte = 1;
    idConnecte = 1;

    // The statements of every page of an administrator.
    const QStringList statements{
        "SELECT stg_id, stg_nom, stg_prenom, ent_nom, stg_tel_direct, stg_tel_mobile, stg_mail, "
        "CASE WHEN stg_bloque <> 0 THEN '** Oui **' ELSE 'Non' END FROM stagiaire INNER JOIN entreprise ON ent_id = stg_ent ORDER BY stg_nom",
        "SELECT ent_id, ent_nom, ent_contact, ent_poste, ent_rue, ent_cp, ent_ville, ent_pays, ent_tel, ent_site, "
        "CASE WHEN ent_bloque <> 0 THEN '** Oui **' ELSE 'Non' END FROM entreprise ORDER BY ent_nom",
        "SELECT eval_sess, stg_nom, formateur_prenom, ent_nom, lg_designation, sess_date_demarrage, sess_date_fin "
        "FROM evaluation_temp INNER JOIN sess ON sess_id = eval_sess INNER JOIN stagiaire ON stg_id = sess_stg "
        "INNER JOIN entreprise ON ent_id = stg_ent LEFT JOIN formateur ON formateur_id = sess_formateur "
        "INNER JOIN langue ON lg_id = sess_langue WHERE eval_debut = 1 ORDER BY eval_id",
        "SELECT sess_id, stg_nom, ent_nom, lg_designation, sess_date_demarrage, sess_date_fin FROM sess "
        "INNER JOIN stagiaire ON stg_id = sess_stg INNER JOIN entreprise ON ent_id = stg_ent "
        "INNER JOIN langue ON lg_id = sess_langue WHERE sess_prg_temp = 1 ORDER BY stg_nom"};

    // Bare side reads all four statements. Program side builds and destroys a whole
    // WidgetPrincipal. Seven rounds with no untimed step keep sorted index 3.
    const Mesure::Paire hote = Mesure::comparer([&] { for (const QString &s : statements) lireTout(s); },
                                                [] { WidgetPrincipal w; }, {}, 7);
    // One page against its first statement alone, again over seven rounds.
    const Mesure::Paire page = Mesure::comparer([&] { lireTout(statements.first()); },
                                                [] { Onglet o(0, QStringLiteral("stg")); }, {}, 7);

    // A host kept alive for the typing test. Its row count sums every tab's proxy.
    WidgetPrincipal w;
    int lignes = 0;
    for (int i = 0; i < w.onglets()->count(); ++i)
        lignes += qobject_cast<Onglet *>(w.onglets()->widget(i))->getProxy()->rowCount();
    // The search is typed one letter at a time, then erased back to empty, leaving no filter at
    // the end. Each setText is timed on its own, so only work done inside that call counts.
    const QStringList frappes{"n", "no", "nom", "nom0", "nom00", "nom001", "nom00", "nom0", "nom", "no", "n", ""};
    QVector<double> t;
    for (const QString &texte : frappes) {
        QElapsedTimer chrono;
        chrono.start();
        w.recherche()->setText(texte);
        t << chrono.nsecsElapsed() / 1e6;
    }
    // Sorted so that index 6 of the 12 times is the median and the last one is the worst.
    std::sort(t.begin(), t.end());

    std::printf("\n%d lignes listées sur %d onglets\n", lignes, w.onglets()->count());
    ligne("Onglets de l'administrateur (construction)", hote.programme, hote.brut);
    ligne("Page des stagiaires (ouverture)", page.programme, page.brut);
    std::printf("%-45s %9.1f ms   (médiane de %lld frappes, pire %.1f ms)\n", "Frappe dans la recherche (tous les onglets)",
                t.at(t.size() / 2), qlonglong(t.size()), t.last());
    return 0;
}
