/*
 * Runs the add and edit dialogs, FenAjouter and FenEditer, against the test database that Banc
 * prepares. Here the first constructor argument is 1 for the company forms and 7 for the trainer
 * forms. Before each test the tables are emptied and refilled with company 1 (login "dupont") and
 * trainers 1 and 2. Trainer 1 holds formateur_resp_ped and trainer 2 holds formateur_defaut.
 * UiTest collects each message as a "title|text" string, widgets are looked up by name through the
 * Saisie helpers, and stored rows are read back with SQL.
 */
#include "core/Constantes.h"
#include "records/FenAjouter.h"
#include "records/FenEditer.h"
#include "records/FormulaireEntreprise.h"
#include "support/Banc.h"
#include "support/Saisie.h"
#include "support/UiTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSqlQuery>
#include <QTextEdit>
#include <QtTest>

using namespace Saisie;
using Banc::sql;

// Company and trainer forms: their checks, what they store, the contact's civility
// and the flags that one trainer alone may hold.

class TstComptes : public QObject
{
    Q_OBJECT

    static void remplirCompte(QWidget &f, const QString &login)
    {
        // The same password goes in both fields; callers that test a mismatch overwrite the
        // confirmation afterwards.
        ligne(f, "login")->setText(login);
        ligne(f, "mdp")->setText(QStringLiteral("pw"));
        ligne(f, "confirmation")->setText(QStringLiteral("pw"));
    }

    // "0100": the trainers holding a flag, in id order.
    static QString detenteurs(const char *colonne)
    {
        // One character per trainer with no separator, so trainers 1 to 3 with only the third
        // holding the flag give "001". The column name is pasted into the SQL text, so only fixed
        // column names are passed.
        return valeur(QStringLiteral("SELECT GROUP_CONCAT(%1 ORDER BY formateur_id SEPARATOR '') FROM formateur")
                          .arg(QLatin1String(colonne)));
    }

private slots:
    void initTestCase()
    {
        // Settings are isolated before the database is prepared; the logged-in type "frm" with
        // access 1 then holds for every test in this class.
        Banc::isolerReglages();
        QString raison;
        BANC_EXIGER(Banc::preparerBase(&raison), raison);
        typeConnecte = QStringLiteral("frm");
        accesConnecte = 1;
    }

    // Each test starts from the same rows, whatever an earlier test added or changed.
    void init()
    {
        QString raison;
        QVERIFY2(Banc::viderTables(&raison), qPrintable(raison));
        sql("INSERT INTO entreprise (ent_id, ent_nom, ent_contact, ent_login, ent_mdp) VALUES "
            "(1, 'DUPONT SA', 'Mme DURAND', 'dupont', 'x')");
        sql("INSERT INTO formateur (formateur_id, formateur_nom, formateur_prenom, formateur_login, formateur_mdp, "
            "formateur_resp_ped, formateur_defaut) VALUES (1, 'PROF', 'Paul', 'pprof', 'a', 1, 0), "
            "(2, 'LENOIR', 'Léa', 'llenoir', 'b', 0, 1)");
    }

    // Name and login are both matched without regard to case. "Dupont SA" collides with the stored
    // "DUPONT SA" and "PPROF" with trainer 1's login, while "dupont sarl" counts as a new company.
    // An empty login leaves all account fields blank, so the first row lists every missing field.
    void ajoutEntreprise_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message");
        QTest::newRow("vide") << "" << "" << "" << "Action Impossible|Veuillez remplir les champs vides :\n"
                                                 "Nom ; Login ; Mot de passe ; Mot de passe (confirmation)";
        QTest::newRow("confirmation") << "Beta" << "beta" << "PW" << "Erreur !|Les mots de passes doivent être identiques !";
        QTest::newRow("doublon") << "Dupont SA" << "beta" << "pw"
                                 << "Erreur !|L'entreprise 'Dupont SA' existe déjà dans la base de données !";
        QTest::newRow("login pris") << "Beta" << "PPROF" << "pw"
                                    << "Erreur !|Le login 'PPROF' est déjà utilisé par un autre compte !";
        QTest::newRow("ajoutée") << "dupont sarl" << "beta" << "pw"
                                 << "Requête exécutée avec succès !|L'entreprise 'dupont sarl' a été ajoutée dans la "
                                    "base de données !";
    }

    void ajoutEntreprise()
    {
        QFETCH(QString, nom);
        QFETCH(QString, login);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        UiTest ui;
        FenAjouter f(1, nullptr);
        QCOMPARE(ligne(f, "site")->text(), QStringLiteral("www."));
        ligne(f, "nom")->setText(nom);
        if (!login.isEmpty()) {
            // Account fields are filled only for rows with a login. The confirmation is then
            // replaced by the row's value, e.g. "PW" against "pw" for the mismatch case.
            remplirCompte(f, login);
            ligne(f, "confirmation")->setText(confirmation);
        }
        ligne(f, "contactNom")->setText(QStringLiteral("martin"));
        ligne(f, "ville")->setText(QStringLiteral("lyon"));
        ligne(f, "pays")->setText(QStringLiteral("france"));
        champ<QTextEdit>(f, "activite")->setPlainText(QStringLiteral("Vente\n<en gros>"));
        bouton(f, "&Ajouter !")->click();
        QCOMPARE(ui.textes(), QStringList{message});
        // The outcome is read from the message: a success both accepts the dialog and adds a
        // second company row.
        const bool ajoutee = message.startsWith(QStringLiteral("Requête"));
        QCOMPARE(f.result(), int(ajoutee ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(valeur("SELECT COUNT(*) FROM entreprise"), ajoutee ? QStringLiteral("2") : QStringLiteral("1"));
        if (ajoutee)
            QCOMPARE(valeur("SELECT CONCAT_WS('|', ent_nom, ent_contact, ent_ville, ent_pays, ent_site, ent_activite, "
                            "ent_acces, ent_bloque) FROM entreprise WHERE ent_id <> 1"),
                     QStringLiteral("DUPONT SARL| MARTIN|LYON|FRANCE|www.|Vente\n<en gros>|0|0"));
    }

    // Typing "69a0012" keeps "69001": the letter is refused and input stops at five digits, so the
    // final 2 is dropped. The edit dialog sets no validator on the same field.
    void codePostal()
    {
        FenAjouter a(1, nullptr);
        a.show();
        QTest::keyClicks(ligne(a, "cp"), "69a0012");
        QCOMPARE(ligne(a, "cp")->text(), QStringLiteral("69001"));
        FenEditer e(1, 1, nullptr);
        QVERIFY(!ligne(e, "cp")->validator());
    }

    // The contact is stored as "civility SURNAME" and split back when the editor opens.
    void contact_data()
    {
        // Each row gives the stored value, the civility and surname the editor should show, and
        // what saving unchanged writes back. Text that does not start with a civility goes whole
        // into the surname and is saved in capitals with an empty civility. A NULL contact shows
        // empty fields and saves as a single space.
        QTest::addColumn<QVariant>("stocke");
        QTest::addColumn<QString>("civilite");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("resauve");
        QTest::newRow("sans civilité") << QVariant(" DURAND") << "" << "DURAND" << " DURAND";
        QTest::newRow("Mme") << QVariant("Mme DURAND") << "Mme" << "DURAND" << "Mme DURAND";
        QTest::newRow("nom composé") << QVariant("Mr LE GALL") << "Mr" << "LE GALL" << "Mr LE GALL";
        QTest::newRow("pas une civilité") << QVariant("Jean Durand") << "" << "Jean Durand" << " JEAN DURAND";
        QTest::newRow("importée") << QVariant() << "" << "" << " ";
    }

    void contact()
    {
        QFETCH(QVariant, stocke);
        QFETCH(QString, civilite);
        QFETCH(QString, nom);
        QFETCH(QString, resauve);
        QSqlQuery q;
        QVERIFY(q.prepare("UPDATE entreprise SET ent_contact = :c WHERE ent_id = 1"));
        // An invalid row value is bound as a null QString variant, so the column becomes SQL NULL.
        q.bindValue(":c", stocke.isValid() ? stocke : QVariant(QMetaType::fromType<QString>()));
        QVERIFY(q.exec());
        UiTest ui;
        FenEditer f(1, 1, nullptr);
        QCOMPARE(champ<QComboBox>(f, "civilite")->currentText(), civilite);
        // Even with no civility the combo must have an entry selected, not index -1.
        QCOMPARE(champ<QComboBox>(f, "civilite")->currentIndex() >= 0, true);
        QCOMPARE(ligne(f, "contactNom")->text(), nom);
        bouton(f, "&Modifier !")->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(valeur("SELECT ent_contact FROM entreprise WHERE ent_id = 1"), resauve);
    }

    // The edit saves the name as typed ("Autre") and the city unchanged, while the country is
    // still put in capitals.
    void editionEntreprise()
    {
        UiTest ui;
        sql("INSERT INTO entreprise (ent_id, ent_nom) VALUES (2, 'AUTRE')");
        FenEditer f(1, 1, nullptr);
        QCOMPARE(f.windowTitle(), QStringLiteral("Modifier une Entreprise"));
        QCOMPARE(ligne(f, "mdp")->echoMode(), QLineEdit::Password);
        ligne(f, "nom")->setText(QStringLiteral("Autre"));  // no duplicate test in the editor
        ligne(f, "ville")->setText(QStringLiteral("Lyon"));
        ligne(f, "pays")->setText(QStringLiteral("france"));
        bouton(f, "&Modifier !")->click();
        QCOMPARE(ui.textes(), QStringList{"Requête exécutée avec succès !|L'entreprise 'Autre' a été modifiée dans la "
                                          "base de données !"});
        QCOMPARE(valeur("SELECT CONCAT_WS('|', ent_nom, ent_ville, ent_pays) FROM entreprise WHERE ent_id = 1"),
                 QStringLiteral("Autre|Lyon|FRANCE"));

        // The row went away while the editor was open.
        ui.effacer();
        // Messages from the first part are cleared so only the failure is compared. The row is
        // deleted after the dialog loaded it, so the update fails with the server error and the
        // dialog is rejected.
        FenEditer g(1, 2, nullptr);
        remplirCompte(g, QStringLiteral("autre"));
        sql("DELETE FROM entreprise WHERE ent_id = 2");
        bouton(g, "&Modifier !")->click();
        QCOMPARE(ui.textes(), QStringList{"Erreur !|La requête n'a pas pu être exécutée ! \nLe serveur est-il lancé ?"});
        QCOMPARE(g.result(), int(QDialog::Rejected));
    }

    // The first row sets the surname but leaves the first name and account blank, so the message
    // names every empty field except Nom. A trainer collides on first name plus surname, or on a
    // trainer login ("pprof"); both are reported as an existing trainer. A company's login gets
    // the login-in-use message instead. A shared surname alone is accepted, and names keep their
    // case.
    void ajoutFormateur_data()
    {
        QTest::addColumn<QString>("prenom");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("message");
        QTest::newRow("prénom et confirmation")
            << "" << "Roy" << "" << "Action Impossible|Veuillez remplir les champs vides :\nPrénom ; Login ; "
                                    "Mot de passe ; Mot de passe (confirmation)";
        QTest::newRow("mêmes noms") << "Paul" << "PROF" << "autre"
                                    << "Erreur !|Le formateur 'Paul PROF' existe déjà dans la base de données !";
        QTest::newRow("même login") << "Ana" << "Roy" << "pprof"
                                    << "Erreur !|Le formateur 'Ana Roy' existe déjà dans la base de données !";
        QTest::newRow("login d'une entreprise") << "Ana" << "Roy" << "dupont"
                                                << "Erreur !|Le login 'dupont' est déjà utilisé par un autre compte !";
        QTest::newRow("même nom seulement") << "Ana" << "PROF" << "aprof"
                                            << "Requête exécutée avec succès !|Le formateur 'Ana PROF' a été ajouté "
                                               "dans la base de données !";
        QTest::newRow("casse gardée") << "ana" << "roy" << "aroy"
                                      << "Requête exécutée avec succès !|Le formateur 'ana roy' a été ajouté dans la "
                                         "base de données !";
    }

    void ajoutFormateur()
    {
        QFETCH(QString, prenom);
        QFETCH(QString, nom);
        QFETCH(QString, login);
        QFETCH(QString, message);
        UiTest ui;
        FenAjouter f(7, nullptr);
        ligne(f, "prenom")->setText(prenom);
        ligne(f, "nom")->setText(nom);
        if (!login.isEmpty())
            remplirCompte(f, login);
        bouton(f, "&Ajouter !")->click();
        QCOMPARE(ui.textes(), QStringList{message});
        // On success the new row is found by its login and its names are read back as typed; on
        // any failure the table still holds its two trainers.
        if (message.startsWith(QStringLiteral("Requête")))
            QCOMPARE(valeur(QStringLiteral("SELECT CONCAT(formateur_prenom, ' ', formateur_nom) FROM formateur "
                                           "WHERE formateur_login = '%1'").arg(login)),
                     prenom + ' ' + nom);
        else
            QCOMPARE(valeur("SELECT COUNT(*) FROM formateur"), QStringLiteral("2"));
    }

    // A login is proposed only once both names are typed: "Ana" then "Roy" give "aroy", and the
    // proposed password starts with that login.
    void propositionFormateur()
    {
        FenAjouter f(7, nullptr);
        f.show();
        QTest::keyClicks(ligne(f, "prenom"), "Ana");
        QVERIFY(ligne(f, "login")->text().isEmpty());
        QTest::keyClicks(ligne(f, "nom"), "Roy");
        QCOMPARE(ligne(f, "login")->text(), QStringLiteral("aroy"));
        QVERIFY(ligne(f, "mdp")->text().startsWith(QLatin1String("aroy")));
    }

    // After each write, one trainer at most holds each flag; a failed write clears nothing.
    void drapeauxUniques_data()
    {
        // Expected strings list trainers by id, with a new trainer third. Editing trainer 1 with
        // both boxes ticked takes the default flag from trainer 2, giving "10" and "10". Unticking
        // leaves the responsible flag to nobody, "00".
        QTest::addColumn<int>("id");  // 0: a new trainer
        QTest::addColumn<bool>("responsable");
        QTest::addColumn<bool>("defaut");
        QTest::addColumn<bool>("echec");
        QTest::addColumn<QString>("responsables");
        QTest::addColumn<QString>("defauts");
        QTest::newRow("nouveau responsable") << 0 << true << false << false << "001" << "010";
        QTest::newRow("nouveau par défaut") << 0 << false << true << false << "100" << "001";
        QTest::newRow("nouveau sans drapeau") << 0 << false << false << false << "100" << "010";
        QTest::newRow("le détenteur reste") << 1 << true << false << false << "10" << "01";
        QTest::newRow("décoché, plus personne") << 1 << false << false << false << "00" << "01";
        QTest::newRow("repris à l'autre") << 1 << true << true << false << "10" << "10";
        QTest::newRow("écriture échouée") << 0 << true << true << true << "10" << "01";
    }

    void drapeauxUniques()
    {
        QFETCH(int, id);
        QFETCH(bool, responsable);
        QFETCH(bool, defaut);
        QFETCH(bool, echec);
        QFETCH(QString, responsables);
        QFETCH(QString, defauts);
        UiTest ui;
        std::unique_ptr<QDialog> f;
        // Id 0 builds an add dialog with the required fields filled; any other id edits that
        // trainer with its stored data.
        if (id == 0) {
            f.reset(new FenAjouter(7, nullptr));
            ligne(*f, "prenom")->setText(QStringLiteral("Ana"));
            ligne(*f, "nom")->setText(QStringLiteral("ROY"));
            remplirCompte(*f, QStringLiteral("aroy"));
        } else {
            f.reset(new FenEditer(7, id, nullptr));
        }
        champ<QCheckBox>(*f, "respPed")->setChecked(responsable);
        champ<QCheckBox>(*f, "defaut")->setChecked(defaut);
        // The added NOT NULL column has no default, and the dialog's write is then expected to
        // fail; the expected strings equal the starting flags.
        if (echec)
            sql("ALTER TABLE formateur ADD COLUMN bloquant INT NOT NULL");
        bouton(*f, id == 0 ? "&Ajouter !" : "&Modifier !")->click();
        // The column is dropped before any QCOMPARE, because a failing comparison returns from the
        // test and would leave the altered table to later tests.
        if (echec)
            sql("ALTER TABLE formateur DROP COLUMN bloquant");
        QCOMPARE(f->result(), int(echec ? QDialog::Rejected : QDialog::Accepted));
        QCOMPARE(detenteurs("formateur_resp_ped"), responsables);
        QCOMPARE(detenteurs("formateur_defaut"), defauts);
    }
};

// QTEST_MAIN runs initTestCase once, then init before each test and each data row.
QTEST_MAIN(TstComptes)
#include "tst_comptes.moc"
