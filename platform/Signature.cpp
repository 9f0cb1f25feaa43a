/*
 * Verifies a detached signature with OpenSSL. The PEM public key is read from a file into a memory
 * BIO, and its type picks the digest: none for Ed25519, SHA-256 for RSA. A single EVP_DigestVerify
 * call then checks the whole message. The unique_ptr deleters free the BIO, key and context on
 * every return path, and every failure goes through echec, so the OpenSSL error queue is emptied
 * and the caller gets a short reason.
 */
#include "platform/Signature.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

// These deleters let unique_ptr release each OpenSSL object on whichever early return is taken.
struct LibererBio { void operator()(BIO *b) const { BIO_free(b); } };
struct LibererCle { void operator()(EVP_PKEY *k) const { EVP_PKEY_free(k); } };
struct LibererContexte { void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); } };

bool echec(QString *erreur, const QString &raison)
{
    // Emptying the error queue keeps this failure from surfacing in a later, unrelated OpenSSL
    // error check.
    ERR_clear_error();
    if (erreur)
        *erreur = raison;
    return false;
}

} // namespace

bool verifierSignature(const QByteArray &donnees, const QByteArray &signature,
                       const QString &fichierClePublique, QString *erreur)
{
    // An empty signature is refused before the key file is even opened.
    if (signature.isEmpty())
        return echec(erreur, QStringLiteral("Signature vide."));

    QFile fichier(fichierClePublique);
    if (!fichier.open(QIODevice::ReadOnly))
        return echec(erreur, QStringLiteral("Clé publique illisible : %1").arg(fichierClePublique));
    const QByteArray pem = fichier.readAll();
    fichier.close();

    std::unique_ptr<BIO, LibererBio> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return echec(erreur, QStringLiteral("Mémoire insuffisante."));
    // Only "BEGIN PUBLIC KEY" is accepted: a private key file is not read here.
    std::unique_ptr<EVP_PKEY, LibererCle> cle(
        PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!cle)
        return echec(erreur, QStringLiteral("Le fichier n'est pas une clé publique : %1")
                                 .arg(fichierClePublique));

    // Ed25519 needs a null digest in EVP_DigestVerifyInit because it hashes internally; RSA gets
    // SHA-256 with the default PKCS#1 v1.5 padding.
    const EVP_MD *condensat = nullptr;
    switch (EVP_PKEY_get_base_id(cle.get())) {
    case EVP_PKEY_ED25519:
        break;
    case EVP_PKEY_RSA:
        condensat = EVP_sha256();
        break;
    default:
        return echec(erreur, QStringLiteral("Type de clé non pris en charge."));
    }

    std::unique_ptr<EVP_MD_CTX, LibererContexte> contexte(EVP_MD_CTX_new());
    if (!contexte
        || EVP_DigestVerifyInit(contexte.get(), nullptr, condensat, nullptr, cle.get()) != 1)
        return echec(erreur, QStringLiteral("Vérification de la signature impossible."));

    // One-shot verification, since Ed25519 cannot be fed in pieces. Only 1 means valid; both 0
    // (mismatch) and negative values (error) fall to "Signature invalide".
    const int resultat = EVP_DigestVerify(
        contexte.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
        size_t(signature.size()), reinterpret_cast<const unsigned char *>(donnees.constData()),
        size_t(donnees.size()));
    if (resultat != 1)
        return echec(erreur, QStringLiteral("Signature invalide."));

    // On success a reason left over from an earlier call is cleared.
    if (erreur)
        erreur->clear();
    return true;
}

bool verifierSignatureFichier(const QString &fichier, const QByteArray &signature,
                              const QString &fichierClePublique, QString *erreur)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return echec(erreur, QStringLiteral("Fichier à vérifier illisible : %1").arg(fichier));
    // The whole file is loaded into memory before verification.
    return verifierSignature(f.readAll(), signature, fichierClePublique, erreur);
}
