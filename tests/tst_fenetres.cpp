/*
 * Drives the add and edit record dialogs and the list page directly against a test database.
 * UiTest captures the message boxes. m_liens collects the mailto links handed over for sending.
 * initTestCase prepares the base and the installation settings once. init empties the tables and
 * seeds companies, one trainer and two trainees before every test, and cleanup resets the global
 * connected-user state after it. Modal windows opened by a click are answered by callbacks
 * registered with Banc::surModal before that click. Failures are provoked by altering the schema
 * or adding a trigger just before a click and undoing it just after.
 */
#include "core/Constantes.h"
#include "platform/Installation.h"
#include "records/FenAjouter.h"
#include "records/FenEditer.h"
#include "records/Formulaire.h"
#include "records/ModeleListe.h"
#include "records/Onglet.h"
#include "support/Banc.h"
#include "support/Saisie.h"
#include "support/UiTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QTableView>
#include <QTextEdit>
#include <QUrlQuery>
#include <QtTest>

using namespace Saisie;
using Banc::sql;
#include <memory>

// The add and edit dialogs: titles, button rows, the save order, the proposed
// account, the login mails, the trainee's form, the mail templates and the signature.

class TstFenetres : public QObject
{
    Q_OBJECT

    Liens m_liens;

    // Texts of the button row, left to right, with "|" for a stretch.
    static QStringList rangee(QDialog &f)
    {
        QStringList l;
        // Only horizontal layouts placed directly in the dialog's top layout count, so button rows
        // nested inside group boxes are skipped. Layout items that are neither push buttons nor
        // spacers add nothing.
        const auto boites = f.findChildren<QHBoxLayout *>();
        for (QHBoxLayout *b : boites) {
            if (b->parent() != f.layout())
                continue;
            for (int i = 0; i < b->count(); ++i) {
                if (auto *p = qobject_cast<QPushButton *>(b->itemAt(i)->widget()))
                    l << p->text();
                else if (b->itemAt(i)->spacerItem())
                    l << QStringLiteral("|");
            }
        }
        return l;
    }

    static QDialog *dialogue(int type, int id)
    {
        // An id of 0 selects the add dialog, and any other id edits that row. The caller owns the
        // returned dialog; the tests hold it in a unique_ptr.
        if (id == 0)
            return new FenAjouter(type, nullptr);
        return new FenEditer(type, id, nullptr);
    }

    // Line edits by object name.
    static void remplirChamps(QWidget &f, const QVariantMap &champs)
    {
        // The keys are object names of line edits, and each value is written as text through
        // setText.
        for (auto it = champs.cbegin(); it != champs.cend(); ++it)
            ligne(f, qPrintable(it.key()))->setText(it.value().toString());
    }

    static QStringList textesDesLignes(QWidget &f)
    {
        QStringList l;
        // Serves as a before/after snapshot: it records every line edit's name and text in
        // findChildren order, so a form left untouched compares equal.
        for (QLineEdit *e : f.findChildren<QLineEdit *>())
            l << e->objectName() + QLatin1Char('=') + e->text();
        return l;
    }

    void ecrireModele(int id, const QString &sujet, const QString &corps)
    {
        QSqlQuery q;
        QVERIFY(q.prepare(QStringLiteral("UPDATE mail SET mail_sujet = :sujet, mail_corps = :corps WHERE mail_id = :id")));
        q.bindValue(QStringLiteral(":sujet"), sujet);
        q.bindValue(QStringLiteral(":corps"), corps);
        q.bindValue(QStringLiteral(":id"), id);
        QVERIFY(q.exec());
        // Exactly one row must change, so a template id missing from the table fails here rather
        // than later in the test.
        QCOMPARE(q.numRowsAffected(), 1);
    }

    // Changes whenever an account row changes.
    static QString empreinteDesComptes()
    {
        QSqlQuery q;
        // CHECKSUM TABLE returns one row per table with the checksum in column 1. The checksums
        // are joined with ";" into one string, so a change to any account table changes the
        // result. A failed query returns a marker that never equals a real result.
        if (!q.exec(QStringLiteral("CHECKSUM TABLE stagiaire, entreprise, formateur")))
            return QStringLiteral("<échec>");
        QString e;
        while (q.next())
            e += q.value(1).toString() + QLatin1Char(';');
        return e;
    }

    // Row 0 of the mail table holds the signature, not a template.
    static QString signature() { return valeur(QStringLiteral("SELECT mail_corps FROM mail WHERE mail_id = 0")); }

    // Selects a row of the page as a click does.
    static void choisir(Onglet &page, int rang)
    {
        // Column 1 is used because the name lists read their values from that column.
        // setCurrentIndex does not emit clicked, so the signal is emitted by hand to trigger
        // whatever the page does on a click.
        const QModelIndex i = page.vue()->model()->index(rang, 1);
        page.vue()->setCurrentIndex(i);
        emit page.vue()->clicked(i);
    }

    // Opens the editor of a row from the page and saves it under a new name; returns the
    // editor's title followed by the name it loaded.
    static QString renommerDepuisLaPage(Onglet &page, int rang, const QString &nom)
    {
        choisir(page, rang);
        QString vu;
        // The callback ignores any window that is not an edit dialog by returning false. For the
        // editor, it records the title and the loaded name, then renames and saves.
        Banc::surModal([&](QWidget *w) {
            auto *f = qobject_cast<FenEditer *>(w);
            if (!f)
                return false;
            vu = f->windowTitle() + QLatin1Char(' ') + ligne(*f, "nom")->text();
            ligne(*f, "nom")->setText(nom);
            bouton(*f, "&Modifier !")->click();
            return true;
        });
        // The handler must already be registered, because this click opens the editor modally and
        // returns only after it closes.
        bouton(page, "Editer")->click();
        return vu;
    }

    // A complete trainee add form.
    static void remplir(FenAjouter &f)
    {
        // The surname is typed in lower case. ajoutReussi expects it stored in upper case and the
        // first name left as typed. No civility is chosen, so the dialog's default is used.
        ligne(f, "nom")->setText(QStringLiteral("martin"));
        ligne(f, "prenom")->setText(QStringLiteral("Léa"));
        auto *ent = champ<QComboBox>(f, "entreprise");
        // The company is picked by its text, so the test does not depend on where it sits in the
        // sorted list.
        ent->setCurrentIndex(ent->findText(QStringLiteral("ACME")));
        ligne(f, "mail")->setText(QStringLiteral("lea@acme.fr"));
        ligne(f, "login")->setText(QStringLiteral("lmartin"));
        ligne(f, "mdp")->setText(QStringLiteral("Secret1"));
        ligne(f, "confirmation")->setText(QStringLiteral("Secret1"));
    }

private slots:
    void initTestCase()
    {
        Banc::isolerReglages();
        QString raison;
        BANC_EXIGER(Banc::preparerBase(&raison), raison);
        // The web host set here is what *urlKVN* expands to in the login mails.
        QVERIFY(Banc::reglerInstallation("hoteWeb=web.example:8080\n"));
    }

    void init()
    {
        QString raison;
        // Every test starts from the same rows. Company 1 has a login and company 2 has none.
        // Trainee 1 has a full account, HTML-like text in the job description and a link to
        // company 2. Trainee 2 is linked to company 1, is blocked, has no access, and has an empty
        // mail, login and password. The "Docteur" civility is used to check how an unknown value
        // opens.
        QVERIFY2(Banc::viderTables(&raison), qPrintable(raison));
        sql("INSERT INTO entreprise (ent_id, ent_nom, ent_login) VALUES (1, 'ACME', 'acme'), (2, 'Beta', NULL)");
        sql("INSERT INTO formateur (formateur_id, formateur_nom, formateur_prenom, formateur_login) "
            "VALUES (1, 'PROF', 'Paul', 'pprof')");
        sql("INSERT INTO stagiaire (stg_id, stg_date_creation, stg_denom, stg_nom, stg_prenom, stg_ent, stg_mail, "
            "stg_poste_descr, stg_login, stg_mdp, stg_acces, stg_bloque, stg_acces_form) VALUES "
            "(1, '2024-03-05', 'Madame', 'DURAND', 'Zoé', 2, 'zoe@beta.fr', 'Ligne 1\n<b>2</b>', 'zdurand', 'Mdp9', 1, 0, 1), "
            "(2, '2024-01-01', 'Docteur', 'ROUX', 'Ivan', 1, '', '', '', '', 0, 1, 0)");
        // The captured links are cleared, so each test counts only the links it produced.
        m_liens.ouverts.clear();
    }

    void cleanup()
    {
        // These globals are read by the dialogs and the page to tailor them to the connected user.
        // Resetting them stops a role set by one test from leaking into the next.
        typeConnecte.clear();
        accesConnecte = 0;
        idConnecte = 0;
    }

    // The rows show the proposal: the first letter of the first name followed by part of the
    // surname, all in lower case. A seven-letter surname keeps six letters ("Durandx" gives
    // "ldurand"). The forty-letter surname keeps its first six and last four letters. Without a
    // first name, six letters of the surname remain. Accented letters are kept, and the hyphen and
    // apostrophe fall beyond the kept part.
    void loginPropose_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QString>("login");
        QTest::newRow("simple") << "Dupont" << "Jean" << "jdupont";
        QTest::newRow("court") << "Li" << "A" << "ali";
        QTest::newRow("six") << "Martin" << "Léa" << "lmartin";
        QTest::newRow("sept") << "Durandx" << "Léa" << "ldurand";
        QTest::newRow("quarante") << QString("ABCDEF") + QString(30, 'x') + "WXYZ" << "Kim" << "kabcdefwxyz";
        QTest::newRow("sans prénom") << "Bernardin" << "" << "bernar";
        QTest::newRow("accents") << "ÉLOÏSE-D'ARC" << "Ève" << "èéloïse";
        QTest::newRow("vide") << "" << "" << "";
    }

    void loginPropose()
    {
        QFETCH(QString, nom);
        QFETCH(QString, prenom);
        QFETCH(QString, login);
        QCOMPARE(::loginPropose(nom, prenom), login);
    }

    void motDePassePropose()
    {
        QSet<QString> vus;
        // Each of the 40 draws must be "jdupont" followed by an integer from 0 to 999. mid(7)
        // skips the seven characters of that login.
        for (int i = 0; i < 40; ++i) {
            const QString mdp = ::motDePassePropose(QStringLiteral("jdupont"));
            QVERIFY(mdp.startsWith(QLatin1String("jdupont")));
            bool ok = false;
            const int n = mdp.mid(7).toInt(&ok);
            QVERIFY(ok && n >= 0 && n < 1000);
            QCOMPARE(QString::number(n), mdp.mid(7));  // no leading zeros
            vus << mdp;
        }
        // Proposals of the same second must not repeat.
        QVERIFY(vus.size() > 1);
    }

    void titres_data()
    {
        // Type numbers select the kind of record. An empty expected title means the dialog sets
        // none for that kind: types 12 and 13 have no title in either dialog, and type 2 has none
        // when editing.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("connecte");
        QTest::addColumn<QString>("ajout");
        QTest::addColumn<QString>("edition");
        QTest::newRow("stagiaire") << 0 << "frm" << "Ajouter un Stagiaire" << "Modifier un Stagiaire";
        // The connected role changes only the edit title: a trainee editing his own row sees a
        // personal title.
        QTest::newRow("stagiaire lui-même") << 0 << "stg" << "Ajouter un Stagiaire" << "Modifier mes Informations";
        QTest::newRow("entreprise") << 1 << "frm" << "Ajouter une Entreprise" << "Modifier une Entreprise";
        QTest::newRow("langue") << 2 << "frm" << "Ajouter une Langue" << "";
        QTest::newRow("cecr") << 6 << "frm" << "Ajouter un Niveau CECR" << "Modifier un Niveau CECR";
        QTest::newRow("divers") << 10 << "frm" << "Ajouter Divers" << "Modifier un Element";
        QTest::newRow("évaluations") << 12 << "frm" << "" << "";
        QTest::newRow("programmes") << 13 << "frm" << "" << "";
        QTest::newRow("mail") << 15 << "frm" << "Ajouter un Mail" << "Modifier un Mail";
    }

    void titres()
    {
        QFETCH(int, type);
        QFETCH(QString, connecte);
        QFETCH(QString, ajout);
        QFETCH(QString, edition);
        typeConnecte = connecte;
        FenAjouter a(type, nullptr);
        FenEditer e(type, 1, nullptr);
        QCOMPARE(a.windowTitle(), ajout);
        QCOMPARE(e.windowTitle(), edition);
        // Both dialogs must be separate top-level windows even though they have no parent.
        QVERIFY(a.windowFlags() & Qt::Window);
        QVERIFY(e.windowFlags() & Qt::Window);
        // An add dialog without a title is expected to have no buttons at all.
        if (ajout.isEmpty())
            QVERIFY(a.findChildren<QPushButton *>().isEmpty());
    }

    void rangeeDeBoutons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("ajout");
        QTest::addColumn<QStringList>("edition");
        // "|" stands for the stretch that pushes the save buttons to the right. The trainee editor
        // has no "&Fermer", while the mail editor keeps one.
        QTest::newRow("stagiaire") << 0 << QStringList{"&Envoyer login/mdp", "|", "&Ajouter !", "&Fermer"}
                                   << QStringList{"&Envoyer login/mdp", "|", "&Modifier !"};
        QTest::newRow("mail") << 15 << QStringList{"Voir/Modifier la Signature", "|", "&Ajouter !", "&Fermer"}
                              << QStringList{"Voir/Modifier la Signature", "|", "&Modifier !", "&Fermer"};
    }

    void rangeeDeBoutons()
    {
        QFETCH(int, type);
        QFETCH(QStringList, ajout);
        QFETCH(QStringList, edition);
        FenAjouter a(type, nullptr);
        QCOMPARE(rangee(a), ajout);
        FenEditer e(type, 1, nullptr);
        QCOMPARE(rangee(e), edition);
    }

    // Each refusal keeps the dialog open with the fields as typed; the checks come in
    // the order: mandatory fields, password and confirmation, duplicate, login in use.
    void ordreDesControles_data()
    {
        // The empty-field message lists every missing field, separated by " ; ". A single missing
        // company still ends with "Entreprise ; ", while a missing confirmation has no separator.
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("message");
        const QString vide = "Action Impossible|Veuillez remplir les champs vides :\n";
        QTest::newRow("formulaire vide")
            << "vide" << vide + "Nom ; Prénom ; Entreprise ; Login ; Mot de passe ; Mot de passe (confirmation)";
        QTest::newRow("sans confirmation") << "confirmation" << vide + "Mot de passe (confirmation)";
        QTest::newRow("sans entreprise") << "entreprise" << vide + "Entreprise ; ";
        QTest::newRow("casse du mot de passe") << "casse" << "Erreur !|Les mots de passes doivent être identiques !";
        // With a duplicate name and mismatched passwords, the password error wins, which shows
        // that the password check runs before the duplicate check.
        QTest::newRow("doublon avant mot de passe")
            << "doublon+casse" << "Erreur !|Les mots de passes doivent être identiques !";
        QTest::newRow("doublon") << "doublon" << "Erreur !|Le stagiaire 'Zoé DURAND' existe déjà dans la base de données !";
        // The trainer's stored login is "pprof". Refusing "PProf" shows that login comparison
        // ignores case. The message quotes the login as it was typed.
        QTest::newRow("login d'un formateur") << "login formateur" << "Erreur !|Le login 'PProf' est déjà utilisé par un autre compte !";
        QTest::newRow("login d'une entreprise") << "login entreprise" << "Erreur !|Le login 'acme' est déjà utilisé par un autre compte !";
        QTest::newRow("login d'un stagiaire") << "login stagiaire" << "Erreur !|Le login 'zdurand' est déjà utilisé par un autre compte !";
    }

    void ordreDesControles()
    {
        QFETCH(QString, cas);
        QFETCH(QString, message);
        UiTest ui;
        FenAjouter f(0, nullptr);
        // Every case except "vide" starts from a complete form and breaks one thing. The prefix
        // and suffix tests let "doublon+casse" apply both the duplicate name and the lower-case
        // confirmation.
        if (cas != QLatin1String("vide"))
            remplir(f);
        if (cas == QLatin1String("confirmation"))
            ligne(f, "confirmation")->clear();
        if (cas == QLatin1String("entreprise"))
            champ<QComboBox>(f, "entreprise")->setCurrentIndex(0);
        if (cas.endsWith(QLatin1String("casse")))
            ligne(f, "confirmation")->setText(QStringLiteral("secret1"));
        if (cas.startsWith(QLatin1String("doublon"))) {
            // The lower-case surname still matches the stored upper-case one, so the duplicate
            // check ignores case.
            ligne(f, "nom")->setText(QStringLiteral("durand"));
            ligne(f, "prenom")->setText(QStringLiteral("Zoé"));
        }
        if (cas == QLatin1String("login formateur"))
            ligne(f, "login")->setText(QStringLiteral("PProf"));
        if (cas == QLatin1String("login entreprise"))
            ligne(f, "login")->setText(QStringLiteral("acme"));
        if (cas == QLatin1String("login stagiaire"))
            ligne(f, "login")->setText(QStringLiteral("zdurand"));
        const QString nomTape = ligne(f, "nom")->text();

        bouton(f, "&Ajouter !")->click();
        // After any refusal there is exactly one message, the dialog is not accepted, the typed
        // name is still there, and the table still holds only the two seeded trainees.
        QCOMPARE(ui.textes(), QStringList{message});
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QCOMPARE(ligne(f, "nom")->text(), nomTape);
        QCOMPARE(valeur("SELECT COUNT(*) FROM stagiaire"), QStringLiteral("2"));
    }

    void ajoutReussi()
    {
        UiTest ui;
        FenAjouter f(0, nullptr);
        remplir(f);
        // The text is longer than the counter's limit (325, see compteur) and must still be stored
        // in full.
        champ<QTextEdit>(f, "parcoursLing")->setPlainText(QString(400, 'p'));
        champ<QCheckBox>(f, "accesForm")->setChecked(true);
        bouton(f, "&Ajouter !")->click();
        QCOMPARE(ui.textes(), QStringList{"Requête exécutée avec succès !|Le stagiaire 'Léa MARTIN' a été ajouté "
                                          "dans la base de données !"});
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QSqlQuery q;
        QVERIFY(q.exec("SELECT stg_nom, stg_prenom, stg_ent, stg_denom, stg_date_creation, stg_login, stg_mdp, "
                       "stg_acces, stg_bloque, stg_acces_form, CHAR_LENGTH(stg_parcours_ling) FROM stagiaire "
                       "WHERE stg_login = 'lmartin'"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("MARTIN"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("Léa"));
        QCOMPARE(q.value(2).toInt(), 1);
        // No civility was chosen in remplir, so the first choice is stored.
        QCOMPARE(q.value(3).toString(), QStringLiteral("Monsieur"));
        QCOMPARE(q.value(4).toDate(), QDate::currentDate());
        QCOMPARE(q.value(6).toString(), QStringLiteral("Secret1"));
        // This packs three flags into one number as access×100 + blocked×10 + form access. The
        // expected 1 means access 0, blocked 0 and form access 1. A new account without the access
        // box checked therefore starts neither enabled nor blocked.
        QCOMPARE(q.value(7).toInt() * 100 + q.value(8).toInt() * 10 + q.value(9).toInt(), 1);
        QCOMPARE(q.value(10).toInt(), 400);  // the counter's limit is advice only
    }

    void ajoutEchoue()
    {
        UiTest ui;
        FenAjouter f(0, nullptr);
        remplir(f);
        // The added NOT NULL column has no default, so the insert is expected to be refused by the
        // server. The column is dropped right after the click so that later tests see the normal
        // table.
        sql("ALTER TABLE stagiaire ADD COLUMN bloquant INT NOT NULL");
        bouton(f, "&Ajouter !")->click();
        sql("ALTER TABLE stagiaire DROP COLUMN bloquant");
        QCOMPARE(ui.textes(), QStringList{"Erreur !|La requête n'a pas pu être exécutée ! \nLe serveur est-il lancé ?"});
        QCOMPARE(f.result(), int(QDialog::Rejected));
    }

    // The proposal follows the user's edits of the first name only.
    void propositionALaSaisie()
    {
        FenAjouter f(0, nullptr);
        // The dialog is shown so that keyClicks delivers real key events, which the dialog treats
        // as user edits, unlike setText.
        f.show();
        QTest::keyClicks(ligne(f, "nom"), "Durand");
        // Typing the surname alone proposes nothing.
        QVERIFY(ligne(f, "login")->text().isEmpty());
        // A login typed by hand before the first name is replaced once the first name is edited:
        // "amain" becomes "adurand".
        ligne(f, "login")->setText(QStringLiteral("amain"));
        QTest::keyClicks(ligne(f, "prenom"), "Al");
        QCOMPARE(ligne(f, "login")->text(), QStringLiteral("adurand"));
        const QString mdp = ligne(f, "mdp")->text();
        QVERIFY(mdp.startsWith(QLatin1String("adurand")));
        // The proposed password goes into both password fields at once.
        QCOMPARE(ligne(f, "confirmation")->text(), mdp);
        ligne(f, "prenom")->setText(QStringLiteral("Zed"));  // not a user edit
        QCOMPARE(ligne(f, "login")->text(), QStringLiteral("adurand"));
    }

    void compteur()
    {
        FenAjouter f(0, nullptr);
        auto *zone = champ<QTextEdit>(f, "parcoursLing");
        zone->setPlainText(QString(45, 'a'));
        // The tooltip shows the remaining characters. 45 characters leave 280, so this field's
        // limit is 325. 326 characters give "-1 : attention !". The job description's limit is
        // 1200: three characters leave 1197.
        QCOMPARE(zone->toolTip(), QStringLiteral("280"));
        zone->setPlainText(QString(326, 'a'));
        QCOMPARE(zone->toolTip(), QStringLiteral("-1 : attention !"));
        auto *poste = champ<QTextEdit>(f, "posteDescr");
        poste->setPlainText(QStringLiteral("abc"));
        QCOMPARE(poste->toolTip(), QStringLiteral("1197"));
    }

    void editionChargeEtEnregistre()
    {
        // The staff role sees the full editor, including the access check box.
        typeConnecte = QStringLiteral("frm");
        UiTest ui;
        FenEditer f(0, 1, nullptr);
        QCOMPARE(f.findChild<QGroupBox *>()->title(), QStringLiteral("Informations Stagiaire"));
        QCOMPARE(champ<QComboBox>(f, "denom")->currentText(), QStringLiteral("Madame"));
        QCOMPARE(champ<QComboBox>(f, "entreprise")->currentText(), QStringLiteral("Beta"));
        QCOMPARE(champ<QDateEdit>(f, "dateCreation")->date(), QDate(2024, 3, 5));
        // The stored tags come back as plain text rather than as formatting.
        QCOMPARE(champ<QTextEdit>(f, "posteDescr")->toPlainText(), QStringLiteral("Ligne 1\n<b>2</b>"));
        QCOMPARE(ligne(f, "login")->text(), QStringLiteral("zdurand"));
        // The confirmation field is filled with the stored password, so a save without touching
        // the passwords passes the identity check.
        QCOMPARE(ligne(f, "confirmation")->text(), QStringLiteral("Mdp9"));
        QVERIFY(champ<QCheckBox>(f, "acces")->isChecked());
        QVERIFY(!champ<QCheckBox>(f, "acces")->isHidden());

        ligne(f, "nom")->setText(QStringLiteral("Durand-Roy"));
        auto *entreprise = champ<QComboBox>(f, "entreprise");
        // Index 0 is the empty company entry, which counts as a missing field.
        entreprise->setCurrentIndex(0);
        champ<QTextEdit>(f, "infosDiverses")->setPlainText(QStringLiteral("interne"));
        bouton(f, "&Modifier !")->click();
        // A trainee is never saved without a company.
        QCOMPARE(ui.textes(), QStringList{"Action Impossible|Veuillez remplir les champs vides :\nEntreprise ; "});
        // The captured messages are cleared so the next comparison sees only the second save.
        ui.effacer();
        entreprise->setCurrentIndex(entreprise->findText(QStringLiteral("ACME")));
        bouton(f, "&Modifier !")->click();
        QCOMPARE(ui.textes(), QStringList{"Requête exécutée avec succès !|Le stagiaire 'Zoé Durand-Roy' a été "
                                          "modifié dans la base de données !"});
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(valeur("SELECT stg_nom FROM stagiaire WHERE stg_id = 1"), QStringLiteral("Durand-Roy"));
        QCOMPARE(valeur("SELECT stg_ent FROM stagiaire WHERE stg_id = 1"), QStringLiteral("1"));
        // The job description was not edited; it must come back unchanged, tags included.
        QCOMPARE(valeur("SELECT stg_poste_descr FROM stagiaire WHERE stg_id = 1"), QStringLiteral("Ligne 1\n<b>2</b>"));
        QCOMPARE(valeur("SELECT stg_infos_diverses FROM stagiaire WHERE stg_id = 1"), QStringLiteral("interne"));

        // Saving again without a change is still a success.
        ui.effacer();
        // A fresh editor reloads the row just written before saving it again.
        FenEditer g(0, 1, nullptr);
        bouton(g, "&Modifier !")->click();
        QCOMPARE(g.result(), int(QDialog::Accepted));
    }

    void editionParLeStagiaire()
    {
        typeConnecte = QStringLiteral("stg");
        // The connected trainee is the row being edited, which gives the personal title and locks
        // the company, the login and the access box.
        idConnecte = 1;
        UiTest ui;
        FenEditer f(0, 1, nullptr);
        QCOMPARE(f.findChild<QGroupBox *>()->title(), QStringLiteral("Mes informations"));
        QVERIFY(champ<QCheckBox>(f, "acces")->isHidden());
        QVERIFY(!champ<QComboBox>(f, "entreprise")->isEnabled());
        QVERIFY(ligne(f, "login")->isReadOnly());
        ligne(f, "mdp")->setText(QStringLiteral("Nouveau"));
        ligne(f, "confirmation")->setText(QStringLiteral("Nouveau"));
        ligne(f, "prenom")->setText(QStringLiteral("Zoë"));
        // Meanwhile the staff block him, move him to another company and change his login,
        // and a trainer gets the login his form still shows.
        sql("UPDATE stagiaire SET stg_bloque = 1, stg_ent = 1, stg_login = 'zd2', stg_date_creation = '2020-01-01' "
            "WHERE stg_id = 1");
        sql("UPDATE formateur SET formateur_login = 'zdurand' WHERE formateur_id = 1");
        // Only the fields the trainee may change are written. The expected row keeps the first
        // name and the password from the form. The company, login, creation date and flags keep
        // the values set meanwhile. Giving a trainer the login his form still shows raises no
        // conflict.
        bouton(f, "&Modifier !")->click();
        QCOMPARE(ui.textes(), QStringList{"Requête exécutée avec succès !|Vos informations ont bien été modifié "
                                          "dans la base de données !"});
        QCOMPARE(valeur("SELECT CONCAT_WS(',', stg_prenom, stg_mdp, stg_ent, stg_login, stg_date_creation, stg_acces, "
                        "stg_bloque, stg_acces_form) FROM stagiaire WHERE stg_id = 1"),
                 QStringLiteral("Zoë,Nouveau,1,zd2,2020-01-01,1,1,1"));
    }

    // An imported trainee without login gets a proposal, stored only by a save;
    // a stored login is never touched; an unknown civility opens as "Monsieur".
    void editionSansLogin()
    {
        UiTest ui;
        FenEditer f(0, 2, nullptr);
        // The proposal is built from the seeded first name and surname and fills the login,
        // password and confirmation.
        QCOMPARE(ligne(f, "login")->text(), QStringLiteral("iroux"));
        QVERIFY(ligne(f, "mdp")->text().startsWith(QLatin1String("iroux")));
        QCOMPARE(ligne(f, "confirmation")->text(), ligne(f, "mdp")->text());
        QCOMPARE(champ<QComboBox>(f, "denom")->currentText(), QStringLiteral("Monsieur"));
        // Opening the editor writes nothing: the stored login is still empty.
        QCOMPARE(valeur("SELECT stg_login FROM stagiaire WHERE stg_id = 2"), QString());
        FenEditer g(0, 1, nullptr);
        QCOMPARE(ligne(g, "login")->text(), QStringLiteral("zdurand"));
        QCOMPARE(ligne(g, "mdp")->text(), QStringLiteral("Mdp9"));
        // Saving stores the proposed login and the default civility that replaced the unknown one.
        bouton(f, "&Modifier !")->click();
        QCOMPARE(valeur("SELECT stg_login FROM stagiaire WHERE stg_id = 2"), QStringLiteral("iroux"));
        QCOMPARE(valeur("SELECT stg_denom FROM stagiaire WHERE stg_id = 2"), QStringLiteral("Monsieur"));
    }

    void editionDUnStagiaireDisparu()
    {
        UiTest ui;
        FenEditer f(0, 1, nullptr);
        // The row disappears between loading and saving. The save must end with the generic
        // failure message and the dialog stays open.
        sql("DELETE FROM stagiaire WHERE stg_id = 1");
        bouton(f, "&Modifier !")->click();
        QCOMPARE(ui.textes(), QStringList{"Erreur !|La requête n'a pas pu être exécutée ! \nLe serveur est-il lancé ?"});
        QCOMPARE(f.result(), int(QDialog::Rejected));
    }

    // The login mail of each kind of account, from the add and the edit dialog: the template's
    // subject as stored, its body filled from the form's fields as they stand, nothing written,
    // a new link at each press.
    void mailDeLogin_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");  // edited row; 0: add dialog
        QTest::addColumn<int>("modele");
        QTest::addColumn<QVariantMap>("champs");
        QTest::addColumn<QString>("corps");
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("attendu");

        // This is the expected expansion of *urlKVN*: the web host set in initTestCase followed by
        // a fixed path.
        const QString url = QStringLiteral("web.example:8080/kvn/Korvane!.exe");
        // Besides the trainee's own codes, the body holds a wrongly capitalised code, codes of
        // other account kinds, and *denomStg* and *langue*. resteStg shows all of these stay
        // literal in a trainee mail, while *urlKVN* is expanded.
        const QString corpsStg = QStringLiteral(
            "Bonjour *prenomStg* *nomStg*,\n\nLogin : *loginStg*\nMot de passe : *mdpStg*\n"
            "*PrenomStg* *loginFrm* *mdpContactEnt* *denomStg* *langue*\n*urlKVN*\n-- *prenomStg*");
        const QString resteStg = QStringLiteral("\n*PrenomStg* *loginFrm* *mdpContactEnt* *denomStg* *langue*\n") + url;
        // The first name contains "*mdpStg*", and it stays literal in the result, so substituted
        // values are not expanded again. The password holds characters with a meaning in URLs (&,
        // #, =, space and %41), which must survive the encoding untouched. The surname stays lower
        // case because nothing is saved.
        QTest::newRow("stagiaire, ajout")
            << 0 << 0 << 2
            << QVariantMap{{"nom", "martin"}, {"prenom", "Léa *mdpStg*"}, {"mail", "lea@acme.fr"},
                           {"login", "lmartin"}, {"mdp", "a&b#c=d %41"}, {"confirmation", "a&b#c=d %41"}}
            << corpsStg << "lea@acme.fr"
            << "Bonjour Léa *mdpStg* martin,\n\nLogin : lmartin\nMot de passe : a&b#c=d %41" + resteStg
                   + "\n-- Léa *mdpStg*";
        // Only the passwords are changed in the editor. The other fields come from the loaded row,
        // and the new password appears although it was never saved.
        QTest::newRow("stagiaire, édition non enregistrée")
            << 0 << 1 << 2 << QVariantMap{{"mdp", "Neuf é"}, {"confirmation", "Neuf é"}} << corpsStg
            << "zoe@beta.fr"
            << "Bonjour Zoé DURAND,\n\nLogin : zdurand\nMot de passe : Neuf é" + resteStg + "\n-- Zoé";
        // In a contact mail the contact's codes are expanded, while the trainee's *loginStg* stays
        // literal.
        QTest::newRow("contact entreprise, ajout")
            << 1 << 0 << 3
            << QVariantMap{{"nom", "Gamma"}, {"contactNom", "durand"}, {"contactPrenom", "Jo"},
                           {"contactMail", "jo@gamma.fr"}, {"login", "jdurand"}, {"mdp", "p&1#"},
                           {"confirmation", "p&1#"}}
            << "Bonjour *prenomContactEnt* *nomContactEnt* : *loginContactEnt* / *mdpContactEnt* *loginStg* *urlKVN*"
            << "jo@gamma.fr" << "Bonjour Jo durand : jdurand / p&1# *loginStg* " + url;
        // A line feed inside the password is carried into the body as it is.
        QTest::newRow("formateur, ajout")
            << 7 << 0 << 1
            << QVariantMap{{"nom", "Roy"}, {"prenom", "Ana"}, {"mail", "ana@brivelle.fr"}, {"login", "aroy"},
                           {"mdp", "x\ny"}, {"confirmation", "x\ny"}}
            << "*prenomFrm* *nomFrm*\n*loginFrm* *mdpFrm* *mdpStg* *urlKVN*"
            << "ana@brivelle.fr" << "Ana Roy\naroy x\ny *mdpStg* " + url;
    }

    void mailDeLogin()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(int, modele);
        QFETCH(QVariantMap, champs);
        QFETCH(QString, corps);
        QFETCH(QString, adresse);
        QFETCH(QString, attendu);
        // The subject holds codes and URL-special characters. It must arrive exactly as stored, so
        // the subject is never expanded.
        const QString sujet = QStringLiteral("Accès *loginStg* *mdpFrm* & #1 à 100 %");
        ecrireModele(modele, sujet, corps);
        // The checksum taken before the presses is compared at the end, to prove that sending
        // wrote no account row.
        const QString comptes = empreinteDesComptes();
        UiTest ui;
        const std::unique_ptr<QDialog> f(dialogue(type, id));
        remplirChamps(*f, champs);
        const QStringList saisie = textesDesLignes(*f);

        bouton(*f, "&Envoyer login/mdp")->click();
        bouton(*f, "&Envoyer login/mdp")->click();
        QCOMPARE(ui.textes(), QStringList());
        // Two presses give two links with equal content.
        QCOMPARE(m_liens.ouverts.size(), 2);
        QCOMPARE(m_liens.ouverts.at(1), m_liens.ouverts.at(0));
        const QUrl lien = m_liens.ouverts.at(0);
        QCOMPARE(lien.scheme(), QStringLiteral("mailto"));
        QCOMPARE(lien.path(), adresse);
        const QUrlQuery requete(lien);
        // The items are compared fully decoded, so characters encoded by the dialog are checked
        // against the plain text. There must be exactly two items, subject then body.
        const auto elements = requete.queryItems(QUrl::FullyDecoded);
        QCOMPARE(elements.size(), 2);
        QCOMPARE(elements.at(0), qMakePair(QStringLiteral("subject"), sujet));
        QCOMPARE(elements.at(1), qMakePair(QStringLiteral("body"), attendu));
        QCOMPARE(textesDesLignes(*f), saisie);
        // Sending does not accept or close the dialog.
        QCOMPARE(f->result(), int(QDialog::Rejected));
        QCOMPARE(empreinteDesComptes(), comptes);
    }

    // Every refusal stops before a link is handed over and keeps the form as typed.
    void mailDeLoginRefuse_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("modele");
        QTest::addColumn<QVariantMap>("champs");
        QTest::addColumn<QString>("panne");  // "modèle absent", "modèle illisible", "sans messagerie"
        QTest::addColumn<QString>("message");

        // Builds a complete trainee form, then lets each row override some fields; insert replaces
        // keys already present.
        const auto stg = [](const QVariantMap &changes) {
            QVariantMap m{{"nom", "martin"}, {"prenom", "Léa"}, {"mail", "lea@acme.fr"},
                          {"login", "lmartin"}, {"mdp", "Secret1"}, {"confirmation", "Secret1"}};
            m.insert(changes);
            return m;
        };
        const QString incomplet = QStringLiteral(
            "Erreur !|Vous devez d'abord remplir le nom, le prénom, l'adresse mail, le login, le mot de passe et la "
            "confirmation avant d'envoyer le mail.");
        const QString differents =
            QStringLiteral("Erreur !|Les mots de passes doivent être identiques avant d'envoyer le mail.");
        const QString adresse = QStringLiteral("Action Impossible|« %1 » n'est pas une adresse e-mail valide.");
        QTest::newRow("stagiaire sans confirmation") << 0 << 2 << stg({{"confirmation", ""}}) << "" << incomplet;
        QTest::newRow("stagiaire sans adresse") << 0 << 2 << stg({{"mail", ""}}) << "" << incomplet;
        QTest::newRow("stagiaire, casse du mot de passe") << 0 << 2 << stg({{"confirmation", "secret1"}}) << ""
                                                          << differents;
        // Each of these addresses holds a comma, a query part, an extra parameter or a space. Each
        // must be refused, with the typed text quoted in the message.
        for (const char *faux : {"lea@acme.fr,paul@acme.fr", "lea@acme.fr?cc=paul@acme.fr",
                                 "lea@acme.fr&bcc=paul@acme.fr", "lea@acme.fr paul@acme.fr"})
            QTest::addRow("stagiaire, adresse %s", faux) << 0 << 2 << stg({{"mail", faux}}) << ""
                                                         << adresse.arg(QLatin1String(faux));
        QTest::newRow("stagiaire, modèle absent")
            << 0 << 2 << stg({}) << "modèle absent"
            << "Erreur !|Le modèle de ce mail n'existe pas dans la base de données !";
        QTest::newRow("stagiaire, modèle illisible")
            << 0 << 2 << stg({}) << "modèle illisible"
            << "Erreur !|La requête n'a pas pu être exécutée ! \nLe serveur est-il lancé ?";
        QTest::newRow("stagiaire, sans messagerie")
            << 0 << 2 << stg({}) << "sans messagerie"
            << "Erreur !|Impossible de trouver votre logiciel de messagerie par défaut.";
    }

    void mailDeLoginRefuse()
    {
        QFETCH(int, type);
        QFETCH(int, modele);
        QFETCH(QVariantMap, champs);
        QFETCH(QString, panne);
        QFETCH(QString, message);
        UiTest ui;
        FenAjouter f(type, nullptr);
        remplirChamps(f, champs);
        const QStringList saisie = textesDesLignes(f);
        const QString ligneModele = QString::number(modele);

        // Each failure is set up just before the click and undone right after, before any
        // assertion. A failing comparison therefore never leaves the schema or the handler
        // changed.
        if (panne == QStringLiteral("modèle absent"))
            sql("UPDATE mail SET mail_id = 99 WHERE mail_id = " + ligneModele);
        if (panne == QStringLiteral("modèle illisible"))
            sql("ALTER TABLE mail RENAME COLUMN mail_sujet TO mail_objet");
        if (panne == QLatin1String("sans messagerie"))
            QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        bouton(f, "&Envoyer login/mdp")->click();
        // The mailto handler is registered again unconditionally, restoring the capture that "sans
        // messagerie" removed.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_liens, "ouvrir");
        if (panne == QStringLiteral("modèle illisible"))
            sql("ALTER TABLE mail RENAME COLUMN mail_objet TO mail_sujet");
        if (panne == QStringLiteral("modèle absent"))
            sql("UPDATE mail SET mail_id = " + ligneModele + " WHERE mail_id = 99");

        QCOMPARE(ui.textes(), QStringList{message});
        // No refusal may hand a link over.
        QVERIFY(m_liens.ouverts.isEmpty());
        QCOMPARE(textesDesLignes(f), saisie);
        QCOMPARE(f.result(), int(QDialog::Rejected));
    }

    void formulaireMail()
    {
        FenAjouter f(15, nullptr);
        auto *groupe = f.findChild<QGroupBox *>();
        QCOMPARE(groupe->title(), QStringLiteral("Mail"));
        auto *grille = qobject_cast<QFormLayout *>(groupe->layout());
        QVERIFY(grille);
        QStringList libelles;
        for (int i = 0; i < grille->rowCount(); ++i) {
            QLayoutItem *l = grille->itemAt(i, QFormLayout::LabelRole);
            // A row without a label contributes an empty string; only the last row, which holds
            // the help text, has none.
            libelles << (l ? qobject_cast<QLabel *>(l->widget())->text() : QString());
        }
        QCOMPARE(libelles, QStringList({"Nom :", "Destinataire :", "Sujet :", "Corps :", ""}));
        QCOMPARE(qobject_cast<QLabel *>(grille->itemAt(4, QFormLayout::FieldRole)->widget())->text(),
                 QStringLiteral(
                     "Rappel des codes à utiliser afin d'ajouter des champs dynamiques dans le mail :\n"
                     "    - Dénomination Stagire: *denomStg* \n    - Prénom Stagiaire : *prenomStg* \n"
                     "    - Nom Stagiaire : *nomStg* \n    - Login Stagiaire : *loginStg* \n"
                     "    - MDP Stagiaire : *mdpStg* \n    - Prénom Contact Entreprise : *prenomContactEnt* \n"
                     "    - Nom Contact Entreprise : *nomContactEnt* \n"
                     "    - Login Contact Entreprise : *loginContactEnt* \n"
                     "    - MDP Contact Entreprise : *mdpContactEnt* \n    - Prénom Formateur : *prenomFrm* \n"
                     "    - Nom Formateur : *nomFrm* \n    - Login Formateur : *loginFrm* \n"
                     "    - MDP Formateur : *mdpFrm* \n    - Langue Formation : *langue* \n"
                     "    - URL Téléchargement KVN : *urlKVN* \n"));
        auto *destinataire = champ<QComboBox>(f, "destinataire");
        QStringList items;
        for (int i = 0; i < destinataire->count(); ++i)
            items << destinataire->itemText(i) + QLatin1Char('=') + destinataire->itemData(i).toString();
        // Each recipient choice carries its number as item data. "Choisissez" carries 0, which
        // counts as no recipient.
        QCOMPARE(items, QStringList({"Choisissez=0", "Stagiaire=1", "Contact Entreprise=2", "Formateur=3"}));
        QCOMPARE(destinataire->currentIndex(), 0);
        QVERIFY(champ<QTextEdit>(f, "corps")->minimumHeight() >= 300);
        // The body only accepts plain text, so pasted formatting never reaches the stored
        // template.
        QVERIFY(!champ<QTextEdit>(f, "corps")->acceptRichText());
    }

    // The save order of a template: missing fields, then the name (adds only), then the write.
    void ajoutDeMail_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("destinataire");
        QTest::addColumn<QString>("sujet");
        QTest::addColumn<QString>("corps");
        QTest::addColumn<QString>("panne");  // "insertion", "comptage"
        QTest::addColumn<QString>("message");

        const QString vides = QStringLiteral("Action Impossible|Veuillez remplir les champs vides :\n");
        const QString existe = QStringLiteral("Erreur !|Un mail possède déjà le même nom dans la base de données !");
        const QString ajoute = QStringLiteral("Requête exécutée avec succès !|Le mail a été ajouté dans la base de données !");
        // The template form's empty-field message ends with "Corps;" and no space, unlike the
        // other messages.
        QTest::newRow("formulaire vide") << "" << 0 << "" << "" << "" << vides + "Nom ; Destinataire ; Sujet ; Corps;";
        QTest::newRow("sans corps") << "Bilan" << 1 << "S" << "" << "" << vides + "Corps;";
        QTest::newRow("sans destinataire") << "Bilan" << 0 << "S" << "C" << "" << vides + "Destinataire ; ";
        QTest::newRow("nom existant") << "Relance" << 1 << "S" << "C" << "" << existe;
        // The existing "Login Stagiaire" template makes this name a duplicate, so the name check
        // ignores case.
        QTest::newRow("nom existant à la casse près") << "login stagiaire" << 1 << "S" << "C" << "" << existe;
        // When counting the matching names fails, the dialog reports an existing name rather than
        // a server error, and nothing is written.
        QTest::newRow("comptage impossible") << "Bilan" << 1 << "S" << "C" << "comptage" << existe;
        QTest::newRow("insertion impossible")
            << "Bilan" << 1 << "S" << "C" << "insertion"
            << "Erreur !|La requête n'a pas pu être exécutée ! \nLe serveur est-il lancé ?";
        // Fields made only of spaces count as filled. The name is stored as typed, since the test
        // compares it unchanged with the stored value.
        QTest::newRow("nom de blancs") << "   " << 3 << " " << " " << "" << ajoute;
        QTest::newRow("ajout") << "Bilan *nomStg*" << 2 << "Bilan de *prenomStg* & #1"
                               << "Bonjour *prenomContactEnt*,\n\nà bientôt & merci" << "" << ajoute;
    }

    void ajoutDeMail()
    {
        QFETCH(QString, nom);
        QFETCH(int, destinataire);
        QFETCH(QString, sujet);
        QFETCH(QString, corps);
        QFETCH(QString, panne);
        QFETCH(QString, message);
        // With the signature and the three stored templates, this row brings the table to five
        // before the click, which explains the counts of 5 and 6 below.
        sql("INSERT INTO mail (mail_id, mail_nom, mail_destinataire, mail_sujet, mail_corps) "
            "VALUES (4, 'Relance', 1, 's', 'c')");
        UiTest ui;
        FenAjouter f(15, nullptr);
        ligne(f, "nom")->setText(nom);
        champ<QComboBox>(f, "destinataire")->setCurrentIndex(destinataire);
        ligne(f, "sujet")->setText(sujet);
        champ<QTextEdit>(f, "corps")->setPlainText(corps);

        if (panne == QLatin1String("comptage"))
            sql("ALTER TABLE mail RENAME COLUMN mail_nom TO mail_titre");
        // The trigger makes every insert into mail fail with a server error until it is dropped.
        if (panne == QLatin1String("insertion"))
            sql("CREATE TRIGGER refus BEFORE INSERT ON mail FOR EACH ROW SIGNAL SQLSTATE '45000' "
                "SET MESSAGE_TEXT = 'refus'");
        bouton(f, "&Ajouter !")->click();
        if (panne == QLatin1String("comptage"))
            sql("ALTER TABLE mail RENAME COLUMN mail_titre TO mail_nom");
        if (panne == QLatin1String("insertion"))
            sql("DROP TRIGGER refus");

        QCOMPARE(ui.textes(), QStringList{message});
        // Success is recognised by the message title, and only then must the dialog be accepted
        // with one new row.
        const bool ecrit = message.startsWith(QStringLiteral("Requête"));
        QCOMPARE(f.result(), int(ecrit ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(valeur("SELECT COUNT(*) FROM mail"), QString::number(ecrit ? 6 : 5));
        if (ecrit) {
            QSqlQuery q;
            // The added template takes an id above 4, which is the highest id before the click.
            QVERIFY(q.exec("SELECT mail_nom, mail_destinataire, mail_sujet, mail_corps FROM mail WHERE mail_id > 4"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), nom);
            QCOMPARE(q.value(1).toInt(), destinataire);
            QCOMPARE(q.value(2).toString(), sujet);
            QCOMPARE(q.value(3).toString(), corps);
        } else {
            QCOMPARE(ligne(f, "nom")->text(), nom);
            QCOMPARE(champ<QComboBox>(f, "destinataire")->currentIndex(), destinataire);
            QCOMPARE(champ<QTextEdit>(f, "corps")->toPlainText(), corps);
        }
    }

    // The editor loads the row and saves its four columns under any name; a row that
    // cannot be read opens empty and cannot be saved.
    void editionDeMail()
    {
        sql("INSERT INTO mail (mail_id, mail_nom, mail_destinataire, mail_sujet, mail_corps) "
            "VALUES (4, 'Relance', 2, 'Sujet *langue*', 'L1\\nL2 & é')");
        UiTest ui;
        FenEditer f(15, 4, nullptr);
        QCOMPARE(ligne(f, "nom")->text(), QStringLiteral("Relance"));
        QCOMPARE(champ<QComboBox>(f, "destinataire")->currentText(), QStringLiteral("Contact Entreprise"));
        QCOMPARE(ligne(f, "sujet")->text(), QStringLiteral("Sujet *langue*"));
        QCOMPARE(champ<QTextEdit>(f, "corps")->toPlainText(), QStringLiteral("L1\nL2 & é"));

        // Renaming to an existing template's name is accepted, since the editor makes no name
        // check.
        ligne(f, "nom")->setText(QStringLiteral("Login Stagiaire"));
        champ<QComboBox>(f, "destinataire")->setCurrentIndex(3);
        champ<QTextEdit>(f, "corps")->setPlainText(QStringLiteral("Nouveau\ncorps"));
        bouton(f, "&Modifier !")->click();
        QCOMPARE(ui.textes(), QStringList{"Requête exécutée avec succès !|Le mail a été modifié dans la base de données !"});
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(valeur("SELECT CONCAT_WS('|', mail_nom, mail_destinataire, mail_sujet, mail_corps) FROM mail "
                        "WHERE mail_id = 4"),
                 QStringLiteral("Login Stagiaire|3|Sujet *langue*|Nouveau\ncorps"));

        ui.effacer();
        // Row 99 does not exist, so the editor opens with empty fields and the "Choisissez"
        // recipient.
        FenEditer g(15, 99, nullptr);
        QVERIFY(ligne(g, "nom")->text().isEmpty());
        QCOMPARE(champ<QComboBox>(g, "destinataire")->currentText(), QStringLiteral("Choisissez"));
        // The first save is refused for empty fields. After the fields are filled, the second save
        // fails with the generic error because there is no row to update, and the count stays at
        // five.
        bouton(g, "&Modifier !")->click();
        ligne(g, "nom")->setText(QStringLiteral("X"));
        champ<QComboBox>(g, "destinataire")->setCurrentIndex(1);
        ligne(g, "sujet")->setText(QStringLiteral("S"));
        champ<QTextEdit>(g, "corps")->setPlainText(QStringLiteral("C"));
        bouton(g, "&Modifier !")->click();
        QCOMPARE(ui.textes(), QStringList({"Action Impossible|Veuillez remplir les champs vides :\nNom ; Destinataire ; "
                                           "Sujet ; Corps;",
                                           "Erreur !|La requête n'a pas pu être exécutée ! \nLe serveur est-il lancé ?"}));
        QCOMPARE(g.result(), int(QDialog::Rejected));
        QCOMPARE(valeur("SELECT COUNT(*) FROM mail"), QStringLiteral("5"));
    }

    // The signature editor from both dialogs: it shows row 0, saves it with "Enregister",
    // leaves it with "Fermer"; the record dialog stays open.
    void signatureDesMails_data()
    {
        QTest::addColumn<bool>("edition");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("panne");  // "ligne absente", "mise à jour", "lecture"
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("enregistree");

        // The success title has a space before "|", unlike the other success messages.
        const QStringList succes{"Requête exécutée avec succès ! |La signature des mails a été modifié dans la base "
                                 "de données."};
        const QStringList echec{"Erreur !|Problème dans l'édition de la signature..."};
        QTest::newRow("ajout, enregistrer") << false << "Enregister" << "" << succes << true;
        QTest::newRow("édition, enregistrer") << true << "Enregister" << "" << succes << true;
        QTest::newRow("édition, fermer") << true << "Fermer" << "" << QStringList() << false;
        QTest::newRow("mise à jour refusée") << false << "Enregister" << "mise à jour" << echec << false;
        QTest::newRow("ligne 0 absente") << false << "Enregister" << "ligne absente" << echec << false;
        // When reading row 0 fails, no editor is expected to open; an empty button name means no
        // callback is registered.
        QTest::newRow("lecture impossible")
            << true << "" << "lecture"
            << QStringList{"Erreur !|La requête n'a pas pu être exécutée ! \nLe serveur est-il lancé ?"} << false;
    }

    void signatureDesMails()
    {
        QFETCH(bool, edition);
        QFETCH(QString, bouton);
        QFETCH(QString, panne);
        QFETCH(QStringList, messages);
        QFETCH(bool, enregistree);
        const QString ancienne = QStringLiteral("Cordialement,\nL'équipe & co #1");
        const QString nouvelle = QStringLiteral("Bien à vous\n\n-- Brivelle & fils");
        // Row 0 is given a known signature and an empty subject before each row.
        ecrireModele(0, QString(), ancienne);
        UiTest ui;
        const std::unique_ptr<QDialog> f(dialogue(15, edition ? 1 : 0));

        if (panne == QLatin1String("ligne absente"))
            sql("UPDATE mail SET mail_id = 98 WHERE mail_id = 0");
        if (panne == QStringLiteral("mise à jour"))
            sql("CREATE TRIGGER refus BEFORE UPDATE ON mail FOR EACH ROW SIGNAL SQLSTATE '45000' "
                "SET MESSAGE_TEXT = 'refus'");
        if (panne == QLatin1String("lecture"))
            sql("ALTER TABLE mail RENAME COLUMN mail_corps TO mail_texte");
        QString vu;
        bool ouvert = false;
        // The callback is only registered when an editor is expected, and ouvert records whether
        // it ran.
        if (!bouton.isEmpty()) {
            Banc::surModal([&](QWidget *w) {
                auto *d = qobject_cast<QDialog *>(w);
                if (!d || d->windowTitle() != QLatin1String("Modifier la signature des mails"))
                    return false;
                ouvert = true;
                auto *zone = d->findChild<QTextEdit *>();
                // This records the minimum width, maximum height, whether the editor has a parent,
                // whether it accepts rich text, its button texts in order and the loaded text. It
                // then types the new text and presses the row's button.
                vu = QStringLiteral("%1x%2 %3 %4|").arg(d->minimumWidth()).arg(d->maximumHeight())
                         .arg(d->parent() ? "parent" : "seul").arg(zone->acceptRichText() ? "riche" : "brut");
                for (QPushButton *b : d->findChildren<QPushButton *>())
                    vu += b->text() + QLatin1Char('|');
                vu += zone->toPlainText();
                zone->setPlainText(nouvelle);
                // The name is qualified because the fetched QString named bouton hides the helper
                // function in this scope.
                Saisie::bouton(*d, bouton)->click();
                return true;
            });
        }
        Saisie::bouton(*f, "Voir/Modifier la Signature")->click();
        if (panne == QLatin1String("lecture"))
            sql("ALTER TABLE mail RENAME COLUMN mail_texte TO mail_corps");
        if (panne == QStringLiteral("mise à jour"))
            sql("DROP TRIGGER refus");
        if (panne == QLatin1String("ligne absente"))
            sql("UPDATE mail SET mail_id = 0 WHERE mail_id = 98");

        QCOMPARE(ouvert, !bouton.isEmpty());
        if (ouvert)
            QCOMPARE(vu, QStringLiteral("450x250 seul brut|Enregister|Fermer|")
                             + (panne == QLatin1String("ligne absente") ? QString() : ancienne));
        QCOMPARE(ui.textes(), messages);
        // The signature changes only when saving succeeded; "Fermer" and every failure keep the
        // old text.
        QCOMPARE(signature(), enregistree ? nouvelle : ancienne);
        // The record dialog is still open and not accepted, and no modal window is left behind.
        QCOMPARE(f->result(), int(QDialog::Rejected));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The "Mails" page lists every template but the signature; a template added, edited
    // and deleted from it.
    void pageDesMails()
    {
        typeConnecte = QStringLiteral("frm");
        accesConnecte = 1;
        UiTest ui;
        Onglet page(15, QStringLiteral("mail"));
        // Reads column 1 of every row the proxy shows, in display order.
        const auto noms = [&page] {
            QStringList l;
            for (int i = 0; i < page.getProxy()->rowCount(); ++i)
                l << page.getProxy()->index(i, 1).data().toString();
            return l;
        };
        // The signature row is missing from the list and the names come sorted.
        QCOMPARE(noms(), QStringList({"Login Contact Entreprise", "Login Formateur", "Login Stagiaire"}));

        Banc::surModal([&](QWidget *w) {
            auto *f = qobject_cast<FenAjouter *>(w);
            if (!f)
                return false;
            ligne(*f, "nom")->setText(QStringLiteral("Relance"));
            champ<QComboBox>(*f, "destinataire")->setCurrentIndex(1);
            ligne(*f, "sujet")->setText(QStringLiteral("S"));
            champ<QTextEdit>(*f, "corps")->setPlainText(QStringLiteral("C"));
            bouton(*f, "&Ajouter !")->click();
            return true;
        });
        bouton(page, "Ajouter")->click();
        QCOMPARE(noms(), QStringList({"Login Contact Entreprise", "Login Formateur", "Login Stagiaire", "Relance"}));

        // The added template is fourth. Once renamed it must move to the top, which shows that the
        // page reloads and sorts again after the editor.
        QCOMPARE(renommerDepuisLaPage(page, 3, QStringLiteral("Bilan")), QStringLiteral("Modifier un Mail Relance"));
        QCOMPARE(noms().first(), QStringLiteral("Bilan"));

        choisir(page, 0);
        ui.effacer();
        // The queued answer accepts the confirmation question that precedes the deletion.
        ui.reponses << true;
        bouton(page, "Supprimer")->click();
        QCOMPARE(ui.textes(), QStringList({"Confirmation|Etes-vous sûr de vouloir supprimer ce mail ?",
                                           "Requête exécutée avec succès !|Le mail a été supprimé de la base de données !"}));
        QCOMPARE(noms(), QStringList({"Login Contact Entreprise", "Login Formateur", "Login Stagiaire"}));
        // Four rows remain, the signature and the three stored templates, since the deleted row
        // was the one added here.
        QCOMPARE(valeur("SELECT COUNT(*) FROM mail"), QStringLiteral("4"));
    }

    // The list page opens the dialogs maximised and reloads after them.
    // "Nouveau" adds a company from the trainee form and lists it, whatever the nested dialog's end.
    void nouvelleEntreprise()
    {
        UiTest ui;
        FenAjouter f(0, nullptr);
        ligne(f, "nom")->setText(QStringLiteral("Martin"));
        auto *entreprises = champ<QComboBox>(f, "entreprise");
        entreprises->setCurrentIndex(1);
        // There are two passes: the nested company dialog is saved on the first and rejected on
        // the second. Both passes expect the list reloaded and sorted, with the new company once
        // in upper case, the selection back on the empty entry and the typed surname kept.
        for (const bool ajouter : {true, false}) {
            Banc::surModal([ajouter](QWidget *w) {
                auto *e = qobject_cast<FenAjouter *>(w);
                // Only the nested dialog for kind 1, the company, is answered.
                if (!e || e->typeEntite() != 1)
                    return false;
                if (!ajouter) {
                    e->reject();
                    return true;
                }
                ligne(*e, "nom")->setText(QStringLiteral("Alpha"));
                ligne(*e, "login")->setText(QStringLiteral("alpha"));
                ligne(*e, "mdp")->setText(QStringLiteral("pw"));
                ligne(*e, "confirmation")->setText(QStringLiteral("pw"));
                bouton(*e, "&Ajouter !")->click();
                return true;
            });
            bouton(f, "Nouveau")->click();
            QStringList noms;
            for (int i = 0; i < entreprises->count(); ++i)
                noms << entreprises->itemText(i);
            QCOMPARE(noms, (QStringList{"", "ACME", "ALPHA", "Beta"}));
            QCOMPARE(entreprises->currentIndex(), 0);
            QCOMPARE(ligne(f, "nom")->text(), QStringLiteral("Martin"));
            // A non-empty entry is selected before the second pass, so the reset to index 0 is
            // observed again.
            entreprises->setCurrentIndex(2);
        }
    }

    void depuisLaPage()
    {
        typeConnecte = QStringLiteral("frm");
        accesConnecte = 1;
        UiTest ui;
        // The page for kind 0 lists the two seeded trainees.
        Onglet page(0, QStringLiteral("stg"));
        QCOMPARE(page.getProxy()->rowCount(), 2);
        QString titre;
        bool maximise = false;
        Banc::surModal([&](QWidget *w) {
            auto *f = qobject_cast<FenAjouter *>(w);
            if (!f)
                return false;
            titre = f->windowTitle();
            maximise = f->windowState() & Qt::WindowMaximized;
            remplir(*f);
            bouton(*f, "&Ajouter !")->click();
            return true;
        });
        bouton(page, "Ajouter")->click();
        QCOMPARE(titre, QStringLiteral("Ajouter un Stagiaire"));
        QVERIFY(maximise);
        QCOMPARE(page.getProxy()->rowCount(), 3);

        // Row 0 shows the trainee whose surname is DURAND, and renaming it to "AAA" keeps it
        // first.
        QCOMPARE(renommerDepuisLaPage(page, 0, QStringLiteral("AAA")), QStringLiteral("Modifier un Stagiaire DURAND"));
        QCOMPARE(page.getProxy()->index(0, 1).data().toString(), QStringLiteral("AAA"));
    }
};

// QTEST_MAIN creates a full QApplication, which the widget tests need, unlike the GUI-less main of
// the other tests.
QTEST_MAIN(TstFenetres)
#include "tst_fenetres.moc"
