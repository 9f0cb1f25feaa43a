// Trainee and company files at the size of a large organisation, against the bare inserts and the
// bare select-and-write.
#include "core/FichiersCsv.h"
#include "support/UiTest.h"
#include "Mesure.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using Mesure::ligne;
using Mesure::sql;

// Row counts of the two generated files. Each company is named by its number, so trainees can
// point at it by name.
constexpr int nombreEntreprises = 2000;
constexpr int nombreStagiaires = 10000;

const char *const insertionEntreprise = "INSERT INTO entreprise (ent_nom, ent_rue, ent_cp, ent_ville, ent_pays, ent_tel, "
                                        "ent_site) VALUES (?, ?, ?, ?, ?, ?, ?)";
const char *const insertionStagiaire = "INSERT INTO stagiaire (stg_date_creation, stg_denom, stg_nom, stg_prenom, stg_ent, "
                                       "stg_tel_direct, stg_tel_mobile, stg_mail) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";

QList<QStringList> entreprises()
{
    QList<QStringList> r;
    for (int i = 1; i <= nombreEntreprises; ++i) {
        const QString n = QString::number(i);
        r << QStringList{"SOCIÉTÉ " + n, n + " rue de l'Église", QString::number(10000 + i), "SAINT-ÉTIENNE", "FRANCE",
                         "+33 4 77 00 " + n, "www.societe" + n + ".fr"};
    }
    return r;
}

QList<QStringList> stagiaires()
{
    QList<QStringList> r;
    for (int i = 1; i <= nombreStagiaires; ++i) {
        const QString n = QString::number(i);
        // Trainee i belongs to company 1 + i % 2000. For example, i = 1 gives 2 and i = 2000 gives
        // 1, so each of the 2000 companies gets exactly five trainees.
        r << QStringList{i % 2 ? "Monsieur" : "Madame", "NOMÉ" + n, "Prénom" + n,
                         "SOCIÉTÉ " + QString::number(1 + i % nombreEntreprises), "04 77 00 00 00", "+33 6 00 " + n,
                         "s" + n + "@exemple.fr"};
    }
    return r;
}

// The file that the export would write for these rows.
bool ecrire(const QString &chemin, const QString &entete, const QList<QStringList> &rangees)
{
    // Latin-1 with CRLF line ends. A field starting with '+' gets a leading apostrophe. Fields are
    // joined by ';' with no quoting, which the generated rows never need.
    QByteArray octets = entete.toLatin1() + "\r\n";
    for (const QStringList &r : rangees) {
        QStringList champs = r;
        for (QString &c : champs)
            if (c.startsWith(QLatin1Char('+')))
                c.prepend(QLatin1Char('\''));
        octets += champs.join(QLatin1Char(';')).toLatin1() + "\r\n";
    }
    QFile f(chemin);
    // False when the file cannot be opened or fewer bytes are written than built.
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// The same rows by one prepared statement in one transaction.
void insererBrut(const char *insertion, const QList<QVariantList> &rangees)
{
    // A single commit for all rows. A failed row is only reported, and the loop goes on to the
    // next one.
    QSqlDatabase::database().transaction();
    QSqlQuery q;
    q.prepare(insertion);
    for (const QVariantList &r : rangees) {
        for (int c = 0; c < r.size(); ++c)
            q.bindValue(c, r.at(c));
        if (!q.exec())
            std::fprintf(stderr, "insertion brute en échec\n");
    }
    QSqlDatabase::database().commit();
}

// Called inside the timed lambda, so turning strings into variants counts in the bare time.
QList<QVariantList> valeurs(const QList<QStringList> &rangees)
{
    QList<QVariantList> r;
    for (const QStringList &l : rangees)
        r << QVariantList(l.cbegin(), l.cend());
    return r;
}

// Runs one import or export; false when it said anything but its final message.
bool lancer(UiTest &ui, void (*action)(QWidget *), const QString &chemin)
{
    // Clears earlier messages and queues the file path in ui.fichiers before the action, which is
    // called with no parent widget.
    ui.effacer();
    ui.fichiers << chemin;
    action(nullptr);
    // Success means exactly one message, and it must be an Information one.
    if (ui.messages.size() == 1 && ui.messages.constFirst().genre == UiTest::Genre::Information)
        return true;
    std::fprintf(stderr, "messages inattendus : %s\n", qPrintable(ui.textes().join(" / ")));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (!Mesure::preparerBase())
        return 1;
    // The directory and both input files are removed when it goes out of scope at the end of main.
    QTemporaryDir dossier;
    const QString fichierEntreprises = dossier.filePath("entreprises.csv");
    const QString fichierStagiaires = dossier.filePath("stagiaires.csv");
    const QList<QStringList> lesEntreprises = entreprises();
    const QList<QStringList> lesStagiaires = stagiaires();
    // Both input files are written once, before any timing, so neither side pays for them.
    if (!ecrire(fichierEntreprises, "Nom;Rue;CP;Ville;Pays;Téléphone;Site Web", lesEntreprises)
        || !ecrire(fichierStagiaires, "Dénomination;Nom;Prénom;Entreprise;Tel Direct;Tel Mobile;Email", lesStagiaires))
        return 1;
    UiTest ui;
    bool ok = true;

    // Emptied by TRUNCATE: no deleted rows left for the look-ups to step over.
    const auto vider = [](const QStringList &tables) {
        // MySQL refuses TRUNCATE on a table that a foreign key refers to, so checks are off only
        // while the tables are emptied.
        sql("SET FOREIGN_KEY_CHECKS = 0");
        for (const QString &t : tables)
            sql("TRUNCATE TABLE " + t);
        sql("SET FOREIGN_KEY_CHECKS = 1");
    };
    // Runs untimed before every run of either side, so each run starts from empty tables.
    const auto viderTout = [&] { vider({"stagiaire", "entreprise"}); };

    // Companies.
    const Mesure::Paire ent = Mesure::comparer([&] { insererBrut(insertionEntreprise, valeurs(lesEntreprises)); },
                                               [&] { ok = lancer(ui, importerEntreprises, fichierEntreprises) && ok; },
                                               viderTout);

    // Trainees, into the companies of the last import.
    QHash<QString, int> idEntreprise;
    // The bare trainee insert binds real company ids. They are read from the companies left by the
    // last program import. A name missing from the map binds 0.
    QSqlQuery q;
    q.exec("SELECT ent_nom, ent_id FROM entreprise");
    while (q.next())
        idEntreprise.insert(q.value(0).toString(), q.value(1).toInt());
    QList<QVariantList> rangeesStg;
    for (const QStringList &s : lesStagiaires)
        rangeesStg << QVariantList{QDate::currentDate(), s[0], s[1], s[2], idEntreprise.value(s[3]), s[4], s[5], s[6]};
    // Only trainees are emptied, so the imported companies stay for stg_ent.
    const auto viderStagiaires = [&] { vider({"stagiaire"}); };
    // lancer is called before the && so every program run happens even after an earlier failure.
    const Mesure::Paire stg = Mesure::comparer([&] { insererBrut(insertionStagiaire, rangeesStg); },
                                               [&] { ok = lancer(ui, importerStagiaires, fichierStagiaires) && ok; },
                                               viderStagiaires);

    // Export of 100,000 trainees.
    std::printf("Remplissage : 100 000 stagiaires...\n");
    std::fflush(stdout);
    viderStagiaires();
    // Skipped once ok is false. The sequence table yields one row per number from 1 to 100000.
    // stg_ent starts at the lowest company id and steps through 2000 values.
    ok = ok && sql("INSERT INTO stagiaire (stg_denom, stg_nom, stg_prenom, stg_ent, stg_tel_direct, stg_tel_mobile, stg_mail) "
               "SELECT 'Madame', CONCAT('Nomé', LPAD(seq * 7919 MOD 100000, 6, '0')), CONCAT('Prénom', seq), "
               "(SELECT MIN(ent_id) FROM entreprise) + seq MOD 2000, '0477000000', CONCAT('+33 6 ', seq), "
               "CONCAT('s', seq, '@exemple.fr') FROM seq_1_to_100000");
    const QString selection = "SELECT stg_denom, stg_nom, stg_prenom, ent_nom, stg_tel_direct, stg_tel_mobile, stg_mail "
                              "FROM stagiaire, entreprise WHERE stg_ent = ent_id ORDER BY stg_nom";
    const QString fichierBrut = dossier.filePath("brut.csv");
    const QString fichierExport = dossier.filePath("export.csv");
    // Bare export: a forward-only join written as Latin-1 with no apostrophes or quoting. No avant
    // is given, so both sides read the same 100,000 rows.
    const Mesure::Paire exp = Mesure::comparer([&] {
        QSqlQuery s;
        s.setForwardOnly(true);
        s.prepare(selection);
        s.exec();
        QByteArray octets = "Dénomination;Nom;Prénom;Entreprise;Tel Direct;Tel Mobile;Email\r\n";
        while (s.next()) {
            // Seven columns, in the order of the selection.
            for (int c = 0; c < 7; ++c) {
                if (c > 0)
                    octets += ';';
                octets += s.value(c).toString().toLatin1();
            }
            octets += "\r\n";
        }
        QFile f(fichierBrut);
        f.open(QIODevice::WriteOnly);
        f.write(octets);
    }, [&] { ok = lancer(ui, exporterStagiaires, fichierExport) && ok; });
    // Any failed program run ends with 1 before results are printed.
    if (!ok)
        return 1;

    std::printf("\n%d entreprises, %d stagiaires importés ; 100 000 stagiaires exportés (%lld octets)\n",
                nombreEntreprises, nombreStagiaires, QFile(fichierExport).size());
    // The ratio printed is program time over bare time from the same comparer call.
    ligne("Import des entreprises", ent.programme, ent.brut);
    ligne("Import des stagiaires", stg.programme, stg.brut);
    ligne("Export des stagiaires", exp.programme, exp.brut);
    return 0;
}
