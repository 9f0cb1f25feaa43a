#ifndef CONSTANTES_H
#define CONSTANTES_H

#include <QString>

// Shared constants: set before main runs, never changed afterwards.
extern const QString lecteurReseau;
extern const QString repertoireFtp;
extern const QString cheminTelechargement;
extern const QString cheminMiseAJour;
extern const QString repertoireModeles;
extern const QString modeleFormation;
extern const QString modeleFormationFormateur;
extern const QString versionLogiciel;
extern const QString dateVersion;

// The connected user: 0, "" and 0 while nobody is logged in.
extern int idConnecte;
extern QString typeConnecte;  // "", "stg", "ent" or "frm"
extern int accesConnecte;

inline bool estAdministrateur() { return typeConnecte == QLatin1String("frm") && accesConnecte == 1; }

#endif
