#include "core/Constantes.h"
#include "platform/Installation.h"
#include "records/FenAjouter.h"
#include "records/FenEditer.h"
#include "records/Formulaire.h"
#include "records/ModeleListe.h"
#include "records/Onglet.h"
#include "support/Banc.h"
#include "support/Champs.h"
#include "support/UiTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QTableView>
#include <QTextEdit>
#include <QUrlQuery>
#include <QtTest>

// The add and edit dialogs: titles, button rows, the save order, the proposed
// account, the login mail, and the trainee's form.
class TstFenetres : public QObject
{
    Q_OBJECT

    Liens m_liens;

    void sql(const QString &texte)
    {
        QSqlQuery q;
        QVERIFY2(q.exec(texte), qPrintable(texte));
    }

    static QString valeur(const QString &texte)
    {
        QSqlQuery q;
        if (!q.exec(texte) || !q.next())
            return QStringLiteral("<échec>");
        return q.value(0).isNull() ? QStringLiteral("<NULL>") : q.value(0).toString();
    }

    static QLineEdit *ligne(QWidget &f, const char *nom) { return champ<QLineEdit>(f, nom); }

    // Texts of the button row, left to right, with "|" for a stretch.
    static QStringList rangee(QDialog &f)
    {
        QStringList l;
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

    // A complete trainee add form.
    static void remplir(FenAjouter &f)
    {
        ligne(f, "nom")->setText(QStringLiteral("martin"));
        ligne(f, "prenom")->setText(QStringLiteral("Léa"));
        auto *ent = champ<QComboBox>(f, "entreprise");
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
        QVERIFY(Banc::reglerInstallation("hoteWeb=web.example:8080\n"));
    }

    void init()
    {
        QString raison;
        QVERIFY2(Banc::viderTables(&raison), qPrintable(raison));
        sql("INSERT INTO entreprise (ent_id, ent_nom, ent_login) VALUES (1, 'ACME', 'acme'), (2, 'Beta', NULL)");
        sql("INSERT INTO formateur (formateur_id, formateur_nom, formateur_prenom, formateur_login) "
            "VALUES (1, 'PROF', 'Paul', 'pprof')");
        sql("INSERT INTO stagiaire (stg_id, stg_date_creation, stg_denom, stg_nom, stg_prenom, stg_ent, stg_mail, "
            "stg_poste_descr, stg_login, stg_mdp, stg_acces, stg_bloque, stg_acces_form) VALUES "
            "(1, '2024-03-05', 'Madame', 'DURAND', 'Zoé', 2, 'zoe@beta.fr', 'Ligne 1\n<b>2</b>', 'zdurand', 'Mdp9', 1, 0, 1), "
            "(2, '2024-01-01', 'Docteur', 'ROUX', 'Ivan', 1, '', '', '', '', 0, 1, 0)");
        m_liens.ouverts.clear();
    }

    void cleanup()
    {
        typeConnecte.clear();
        accesConnecte = 0;
        idConnecte = 0;
    }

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
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("connecte");
        QTest::addColumn<QString>("ajout");
        QTest::addColumn<QString>("edition");
        QTest::newRow("stagiaire") << 0 << "frm" << "Ajouter un Stagiaire" << "Modifier un Stagiaire";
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
        QVERIFY(a.windowFlags() & Qt::Window);
        QVERIFY(e.windowFlags() & Qt::Window);
        if (ajout.isEmpty())
            QVERIFY(a.findChildren<QPushButton *>().isEmpty());
    }

    void rangeeDeBoutons()
    {
        FenAjouter a(0, nullptr);
        QCOMPARE(rangee(a), QStringList({"&Envoyer login/mdp", "|", "&Ajouter !", "&Fermer"}));
        FenEditer e(0, 1, nullptr);
        QCOMPARE(rangee(e), QStringList({"&Envoyer login/mdp", "|", "&Modifier !"}));
    }

    // Each refusal keeps the dialog open with the fields as typed; the checks come in
    // the order: mandatory fields, password and confirmation, duplicate, login in use.
    void ordreDesControles_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("message");
        const QString vide = "Action Impossible|Veuillez remplir les champs vides :\n";
        QTest::newRow("formulaire vide")
            << "vide" << vide + "Nom ; Prénom ; Entreprise ; Login ; Mot de passe ; Mot de passe (confirmation)";
        QTest::newRow("sans confirmation") << "confirmation" << vide + "Mot de passe (confirmation)";
        QTest::newRow("sans entreprise") << "entreprise" << vide + "Entreprise ; ";
        QTest::newRow("casse du mot de passe") << "casse" << "Erreur !|Les mots de passes doivent être identiques !";
        QTest::newRow("doublon avant mot de passe")
            << "doublon+casse" << "Erreur !|Les mots de passes doivent être identiques !";
        QTest::newRow("doublon") << "doublon" << "Erreur !|Le stagiaire 'Zoé DURAND' existe déjà dans la base de données !";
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
        if (cas != QLatin1String("vide"))
            remplir(f);
        if (cas == QLatin1String("confirmation"))
            ligne(f, "confirmation")->clear();
        if (cas == QLatin1String("entreprise"))
            champ<QComboBox>(f, "entreprise")->setCurrentIndex(0);
        if (cas.endsWith(QLatin1String("casse")))
            ligne(f, "confirmation")->setText(QStringLiteral("secret1"));
        if (cas.startsWith(QLatin1String("doublon"))) {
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
        QCOMPARE(q.value(3).toString(), QStringLiteral("Monsieur"));
        QCOMPARE(q.value(4).toDate(), QDate::currentDate());
        QCOMPARE(q.value(6).toString(), QStringLiteral("Secret1"));
        QCOMPARE(q.value(7).toInt() * 100 + q.value(8).toInt() * 10 + q.value(9).toInt(), 1);
        QCOMPARE(q.value(10).toInt(), 400);  // the counter's limit is advice only
    }

    void ajoutEchoue()
    {
        UiTest ui;
        FenAjouter f(0, nullptr);
        remplir(f);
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
        f.show();
        QTest::keyClicks(ligne(f, "nom"), "Durand");
        QVERIFY(ligne(f, "login")->text().isEmpty());
        ligne(f, "login")->setText(QStringLiteral("amain"));
        QTest::keyClicks(ligne(f, "prenom"), "Al");
        QCOMPARE(ligne(f, "login")->text(), QStringLiteral("adurand"));
        const QString mdp = ligne(f, "mdp")->text();
        QVERIFY(mdp.startsWith(QLatin1String("adurand")));
        QCOMPARE(ligne(f, "confirmation")->text(), mdp);
        ligne(f, "prenom")->setText(QStringLiteral("Zed"));  // not a user edit
        QCOMPARE(ligne(f, "login")->text(), QStringLiteral("adurand"));
    }

    void compteur()
    {
        FenAjouter f(0, nullptr);
        auto *zone = champ<QTextEdit>(f, "parcoursLing");
        zone->setPlainText(QString(45, 'a'));
        QCOMPARE(zone->toolTip(), QStringLiteral("280"));
        zone->setPlainText(QString(326, 'a'));
        QCOMPARE(zone->toolTip(), QStringLiteral("-1 : attention !"));
        auto *poste = champ<QTextEdit>(f, "posteDescr");
        poste->setPlainText(QStringLiteral("abc"));
        QCOMPARE(poste->toolTip(), QStringLiteral("1197"));
    }

    void editionChargeEtEnregistre()
    {
        typeConnecte = QStringLiteral("frm");
        UiTest ui;
        FenEditer f(0, 1, nullptr);
        QCOMPARE(f.findChild<QGroupBox *>()->title(), QStringLiteral("Informations Stagiaire"));
        QCOMPARE(champ<QComboBox>(f, "denom")->currentText(), QStringLiteral("Madame"));
        QCOMPARE(champ<QComboBox>(f, "entreprise")->currentText(), QStringLiteral("Beta"));
        QCOMPARE(champ<QDateEdit>(f, "dateCreation")->date(), QDate(2024, 3, 5));
        QCOMPARE(champ<QTextEdit>(f, "posteDescr")->toPlainText(), QStringLiteral("Ligne 1\n<b>2</b>"));
        QCOMPARE(ligne(f, "login")->text(), QStringLiteral("zdurand"));
        QCOMPARE(ligne(f, "confirmation")->text(), QStringLiteral("Mdp9"));
        QVERIFY(champ<QCheckBox>(f, "acces")->isChecked());
        QVERIFY(!champ<QCheckBox>(f, "acces")->isHidden());

        ligne(f, "nom")->setText(QStringLiteral("Durand-Roy"));
        champ<QComboBox>(f, "entreprise")->setCurrentIndex(0);
        champ<QTextEdit>(f, "infosDiverses")->setPlainText(QStringLiteral("interne"));
        bouton(f, "&Modifier !")->click();
        QCOMPARE(ui.textes(), QStringList{"Requête exécutée avec succès !|Le stagiaire 'Zoé Durand-Roy' a été "
                                          "modifié dans la base de données !"});
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(valeur("SELECT stg_nom FROM stagiaire WHERE stg_id = 1"), QStringLiteral("Durand-Roy"));
        QCOMPARE(valeur("SELECT stg_ent FROM stagiaire WHERE stg_id = 1"), QStringLiteral("<NULL>"));
        QCOMPARE(valeur("SELECT stg_poste_descr FROM stagiaire WHERE stg_id = 1"), QStringLiteral("Ligne 1\n<b>2</b>"));
        QCOMPARE(valeur("SELECT stg_infos_diverses FROM stagiaire WHERE stg_id = 1"), QStringLiteral("interne"));

        // Saving again without a change is still a success.
        ui.effacer();
        FenEditer g(0, 1, nullptr);
        bouton(g, "&Modifier !")->click();
        QCOMPARE(g.result(), int(QDialog::Accepted));
    }

    void editionParLeStagiaire()
    {
        typeConnecte = QStringLiteral("stg");
        idConnecte = 1;
        UiTest ui;
        FenEditer f(0, 1, nullptr);
        QCOMPARE(f.findChild<QGroupBox *>()->title(), QStringLiteral("Mes informations"));
        QVERIFY(champ<QCheckBox>(f, "acces")->isHidden());
        QVERIFY(!champ<QComboBox>(f, "entreprise")->isEnabled());
        QVERIFY(ligne(f, "login")->isReadOnly());
        ligne(f, "mdp")->setText(QStringLiteral("Nouveau"));
        ligne(f, "confirmation")->setText(QStringLiteral("Nouveau"));
        bouton(f, "&Modifier !")->click();
        QCOMPARE(ui.textes(), QStringList{"Requête exécutée avec succès !|Vos informations ont bien été modifié "
                                          "dans la base de données !"});
        QCOMPARE(valeur("SELECT CONCAT(stg_mdp, stg_ent, stg_acces, stg_bloque, stg_acces_form) FROM stagiaire "
                        "WHERE stg_id = 1"),
                 QStringLiteral("Nouveau2101"));
    }

    // An imported trainee without login gets a proposal, stored only by a save;
    // a stored login is never touched; an unknown civility opens as "Monsieur".
    void editionSansLogin()
    {
        UiTest ui;
        FenEditer f(0, 2, nullptr);
        QCOMPARE(ligne(f, "login")->text(), QStringLiteral("iroux"));
        QVERIFY(ligne(f, "mdp")->text().startsWith(QLatin1String("iroux")));
        QCOMPARE(ligne(f, "confirmation")->text(), ligne(f, "mdp")->text());
        QCOMPARE(champ<QComboBox>(f, "denom")->currentText(), QStringLiteral("Monsieur"));
        QCOMPARE(valeur("SELECT stg_login FROM stagiaire WHERE stg_id = 2"), QString());
        FenEditer g(0, 1, nullptr);
        QCOMPARE(ligne(g, "login")->text(), QStringLiteral("zdurand"));
        QCOMPARE(ligne(g, "mdp")->text(), QStringLiteral("Mdp9"));
        bouton(f, "&Modifier !")->click();
        QCOMPARE(valeur("SELECT stg_login FROM stagiaire WHERE stg_id = 2"), QStringLiteral("iroux"));
        QCOMPARE(valeur("SELECT stg_denom FROM stagiaire WHERE stg_id = 2"), QStringLiteral("Monsieur"));
    }

    void editionDUnStagiaireDisparu()
    {
        UiTest ui;
        FenEditer f(0, 1, nullptr);
        sql("DELETE FROM stagiaire WHERE stg_id = 1");
        bouton(f, "&Modifier !")->click();
        QCOMPARE(ui.textes(), QStringList{"Erreur !|La requête n'a pas pu être exécutée ! \nLe serveur est-il lancé ?"});
        QCOMPARE(f.result(), int(QDialog::Rejected));
    }

    void mailDeLogin()
    {
        UiTest ui;
        sql("UPDATE mail SET mail_sujet = 'Accès *loginStg*', mail_corps = '*prenomStg* *nomStg* : *loginStg* / "
            "*mdpStg* *loginFrm* *urlKVN*' WHERE mail_id = 2");
        FenAjouter f(0, nullptr);
        remplir(f);
        ligne(f, "confirmation")->clear();
        ligne(f, "mdp")->setText(QStringLiteral("x"));
        bouton(f, "&Envoyer login/mdp")->click();
        QCOMPARE(ui.textes(), QStringList{"Erreur !|Vous devez d'abord remplir le nom, le prénom, l'adresse mail, le "
                                          "login, le mot de passe et la confirmation avant d'envoyer le mail."});
        ui.effacer();
        ligne(f, "confirmation")->setText(QStringLiteral("X"));
        bouton(f, "&Envoyer login/mdp")->click();
        QCOMPARE(ui.textes(), QStringList{"Erreur !|Les mots de passes doivent être identiques avant d'envoyer le mail."});
        QVERIFY(m_liens.ouverts.isEmpty());

        ui.effacer();
        // A value holding a placeholder is not replaced again.
        ligne(f, "mdp")->setText(QStringLiteral("a&b*loginStg*"));
        ligne(f, "confirmation")->setText(QStringLiteral("a&b*loginStg*"));
        bouton(f, "&Envoyer login/mdp")->click();
        QVERIFY(ui.textes().isEmpty());
        QCOMPARE(m_liens.ouverts.size(), 1);
        const QUrl lien = m_liens.ouverts.first();
        QCOMPARE(lien.path(), QStringLiteral("lea@acme.fr"));
        const QUrlQuery q(lien);
        QCOMPARE(q.queryItemValue("subject", QUrl::FullyDecoded), QStringLiteral("Accès *loginStg*"));
        QCOMPARE(q.queryItemValue("body", QUrl::FullyDecoded),
                 QStringLiteral("Léa martin : lmartin / a&b*loginStg* *loginFrm* web.example:8080/kvn/Korvane!.exe"));
        QCOMPARE(valeur("SELECT COUNT(*) FROM stagiaire"), QStringLiteral("2"));
    }

    // The list page opens the dialogs maximised and reloads after them.
    void depuisLaPage()
    {
        typeConnecte = QStringLiteral("frm");
        accesConnecte = 1;
        UiTest ui;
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

        const QModelIndex i = page.vue()->model()->index(0, 1);
        page.vue()->setCurrentIndex(i);
        emit page.vue()->clicked(i);
        Banc::surModal([&](QWidget *w) {
            auto *f = qobject_cast<FenEditer *>(w);
            if (!f)
                return false;
            titre = f->windowTitle() + QLatin1Char(' ') + ligne(*f, "nom")->text();
            ligne(*f, "nom")->setText(QStringLiteral("AAA"));
            bouton(*f, "&Modifier !")->click();
            return true;
        });
        bouton(page, "Editer")->click();
        QCOMPARE(titre, QStringLiteral("Modifier un Stagiaire DURAND"));
        QCOMPARE(page.getProxy()->index(0, 1).data().toString(), QStringLiteral("AAA"));
    }
};

QTEST_MAIN(TstFenetres)
#include "tst_fenetres.moc"
