/*
 * Tests verifierSignature and verifierSignatureFichier against detached signatures made here with
 * OpenSSL, both in process and with the openssl command line. initTestCase creates Ed25519, RSA
 * and EC key pairs once and writes their PEM forms, plus some unusable key files, into a temporary
 * directory. The data-driven verification slot then checks each combination of data, signature and
 * key file against an expected error prefix, where an empty prefix means success. cleanupTestCase
 * frees the keys, and the directory and its files go with the test object.
 */
#include "platform/Signature.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {

// BIO_get_mem_data only points into the BIO's own buffer. The QByteArray constructor copies the
// bytes, so the result stays valid after the caller frees the BIO.
QByteArray lireBio(BIO *bio)
{
    char *octets = nullptr;
    const long taille = BIO_get_mem_data(bio, &octets);
    return QByteArray(octets, int(taille));
}

// Writes only the public half, as a PUBLIC KEY PEM block, which is the form the verifier is
// expected to accept.
QByteArray pemPublic(EVP_PKEY *cle)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, cle);
    const QByteArray pem = lireBio(bio);
    BIO_free(bio);
    return pem;
}

// No cipher and no passphrase: the private key is written as clear PEM so the openssl command line
// can read it without a prompt.
QByteArray pemPrive(EVP_PKEY *cle)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, cle, nullptr, nullptr, 0, nullptr, nullptr);
    const QByteArray pem = lireBio(bio);
    BIO_free(bio);
    return pem;
}

// Detached signature: Ed25519 over the data, RSA PKCS#1 v1.5 over its SHA-256.
QByteArray signer(EVP_PKEY *cle, const QByteArray &donnees)
{
    // Only RSA gets a digest name. For Ed25519 no digest is given, because OpenSSL signs the whole
    // message in one pass.
    const EVP_MD *md = EVP_PKEY_get_base_id(cle) == EVP_PKEY_RSA ? EVP_sha256() : nullptr;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    QByteArray signature;
    size_t taille = 0;
    const auto *entree = reinterpret_cast<const unsigned char *>(donnees.constData());
    // The first EVP_DigestSign, with a null buffer, only reports the maximum size. The second
    // writes the signature and may lower taille, hence the second resize. Any failure leaves an
    // empty array.
    if (EVP_DigestSignInit(ctx, nullptr, md, nullptr, cle) == 1
        && EVP_DigestSign(ctx, nullptr, &taille, entree, size_t(donnees.size())) == 1) {
        signature.resize(qsizetype(taille));
        if (EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(signature.data()), &taille,
                           entree, size_t(donnees.size())) == 1)
            signature.resize(qsizetype(taille));
        else
            signature.clear();
    }
    EVP_MD_CTX_free(ctx);
    return signature;
}

// True only when every byte is written. Empty content writes 0 bytes out of 0 and still creates
// the file, which vide.pub relies on.
bool ecrire(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size();
}

// Runs the openssl command line; fails the test on a non-zero exit.
bool openssl(const QStringList &arguments)
{
    QProcess p;
    // Uses the absolute path and a 30-second limit. A missing binary, a timeout or a crash all
    // return false, with the tool's standard error in the log.
    p.start("/usr/bin/openssl", arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << "openssl" << arguments << p.readAllStandardError();
        return false;
    }
    return true;
}

} // namespace

class TstSignature : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;
    EVP_PKEY *ed25519 = nullptr;
    EVP_PKEY *ed25519Autre = nullptr;
    EVP_PKEY *rsa = nullptr;
    EVP_PKEY *ec = nullptr;
    // The explicit size 24 keeps the zero byte inside the literal, the two bytes after it and the
    // literal's own terminator, all of which a plain C-string constructor would cut at the first
    // zero. Repeated a thousand times, this gives 24,000 bytes.
    const QByteArray donnees = QByteArray("installateur Korvane\0\x01\xff", 24).repeated(1000);

    QString chemin(const QString &nom) const { return dossier.filePath(nom); }

private slots:
    void initTestCase()
    {
        QVERIFY(dossier.isValid());
        ed25519 = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
        ed25519Autre = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
        // The variadic argument of EVP_PKEY_Q_keygen is a size_t count of bits for RSA and a curve
        // name for EC, hence the cast.
        rsa = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t(2048));
        ec = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
        QVERIFY(ed25519 && ed25519Autre && rsa && ec);

        QVERIFY(ecrire(chemin("ed25519.pub"), pemPublic(ed25519)));
        QVERIFY(ecrire(chemin("rsa.pub"), pemPublic(rsa)));
        QVERIFY(ecrire(chemin("ec.pub"), pemPublic(ec)));
        QVERIFY(ecrire(chemin("ed25519.key"), pemPrive(ed25519)));
        QVERIFY(ecrire(chemin("rsa.key"), pemPrive(rsa)));
        // texte.pub and vide.pub exist but hold no key, while no file is ever written for
        // absente.pub, so the three rows reach different errors.
        QVERIFY(ecrire(chemin("texte.pub"), "Ceci n'est pas une clé.\n"));
        QVERIFY(ecrire(chemin("vide.pub"), QByteArray()));
        QVERIFY(ecrire(chemin("donnees.bin"), donnees));
    }

    void cleanupTestCase()
    {
        EVP_PKEY_free(ed25519);
        EVP_PKEY_free(ed25519Autre);
        EVP_PKEY_free(rsa);
        EVP_PKEY_free(ec);
    }

    void verification_data()
    {
        QTest::addColumn<QByteArray>("verifiees");
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("erreurAttendue"); // empty: the signature is good

        // These sizes, 64 bytes for Ed25519 and 256 bytes for a 2048-bit RSA key, are what the
        // truncated and extra-byte rows below are built from.
        const QByteArray sigEd = signer(ed25519, donnees);
        const QByteArray sigRsa = signer(rsa, donnees);
        QCOMPARE(sigEd.size(), 64);
        QCOMPARE(sigRsa.size(), 256);
        QByteArray modifiees = donnees;
        // Flipping the lowest bit of byte 100 is enough to make both signatures invalid.
        modifiees[100] = char(modifiees[100] ^ 0x01);
        const QString invalide = "Signature invalide.";
        const QString pasPublique = "Le fichier n'est pas une clé publique";

        QTest::newRow("Ed25519 correcte") << donnees << sigEd << chemin("ed25519.pub") << "";
        QTest::newRow("RSA correcte") << donnees << sigRsa << chemin("rsa.pub") << "";
        QTest::newRow("Ed25519 données vides")
            << QByteArray() << signer(ed25519, QByteArray()) << chemin("ed25519.pub") << "";
        QTest::newRow("Ed25519 un octet changé")
            << modifiees << sigEd << chemin("ed25519.pub") << invalide;
        QTest::newRow("RSA un octet changé") << modifiees << sigRsa << chemin("rsa.pub") << invalide;
        QTest::newRow("Ed25519 autre clé")
            << donnees << signer(ed25519Autre, donnees) << chemin("ed25519.pub") << invalide;
        QTest::newRow("signature RSA, clé Ed25519")
            << donnees << sigRsa << chemin("ed25519.pub") << invalide;
        QTest::newRow("signature Ed25519, clé RSA")
            << donnees << sigEd << chemin("rsa.pub") << invalide;
        // Signatures one byte short (63 or 255 bytes) or one byte long (65) must be refused, not
        // read as a prefix.
        QTest::newRow("Ed25519 tronquée")
            << donnees << sigEd.left(63) << chemin("ed25519.pub") << invalide;
        QTest::newRow("RSA tronquée") << donnees << sigRsa.left(255) << chemin("rsa.pub") << invalide;
        QTest::newRow("Ed25519 octet en trop")
            << donnees << sigEd + '\0' << chemin("ed25519.pub") << invalide;
        QTest::newRow("signature vide")
            << donnees << QByteArray() << chemin("ed25519.pub") << "Signature vide.";
        QTest::newRow("clé absente")
            << donnees << sigEd << chemin("absente.pub") << "Clé publique illisible";
        QTest::newRow("fichier texte") << donnees << sigEd << chemin("texte.pub") << pasPublique;
        QTest::newRow("fichier vide") << donnees << sigEd << chemin("vide.pub") << pasPublique;
        // A private key file is refused, even though it holds the public half.
        QTest::newRow("clé privée Ed25519")
            << donnees << sigEd << chemin("ed25519.key") << pasPublique;
        QTest::newRow("clé privée RSA") << donnees << sigRsa << chemin("rsa.key") << pasPublique;
        // The EC key signs fine, but the expected message says its key type is not supported, so
        // only Ed25519 and RSA keys may pass.
        QTest::newRow("clé EC") << donnees << signer(ec, donnees) << chemin("ec.pub")
                                << "Type de clé non pris en charge.";
    }

    void verification()
    {
        QFETCH(QByteArray, verifiees);
        QFETCH(QByteArray, signature);
        QFETCH(QString, cle);
        QFETCH(QString, erreurAttendue);

        // Pre-filled with text so that a success must clear it rather than leave it alone.
        // Failures are matched by prefix, since details may follow the expected text.
        QString erreur = "précédente";
        const bool bonne = verifierSignature(verifiees, signature, cle, &erreur);
        QCOMPARE(bonne, erreurAttendue.isEmpty());
        if (bonne)
            QVERIFY(erreur.isEmpty());
        else
            QVERIFY2(erreur.startsWith(erreurAttendue), qPrintable(erreur));
        // Without a place for the reason, the answer is the same.
        QCOMPARE(verifierSignature(verifiees, signature, cle), bonne);
    }

    void verificationFichier()
    {
        const QByteArray sig = signer(ed25519, donnees);
        QString erreur;
        QVERIFY(verifierSignatureFichier(chemin("donnees.bin"), sig, chemin("ed25519.pub"),
                                         &erreur));
        QVERIFY(erreur.isEmpty());

        // The signature covers the data plus one byte, so the file's contents no longer match and
        // the message must be exactly the bare invalid one.
        QVERIFY(!verifierSignatureFichier(chemin("donnees.bin"), signer(rsa, donnees + 'x'),
                                          chemin("rsa.pub"), &erreur));
        QCOMPARE(erreur, QString("Signature invalide."));

        // The error for a missing data file must name that file.
        QVERIFY(!verifierSignatureFichier(chemin("absent.bin"), sig, chemin("ed25519.pub"),
                                          &erreur));
        QVERIFY2(erreur.contains("absent.bin"), qPrintable(erreur));
    }

    // The server signs with the openssl command line.
    void signatureEnLigneDeCommande()
    {
        // A fresh Ed25519 pair is made with the command line, so keys created outside this process
        // must be read too.
        QVERIFY(openssl({"genpkey", "-algorithm", "ed25519", "-out", chemin("serveur.key")}));
        QVERIFY(openssl({"pkey", "-in", chemin("serveur.key"), "-pubout",
                         "-out", chemin("serveur.pub")}));
        // -rawin makes pkeyutl sign the raw file content, as Ed25519 needs. dgst -sha256 -sign
        // with the RSA key gives PKCS#1 v1.5 over the SHA-256 digest, the same scheme signer uses.
        QVERIFY(openssl({"pkeyutl", "-sign", "-rawin", "-inkey", chemin("serveur.key"),
                         "-in", chemin("donnees.bin"), "-out", chemin("donnees.ed25519.sig")}));
        QVERIFY(openssl({"dgst", "-sha256", "-sign", chemin("rsa.key"),
                         "-out", chemin("donnees.rsa.sig"), chemin("donnees.bin")}));

        QFile f(chemin("donnees.ed25519.sig"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray sigEd = f.readAll();
        QFile g(chemin("donnees.rsa.sig"));
        QVERIFY(g.open(QIODevice::ReadOnly));
        const QByteArray sigRsa = g.readAll();

        QString erreur;
        QVERIFY2(verifierSignatureFichier(chemin("donnees.bin"), sigEd, chemin("serveur.pub"),
                                          &erreur), qPrintable(erreur));
        QVERIFY2(verifierSignatureFichier(chemin("donnees.bin"), sigRsa, chemin("rsa.pub"),
                                          &erreur), qPrintable(erreur));
        // The command-line signature must not pass with the other, unrelated Ed25519 public key.
        QVERIFY(!verifierSignatureFichier(chemin("donnees.bin"), sigEd, chemin("ed25519.pub")));
    }
};

QTEST_GUILESS_MAIN(TstSignature)
#include "tst_signature.moc"
