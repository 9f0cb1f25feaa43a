/*
 * Exercises the main window's tab host and the record list pages built by Onglet against a test
 * database. initTestCase isolates settings, prepares the base and sets the map host. init empties
 * the tables and inserts three companies, three trainers, one language and a mail 0 body, and
 * cleanup logs out, so each test starts from the same rows with no user. Tests log in with
 * connecter before building any widget, then read rows through the page's proxy, press buttons or
 * simulate clicks, and check the links recorded in m_liens and the dialogs caught by UiTest.
 */
#include "core/Constantes.h"
#include "core/WidgetPrincipal.h"
#include "platform/Installation.h"
#include "records/Mail.h"
#include "records/ModeleListe.h"
#include "records/Onglet.h"
#include "support/Banc.h"
#include "support/Saisie.h"
#include "support/UiTest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QUrlQuery>
#include <QtTest>

using Banc::connecter;
using Banc::sql;
using Saisie::bouton;

// Tab host and record list pages.
class TstOnglets : public QObject
{
    Q_OBJECT

    Liens m_liens;

    // Tab labels in tab order, so a comparison also checks the order of the pages.
    QStringList titres(QTabWidget *t)
    {
        QStringList l;
        for (int i = 0; i < t->count(); ++i)
            l << t->tabText(i);
        return l;
    }

    // isHidden is used rather than isVisible because the page is never shown, and isVisible would
    // then be false for every button; only buttons hidden explicitly are left out. Sorting makes
    // the result independent of layout order.
    QStringList boutonsVisibles(Onglet &page)
    {
        QStringList l;
        for (QPushButton *b : page.findChildren<QPushButton *>())
            if (!b->isHidden())
                l << b->text();
        l.sort();
        return l;
    }

    // Reads through the proxy, so the list follows the current sort and filter, and c is a proxy
    // column.
    QStringList colonne(Onglet &page, int c)
    {
        QStringList l;
        for (int r = 0; r < page.getProxy()->rowCount(); ++r)
            l << page.getProxy()->index(r, c).data().toString();
        return l;
    }

    // ligne and col are positions in the view's model, so they follow the sorted order. The
    // current index is set first and clicked is emitted by hand, since no mouse event reaches a
    // view that is never shown.
    void cliquer(Onglet &page, int ligne, int col)
    {
        QTableView *vue = page.vue();
        const QModelIndex i = vue->model()->index(ligne, col);
        vue->setCurrentIndex(i);
        emit vue->clicked(i);
    }

private slots:
    void initTestCase()
    {
        Banc::isolerReglages();
        QString raison;
        BANC_EXIGER(Banc::preparerBase(&raison), raison);
        QVERIFY(Banc::reglerInstallation("hoteCarte=cartes.example\n"));
    }

    void init()
    {
        QString raison;
        QVERIFY2(Banc::viderTables(&raison), qPrintable(raison));
        sql("INSERT INTO entreprise (ent_id, ent_nom, ent_rue, ent_cp, ent_ville, ent_pays, ent_site) VALUES "
            "(1, 'ACME', '3 rue Haute', '69001', 'Lyon', 'France', 'www.acme.fr'), (2, 'Zeta', '', '', '', '', 'www.'), "
            "(3, 'Mal', 'x', '1', 'Paris', '', 'javascript:alert(1)')");
        // Trainer 1 has the admin flag, trainer 2 the resp_ped flag and an address carrying a
        // query, trainer 3 neither flag and no address.
        sql("INSERT INTO formateur (formateur_id, formateur_nom, formateur_prenom, formateur_mail, formateur_admin, formateur_resp_ped) VALUES "
            "(1, 'ADMIN', 'Alice', 'alice@exemple.fr', 1, 0), (2, 'PROF', 'Bob', 'bob@exemple.fr?cc=x@y.z', 0, 1), "
            "(3, 'ADMIN2', 'Carl', '', 0, 0)");
        sql("INSERT INTO langue (lg_id, lg_designation) VALUES (1, 'Anglais')");
        // The &, # and newline in this body test how the mail link encodes it.
        sql("UPDATE mail SET mail_corps = 'Cordialement & merci #1\nBrivelle' WHERE mail_id = 0");
        // Links recorded by an earlier test would break the empty checks in liens.
        m_liens.ouverts.clear();
    }

    // An empty type with zeros logs out, so no test inherits the previous user.
    void cleanup() { connecter(QString(), 0, 0); }

    void ongletsSelonUtilisateur_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("acces");
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("attendus");
        QTest::addColumn<bool>("recherche");
        const QStringList complet{"Stagiaires", "Entreprises", "Formateurs", "Langues", "Lieux", "Formats de Formation",
                                  "Types de Formation", "CECR", "Modules", "Compétences", "Divers", "Outils",
                                  "Commentaires de Formation", "Mails"};
        // acces 0 for a trainer gives only the trainee page, an unknown level 2 gives no page but
        // still a search box, and the company contact gets no search box.
        QTest::newRow("formateur") << "frm" << 0 << 2 << QStringList{"Stagiaires"} << true;
        QTest::newRow("contact entreprise") << "ent" << 1 << 1 << QStringList{"Stagiaires"} << false;
        QTest::newRow("accès inconnu") << "frm" << 2 << 1 << QStringList{} << true;
        // Trainer 1, with formateur_admin set, gets two pages more than trainer 3, whose flags are
        // both 0.
        QTest::newRow("administrateur") << "frm" << 1 << 1
                                        << complet + QStringList{"Evaluations à traiter", "Programmes à traiter"} << true;
        QTest::newRow("administrateur sans drapeaux") << "frm" << 1 << 3 << complet << true;
    }

    void ongletsSelonUtilisateur()
    {
        QFETCH(QString, type);
        QFETCH(int, acces);
        QFETCH(int, id);
        QFETCH(QStringList, attendus);
        QFETCH(bool, recherche);
        connecter(type, acces, id);
        WidgetPrincipal hote;
        QCOMPARE(titres(hote.onglets()), attendus);
        QCOMPARE(hote.recherche() != nullptr, recherche);
        for (int i = 0; i < hote.onglets()->count(); ++i)
            QCOMPARE(hote.onglets()->widget(i)->accessibleName(), QStringLiteral("Onglet"));
        // The search box takes at most nine characters.
        if (recherche)
            QCOMPARE(hote.recherche()->maxLength(), 9);
    }

    // More rows than a query model fetches at once: sorting and filtering see them all.
    void pageGrandeListe()
    {
        // The number is 299 - i padded to three digits: i = 0 inserts NOM299 and i = 299 inserts
        // NOM000, so insertion order is the reverse of name order and ids rise as names fall.
        QStringList valeurs;
        for (int i = 0; i < 300; ++i)
            valeurs << QStringLiteral("('NOM%1', 'P', 1, 'n%1@x.fr')").arg(299 - i, 3, 10, QChar('0'));
        sql("INSERT INTO stagiaire (stg_nom, stg_prenom, stg_ent, stg_mail) VALUES " + valeurs.join(','));
        // An accented, blocked trainee, for the accent-aware filter and for the blocked column
        // shown as "** Oui **".
        sql("INSERT INTO stagiaire (stg_nom, stg_prenom, stg_ent, stg_bloque) VALUES ('Éloïse', 'Zoé', 1, 1)");
        connecter("frm", 1);
        WidgetPrincipal hote;
        auto *page = qobject_cast<Onglet *>(hote.onglets()->widget(0));
        // 300 generated rows plus Éloïse.
        QCOMPARE(page->getProxy()->rowCount(), 301);
        QVERIFY(page->vue()->isColumnHidden(0));
        QCOMPARE(page->getProxy()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nom"));
        QCOMPARE(page->getProxy()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Accès Bloqué"));
        // The page opens sorted by name ascending, not in insertion order.
        QCOMPARE(colonne(*page, 1).first(), QStringLiteral("NOM000"));
        QCOMPARE(colonne(*page, 1).at(299), QStringLiteral("NOM299"));
        QVERIFY(!page->vue()->alternatingRowColors());

        // A click on a title sorts all rows; the current row stays on its record.
        page->vue()->setCurrentIndex(page->getProxy()->index(5, 1));
        // Row 5 held NOM005 before sorting; after the descending sort that record lies far down,
        // yet currentIndex still reads NOM005.
        page->vue()->sortByColumn(1, Qt::DescendingOrder);
        QCOMPARE(colonne(*page, 1).mid(0, 2), (QStringList{"Éloïse", "NOM299"}));
        QCOMPARE(page->vue()->currentIndex().data().toString(), QStringLiteral("NOM005"));
        page->vue()->sortByColumn(0, Qt::DescendingOrder);  // numbers, not texts
        // A text sort would put "99" above "100"; ids must compare as numbers.
        QVERIFY(page->getProxy()->index(0, 0).data().toInt() > page->getProxy()->index(1, 0).data().toInt());
        QCOMPARE(colonne(*page, 1).at(300), QStringLiteral("NOM299"));  // the first row inserted
        // Back to name order for the filter checks below.
        page->vue()->sortByColumn(1, Qt::AscendingOrder);

        hote.recherche()->setText("nom29");  // case-insensitive, on every page
        QCOMPARE(colonne(*page, 1), (QStringList{"NOM290", "NOM291", "NOM292", "NOM293", "NOM294", "NOM295", "NOM296",
                                                 "NOM297", "NOM298", "NOM299"}));
        hote.recherche()->setText("ÉLOÏ");
        QCOMPARE(colonne(*page, 1), QStringList{"Éloïse"});
        QCOMPARE(colonne(*page, 7), QStringList{"** Oui **"});
        // Tab 3 is Langues; its one row, Anglais, is hidden by the text typed once in the host's
        // search box.
        auto *langues = qobject_cast<Onglet *>(hote.onglets()->widget(3));
        QCOMPARE(langues->getProxy()->rowCount(), 0);

        // The filter survives a reload: a new record that does not match stays hidden.
        hote.recherche()->setText("nom29");
        sql("INSERT INTO stagiaire (stg_nom, stg_prenom, stg_ent) VALUES ('AUTRE', 'A', 1)");
        // actualiser reloads from the database; with "nom29" still typed, only the same ten
        // matches remain and AUTRE is filtered out.
        page->actualiser();
        QCOMPARE(page->getProxy()->rowCount(), 10);
        hote.recherche()->clear();
        // 300 generated rows + Éloïse + AUTRE = 302.
        QCOMPARE(page->getProxy()->rowCount(), 302);
    }

    void boutons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("visibles");
        const QString q = "Quitter Korvane!";
        // type is the page kind given to Onglet; labels are sorted, so "Quitter Korvane!" sits
        // between Editer and Supprimer.
        QTest::newRow("stagiaires") << 0 << QStringList{"Ajouter", "Editer", q, "Supprimer", "Voir"};
        QTest::newRow("langues") << 2 << QStringList{"Ajouter", q, "Supprimer"};
        QTest::newRow("lieux") << 3 << QStringList{"Ajouter", "Editer", q, "Supprimer"};
        QTest::newRow("CECR") << 6 << QStringList{"Ajouter", "Editer", q, "Supprimer", "Voir"};
        QTest::newRow("évaluations à traiter") << 12 << QStringList{q, "Voir"};
        QTest::newRow("programmes à traiter") << 13 << QStringList{q, "Voir"};
    }

    void boutons()
    {
        QFETCH(int, type);
        QFETCH(QStringList, visibles);
        // These inserts, with the language from init, give each listed page exactly one row, as
        // the row count below checks.
        sql("INSERT INTO stagiaire (stg_id, stg_nom, stg_prenom, stg_ent) VALUES (1, 'A', 'B', 1)");
        sql("INSERT INTO cecr (cecr_id, cecr_grade) VALUES (1, 'A1')");
        sql("INSERT INTO lieu (lieu_id, lieu_designation) VALUES (1, 'Lyon')");
        sql("INSERT INTO sess (sess_id, sess_stg, sess_langue, sess_prg_temp) VALUES (1, 1, 1, 1)");
        sql("INSERT INTO evaluation_temp (eval_sess, eval_debut) VALUES (1, 1)");
        connecter("frm", 1);
        Onglet page(type, "x");
        QCOMPARE(boutonsVisibles(page), visibles);
        // Only the trainee page, type 0, draws without alternating row colours.
        QCOMPARE(page.vue()->alternatingRowColors(), type != 0);
        QCOMPARE(page.getProxy()->rowCount(), 1);
        // Row buttons start disabled; bouton gives null for a label the page lacks, hence the test
        // before use.
        for (const char *t : {"Voir", "Editer", "Supprimer"})
            if (QPushButton *b = bouton(page, t))
                QVERIFY(!b->isEnabled());
        QVERIFY(bouton(page, "Quitter Korvane!")->shortcut().isEmpty());  // Ctrl+Q is the main window's
        // Clicking a cell selects a row and enables the row buttons.
        cliquer(page, 0, 1);
        for (const char *t : {"Voir", "Editer", "Supprimer"})
            QVERIFY(bouton(page, t)->isEnabled());
        // Reloading clears the selection, so the row buttons go back to disabled.
        page.actualiser();
        for (const char *t : {"Voir", "Editer", "Supprimer"})
            QVERIFY(!bouton(page, t)->isEnabled());
    }

    void evaluationsSansFormateur()
    {
        sql("INSERT INTO stagiaire (stg_id, stg_nom, stg_prenom, stg_ent) VALUES (1, 'DUPONT', 'B', 1), (2, 'ALBERT', 'C', 1)");
        // Session 1 has no trainer and two evaluation rows, session 2 has trainer 2, Bob. The page
        // shows two rows sorted by name, and the session without a trainer keeps its row with an
        // empty trainer cell rather than being dropped.
        sql("INSERT INTO sess (sess_id, sess_stg, sess_langue, sess_formateur) VALUES (1, 1, 1, NULL), (2, 2, 1, 2)");
        sql("INSERT INTO evaluation_temp (eval_sess, eval_debut) VALUES (1, 1), (1, 0), (2, 1)");
        connecter("frm", 1);
        Onglet page(12, "eval_temp");
        QCOMPARE(colonne(page, 1), (QStringList{"ALBERT", "DUPONT"}));
        QCOMPARE(colonne(page, 0), (QStringList{"2", "1"}));
        QCOMPARE(colonne(page, 2), (QStringList{"Bob", ""}));
    }

    void competencesParModule()
    {
        // Module order runs opposite to ids: Ecrit (order 1) comes before Oral (order 2), then
        // competence order inside each, giving e1 e2 o1 o2 from rows inserted o2 first.
        sql("INSERT INTO module (module_id, module_descr, module_ordre) VALUES (1, 'Oral', 2), (2, 'Ecrit', 1)");
        sql("INSERT INTO competence (comp_module, comp_descr, comp_ordre) VALUES "
            "(1, 'o2', 2), (1, 'o1', 1), (2, 'e2', 2), (2, 'e1', 1)");
        connecter("frm", 1);
        Onglet page(9, "comp");
        QCOMPARE(colonne(page, 4), (QStringList{"e1", "e2", "o1", "o2"}));
        QVERIFY(page.vue()->isColumnHidden(1));
    }

    void pageSimple_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("noms");
        // Trainer 2 at access level 0 and the contact of company 2 each see only their own
        // trainees.
        QTest::newRow("formateur") << "frm" << 2 << QStringList{"ACTIF", "PERMANENT"};
        QTest::newRow("entreprise") << "ent" << 2 << QStringList{"AUTREENT"};
    }

    void pageSimple()
    {
        QFETCH(QString, type);
        QFETCH(int, id);
        QFETCH(QStringList, noms);
        const QString aujourdhui = QDate::currentDate().toString("yyyy-MM-dd");
        const QString demain = QDate::currentDate().addDays(1).toString("yyyy-MM-dd");
        sql("INSERT INTO stagiaire (stg_id, stg_nom, stg_prenom, stg_ent, stg_acces_form) VALUES "
            "(1, 'ACTIF', 'a', 1, 0), (2, 'EXPIRE', 'b', 1, 0), (3, 'PERMANENT', 'c', 1, 1), (4, 'AUTRE', 'd', 1, 0), "
            "(5, 'AUTREENT', 'e', 2, 0)");
        // %1 is tomorrow and %2 today. Trainer 2 reaches ACTIF through sessions ending tomorrow,
        // EXPIRE only through one ending today, and PERMANENT as sess_formateur3 on a session
        // ending today but with stg_acces_form set, so access ending today counts as closed unless
        // that flag is set. AUTRE has only trainer 1; AUTREENT has no session, yet it is the one
        // trainee of company 2.
        sql(QStringLiteral("INSERT INTO sess (sess_stg, sess_langue, sess_formateur, sess_formateur3, sess_acces_long) VALUES "
                           "(1, 1, 1, 2, '%1'), (1, 1, 2, NULL, '%1'), (2, 1, 2, NULL, '%2'), (3, 1, NULL, 2, '%2'), "
                           "(4, 1, 1, NULL, '%1')")
                .arg(demain, aujourdhui));
        connecter(type, 0, id);
        Onglet page(0, "stg");
        QCOMPARE(colonne(page, 1), noms);
        // On this restricted page only Voir remains of the row buttons, and the quit label carries
        // an & mnemonic.
        QCOMPARE(boutonsVisibles(page), (QStringList{"&Quitter Korvane!", "Voir"}));
        QVERIFY(!bouton(page, "Voir")->isEnabled());
        cliquer(page, 0, 1);
        QVERIFY(bouton(page, "Voir")->isEnabled());
    }

    void liens_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("ligne");   // of the list sorted by column 1
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("lien");  // empty: nothing opens
        QTest::addColumn<QString>("message");
        // Among trainers, row 0 is the plain address, row 1 the address with a query, which is
        // refused with a message instead of opening, and row 2 the empty address.
        QTest::newRow("mail d'un formateur") << 7 << 0 << 3 << "mailto:alice@exemple.fr" << "";
        QTest::newRow("mail à plusieurs destinataires") << 7 << 1 << 3 << ""
            << "Action Impossible|« bob@exemple.fr?cc=x@y.z » n'est pas une adresse e-mail valide.";
        QTest::newRow("mail vide") << 7 << 2 << 3 << "" << "";
        QTest::newRow("site") << 1 << 0 << 9 << "http://www.acme.fr" << "";
        QTest::newRow("site réduit à www.") << 1 << 2 << 9 << "" << "";
        QTest::newRow("site qui n'est pas web") << 1 << 1 << 9 << "" << "";
        // The map link uses the hoteCarte host with path /maps and the address in q; company 2 has
        // no city and opens nothing.
        QTest::newRow("carte") << 1 << 0 << 4 << "http://cartes.example/maps" << "";
        QTest::newRow("carte sans ville") << 1 << 2 << 4 << "" << "";
        QTest::newRow("autre colonne") << 1 << 0 << 1 << "" << "";
    }

    void liens()
    {
        QFETCH(int, type);
        QFETCH(int, ligne);
        QFETCH(int, col);
        QFETCH(QString, lien);
        QFETCH(QString, message);
        connecter("frm", 1);
        UiTest ui;
        Onglet page(type, "x");
        cliquer(page, ligne, col);
        // Each dialog appears in ui.textes() as one string, title and text joined by |, as in the
        // message column.
        QCOMPARE(ui.textes(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (lien.isEmpty()) {
            QVERIFY(m_liens.ouverts.isEmpty());
            return;
        }
        QCOMPARE(m_liens.ouverts.size(), 1);
        const QUrl ouvert = m_liens.ouverts.first();
        // The query is removed for this comparison; its items are decoded and checked below.
        QCOMPARE(ouvert.toString(QUrl::RemoveQuery), lien);
        const QUrlQuery requete(ouvert);
        if (ouvert.scheme() == "mailto")
            QCOMPARE(requete.queryItemValue("body", QUrl::FullyDecoded),
                     QStringLiteral("\n\nCordialement & merci #1\nBrivelle"));
        if (col == 4)
            QCOMPARE(requete.queryItemValue("q", QUrl::FullyDecoded), QStringLiteral("3 rue Haute, Lyon 69001 France"));
    }

    void lienMailEncode()
    {
        // The body holds query delimiters, a plus, spaces, a newline, an accent and a literal %41,
        // all of which must decode back unchanged.
        const QString corps = "a&b=c #d +e\nf é %41";
        const QUrl l = lienMail("x@y.fr", "Sujet & co", corps);
        QCOMPARE(l.scheme(), QStringLiteral("mailto"));
        QCOMPARE(l.path(), QStringLiteral("x@y.fr"));
        const QUrlQuery q(l);
        QCOMPARE(q.queryItems(QUrl::FullyDecoded).size(), 2);
        // subject comes first of the two items.
        QCOMPARE(q.queryItems(QUrl::FullyDecoded).at(0).first, QStringLiteral("subject"));
        QCOMPARE(q.queryItemValue("subject", QUrl::FullyDecoded), QStringLiteral("Sujet & co"));
        QCOMPARE(q.queryItemValue("body", QUrl::FullyDecoded), corps);
        // With no address the path stays empty, so the link starts mailto:?subject=.
        QVERIFY(lienMail("", "s", "b").toString().startsWith("mailto:?subject="));
        QVERIFY(adresseMailValide("jean.dupont@exemple.fr"));
        // Lists, queries, spaces, a missing @ and a double @ are all rejected.
        for (const char *faux : {"a@b.fr,c@d.fr", "a@b.fr?cc=c@d.fr", "a b@c.fr", "pas-une-adresse", "a@b@c"})
            QVERIFY2(!adresseMailValide(faux), faux);
    }
};

QTEST_MAIN(TstOnglets)
#include "tst_onglets.moc"
