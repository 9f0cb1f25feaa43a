#ifndef SIGNATURE_H
#define SIGNATURE_H

#include <QByteArray>
#include <QString>

// Checks a detached signature of `donnees` with the public key in the PEM file
// `fichierClePublique` (SubjectPublicKeyInfo). Ed25519 signs the data itself;
// RSA is PKCS#1 v1.5 over SHA-256. Any other key type is refused.
// On failure, returns false and puts a short reason in *erreur.
bool verifierSignature(const QByteArray &donnees, const QByteArray &signature,
                       const QString &fichierClePublique, QString *erreur = nullptr);

// Same, for the contents of the file `fichier`.
bool verifierSignatureFichier(const QString &fichier, const QByteArray &signature,
                              const QString &fichierClePublique, QString *erreur = nullptr);

#endif
