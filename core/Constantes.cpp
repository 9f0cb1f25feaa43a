/*
 * Defines the shared path, file and version constants, and the three globals of the logged-in
 * user, which stay zero and empty until a login fills them.
 */
#include "core/Constantes.h"

const QString lecteurReseau = QStringLiteral("Y:/");
const QString repertoireFtp = QStringLiteral("kvn/ExportStg");
const QString cheminTelechargement = QStringLiteral("/kvn/Korvane!.exe");
const QString cheminMiseAJour = QStringLiteral("/kvn/update.php");
const QString repertoireModeles = QStringLiteral("/kvn/Modele/");
const QString modeleFormation = QStringLiteral("modele_formation.xlsm");
const QString modeleFormationFormateur = QStringLiteral("modele_formation_formateur.xlsm");
const QString versionLogiciel = QStringLiteral("2.4.2");
const QString dateVersion = QStringLiteral("Septembre 2013");

int idConnecte = 0;
QString typeConnecte;
int accesConnecte = 0;
