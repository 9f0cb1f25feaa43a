#include "core/FichiersCsv.h"

#include "core/Requete.h"
#include "platform/Ihm.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QProgressDialog>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QStringList>

#include <functional>

namespace {

const QString sqlExportStagiaires = QStringLiteral(
    "SELECT stg_denom, stg_nom, stg_prenom, ent_nom, stg_tel_direct, stg_tel_mobile, stg_mail FROM stagiaire, "
    "entreprise WHERE stg_ent = ent_id ORDER BY stg_nom");
const QString sqlExportEntreprises = QStringLiteral(
    "SELECT ent_nom, ent_rue, ent_cp, ent_ville, ent_pays, ent_tel, ent_site FROM entreprise ORDER BY ent_nom");
const QString sqlEntrepriseParNom = QStringLiteral("SELECT ent_id FROM entreprise WHERE ent_nom = :nom");
// The duplicate test and the insert in one statement: no row written means a duplicate.
const QString sqlAjouterStagiaire = QStringLiteral(
    "INSERT INTO stagiaire (stg_date_creation, stg_id, stg_denom, stg_nom, stg_prenom, stg_ent, stg_tel_direct, "
    "stg_tel_mobile, stg_mail) SELECT :date, null, :denom, :nom, :prenom, :id_ent, :tel_direct, :tel_mobile, :mail "
    "FROM DUAL WHERE NOT EXISTS (SELECT * FROM stagiaire WHERE stg_nom = :nom AND stg_prenom = :prenom)");
const QString sqlAjouterEntreprise = QStringLiteral(
    "INSERT INTO entreprise (ent_nom, ent_rue, ent_cp, ent_ville, ent_pays, ent_tel, ent_site) SELECT :nom, :rue, "
    ":cp, :ville, :pays, :tel, :site FROM DUAL WHERE NOT EXISTS (SELECT ent_id FROM entreprise WHERE ent_nom = :nom)");
// Without it, the duplicate tests of the import would lock the gaps of the names they look at,
// and keep other users from adding a trainee or a company until the end of the import.
const QString sqlLectureValidee = QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED");

const QString titreProbleme = QStringLiteral("Problème");
const QString texteOuverture = QStringLiteral("Impossible d'ouvrir le fichier !");
const QString texteEcriture = QStringLiteral("Impossible d'écrire le fichier !");
const QString texteApresImport = QStringLiteral("\nSe déconnecter pour les voir apparaître dans la liste.");

constexpr int nombreChamps = 7;
const char finDeLigne[] = "\r\n";

// A value that a spreadsheet would run as a formula, the apostrophes it already begins with aside.
// The export puts one more apostrophe before it, the import takes one away.
bool formule(QStringView valeur)
{
    qsizetype i = 0;
    while (i < valeur.size() && valeur.at(i) == u'\'')
        ++i;
    if (i == valeur.size())
        return false;
    const QChar c = valeur.at(i);
    return c == u'=' || c == u'+' || c == u'-' || c == u'@';
}

struct Export
{
    QString entete;
    const QString &selection;
    int majuscule; // the column written in capitals
    QString fin;
};

void exporter(QWidget *parent, const Export &e)
{
    const QString chemin = Ihm::fichierAEnregistrer(parent, QStringLiteral("Choisissez le répertoire d'exportation"),
                                                    QString(), QString(), QStringLiteral("csv"));
    if (chemin.isEmpty())
        return;

    QSqlQuery requete;
    requete.setForwardOnly(true);
    if (!executer(requete, e.selection)) {
        Ihm::avertir(parent, titreErreur, requeteEchouee);
        return;
    }
    QByteArray octets = e.entete.toLatin1() + finDeLigne;
    while (requete.next()) {
        for (int c = 0; c < nombreChamps; ++c) {
            if (c > 0)
                octets += ';';
            QString valeur = requete.value(c).toString();
            valeur.replace(QLatin1Char('\n'), QLatin1Char(' '));
            if (c == e.majuscule)
                valeur = valeur.toUpper();
            if (formule(valeur))
                octets += '\'';
            octets += valeur.toLatin1();
        }
        octets += finDeLigne;
    }
    if (requete.lastError().isValid()) {
        Ihm::avertir(parent, titreErreur, requeteEchouee);
        return;
    }

    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly)) {
        Ihm::avertir(parent, titreProbleme, texteOuverture);
        return;
    }
    if (fichier.write(octets) != octets.size() || !fichier.commit()) {
        Ihm::avertir(parent, titreProbleme, texteEcriture);
        return;
    }
    Ihm::informer(parent, QStringLiteral("Exportation terminée"), e.fin);
}

// Windows-1252 from 0x80 to 0x9F; its five unused bytes, and every other byte, as in Latin-1.
const char16_t windows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// UTF-8 when the bytes are valid UTF-8 (a byte order mark dropped), otherwise Windows-1252:
// the same text whatever the system's locale.
QString decoder(QByteArray octets)
{
    if (octets.startsWith("\xEF\xBB\xBF"))
        octets.remove(0, 3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString texte = utf8(octets);
    if (!utf8.hasError())
        return texte;
    texte.resize(octets.size());
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const uchar o = uchar(octets.at(i));
        texte[i] = QChar(o >= 0x80 && o < 0xA0 ? windows1252[o - 0x80] : char16_t(o));
    }
    return texte;
}

// A line feed ends a line; a carriage return just before it goes with it.
QStringList lignes(const QString &texte)
{
    QStringList l = texte.split(QLatin1Char('\n'));
    for (QString &ligne : l)
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
    return l;
}

// The first seven fields, untrimmed, without the apostrophe that the export put before a formula.
QStringList champs(const QString &ligne)
{
    QStringList c = ligne.split(QLatin1Char(';'));
    if (c.size() > nombreChamps)
        c.resize(nombreChamps);
    for (QString &champ : c)
        if (champ.startsWith(QLatin1Char('\'')) && formule(champ))
            champ.remove(0, 1);
    return c;
}

// Field `n` (from 1): empty text when the line lacks it...
QString texte(const QStringList &c, int n)
{
    return n <= c.size() ? c.at(n - 1) : QString();
}

// ...and NULL in the database.
QVariant valeur(const QStringList &c, int n)
{
    return n <= c.size() ? QVariant(c.at(n - 1)) : QVariant(QMetaType::fromType<QString>());
}

// A statement prepared at its first use and run again for every line.
class Instruction
{
public:
    explicit Instruction(const QString &sql) : m_sql(sql) {}

    bool executer(const Valeurs &valeurs)
    {
        if (!m_prete)
            m_prete = preparer(m_requete, m_sql);
        return m_prete && relancer(m_requete, valeurs);
    }
    QSqlQuery &requete() { return m_requete; }

private:
    QString m_sql;
    QSqlQuery m_requete;
    bool m_prete = false;
};

// Tells the user that a line could not be written; false when the connection is gone,
// which ends the import.
bool echec(QWidget *parent, Instruction &instruction, const QString &texte)
{
    if (classer(instruction.requete().lastError()) == ErreurBdd::Connexion)
        return false;
    Ihm::avertir(parent, titreProbleme, texte);
    return true;
}

// Reads the chosen file and hands each record line to `ajouter`, which tells its own refusals
// and failures and returns false to stop. All lines are written in one transaction.
void importer(QWidget *parent, int champEntete, const QString &fin,
              const std::function<bool(const QStringList &)> &ajouter)
{
    const QString chemin = Ihm::fichierAOuvrir(parent, QStringLiteral("Choisissez le fichier d'importation"),
                                               QString(), QStringLiteral("Fichier CSV (*.csv)"));
    if (chemin.isEmpty())
        return;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        Ihm::avertir(parent, titreProbleme, texteOuverture);
        return;
    }
    const QStringList l = lignes(decoder(fichier.readAll()));
    fichier.close();

    QSqlQuery niveau;
    const bool niveauFixe = executer(niveau, sqlLectureValidee);
    Transaction transaction;
    if (!niveauFixe || !transaction.ouverte()) {
        Ihm::avertir(parent, titreErreur, requeteEchouee);
        return;
    }
    QProgressDialog progression(QStringLiteral("Importation en cours..."), QString(), 0, int(l.size()), parent);
    progression.setWindowTitle(QStringLiteral("Veuillez patienter"));
    progression.setWindowModality(Qt::WindowModal);
    const qsizetype pas = qMax<qsizetype>(1, l.size() / 100);
    for (qsizetype i = 0; i < l.size(); ++i) {
        if (i % pas == 0)
            progression.setValue(int(i));
        if (l.at(i).trimmed().isEmpty())
            continue;
        const QStringList c = champs(l.at(i));
        if (texte(c, champEntete).compare(QLatin1String("nom"), Qt::CaseInsensitive) == 0)
            continue; // a header line, wherever it stands
        if (!ajouter(c)) {
            progression.reset();
            Ihm::avertir(parent, titreErreur, requeteEchouee);
            return;
        }
    }
    progression.setValue(int(l.size()));
    if (!transaction.valider()) {
        Ihm::avertir(parent, titreErreur, requeteEchouee);
        return;
    }
    Ihm::informer(parent, QStringLiteral("Importation terminée"), fin);
}

} // namespace

void exporterStagiaires(QWidget *parent)
{
    exporter(parent, {QStringLiteral("Dénomination;Nom;Prénom;Entreprise;Tel Direct;Tel Mobile;Email"),
                      sqlExportStagiaires, 1, QStringLiteral("Exportation des stagiaires terminée !")});
}

void exporterEntreprises(QWidget *parent)
{
    exporter(parent, {QStringLiteral("Nom;Rue;CP;Ville;Pays;Téléphone;Site Web"), sqlExportEntreprises, 0,
                      QStringLiteral("Exportation des entreprises terminée !")});
}

void importerStagiaires(QWidget *parent)
{
    Instruction entreprise(sqlEntrepriseParNom);
    Instruction ajout(sqlAjouterStagiaire);
    // Company of each name already looked up in this import (0: none).
    QHash<QString, int> entreprises;
    const QDate aujourdhui = QDate::currentDate();

    importer(parent, 2, QStringLiteral("Importation des stagiaires terminée !") + texteApresImport,
             [&](const QStringList &c) {
                 const QString qui = texte(c, 2) + QLatin1Char(' ') + texte(c, 3);
                 const auto refuser = [&] {
                     Ihm::avertir(parent, titreProbleme,
                                  qui + QStringLiteral(" ne peut pas être ajouté à la base de données.\n"
                                                       "Raisons possibles :\n   - Cet utilisateur existe déja.\n"
                                                       "   - L'entreprise associée à cet utilisateur n'existe pas."));
                     return true;
                 };
                 const QString nonInsere = qui + QStringLiteral(" n'a pas pu être inséré.");

                 const QString nomEntreprise = texte(c, 4);
                 auto connue = entreprises.constFind(nomEntreprise);
                 if (connue == entreprises.constEnd()) {
                     if (!entreprise.executer({{QStringLiteral(":nom"), nomEntreprise}}))
                         return echec(parent, entreprise, nonInsere);
                     const int id = entreprise.requete().next() ? entreprise.requete().value(0).toInt() : 0;
                     connue = entreprises.insert(nomEntreprise, id);
                 }
                 if (*connue <= 0)
                     return refuser();

                 if (!ajout.executer({{QStringLiteral(":date"), aujourdhui},
                                      {QStringLiteral(":denom"), valeur(c, 1)},
                                      {QStringLiteral(":nom"), valeur(c, 2)},
                                      {QStringLiteral(":prenom"), valeur(c, 3)},
                                      {QStringLiteral(":id_ent"), *connue},
                                      {QStringLiteral(":tel_direct"), valeur(c, 5)},
                                      {QStringLiteral(":tel_mobile"), valeur(c, 6)},
                                      {QStringLiteral(":mail"), valeur(c, 7)}}))
                     return echec(parent, ajout, nonInsere);
                 return ajout.requete().numRowsAffected() > 0 || refuser();
             });
}

void importerEntreprises(QWidget *parent)
{
    Instruction ajout(sqlAjouterEntreprise);

    importer(parent, 1, QStringLiteral("Importation des entreprises terminée !") + texteApresImport,
             [&](const QStringList &c) {
                 const QString nom = texte(c, 1);
                 if (!ajout.executer({{QStringLiteral(":nom"), valeur(c, 1)},
                                      {QStringLiteral(":rue"), valeur(c, 2)},
                                      {QStringLiteral(":cp"), valeur(c, 3)},
                                      {QStringLiteral(":ville"), valeur(c, 4)},
                                      {QStringLiteral(":pays"), valeur(c, 5)},
                                      {QStringLiteral(":tel"), valeur(c, 6)},
                                      {QStringLiteral(":site"), valeur(c, 7)}}))
                     return echec(parent, ajout, nom + QStringLiteral("n'a pas pu être insérée."));
                 if (ajout.requete().numRowsAffected() == 0)
                     Ihm::avertir(parent, titreProbleme,
                                  nom + QStringLiteral("  ne peut pas être ajouté à la base de données.\n"
                                                       "Une entreprise portant le même nom existe déjà."));
                 return true;
             });
}
