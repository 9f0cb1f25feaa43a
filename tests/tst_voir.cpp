/*
 * Qt Test suite for the FenVoir record sheet, checking what it shows and does for trainee, company
 * and CEFR records under each kind of user. Each test connects a user through Banc::connecter,
 * builds a sheet from a kind number and a record id, then flattens its layout into one string per
 * row through decrire and element and compares that list with the expected rows. init reseeds the
 * tables before every test and cleanup disconnects the user after it. journal collects debug
 * output while a sheet is built. pendant polls for modal windows so that sheets or editors opened
 * by a click can be inspected and closed without blocking the test.
 */
#include "core/Constantes.h"
#include "records/FenEditer.h"
#include "records/FenVoir.h"
#include "records/ModeleListe.h"
#include "records/Onglet.h"
#include "support/Banc.h"
#include "support/Saisie.h"
#include "support/UiTest.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

namespace {

// Filled by capter only while a sheet is being constructed; fiche then searches it for login and
// password values.
QStringList journal;

// Keeps only the message text; the message type and source context are dropped.
void capter(QtMsgType, const QMessageLogContext &, const QString &texte) { journal << texte; }

// A table renamed for the length of a test, put back whatever happens.
struct TableCachee
{
    QString nom;
    // Whether the rename succeeded; tests assert it before relying on the table being gone.
    bool ok;
    explicit TableCachee(const QString &n) : nom(n)
    {
        QSqlQuery q;
        // Both placeholders take the same name, so "stagiaire" becomes "stagiaire_cachee".
        ok = q.exec(QStringLiteral("RENAME TABLE %1 TO %1_cachee").arg(nom));
    }
    // Runs even when a QCOMPARE returns early from the test, so the table comes back for the next
    // test.
    ~TableCachee()
    {
        QSqlQuery q;
        q.exec(QStringLiteral("RENAME TABLE %1_cachee TO %1").arg(nom));
    }
};

} // namespace

// The record sheet of trainees, companies and CEFR levels.
class TstVoir : public QObject
{
    Q_OBJECT

    // A layout item as text: values as shown, "[text]" for a button, "~" for a stretch.
    static QString element(QLayoutItem *item)
    {
        // A null item gives an empty string, which is how a form row with no label reads as "|~
        // [&Editer mes informations] ~".
        if (!item)
            return QString();
        if (item->spacerItem())
            return QStringLiteral("~");
        // Nested layouts are flattened recursively and joined by single spaces, so a row holding a
        // copy button and a label reads as "[Copier] DUPONT".
        if (QLayout *l = item->layout()) {
            QStringList parties;
            for (int i = 0; i < l->count(); ++i)
                parties << element(l->itemAt(i));
            return parties.join(QLatin1Char(' '));
        }
        QWidget *w = item->widget();
        if (auto *b = qobject_cast<QPushButton *>(w))
            return QLatin1Char('[') + b->text() + QLatin1Char(']');
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        if (auto *z = qobject_cast<QTextEdit *>(w))
            return QStringLiteral("{") + z->toPlainText() + QLatin1Char('}');
        // Any other widget type shows as "?", so an unexpected widget makes the comparison fail
        // visibly.
        return QStringLiteral("?");
    }

    // The sheet in layout order: "[title]" for a group, "label|elements" for a form row,
    // the elements alone for any other row.
    static void decrire(QLayout *l, QStringList &lignes)
    {
        // A form layout gives one line per row: a spanning item on its own, otherwise label and
        // field separated by "|".
        if (auto *grille = qobject_cast<QFormLayout *>(l)) {
            for (int r = 0; r < grille->rowCount(); ++r) {
                if (QLayoutItem *tout = grille->itemAt(r, QFormLayout::SpanningRole))
                    lignes << element(tout);
                else
                    lignes << element(grille->itemAt(r, QFormLayout::LabelRole)) + QLatin1Char('|')
                            + element(grille->itemAt(r, QFormLayout::FieldRole));
            }
            return;
        }
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem *item = l->itemAt(i);
            // Set when a sub-layout directly holds a group box, so that each group gets its own
            // "[title]" line instead of being flattened by element, which would render a group box
            // as "?".
            bool groupes = false;
            if (QLayout *sous = item->layout())
                for (int j = 0; j < sous->count(); ++j)
                    groupes |= qobject_cast<QGroupBox *>(sous->itemAt(j)->widget()) != nullptr;
            if (auto *g = qobject_cast<QGroupBox *>(item->widget())) {
                lignes << QLatin1Char('[') + g->title() + QLatin1Char(']');
                // The group's own rows follow its title line.
                decrire(g->layout(), lignes);
            } else if (groupes) {
                decrire(item->layout(), lignes);
            } else {
                lignes << element(item);
            }
        }
    }

    // A sheet with no layout gives an empty list, which is what the CEFR-for-trainer and language
    // rows of fiche_data and requeteEchouee expect.
    static QStringList description(FenVoir &f)
    {
        QStringList lignes;
        if (f.layout())
            decrire(f.layout(), lignes);
        return lignes;
    }

    // The value beside a copy button in its row.
    static QString valeurVoisine(QPushButton *copie)
    {
        // Searches every horizontal layout under the button's parent and uses the one that holds
        // the button. It takes the first label or text edit in that row whichever side of the
        // button it sits on, because some layouts put the value before the button and some after
        // it.
        const auto rangees = copie->parentWidget()->findChildren<QHBoxLayout *>();
        for (QHBoxLayout *r : rangees) {
            if (r->indexOf(copie) < 0)
                continue;
            for (int i = 0; i < r->count(); ++i) {
                QWidget *w = r->itemAt(i)->widget();
                if (auto *l = qobject_cast<QLabel *>(w))
                    return l->text();
                if (auto *z = qobject_cast<QTextEdit *>(w))
                    return z->toPlainText();
            }
        }
        // This marker differs from every seeded value, so a copy button in a row without a value
        // fails the clipboard check.
        return QStringLiteral("<sans valeur>");
    }

    // Watches for a modal sheet or editor while `action` runs, then closes it.
    template<class Fenetre>
    static QList<Fenetre *> pendant(std::function<void()> action, std::function<void(Fenetre *)> agir = {})
    {
        QList<Fenetre *> vues;
        // Polls every 10 ms. A modal dialog runs its own nested event loop, so the timer keeps
        // firing inside action() while the dialog is open.
        QTimer garde;
        garde.setInterval(10);
        connect(&garde, &QTimer::timeout, [&] {
            auto *f = qobject_cast<Fenetre *>(QApplication::activeModalWidget());
            // Each window is handled once; later ticks that still see it as the active modal
            // window are ignored.
            if (!f || vues.contains(f))
                return;
            vues << f;
            if (agir)
                agir(f);
            // agir may already have closed the window (for example by submitting an editor), so
            // reject is called only on a window that is still visible.
            if (f->isVisible())
                f->reject();
        });
        garde.start();
        action();
        // An action that opens no modal window returns an empty list. The timer is destroyed on
        // return, so the lambda never outlives the references it captures.
        return vues;
    }

private slots:
    void initTestCase()
    {
        Banc::isolerReglages();
        QString raison;
        // When the database cannot be prepared, the reason is passed to BANC_EXIGER.
        BANC_EXIGER(Banc::preparerBase(&raison), raison);
    }

    void init()
    {
        QString raison;
        // Tables are emptied before each test so that the fixed ids below never collide with rows
        // left by an earlier test.
        QVERIFY2(Banc::viderTables(&raison), qPrintable(raison));
        // Company 1 has every field filled. Company 2 is blank apart from its country, which is
        // what the "vide" case of copierAdresse reads.
        Banc::sql("INSERT INTO entreprise (ent_id, ent_nom, ent_contact, ent_contact_prenom, ent_poste, ent_rue, ent_cp, "
            "ent_ville, ent_pays, ent_tel, ent_site, ent_activite, ent_contact_mail, ent_standard, ent_login, ent_mdp) "
            "VALUES (1, 'ACME', 'Mme DURAND', 'Julie', 'DRH', '12 rue X', '21000', 'DIJON', 'FRANCE', '0380', "
            "'www.acme.fr', 'Chimie\nfine', 'julie@acme.fr', '0381', 'acmelog', 'EntMdp7'), "
            "(2, 'VIDE', '', '', '', '', '', '', 'ITALIE', '', '', '', '', '', '', '')");
        // Trainee 1 belongs to company 1 and carries markup in a multi-line field; the expected
        // rows show that markup kept as literal plain text. Trainee 2 has a NULL creation date and
        // no company.
        Banc::sql("INSERT INTO stagiaire (stg_id, stg_date_creation, stg_denom, stg_nom, stg_prenom, stg_ent, stg_tel_direct, "
            "stg_tel_mobile, stg_mail, stg_service, stg_poste, stg_poste_descr, stg_parcours_ling, stg_infos_diverses, "
            "stg_login, stg_mdp, stg_acces) VALUES "
            "(1, '2013-09-05', 'Madame', 'DUPONT', 'Anne', 1, '0102', '0607', 'anne@acme.fr', 'Achats', 'Acheteuse', "
            "'Achète\n<b>beaucoup</b>', 'Anglais B2', 'Note interne', 'adupont', 'StgMdp9', 1), "
            "(2, NULL, 'Monsieur', 'SEUL', 'Sam', NULL, '', '', '', '', '', '', '', '', 'sseul', 'x', 0)");
        Banc::sql("INSERT INTO cecr (cecr_id, cecr_grade, cecr_descriptif, cecr_compr_orale, cecr_expr_orale, "
            "cecr_compr_ecrite, cecr_expr_ecrite, cecr_alte_min, cecr_alte_max) VALUES "
            "(1, 'B2', 'Avancé', 'Comprend\ntout', 'Parle', 'Lit', 'Ecrit', 3.5, 4.5)");
        // Clearing the clipboard stops a value copied by an earlier test from satisfying a later
        // clipboard check.
        QApplication::clipboard()->clear();
    }

    // Leaves no user connected between tests; every test connects its own.
    void cleanup() { Banc::connecter(QString(), 0, 0); }

    void fiche_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("acces");
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QStringList>("lignes");

        const QString g = "[Informations Stagiaire]";
        // Profiles that get the full layout put the copy button before the value, while restreint
        // puts it after. The stored date '2013-09-05' is expected as "05/09/2013" in the full
        // layout and as "09/05/2013" in suite.
        const QStringList debut{g, "Dénomination :|Madame", "Nom :|[Copier] DUPONT", "Prénom :|[Copier] Anne"};
        const QStringList complet = debut + QStringList{
            "Entreprise :|[Copier] ACME [Voir]",
            "Date de création :|[Copier] 05/09/2013",
            "Téléphone Direct :|[Copier] 0102",
            "Téléphone Mobile :|[Copier] 0607",
            "E-mail :|[Copier] anne@acme.fr",
            "Service :|[Copier] Achats",
            "Poste :|[Copier] Acheteuse",
            "Description du Poste :|[Copier] {Achète\n<b>beaucoup</b>}",
            "Parcours Linguistique :|[Copier] {Anglais B2}",
            "Infos non publiées :|[Copier] {Note interne}",
            "~", "[&Imprimer] ~ [&Fermer]"};
        const QStringList suite{
            "Mail :|julie@acme.fr [Copier]",
            "Activité :|{Chimie\nfine} [Copier]",
            "Date de création :|09/05/2013 [Copier]",
            "Service :|Achats [Copier]",
            "Poste :|Acheteuse [Copier]",
            "Description du Poste :|{Achète\n<b>beaucoup</b>} [Copier]",
            "Parcours Linguistique :|{Anglais B2} [Copier]",
            "Infos non publiées :|{Note interne} [Copier]"};
        const QStringList restreint{g, "Dénomination :|Madame", "Nom :|DUPONT [Copier]", "Prénom :|Anne [Copier]"};
        const QStringList restreintSeul = restreint + QStringList{"Entreprise :|ACME"} + suite;
        const QStringList entreprise{
            "[Informations]",
            "Nom :|ACME [Copier]",
            "Contact :|Mme DURAND [Copier]",
            "Contact Prénom :|Julie",
            "Contact Mail :|julie@acme.fr [Copier]",
            "Poste :|DRH [Copier]",
            "Téléphone :|0380 [Copier]",
            "Standard :|0381 [Copier]",
            "Site Web :|www.acme.fr [Copier]",
            "Activité :|{Chimie\nfine} [Copier]",
            "[Adresse]", "Rue :|12 rue X", "Code Postal :|21000", "Ville :|DIJON", "Pays :|FRANCE",
            "[Copier l'adresse]", "[&Imprimer] ~ [&Fermer]"};

        // Trainer access 1 and 2 get the full trainee layout. Access 0, contacts and trainees get
        // the restricted one, and only a trainee with access 1 gets the self-edit row.
        QTest::newRow("administrateur, stagiaire") << "frm" << 1 << 0 << "Fiche Stagiaire" << complet;
        QTest::newRow("accès 2, stagiaire") << "frm" << 2 << 0 << "Fiche Stagiaire" << complet;
        QTest::newRow("formateur, stagiaire") << "frm" << 0 << 0 << "Fiche Stagiaire"
                                              << restreintSeul + QStringList{"~", "[&Imprimer] ~ [&Fermer]"};
        QTest::newRow("contact, stagiaire")
            << "ent" << 1 << 0 << "Fiche Stagiaire"
            << restreint + QStringList{"Entreprise :|ACME [Voir] [Copier]"} + suite
                   + QStringList{"~", "[&Imprimer] ~ [&Fermer]"};
        QTest::newRow("stagiaire, accès 1")
            << "stg" << 1 << 0 << "Fiche Stagiaire"
            << restreintSeul + QStringList{"|~ [&Editer mes informations] ~", "~"};
        QTest::newRow("stagiaire, accès 0") << "stg" << 0 << 0 << "Fiche Stagiaire" << restreintSeul + QStringList{"~"};
        QTest::newRow("stagiaire, accès 2") << "stg" << 2 << 0 << "Fiche Stagiaire" << restreintSeul + QStringList{"~"};
        QTest::newRow("administrateur, entreprise") << "frm" << 1 << 1 << "Fiche Entreprise" << entreprise;
        QTest::newRow("contact, entreprise") << "ent" << 0 << 1 << "Fiche Entreprise" << entreprise;
        QTest::newRow("administrateur, CECR")
            << "frm" << 1 << 6 << "Fiche Niveau CECR"
            << QStringList{"[]", "Grade :|B2 [Copier]", "Descriptif :|Avancé [Copier]",
                           "Niveau ALTE minimum :|3.5", "Niveau ALTE maximum :|4.5",
                           "[Description des compétences]",
                           "Compréhension Orale :|{Comprend\ntout} [Copier]", "Expression Orale :|{Parle} [Copier]",
                           "Compréhension Ecrite :|{Lit} [Copier]", "Expression Ecrite :|{Ecrit} [Copier]",
                           "~ [&Fermer]"};
        // An empty list means the sheet has no layout at all. Here that is CEFR for a trainer with
        // access 0, and in the next row kind 2, which also has an empty title.
        QTest::newRow("formateur, CECR") << "frm" << 0 << 6 << "Fiche Niveau CECR" << QStringList{};
        QTest::newRow("administrateur, langue") << "frm" << 1 << 2 << "" << QStringList{};
    }

    // Rows, buttons and title by user and kind; every copy button copies its row's value.
    void fiche()
    {
        QFETCH(QString, type);
        QFETCH(int, acces);
        QFETCH(int, genre);
        QFETCH(QString, titre);
        QFETCH(QStringList, lignes);
        // Connect before building the sheet, since its layout depends on the current user.
        Banc::connecter(type, acces);
        UiTest ui;
        journal.clear();
        // The handler is swapped in only around the constructor and restored right after, so
        // QTest's own output is not captured.
        const QtMessageHandler avant = qInstallMessageHandler(capter);
        FenVoir f(genre, 1, nullptr);
        qInstallMessageHandler(avant);

        QCOMPARE(f.windowTitle(), titre);
        QVERIFY(f.windowFlags() & Qt::Window);
        QCOMPARE(description(f), lignes);
        QVERIFY(ui.messages.isEmpty());
        // For kind 0 the sheet exposes the trainee's company id, which is 1 in the seed.
        if (genre == 0)
            QCOMPARE(f.idEntreprise(), 1);

        // Login and password never show, nor reach the debug output.
        QStringList textes = journal;
        for (QLabel *l : f.findChildren<QLabel *>())
            textes << l->text();
        for (QTextEdit *z : f.findChildren<QTextEdit *>()) {
            textes << z->toPlainText();
            // Every text edit on every sheet must be read-only.
            QVERIFY(z->isReadOnly());
        }
        for (const QString &t : std::as_const(textes))
            for (const char *secret : {"EntMdp7", "StgMdp9", "acmelog", "adupont"})
                QVERIFY2(!t.contains(QLatin1String(secret)), qPrintable(t));

        for (QPushButton *b : f.findChildren<QPushButton *>()) {
            if (b->text() == "Copier" || b->text() == "Voir") {
                // Copy and "Voir" buttons have a fixed height of 20 and a width of at least 40 or
                // their size hint, whichever is larger.
                QCOMPARE(b->height(), 20);
                QVERIFY(b->width() >= qMax(40, b->sizeHint().width()));
            }
            if (b->text() != "Copier")
                continue;
            // Priming the clipboard with "avant", a value no field holds, means a button that
            // copies nothing fails the comparison.
            QApplication::clipboard()->setText("avant");
            b->click();
            QCOMPARE(QApplication::clipboard()->text(), valeurVoisine(b));
        }
        // Numbers that this sheet does not show copy nothing.
        QApplication::clipboard()->setText("avant");
        // invokeMethod succeeds as long as an invokable copier(int) exists; the clipboard check
        // after the loop shows that none of these numbers copied anything. For CEFR, 1 takes the
        // place of 61.
        for (int n : {15, 16, 25, 60, 67, genre == 6 ? 1 : 61})
            QVERIFY(QMetaObject::invokeMethod(&f, "copier", Q_ARG(int, n)));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("avant"));
    }

    void copierAdresse_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("adresse");
        // The address is the street, a newline, then city and postal code separated by a space.
        // For the blank company only the newline and the space remain.
        QTest::newRow("complète") << 1 << "12 rue X\nDIJON 21000";
        QTest::newRow("vide") << 2 << "\n ";
    }

    void copierAdresse()
    {
        QFETCH(int, id);
        QFETCH(QString, adresse);
        Banc::connecter("frm", 1);
        FenVoir f(1, id, nullptr);
        QPushButton *b = Saisie::bouton(f, "Copier l'adresse");
        QCOMPARE(b->height(), 20);
        QVERIFY(b->width() >= qMax(90, b->sizeHint().width()));  // the whole text shows
        b->click();
        QCOMPARE(QApplication::clipboard()->text(), adresse);
    }

    void requeteEchouee_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("titre");
        QTest::newRow("stagiaire") << 0 << "stagiaire" << "Fiche Stagiaire";
        QTest::newRow("entreprise") << 1 << "entreprise" << "Fiche Entreprise";
        QTest::newRow("CECR") << 6 << "cecr" << "Fiche Niveau CECR";
    }

    // A failing statement: the warning, then only the title.
    void requeteEchouee()
    {
        QFETCH(int, genre);
        QFETCH(QString, table);
        QFETCH(QString, titre);
        Banc::connecter("frm", 1);
        UiTest ui;
        // Renaming the table makes the sheet's SELECT fail. The guard is declared before f, so the
        // sheet is destroyed first and the table is restored afterwards.
        TableCachee cachee(table);
        QVERIFY(cachee.ok);
        FenVoir f(genre, 1, nullptr);
        // ui.textes() gives one "title|text" entry per message box, so exactly one warning is
        // expected.
        QCOMPARE(ui.textes(), QStringList{"Erreur !|La requête n'a pas pu être exécutée ! \n Le serveur est-il lancé ?"});
        QCOMPARE(f.windowTitle(), titre);
        // After the failure no child widget is built, yet the title and the Window flag are still
        // set.
        QVERIFY(f.findChildren<QWidget *>().isEmpty());
        QVERIFY(f.windowFlags() & Qt::Window);
    }

    // A missing trainee shows empty values and its "Voir" an empty company sheet.
    void enregistrementAbsent()
    {
        Banc::connecter("frm", 1);
        UiTest ui;
        // Id 999 is not seeded, and no message box is expected for it.
        FenVoir f(0, 999, nullptr);
        QVERIFY(ui.messages.isEmpty());
        QCOMPARE(f.idEntreprise(), 0);
        // mid(1, 5) skips the group title line. The double space in the company row comes from the
        // empty company name between the two buttons.
        QCOMPARE(description(f).mid(1, 5), (QStringList{"Dénomination :|", "Nom :|[Copier] ", "Prénom :|[Copier] ",
                                                         "Entreprise :|[Copier]  [Voir]", "Date de création :|[Copier] "}));
        QStringList lignes;
        const auto vues = pendant<FenVoir>([&] { Saisie::bouton(f, "Voir")->click(); },
                                           [&](FenVoir *e) { lignes = description(*e); });
        QCOMPARE(vues.size(), 1);
        // The company sheet opened from the missing trainee shows empty values in the same layout
        // a full company sheet uses.
        QCOMPARE(lignes.mid(0, 3), (QStringList{"[Informations]", "Nom :| [Copier]", "Contact :| [Copier]"}));
        QVERIFY(ui.messages.isEmpty());
    }

    // A trainee without company still shows his own values.
    void stagiaireSansEntreprise()
    {
        // Trainee 2 is connected as himself with access 0, so the restricted layout applies.
        Banc::connecter("stg", 0, 2);
        FenVoir f(0, 2, nullptr);
        QCOMPARE(f.idEntreprise(), 0);
        // mid(2, 3) skips the group title and the Dénomination row. The company row is just the
        // label, with an empty value and no button.
        QCOMPARE(description(f).mid(2, 3), (QStringList{"Nom :|SEUL [Copier]", "Prénom :|Sam [Copier]", "Entreprise :|"}));
    }

    // "Voir" opens the company's sheet modally, at its natural size, laid out for the same user.
    void ouvrirEntreprise_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("acces");
        QTest::newRow("administrateur") << "frm" << 1;
        QTest::newRow("contact") << "ent" << 0;
    }

    void ouvrirEntreprise()
    {
        QFETCH(QString, type);
        QFETCH(int, acces);
        Banc::connecter(type, acces);
        FenVoir f(0, 1, nullptr);
        QString titre;
        QStringList lignes;
        // Starts true, so the final check passes only if the callback actually ran and found the
        // window not maximised.
        bool maximise = true;
        const auto vues = pendant<FenVoir>([&] { Saisie::bouton(f, "Voir")->click(); }, [&](FenVoir *e) {
            titre = e->windowTitle();
            lignes = description(*e);
            maximise = e->windowState() & Qt::WindowMaximized;
        });
        QCOMPARE(vues.size(), 1);
        QCOMPARE(titre, QStringLiteral("Fiche Entreprise"));
        QVERIFY(lignes.contains("Nom :|ACME [Copier]"));
        QVERIFY(!maximise);
    }

    // The trainee edits himself from his sheet; the sheet keeps what it read.
    void editerMesInformations()
    {
        // A trainee with access 1 connected as trainee 1, the only profile whose sheet has the
        // self-edit button.
        Banc::connecter("stg", 1, 1);
        UiTest ui;
        FenVoir f(0, 1, nullptr);
        QString titre;
        const auto vues = pendant<FenEditer>([&] { Saisie::bouton(f, "&Editer mes informations")->click(); }, [&](FenEditer *e) {
            titre = e->windowTitle() + QLatin1Char(' ') + QString::number(e->idEntite());
            // The editor's name field is found by its object name. Clicking Modifier writes to the
            // database before pendant closes the editor.
            e->findChild<QLineEdit *>("nom")->setText("DUPONT-MARTIN");
            Saisie::bouton(*e, "&Modifier !")->click();
        });
        QCOMPARE(vues.size(), 1);
        QCOMPARE(titre, QStringLiteral("Modifier mes Informations 1"));
        QSqlQuery q;
        QVERIFY(q.exec("SELECT stg_nom FROM stagiaire WHERE stg_id = 1") && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("DUPONT-MARTIN"));
        // The sheet already open keeps the name it read when it was built.
        QCOMPARE(description(f).at(2), QStringLiteral("Nom :|DUPONT [Copier]"));
        // A newly built sheet reads the updated name. The temporary sheet is destroyed at the end
        // of this statement.
        QCOMPARE(description(*std::make_unique<FenVoir>(0, 1, nullptr)).at(2), QStringLiteral("Nom :|DUPONT-MARTIN [Copier]"));
    }

    void depuisLaPage_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("acces");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("genre");
        QTest::addColumn<bool>("ouvre");
        QTest::addColumn<bool>("voir");  // the page shows "Voir"
        QTest::newRow("stagiaires") << "frm" << 1 << 1 << 0 << true << true;
        QTest::newRow("entreprises") << "frm" << 1 << 1 << 1 << true << true;
        QTest::newRow("CECR") << "frm" << 1 << 1 << 6 << true << true;
        QTest::newRow("lieux") << "frm" << 1 << 1 << 3 << false << false;
        QTest::newRow("formateurs") << "frm" << 1 << 1 << 7 << false << false;
        QTest::newRow("évaluations à traiter") << "frm" << 1 << 1 << 12 << false << true;
        QTest::newRow("programmes à traiter") << "frm" << 1 << 1 << 13 << false << true;
        QTest::newRow("page simple d'un formateur") << "frm" << 0 << 2 << 0 << true << true;
        QTest::newRow("page simple d'un contact") << "ent" << 0 << 1 << 0 << true << true;
    }

    // "Voir" and a double-click open the sheet of the row, maximised, without reloading the list.
    void depuisLaPage()
    {
        QFETCH(QString, type);
        QFETCH(int, acces);
        QFETCH(int, id);
        QFETCH(int, genre);
        QFETCH(bool, ouvre);
        QFETCH(bool, voir);
        // Seeds a trainer, language, place, session and pending evaluation so that each page kind
        // in the data has something to list.
        Banc::sql("INSERT INTO formateur (formateur_id, formateur_nom) VALUES (2, 'PROF')");
        Banc::sql("INSERT INTO langue (lg_id, lg_designation) VALUES (1, 'Anglais')");
        Banc::sql("INSERT INTO lieu (lieu_id, lieu_designation) VALUES (4, 'Lyon')");
        // Trainee 2 and, for kind 1, company 2 are removed so that each list holds exactly one
        // row, which the rowCount check requires.
        Banc::sql("DELETE FROM stagiaire WHERE stg_id = 2");
        // The access date is set to tomorrow from the current date, so the session still counts as
        // open whenever the test runs.
        Banc::sql(QStringLiteral("INSERT INTO sess (sess_id, sess_stg, sess_langue, sess_formateur, sess_prg_temp, sess_acces_long) "
                           "VALUES (1, 1, 1, 2, 1, '%1')")
                .arg(QDate::currentDate().addDays(1).toString("yyyy-MM-dd")));
        Banc::sql("INSERT INTO evaluation_temp (eval_sess, eval_debut) VALUES (1, 1)");
        if (genre == 1)
            Banc::sql("DELETE FROM entreprise WHERE ent_id = 2");
        Banc::connecter(type, acces, id);
        Onglet page(genre, "x");
        QCOMPARE(page.getProxy()->rowCount(), 1);
        const int idLigne = page.getProxy()->index(0, 0).data().toInt();
        const QModelIndex cellule = page.getProxy()->index(0, 1);
        page.vue()->setCurrentIndex(cellule);
        // The signal is emitted as a user click on the selected cell would emit it, before the
        // visibility of "Voir" is read.
        emit page.vue()->clicked(cellule);
        QPushButton *boutonVoir = Saisie::bouton(page, "Voir");
        QCOMPARE(!boutonVoir->isHidden(), voir);

        QStringList ouvertes;
        // Each opened sheet is recorded as "kind id parentIsPage maximised", with the bools
        // printed as 1 or 0.
        const auto noter = [&](FenVoir *f) {
            ouvertes << QStringLiteral("%1 %2 %3 %4")
                            .arg(f->typeEntite())
                            .arg(f->idEntite())
                            .arg(f->parent() == &page)
                            .arg(bool(f->windowState() & Qt::WindowMaximized));
        };
        pendant<FenVoir>([&] { emit page.vue()->doubleClicked(cellule); }, noter);
        // "Voir" is clicked only on pages that show it; the double-click is always tried.
        if (voir)
            pendant<FenVoir>([&] { boutonVoir->click(); }, noter);
        const QString attendue = QStringLiteral("%1 %2 1 1").arg(genre).arg(idLigne);
        // When sheets open, each route produces the same line: the row's kind and id, parented to
        // the page and maximised. QStringList(n, value) repeats that line once per route.
        QCOMPARE(ouvertes, ouvre ? QStringList(voir ? 2 : 1, attendue) : QStringList{});
        if (voir)
            QVERIFY(boutonVoir->isEnabled());
    }

    // The print is the whole window scaled to the page.
    void impression_data()
    {
        QTest::addColumn<int>("genre");
        QTest::newRow("stagiaire") << 0;
        QTest::newRow("entreprise") << 1;
    }

    void impression()
    {
        QFETCH(int, genre);
        Banc::connecter("frm", 1);
        UiTest ui;
        QTemporaryDir dossier;
        FenVoir f(genre, 1, nullptr);
        // The window is resized and filled with red so the printed window can be located in the
        // PDF by colour.
        f.resize(1600, 800);
        f.setAutoFillBackground(true);
        QPalette p = f.palette();
        p.setColor(QPalette::Window, Qt::red);
        f.setPalette(p);

        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.size(), QSize(1600, 800));

        // Setting ui.pdf to a file in the temporary directory before clicking gives the print a
        // file to be read back from.
        ui.pdf = dossier.filePath("fiche.pdf");
        Saisie::bouton(f, "&Imprimer")->click();
        QVERIFY(ui.messages.isEmpty());
        QSize page;
        // zoneRougeImprimee is given the PDF path and an output page size, and returns the red
        // area of the print.
        const QRect rouge = zoneRougeImprimee(ui.pdf, &page);
        QVERIFY(!rouge.isEmpty());
        // The window's frame spans the printable width and keeps its 2:1 shape.
        QVERIFY2(rouge.width() > page.width() * 0.8, qPrintable(QString::number(rouge.width())));
        // A 1600×800 window has a ratio of 2.0, so a printed width/height ratio between 1.9 and
        // 2.1 shows the window was scaled without being distorted.
        QVERIFY2(qAbs(double(rouge.width()) / rouge.height() - 2.0) < 0.1,
                 qPrintable(QStringLiteral("%1x%2").arg(rouge.width()).arg(rouge.height())));
    }
};

// The class is defined in this .cpp with Q_OBJECT, so the generated moc file must be included
// here; QTEST_MAIN supplies main and runs the private slots as tests.
QTEST_MAIN(TstVoir)
#include "tst_voir.moc"
