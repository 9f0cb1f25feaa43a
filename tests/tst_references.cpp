/*
 * Drives the add dialogs (FenAjouter) and edit dialogs (FenEditer) of the reference lists against
 * a real database, and checks what they show and what they write. Each list is picked by an
 * integer type. The table and prefixe maps turn that type into a table name and a column prefix,
 * so one query template serves every list. init reseeds every reference table before each case,
 * and each *_data function lists the rows of its test. Each test fills named child widgets, clicks
 * the action button, then compares the dialog result, the messages captured by UiTest and the
 * table contents read back through lire, ordre, defauts or a CHECKSUM snapshot.
 */
#include "records/FenAjouter.h"
#include "records/FenEditer.h"
#include "records/Suppression.h"
#include "support/Banc.h"
#include "support/Saisie.h"
#include "support/UiTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTextEdit>
#include <QtTest>

using namespace Saisie;
using Banc::sql;

// The reference lists' add and edit forms: designations with a default flag,
// categorised texts, ordered modules and competences, CEFR levels.
class TstReferences : public QObject
{
    Q_OBJECT

    const QString m_succes = QStringLiteral("Requête exécutée avec succès !|");
    // Expected messages are compared as "title|text". m_succes and m_erreur hold only a title and
    // its separator, so the data rows append the text. m_vides stops right before the list of
    // missing fields, while m_echec is a complete message on its own.
    const QString m_erreur = QStringLiteral("Erreur !|");
    const QString m_vides = QStringLiteral("Action Impossible|Veuillez remplir les champs vides :\n");
    const QString m_echec = QStringLiteral("Erreur !|La requête n'a pas pu être exécutée ! \nLe serveur est-il lancé ?");

    // The first value of a statement's first row, "<échec>" when it cannot be read.
    static QString lire(const QString &texte)
    {
        // Runs on the default connection. A failed statement and an empty result both give the
        // same marker, so a comparison against a real value fails instead of matching an empty
        // string by chance.
        QSqlQuery q;
        return q.exec(texte) && q.next() ? q.value(0).toString() : QStringLiteral("<échec>");
    }

    // Finds the push button by its label, mnemonic ampersand included (for example "&Ajouter !").
    // qFatal stops the whole run, not just one case, when no button matches.
    static void cliquer(QWidget &f, const QString &texte)
    {
        QPushButton *b = bouton(f, texte);
        if (!b)
            qFatal("bouton %s absent", qPrintable(texte));
        b->click();
    }

    static void saisir(QWidget &f, const char *nom, const QString &texte)
    {
        // QLineEdit::setText truncates to maxLength. This is why the over-long values meant to
        // make a write fail are typed into editors, whose fields keep the default limit of 32767.
        champ<QLineEdit>(f, nom)->setText(texte);
    }

    // Modules as "description position", and competences as "description position" by module.
    static QString ordre(int type)
    {
        // Any type other than 8 reads competences. With the seeded rows, type 8 gives "A 1, B 2, C
        // 3, D 4, E 5, Vide 6" and type 9 gives "a1 1, a2 2, a3 3, b1 1, b2 2". The id breaks
        // ties, so two rows sharing a position still print in a fixed order.
        if (type == 8)
            return lire("SELECT GROUP_CONCAT(module_descr, ' ', module_ordre ORDER BY module_ordre, module_id "
                        "SEPARATOR ', ') FROM module");
        return lire("SELECT GROUP_CONCAT(comp_descr, ' ', comp_ordre ORDER BY comp_module, comp_ordre, comp_id "
                    "SEPARATOR ', ') FROM competence");
    }

    static QString table(int type)
    {
        // A type absent from the map yields an empty QString through QMap::value, and the query
        // built from it then fails.
        static const QMap<int, QString> tables{{2, "langue"}, {3, "lieu"}, {4, "format_form"}, {5, "type_form"},
                                               {6, "cecr"}, {8, "module"}, {9, "competence"}, {10, "divers"},
                                               {11, "outils"}, {14, "commentaire_form"}};
        return tables.value(type);
    }

    // Prefix of the table's columns.
    static QString prefixe(int type)
    {
        // Keys match those of table() one for one, so table(type) and prefixe(type) always
        // describe the same list.
        static const QMap<int, QString> prefixes{{2, "lg"}, {3, "lieu"}, {4, "format"}, {5, "type"}, {6, "cecr"},
                                                 {8, "module"}, {9, "comp"}, {10, "div"}, {11, "outils"},
                                                 {14, "comm"}};
        return prefixes.value(type);
    }

    // Content of a whole table, to see that nothing changed.
    static QString instantane(int type)
    {
        // CHECKSUM TABLE returns the table name and then the checksum, so column 1 is read. Equal
        // checksums before and after a refused action show the rows were left as they were.
        QSqlQuery q;
        if (!q.exec(QStringLiteral("CHECKSUM TABLE ") + table(type)) || !q.next())
            return QStringLiteral("<échec>");
        return q.value(1).toString();
    }

    // Designations of the rows flagged as default.
    static QString defauts(int type)
    {
        // GROUP_CONCAT over no rows gives NULL, which IFNULL turns into "", the value the "défaut
        // ôté" rows expect. Any non-zero flag counts here, a flag of 2 included.
        return lire(QStringLiteral("SELECT IFNULL(GROUP_CONCAT(%1_designation ORDER BY %1_id), '') FROM %2 "
                                   "WHERE %1_defaut <> 0")
                        .arg(prefixe(type), table(type)));
    }

    // Four descriptors, a description and a grade: a CEFR add form ready to save.
    static void remplirCecr(QWidget &f, const QString &grade)
    {
        // The grade is typed in lower case. Messages and stored rows then show it in upper case,
        // so "b2" becomes 'B2'.
        saisir(f, "grade", grade);
        saisir(f, "descriptif", "Avancé");
        // Each descriptor gets its own object name as text, so cecrAjout can tell from the stored
        // row which column received which field.
        for (const char *nom : {"comprOrale", "exprOrale", "comprEcrite", "exprEcrite"})
            champ<QTextEdit>(f, nom)->setPlainText(QLatin1String(nom));
    }

private slots:
    void initTestCase()
    {
        // Settings are isolated and every table is emptied once. After that, init only resets the
        // reference tables.
        Banc::isolerReglages();
        QString raison;
        BANC_EXIGER(Banc::preparerBase(&raison), raison);
        QVERIFY2(Banc::viderTables(&raison), qPrintable(raison));
    }

    // Only the reference tables change here: emptied row by row, far lighter on the
    // server than truncating every table before each of the many cases.
    void init()
    {
        // Competences, whose comp_module holds module ids, are emptied before the modules.
        for (int type : {9, 8, 2, 3, 4, 5, 6, 10, 11, 14})
            sql(QStringLiteral("DELETE FROM ") + table(type));
        // Langue and outils get a single row, without a default flag.
        sql("INSERT INTO langue (lg_id, lg_designation) VALUES (1, 'Anglais')");
        // For lieu, format and type, row 1 'Ancien' is the default and row 2 'Autre' is not. The
        // defaut cases start from exactly this state.
        for (int type : {3, 4, 5})
            sql(QStringLiteral("INSERT INTO %1 (%2_id, %2_designation, %2_defaut) VALUES (1, 'Ancien', 1), "
                               "(2, 'Autre', 0)")
                    .arg(table(type), prefixe(type)));
        sql("INSERT INTO outils (outils_id, outils_designation) VALUES (1, 'Tableau')");
        // Two categories are seeded, each with one element. 'Tableau' sits under 'Supports'.
        sql("INSERT INTO divers (div_id, div_cat, div_elem) VALUES (1, 'Supports', 'Tableau'), (2, 'Lieux', 'Salle')");
        // Row 2 has an empty category, which the comment forms treat as having no category.
        sql("INSERT INTO commentaire_form (comm_id, comm_categorie, comm_designation) VALUES "
            "(1, 'Oral', 'Bien'), (2, '', 'Sans catégorie')");
        // Modules 1 to 6 are at positions 1 to 6. 'Vide' (id 6) gets no competence.
        sql("INSERT INTO module (module_id, module_descr, module_ordre) VALUES "
            "(1, 'A', 1), (2, 'B', 2), (3, 'C', 3), (4, 'D', 4), (5, 'E', 5), (6, 'Vide', 6)");
        // Module 1 has three competences and module 2 has two, each list numbered from 1. Modules
        // 3 to 6 have none.
        sql("INSERT INTO competence (comp_id, comp_module, comp_descr, comp_ordre) VALUES "
            "(1, 1, 'a1', 1), (2, 1, 'a2', 2), (3, 1, 'a3', 3), (4, 2, 'b1', 1), (5, 2, 'b2', 2)");
        // A single CECR row, grade B1, with ALTE bounds 12.5 and 30, which cecrEdition and the
        // edit rows of alte read back.
        sql("INSERT INTO cecr (cecr_id, cecr_grade, cecr_descriptif, cecr_compr_orale, cecr_expr_orale, "
            "cecr_compr_ecrite, cecr_expr_ecrite, cecr_alte_min, cecr_alte_max) VALUES "
            "(1, 'B1', 'Seuil', 'co', 'eo', 'ce', 'ee', 12.5, 30)");
    }

    void cleanup()
    {
        // Runs after every test function, so the insert trigger created by decalageAnnule cannot
        // refuse the inserts of later cases.
        sql("DROP TRIGGER IF EXISTS refus");
    }

    // Group box titles and field limits of the add and edit forms.
    void formulaires_data()
    {
        // An empty list means the form has no group box. The CECR forms have two boxes, the first
        // one untitled.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("ajout");
        QTest::addColumn<QStringList>("edition");
        QTest::newRow("langue") << 2 << QStringList{"Langue"} << QStringList{};
        QTest::newRow("lieu") << 3 << QStringList{"Lieu"} << QStringList{};
        QTest::newRow("format") << 4 << QStringList{"Format de Formation"} << QStringList{};
        QTest::newRow("type") << 5 << QStringList{"Type de Formation"} << QStringList{};
        QTest::newRow("cecr") << 6 << QStringList{"", "Description des compétences"}
                              << QStringList{"", "Description des compétences"};
        QTest::newRow("module") << 8 << QStringList{"Module"} << QStringList{};
        QTest::newRow("compétence") << 9 << QStringList{"Compétence"} << QStringList{};
        QTest::newRow("divers") << 10 << QStringList{"Divers"} << QStringList{"Informations Elément"};
        QTest::newRow("outils") << 11 << QStringList{"Outils"} << QStringList{"Outils"};
        QTest::newRow("commentaire") << 14 << QStringList{"Commentaire de Formation"}
                                     << QStringList{"Commentaire de Formation"};
    }

    void formulaires()
    {
        QFETCH(int, type);
        QFETCH(QStringList, ajout);
        QFETCH(QStringList, edition);
        // Titles come in the order findChildren returns the boxes, so the expected lists are
        // order-sensitive.
        const auto titres = [](QDialog &f) {
            QStringList l;
            for (QGroupBox *g : f.findChildren<QGroupBox *>())
                l << g->title();
            return l;
        };
        FenAjouter a(type, nullptr);
        QCOMPARE(titres(a), ajout);
        // The add forms stop typing at the column's size; the editors do not.
        const int limite = type == 8 || type == 9 ? 100 : 80;
        for (QLineEdit *l : a.findChildren<QLineEdit *>()) {
            if (l->objectName().startsWith("qt_"))
                continue;  // inside a spin box
            // Only the four main text names are capped. Outils (type 11) has none capped, and
            // every other field, categories and ALTE bounds included, must keep the QLineEdit
            // default of 32767.
            const bool limitee = QStringList{"designation", "description", "grade", "descriptif"}.contains(l->objectName())
                                 && type != 11;
            QCOMPARE(l->maxLength(), limitee ? limite : 32767);
        }
        // Langue is checked for its add form only.
        if (type == 2)
            return;
        FenEditer e(type, 1, nullptr);
        QCOMPARE(titres(e), edition);
        // Every editor field, internal spin box fields excepted, must be uncapped.
        for (QLineEdit *l : e.findChildren<QLineEdit *>())
            QVERIFY(l->objectName().startsWith("qt_") || l->maxLength() == 32767);
    }

    // Every add and edit leaves exactly the rows of `apres` flagged, whatever the list.
    void defaut_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");  // 0: add
        QTest::addColumn<QString>("designation");
        QTest::addColumn<bool>("coche");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<bool>("reussi");
        // 81 characters is one over the 80-character cap of the add forms. Every "échec" row uses
        // an editor, where nothing truncates it, so the write itself fails.
        const QString tropLong(81, 'x');
        for (int type : {3, 4, 5}) {
            const QByteArray k = table(type).toUtf8() + ": ";
            // Adding a ticked row moves the flag: 'Ancien' loses it and 'Neuf' alone has it.
            QTest::newRow(k + "ajout coché") << type << 0 << "Neuf" << true << "Neuf" << true;
            QTest::newRow(k + "ajout non coché") << type << 0 << "Neuf" << false << "Ancien" << true;
            // Re-saving the default with its box still ticked keeps the flag on 'Ancien' alone.
            QTest::newRow(k + "défaut gardé") << type << 1 << "Ancien" << true << "Ancien" << true;
            QTest::newRow(k + "autre coché") << type << 2 << "Autre" << true << "Autre" << true;
            QTest::newRow(k + "autre non coché") << type << 2 << "Autre" << false << "Ancien" << true;
            // Unticking the default leaves none: nothing is promoted in its place.
            QTest::newRow(k + "défaut ôté") << type << 1 << "Ancien" << false << "" << true;
            // The clearing is undone with the failed write.
            QTest::newRow(k + "échec") << type << 2 << tropLong << true << "Ancien" << false;
        }
    }

    void defaut()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QString, designation);
        QFETCH(bool, coche);
        QFETCH(QString, apres);
        QFETCH(bool, reussi);
        UiTest ui;
        // The static_cast gives both branches of the conditional the common type QDialog*. An id
        // of 0 builds an add form.
        std::unique_ptr<QDialog> f(id ? static_cast<QDialog *>(new FenEditer(type, id, nullptr))
                                      : new FenAjouter(type, nullptr));
        // The box opens ticked only when editing row 1, the seeded default. Add forms and row 2
        // start unticked.
        QCOMPARE(champ<QCheckBox>(*f, "defaut")->isChecked(), id == 1);
        saisir(*f, "designation", designation);
        champ<QCheckBox>(*f, "defaut")->setChecked(coche);
        cliquer(*f, id ? "&Modifier !" : "&Ajouter !");
        // Accepted marks a completed write and Rejected a refused or failed one.
        QCOMPARE(f->result(), int(reussi ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(defauts(type), apres);
        // Only the failure message is checked here. The success texts are checked in designations.
        if (!reussi)
            QCOMPARE(ui.textes(), QStringList{m_echec});
    }

    // Only a flag of exactly 1 opens ticked.
    void drapeauDeux()
    {
        // The value 2 is non-zero, so defauts would count it, yet the editor must open with the
        // box unticked.
        sql("UPDATE lieu SET lieu_defaut = 2 WHERE lieu_id = 1");
        FenEditer f(3, 1, nullptr);
        QVERIFY(!champ<QCheckBox>(f, "defaut")->isChecked());
    }

    // Messages of the designation lists: success, duplicate, missing designation.
    void designations_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("message");
        QTest::newRow("langue") << 2 << 0 << "Espagnol" << m_succes + "La langue 'Espagnol' a été ajoutée dans la base de données !";
        QTest::newRow("langue doublon") << 2 << 0 << "Anglais" << m_erreur + "La langue 'Anglais' existe déjà dans la base de données !";
        // The missing-field list ends with "; " for langue but has no separator for outils (row
        // "outils vide").
        QTest::newRow("langue vide") << 2 << 0 << "" << m_vides + "Désignation ; ";
        QTest::newRow("lieu") << 3 << 0 << "Lyon" << m_succes + "Le lieu 'Lyon' a été ajouté dans la base de données !";
        QTest::newRow("lieu doublon") << 3 << 0 << "Autre" << m_erreur + "Le lieu 'Autre' existe déjà dans la base de données !";
        QTest::newRow("format") << 4 << 0 << "Inter" << m_succes + "Le format de formation 'Inter' a été ajouté dans la base de données !";
        QTest::newRow("format doublon") << 4 << 0 << "Autre" << m_erreur + "Le format de formation 'Autre' existe déjà dans la base de données !";
        QTest::newRow("type") << 5 << 0 << "Cours" << m_succes + "Le type de formation 'Cours' a été ajouté dans la base de données !";
        QTest::newRow("type doublon") << 5 << 0 << "Autre" << m_erreur + "Le type de formation 'Autre' existe déjà dans la base de données !";
        QTest::newRow("outils") << 11 << 0 << "Vidéo" << m_succes + "L'outils a été ajouté dans la base de données !";
        QTest::newRow("outils doublon") << 11 << 0 << "Tableau" << m_erreur + "L'outils existe déjà dans la base de données !";
        QTest::newRow("outils vide") << 11 << 0 << "" << m_vides + "Désignation";
        // Editors accept an empty designation and report success.
        QTest::newRow("lieu modifié vide") << 3 << 2 << "" << m_succes + "Le lieu a été modifié dans la base de données !";
        // 'Ancien' already names row 1 of format_form, yet the edit of row 2 succeeds: editors
        // write a repeated designation as typed.
        QTest::newRow("format modifié") << 4 << 2 << "Ancien" << m_succes + "Le format de formation a été modifié dans la base de données !";
        QTest::newRow("type modifié") << 5 << 2 << "Cours" << m_succes + "Le type a été modifié dans la base de données !";
        QTest::newRow("outils modifié") << 11 << 1 << "" << m_succes + "L'outils a été modifié dans la base de données !";
    }

    void designations()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QString, designation);
        QFETCH(QString, message);
        UiTest ui;
        std::unique_ptr<QDialog> f(id ? static_cast<QDialog *>(new FenEditer(type, id, nullptr))
                                      : new FenAjouter(type, nullptr));
        const QString colonne = prefixe(type) + "_designation";
        const QString cle = prefixe(type) + "_id";
        // An editor must open with the designation stored in its row.
        if (id)
            QCOMPARE(champ<QLineEdit>(*f, "designation")->text(),
                     lire(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(colonne, table(type), cle).arg(id)));
        // The snapshot is taken before typing, so a refused click must leave this exact checksum.
        const QString avant = instantane(type);
        saisir(*f, "designation", designation);
        cliquer(*f, id ? "&Modifier !" : "&Ajouter !");
        QCOMPARE(ui.textes(), QStringList{message});
        // Each data row's message alone decides whether the dialog should accept and whether the
        // table is checked by content or by checksum.
        const bool reussi = message.startsWith(m_succes);
        QCOMPARE(f->result(), int(reussi ? QDialog::Accepted : QDialog::Rejected));
        if (!reussi) {
            QCOMPARE(instantane(type), avant);
            return;
        }
        // A new row is found as the highest id, an edited row by its own id.
        const QString ligne = id ? QString::number(id) : QStringLiteral("(SELECT MAX(%1) FROM %2)").arg(cle, table(type));
        // The stored value must equal what was typed, empty text included.
        QCOMPARE(lire(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(colonne, table(type), cle, ligne)),
                 designation);
    }

    // An editor whose row was deleted meanwhile reports a failure and changes nothing.
    void rangeeDisparue_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("message");
        QTest::newRow("lieu") << 3 << 2 << m_echec;
        QTest::newRow("format") << 4 << 2 << m_echec;
        QTest::newRow("type") << 5 << 2 << m_echec;
        QTest::newRow("cecr") << 6 << 1 << m_echec;
        // Only modules and competences report the vanished row by name. The other lists show the
        // generic failure.
        QTest::newRow("module") << 8 << 3 << m_erreur + "Ce module n'existe plus dans la base de données !";
        QTest::newRow("compétence") << 9 << 1 << m_erreur + "Cette compétence n'existe plus dans la base de données !";
        QTest::newRow("divers") << 10 << 1 << m_echec;
        QTest::newRow("outils") << 11 << 1 << m_echec;
        QTest::newRow("commentaire") << 14 << 1 << m_echec;
    }

    void rangeeDisparue()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QString, message);
        UiTest ui;
        FenEditer f(type, id, nullptr);
        // The row is deleted after the editor has loaded it, so the form still shows its old
        // values.
        sql(QStringLiteral("DELETE FROM %1 WHERE %2_id = %3").arg(table(type), prefixe(type)).arg(id));
        // Ticking the box adds the clearing of other flags to the attempt. The checksum comparison
        // then shows that no part of it stayed.
        if (auto *defaut = f.findChild<QCheckBox *>("defaut"))
            defaut->setChecked(true);
        // Positions still hold the gap: a move from position 0 would shift the others.
        if (auto *ordre = f.findChild<QSpinBox *>("ordre"))
            ordre->setValue(ordre->maximum());
        const QString avant = instantane(type);
        // Every list must refuse, show its message and leave the table's checksum unchanged.
        cliquer(f, "&Modifier !");
        QCOMPARE(ui.textes(), QStringList{message});
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QCOMPARE(instantane(type), avant);
    }

    // Categorised texts: one category, chosen or typed; an element once per category.
    void categories_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("choisie");
        QTest::addColumn<QString>("tapee");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("categorie");  // of the row added
        const QString ajoutDivers = m_succes + "L'élement a été ajouté dans la base de données !";
        const QString doublonDivers = m_erreur + "L'élement existe déjà dans la base de données !";
        const QString ajoutComm = m_succes + "Le commentaire de formation a été ajouté dans la base de données !";
        const QString doublonComm = m_erreur + "Le commentaire existe déjà dans la base de données !";
        const QString deuxCategories = "Action Impossible|Vous devez choisir entre sélectionner une catégorie "
                                       "existante ou en créer une nouvelle.";
        // 'Tableau' already exists under 'Supports', so under 'Lieux' it is a new element.
        QTest::newRow("divers : autre catégorie") << 10 << "Lieux" << "" << "Tableau" << ajoutDivers << "Lieux";
        QTest::newRow("divers : nouvelle catégorie") << 10 << "" << "Murs" << "Tableau" << ajoutDivers << "Murs";
        // An element repeated in its category is refused, whether the category is chosen from the
        // list or typed.
        QTest::newRow("divers : même catégorie") << 10 << "Supports" << "" << "Tableau" << doublonDivers << "";
        QTest::newRow("divers : même catégorie tapée") << 10 << "" << "Supports" << "Tableau" << doublonDivers << "";
        // Typing the name of an existing category works like choosing it, and the row is filed
        // under 'Supports'.
        QTest::newRow("divers : catégorie existante tapée") << 10 << "" << "Supports" << "Feutre" << ajoutDivers << "Supports";
        // Choosing and typing a category together is refused before the missing element is
        // reported.
        QTest::newRow("divers : deux catégories") << 10 << "Lieux" << "Murs" << "" << deuxCategories << "";
        QTest::newRow("divers : rien") << 10 << "" << "" << "" << m_vides + "Catégorie ; Elément ; " << "";
        // 'Bien' exists only under 'Oral', so with no category it is new. Its stored category is
        // empty.
        QTest::newRow("commentaire : sans catégorie") << 14 << "" << "" << "Bien" << ajoutComm << "";
        QTest::newRow("commentaire : sans catégorie doublon") << 14 << "" << "" << "Sans catégorie" << doublonComm << "";
        QTest::newRow("commentaire : autre catégorie") << 14 << "Oral" << "" << "Sans catégorie" << ajoutComm << "Oral";
        QTest::newRow("commentaire : même catégorie") << 14 << "Oral" << "" << "Bien" << doublonComm << "";
        QTest::newRow("commentaire : deux catégories") << 14 << "Oral" << "Ecrit" << "" << deuxCategories << "";
        // Only the designation is listed as missing: a typed category is enough for comments.
        QTest::newRow("commentaire : vide") << 14 << "" << "Ecrit" << "" << m_vides + "Désignation ; " << "";
    }

    void categories()
    {
        QFETCH(int, type);
        QFETCH(QString, choisie);
        QFETCH(QString, tapee);
        QFETCH(QString, texte);
        QFETCH(QString, message);
        QFETCH(QString, categorie);
        UiTest ui;
        FenAjouter f(type, nullptr);
        auto *categories = champ<QComboBox>(f, "categories");
        // The combo box opens on its blank entry, index 0.
        QCOMPARE(categories->currentText(), QString());
        // findText("") selects the blank entry. For comments, that entry also stands for the empty
        // category.
        categories->setCurrentIndex(categories->findText(choisie));
        QCOMPARE(categories->currentText(), choisie);
        saisir(f, "nouvelleCategorie", tapee);
        saisir(f, "texte", texte);
        const QString avant = instantane(type);
        cliquer(f, "&Ajouter !");
        QCOMPARE(ui.textes(), QStringList{message});
        // A refused add keeps the dialog open as Rejected and must leave the checksum unchanged.
        if (!message.startsWith(m_succes)) {
            QCOMPARE(f.result(), int(QDialog::Rejected));
            QCOMPARE(instantane(type), avant);
            return;
        }
        QCOMPARE(f.result(), int(QDialog::Accepted));
        // The added row is read as the one with the highest id, as category and text joined by
        // "|".
        const QString dernier = type == 10
            ? lire("SELECT CONCAT(div_cat, '|', div_elem) FROM divers ORDER BY div_id DESC LIMIT 1")
            : lire("SELECT CONCAT(comm_categorie, '|', comm_designation) FROM commentaire_form ORDER BY comm_id DESC LIMIT 1");
        QCOMPARE(dernier, categorie + '|' + texte);
    }

    void listeDesCategories()
    {
        FenAjouter divers(10, nullptr);
        auto *c = champ<QComboBox>(divers, "categories");
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        // A blank entry comes first. 'Lieux' precedes 'Supports' although its row was inserted
        // second.
        QCOMPARE(l, QStringList({"", "Lieux", "Supports"}));
        // The empty category of a comment is the blank entry itself.
        FenAjouter comm(14, nullptr);
        // The blank entry plus 'Oral': the empty category of row 2 adds no second blank.
        QCOMPARE(champ<QComboBox>(comm, "categories")->count(), 2);
    }

    void editionCategorie()
    {
        UiTest ui;
        FenEditer f(10, 1, nullptr);
        // In the editor, the category is a free line edit preloaded with the stored value, not a
        // combo box.
        QCOMPARE(champ<QLineEdit>(f, "categorie")->text(), QStringLiteral("Supports"));
        QCOMPARE(champ<QLineEdit>(f, "texte")->text(), QStringLiteral("Tableau"));
        saisir(f, "categorie", "Inédite");
        saisir(f, "texte", "Salle");  // the same element as another row: no test
        cliquer(f, "&Modifier !");
        QCOMPARE(ui.textes(), QStringList{m_succes + "L'élement a été modifié dans la base de données !"});
        QCOMPARE(lire("SELECT CONCAT(div_cat, '|', div_elem) FROM divers WHERE div_id = 1"), QStringLiteral("Inédite|Salle"));
        // Renaming the category of row 1 changes that row only. Row 2 keeps 'Lieux'.
        QCOMPARE(lire("SELECT div_cat FROM divers WHERE div_id = 2"), QStringLiteral("Lieux"));

        // Clears the captured messages, so the next comparison sees only the second editor's
        // message.
        ui.effacer();
        // Comment row 2, stored with no category, receives one through the editor.
        FenEditer g(14, 2, nullptr);
        saisir(g, "categorie", "Oral");
        cliquer(g, "&Modifier !");
        QCOMPARE(ui.textes(), QStringList{m_succes + "Le commentaire de formation a été modifié dans la base de données !"});
        QCOMPARE(lire("SELECT comm_categorie FROM commentaire_form WHERE comm_id = 2"), QStringLiteral("Oral"));
    }

    // Positions after an insert, a move or a delete: the whole list stays numbered 1 to N.
    void positions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("id");      // edited or deleted row; the module of an added competence
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("apres");
        const QString competences = ", b1 1, b2 2";
        // Inserting at 2 pushes B to Vide up by one, giving seven positions without gaps.
        QTest::newRow("module inséré") << 8 << "ajout" << 0 << 2 << "A 1, Nouveau 2, B 3, C 4, D 5, E 6, Vide 7";
        QTest::newRow("module en tête") << 8 << "ajout" << 0 << 1 << "Nouveau 1, A 2, B 3, C 4, D 5, E 6, Vide 7";
        QTest::newRow("module à la fin") << 8 << "ajout" << 0 << 7 << "A 1, B 2, C 3, D 4, E 5, Vide 6, Nouveau 7";
        // Module D (id 4) moves from 4 to 2. B and C shift to 3 and 4, while E and Vide stay at 5
        // and 6.
        QTest::newRow("module monté") << 8 << "edition" << 4 << 2 << "A 1, Nouveau 2, B 3, C 4, E 5, Vide 6";
        // Module B (id 2) moves from 2 to 4. C and D drop back to 2 and 3, and E and Vide stay in
        // place.
        QTest::newRow("module descendu") << 8 << "edition" << 2 << 4 << "A 1, C 2, D 3, Nouveau 4, E 5, Vide 6";
        QTest::newRow("module en place") << 8 << "edition" << 3 << 3 << "A 1, B 2, Nouveau 3, D 4, E 5, Vide 6";
        // Deleting C (position 3) closes the gap: D, E and Vide move down to 3, 4 and 5.
        QTest::newRow("module supprimé") << 8 << "suppression" << 3 << 0 << "A 1, B 2, D 3, E 4, Vide 5";
        // Competences are numbered within their module. Inserting into module 1 leaves b1 and b2
        // of module 2 untouched.
        QTest::newRow("compétence insérée") << 9 << "ajout" << 1 << 1 << "Nouveau 1, a1 2, a2 3, a3 4" + competences;
        QTest::newRow("compétence au milieu") << 9 << "ajout" << 1 << 3 << "a1 1, a2 2, Nouveau 3, a3 4" + competences;
        QTest::newRow("compétence à la fin") << 9 << "ajout" << 2 << 3 << "a1 1, a2 2, a3 3, b1 1, b2 2, Nouveau 3";
        // Module 6 had no competence, so the new one takes position 1 and prints last, sorted by
        // comp_module.
        QTest::newRow("première compétence") << 9 << "ajout" << 6 << 1 << "a1 1, a2 2, a3 3" + competences + ", Nouveau 1";
        QTest::newRow("compétence montée") << 9 << "edition" << 3 << 1 << "Nouveau 1, a1 2, a2 3" + competences;
        QTest::newRow("compétence descendue") << 9 << "edition" << 1 << 3 << "a2 1, a3 2, Nouveau 3" + competences;
        QTest::newRow("compétence supprimée") << 9 << "suppression" << 2 << 0 << "a1 1, a3 2" + competences;
    }

    void positions()
    {
        QFETCH(int, type);
        QFETCH(QString, action);
        QFETCH(int, id);
        QFETCH(int, position);
        QFETCH(QString, apres);
        UiTest ui;
        if (action == "suppression") {
            // An answer of true is queued before the deletion, which must then report success and
            // leave its list renumbered.
            ui.reponses << true;
            QVERIFY(supprimerEnregistrement(nullptr, type, id));
            QCOMPARE(ordre(type), apres);
            return;
        }
        std::unique_ptr<QDialog> f(action == "edition" ? static_cast<QDialog *>(new FenEditer(type, id, nullptr))
                                                       : new FenAjouter(type, nullptr));
        if (type == 9 && action == "ajout") {
            auto *module = champ<QComboBox>(*f, "module");
            // Modules are matched by item data, the module id. Only the add form of a competence
            // has this combo box.
            module->setCurrentIndex(module->findData(id));
        }
        auto *ordreSaisi = champ<QSpinBox>(*f, "ordre");
        ordreSaisi->setValue(position);
        // Fails if the spin box range would clamp the position, for example a value of 7 when only
        // six modules exist.
        QCOMPARE(ordreSaisi->value(), position);
        // The written row is renamed "Nouveau", so its place shows in the order string.
        saisir(*f, "description", "Nouveau");
        cliquer(*f, action == "edition" ? "&Modifier !" : "&Ajouter !");
        QCOMPARE(f->result(), int(QDialog::Accepted));
        QCOMPARE(ordre(type), apres);
    }

    // A failed insert or update takes its shift back with it.
    void decalageAnnule_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::newRow("module ajouté") << 8 << 0;
        QTest::newRow("module déplacé") << 8 << 4;
        QTest::newRow("compétence ajoutée") << 9 << 0;
        QTest::newRow("compétence déplacée") << 9 << 3;
    }

    void decalageAnnule()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        UiTest ui;
        // A move fails on its description, too long for the column, after the shift.
        if (!id)
            sql(QStringLiteral("CREATE TRIGGER refus BEFORE INSERT ON %1 FOR EACH ROW SIGNAL SQLSTATE '45000' "
                               "SET MESSAGE_TEXT = 'refus'")
                    .arg(table(type)));
        std::unique_ptr<QDialog> f(id ? static_cast<QDialog *>(new FenEditer(type, id, nullptr))
                                      : new FenAjouter(type, nullptr));
        if (type == 9 && !id) {
            auto *module = champ<QComboBox>(*f, "module");
            // Module 1 is chosen so that a shift has three competences to move.
            module->setCurrentIndex(module->findData(1));
        }
        // Position 1 makes the write shift every other row of the list or module.
        champ<QSpinBox>(*f, "ordre")->setValue(1);
        // 101 characters is one over the 100-character cap of these columns, and the editor does
        // not truncate it.
        saisir(*f, "description", id ? QString(101, QLatin1Char('x')) : QStringLiteral("Nouveau"));
        // Positions are read after filling the form but before the click, so any shift left behind
        // would show.
        const QString avant = ordre(type);
        cliquer(*f, id ? "&Modifier !" : "&Ajouter !");
        QCOMPARE(ui.textes(), QStringList{m_echec});
        QCOMPARE(f->result(), int(QDialog::Rejected));
        QCOMPARE(ordre(type), avant);
    }

    // The order field: end of the list proposed, range of the list, reset by the module chosen.
    void ordrePropose()
    {
        FenAjouter module(8, nullptr);
        auto *o = champ<QSpinBox>(module, "ordre");
        // With six modules, the add form allows 1 to 7 and proposes 7, the end of the list.
        QCOMPARE(QList<int>({o->minimum(), o->maximum(), o->value()}), QList<int>({1, 7, 7}));

        FenEditer edition(8, 3, nullptr);
        o = champ<QSpinBox>(edition, "ordre");
        // The editor allows 1 to 6, the existing positions, and opens on the row's own position,
        // 3.
        QCOMPARE(QList<int>({o->minimum(), o->maximum(), o->value()}), QList<int>({1, 6, 3}));
        QCOMPARE(champ<QLineEdit>(edition, "description")->text(), QStringLiteral("C"));

        FenEditer comp(9, 4, nullptr);
        o = champ<QSpinBox>(comp, "ordre");
        // Competence b1 belongs to module B with two competences, so the range ends at 2 and the
        // value is 1. The module is shown as a label and cannot be changed.
        QCOMPARE(QList<int>({o->maximum(), o->value()}), QList<int>({2, 1}));
        QCOMPARE(champ<QLabel>(comp, "module")->text(), QStringLiteral("B"));

        FenAjouter competence(9, nullptr);
        auto *m = champ<QComboBox>(competence, "module");
        o = champ<QSpinBox>(competence, "ordre");
        // Seven entries: a blank one plus the six modules, each shown as a number, " - " and the
        // description.
        QCOMPARE(m->count(), 7);
        QCOMPARE(m->itemText(3), QStringLiteral("3 - C"));
        // With no module chosen, the range ends at 1.
        QCOMPARE(QList<int>({o->maximum(), o->value()}), QList<int>({1, 1}));
        // Each module choice resets the value to the end of that module. Module 1 (three
        // competences) gives 4, module 2 gives 3, module 6 and data 0 give 1. The value is set
        // back to 1 first, so each new value must come from the module change.
        const QList<QPair<int, QList<int>>> choix{{1, {4, 4}}, {2, {3, 3}}, {6, {1, 1}}, {0, {1, 1}}};
        for (const auto &c : choix) {
            o->setValue(1);
            m->setCurrentIndex(m->findData(c.first));
            QCOMPARE(QList<int>({o->maximum(), o->value()}), c.second);
        }
        UiTest ui;
        saisir(competence, "description", "x");
        cliquer(competence, "&Ajouter !");
        // After data 0 no module is chosen, so the add is refused for the module alone.
        QCOMPARE(ui.textes(), QStringList{m_vides + "Module ; "});
    }

    void doublonsEtManques()
    {
        UiTest ui;
        FenAjouter module(8, nullptr);
        // An empty module add lists "Description" without "; ". The competence form below lists
        // "Module ; Description ; ".
        cliquer(module, "&Ajouter !");
        // 'B' already names module 2.
        saisir(module, "description", "B");
        cliquer(module, "&Ajouter !");
        FenAjouter competence(9, nullptr);
        cliquer(competence, "&Ajouter !");
        auto *m = champ<QComboBox>(competence, "module");
        m->setCurrentIndex(m->findData(1));
        saisir(competence, "description", "a2");
        // 'a2' already exists in module 1.
        cliquer(competence, "&Ajouter !");
        // The same description under another module is a new competence.
        m->setCurrentIndex(m->findData(2));
        // Module 2 proposes position 3, after b1 and b2, so the new a2 prints last as "a2 3".
        cliquer(competence, "&Ajouter !");
        QCOMPARE(ui.textes(), QStringList({m_vides + "Description",
                                           m_erreur + "Le module existe déjà dans la base de données !",
                                           m_vides + "Module ; Description ; ",
                                           m_erreur + "La compétence existe déjà dans la base de données !",
                                           m_succes + "La compétence a été ajoutée dans la base de données !"}));
        QCOMPARE(ordre(9), QStringLiteral("a1 1, a2 2, a3 3, b1 1, b2 2, a2 3"));

        // The editor writes an empty or repeated description as it stands.
        ui.effacer();
        FenEditer edition(8, 1, nullptr);
        // Module 1 takes the description 'B' of module 2, leaving two modules named B.
        saisir(edition, "description", "B");
        cliquer(edition, "&Modifier !");
        FenEditer comp(9, 1, nullptr);
        // Competence 1 is saved with an empty description. Only its success message is checked.
        saisir(comp, "description", "");
        cliquer(comp, "&Modifier !");
        QCOMPARE(ui.textes(), QStringList({m_succes + "Le module a été modifié dans la base de données !",
                                           m_succes + "La compétence a été modifié dans la base de données !"}));
        QCOMPARE(ordre(8), QStringLiteral("B 1, B 2, C 3, D 4, E 5, Vide 6"));
    }

    // ALTE scores with a comma or a point; what is no number, or a range upside down, is refused.
    void alte_data()
    {
        QTest::addColumn<int>("id");  // 0: add
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("refus");  // empty: saved
        QTest::addColumn<QString>("stocke");
        const QString pasUnNombre = "Action Impossible|Le niveau ALTE %1 '%2' n'est pas un nombre (exemples : 12,5 ou 12.5) !";
        const QString aLEnvers = "Action Impossible|Le niveau ALTE minimum ne peut pas être supérieur au niveau ALTE maximum !";
        // A comma is taken as the decimal point, and the stored values use a point.
        QTest::newRow("virgule et point") << 0 << "12,5" << "20.75" << "" << "12.5 20.75";
        // Empty bounds are stored as 0.
        QTest::newRow("vides") << 0 << "" << "" << "" << "0 0";
        // Surrounding blanks are ignored, and equal bounds are allowed.
        QTest::newRow("blancs et égaux") << 0 << " 7 " << "7" << "" << "7 7";
        QTest::newRow("négatif") << 0 << "-1,5" << "0" << "" << "-1.5 0";
        QTest::newRow("texte") << 0 << "abc" << "10" << pasUnNombre.arg("minimum", "abc") << "";
        // The letter O in place of a zero makes the maximum not a number.
        QTest::newRow("lettre O") << 0 << "10" << "1O" << pasUnNombre.arg("maximum", "1O") << "";
        QTest::newRow("deux virgules") << 0 << "12,5,3" << "20" << pasUnNombre.arg("minimum", "12,5,3") << "";
        // "inf" is refused as not a number.
        QTest::newRow("infini") << 0 << "0" << "inf" << pasUnNombre.arg("maximum", "inf") << "";
        QTest::newRow("à l'envers") << 0 << "20" << "10,5" << aLEnvers << "";
        // An empty maximum counts as 0, so a minimum of 5 is above it and the range is upside
        // down.
        QTest::newRow("maximum vide") << 0 << "5" << "" << aLEnvers << "";
        QTest::newRow("édition virgule") << 1 << "10,25" << "40" << "" << "10.25 40";
        QTest::newRow("édition texte") << 1 << "dix" << "40" << pasUnNombre.arg("minimum", "dix") << "";
        // The seeded maximum is replaced by 40, and the new minimum 41 exceeds it.
        QTest::newRow("édition à l'envers") << 1 << "41" << "40" << aLEnvers << "";
    }

    void alte()
    {
        QFETCH(int, id);
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, refus);
        QFETCH(QString, stocke);
        UiTest ui;
        std::unique_ptr<QDialog> f(id ? static_cast<QDialog *>(new FenEditer(6, id, nullptr))
                                      : new FenAjouter(6, nullptr));
        // An add form needs all its other required fields, so the grade is given as "c1" and
        // stored as C1.
        if (!id)
            remplirCecr(*f, "c1");
        saisir(*f, "alteMin", minimum);
        saisir(*f, "alteMax", maximum);
        const QString avant = instantane(6);
        cliquer(*f, id ? "&Modifier !" : "&Ajouter !");
        if (!refus.isEmpty()) {
            QCOMPARE(ui.textes(), QStringList{refus});
            QCOMPARE(f->result(), int(QDialog::Rejected));
            QCOMPARE(instantane(6), avant);
            return;
        }
        QCOMPARE(f->result(), int(QDialog::Accepted));
        // An edit writes to the seeded B1 row and an add creates C1. The two bounds are read back
        // joined by a space.
        QCOMPARE(lire(QStringLiteral("SELECT CONCAT(cecr_alte_min, ' ', cecr_alte_max) FROM cecr WHERE cecr_grade = '%1'")
                          .arg(id ? "B1" : "C1")),
                 stocke);
    }

    void cecrAjout()
    {
        UiTest ui;
        FenAjouter f(6, nullptr);
        remplirCecr(f, "b2");
        // Two required fields are emptied. The message lists them in form order: Descriptif, then
        // Expression Ecrite.
        saisir(f, "descriptif", "");
        champ<QTextEdit>(f, "exprEcrite")->clear();
        cliquer(f, "&Ajouter !");
        champ<QTextEdit>(f, "exprEcrite")->setPlainText("ee");
        saisir(f, "descriptif", "Avancé");
        // 'b1' is refused as the seeded 'B1', since grades are compared in upper case.
        saisir(f, "grade", "b1");
        cliquer(f, "&Ajouter !");
        saisir(f, "grade", "b2");
        cliquer(f, "&Ajouter !");
        QCOMPARE(ui.textes(), QStringList({m_vides + "Descriptif ; Expression Ecrite ; ",
                                           m_erreur + "Le niveau CECR 'B1' existe déjà dans la base de données !",
                                           m_succes + "Le niveau CECR 'B2' a été ajouté dans la base de données !"}));
        // cecr_id <> 1 picks the added row only. Its written-expression text is the "ee" restored
        // after the first refusal.
        QCOMPARE(lire("SELECT CONCAT_WS('|', cecr_grade, cecr_descriptif, cecr_compr_orale, cecr_expr_orale, "
                      "cecr_compr_ecrite, cecr_expr_ecrite) FROM cecr WHERE cecr_id <> 1"),
                 QStringLiteral("B2|Avancé|comprOrale|exprOrale|comprEcrite|ee"));
    }

    void cecrEdition()
    {
        UiTest ui;
        FenEditer f(6, 1, nullptr);
        // The grade is a label in the editor and cannot be changed.
        QCOMPARE(champ<QLabel>(f, "grade")->text(), QStringLiteral("B1"));
        QCOMPARE(champ<QLineEdit>(f, "descriptif")->text(), QStringLiteral("Seuil"));
        // The editor shows the stored decimals 12.5 and 30 as text.
        QCOMPARE(champ<QLineEdit>(f, "alteMin")->text(), QStringLiteral("12.5"));
        QCOMPARE(champ<QLineEdit>(f, "alteMax")->text(), QStringLiteral("30"));
        QCOMPARE(champ<QTextEdit>(f, "exprEcrite")->toPlainText(), QStringLiteral("ee"));
        QVERIFY(champ<QTextEdit>(f, "exprOrale")->toolTip().isEmpty());  // no counter before a change
        const QString longue(200, QLatin1Char('d'));
        // 200 characters pass because the editor's fields have no cap.
        saisir(f, "descriptif", longue);
        champ<QTextEdit>(f, "comprOrale")->setPlainText("Ligne 1\nLigne 2");
        cliquer(f, "&Modifier !");
        QCOMPARE(ui.textes(), QStringList{m_succes + "Le niveau CECR 'B1' a été modifié dans la base de données !"});
        QCOMPARE(f.result(), int(QDialog::Accepted));
        // The line break is stored as typed, and the ALTE minimum is left as it was.
        QCOMPARE(lire("SELECT CONCAT_WS('|', cecr_grade, cecr_descriptif, cecr_compr_orale, cecr_alte_min) FROM cecr"),
                 "B1|" + longue + "|Ligne 1\nLigne 2|12.5");

        ui.effacer();
        FenEditer g(6, 1, nullptr);
        // Clearing a single descriptor makes the editor refuse the write.
        champ<QTextEdit>(g, "comprEcrite")->clear();
        cliquer(g, "&Modifier !");
        QCOMPARE(ui.textes(), QStringList{m_vides + "Compréhension Ecrite ; "});
    }

    // One limit for the four descriptors together: 1000 in the add form, 1180 in the editor.
    void compteurCecr()
    {
        UiTest ui;
        FenAjouter a(6, nullptr);
        remplirCecr(a, "C2");
        const QStringList zones{"comprOrale", "exprOrale", "comprEcrite", "exprEcrite"};
        const auto remplir = [&](QDialog &f) {
            for (int i = 0; i < 4; ++i)
                champ<QTextEdit>(f, qPrintable(zones[i]))->setPlainText(QString(250 + (i == 0), 'x'));
        };
        remplir(a);
        QCOMPARE(champ<QTextEdit>(a, "exprOrale")->toolTip(), QStringLiteral("-1 : attention !"));
        cliquer(a, "&Ajouter !");
        QCOMPARE(a.result(), int(QDialog::Accepted));

        FenEditer e(6, 1, nullptr);
        remplir(e);
        // 1180 - 1001 = 179 characters left in the editor.
        QCOMPARE(champ<QTextEdit>(e, "exprOrale")->toolTip(), QStringLiteral("179"));
        cliquer(e, "&Modifier !");
        QCOMPARE(e.result(), int(QDialog::Accepted));
        // Two rows of 1001 characters each: the new C2 row and the edited B1 row, whose seeded
        // texts were replaced.
        QCOMPARE(lire("SELECT SUM(CHAR_LENGTH(CONCAT(cecr_compr_orale, cecr_expr_orale, cecr_compr_ecrite, "
                      "cecr_expr_ecrite))) FROM cecr"),
                 QStringLiteral("2002"));
    }
};

// QTEST_MAIN creates the application and runs each private slot. The moc include is needed because
// Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TstReferences)
#include "tst_references.moc"
