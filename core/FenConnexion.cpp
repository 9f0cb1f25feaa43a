/*
 * Login window. On Valider or Return it first refuses a blocked account, then asks the web server
 * whether a newer version exists. It checks the credentials when the reply offers nothing, the
 * update is declined or invalid, or the server cannot be reached. An accepted update is downloaded
 * with its signature file, checked against the installation's public key, launched from a
 * temporary folder, and the program then quits. m_enCours blocks a second attempt during the
 * network steps, and each step that ends an exchange clears it through finTentative. A successful
 * login sets the connected-user globals and emits notifierConnecte.
 */
#include "core/FenConnexion.h"
#include "core/Constantes.h"
#include "core/Requete.h"
#include "platform/Ihm.h"
#include "platform/Installation.h"
#include "platform/Secrets.h"
#include "platform/Signature.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

// A settings store separate from the database one, holding the remembered login and its tick box.
const QString organisationLogin = QStringLiteral("Brivelle Formation");
const QString applicationLogin = QStringLiteral("Korvane!");

// Static and writable: the update check's transfer timeout in milliseconds.
int FenConnexion::delaiVerification = 10000;

namespace {

// Counts blocked accounts matching the login and password in all three tables. Each placeholder
// appears once, so the two values are bound under six names. A match in any table makes the sum 1
// or more.
const QString sqlCompteBloque = QStringLiteral(
    "SELECT SUM(nb) FROM ("
    "SELECT COUNT(*) AS nb FROM stagiaire WHERE stg_bloque = 1 AND stg_login = :login_stg AND stg_mdp = :mdp_stg "
    "UNION ALL SELECT COUNT(*) FROM entreprise WHERE ent_bloque = 1 AND ent_login = :login_ent AND ent_mdp = :mdp_ent "
    "UNION ALL SELECT COUNT(*) FROM formateur WHERE formateur_bloque = 1 AND formateur_login = :login_frm "
    "AND formateur_mdp = :mdp_frm) AS comptes");

// Trainees first, then company contacts, then trainers.
const QString sqlIdentifiants = QStringLiteral(
    "SELECT stg_id, 'stg', stg_acces, 1 AS rang FROM stagiaire WHERE stg_login = :login AND stg_mdp = :mdp "
    "UNION ALL SELECT ent_id, 'ent', ent_acces, 2 FROM entreprise WHERE ent_login = :login2 AND ent_mdp = :mdp2 "
    "UNION ALL SELECT formateur_id, 'frm', formateur_admin, 3 FROM formateur "
    "WHERE formateur_login = :login3 AND formateur_mdp = :mdp3 "
    "ORDER BY rang");

const QString nomInstallateur = QStringLiteral("Korvane!_Update.exe");
// Applied to both the installer and its signature request.
const int delaiTelechargement = 30000;  // without any byte moving

// An installer path must stay on the web server: one leading "/", no scheme, no "..".
bool cheminServeurValide(const QString &chemin)
{
    // "/maj/setup.exe" passes. "//hote/x", "/x?y", "/a/../b" and "/a/%2e%2e/b" all fail.
    if (!chemin.startsWith(u'/') || chemin.startsWith(QLatin1String("//")))
        return false;
    if (chemin.contains(u'\\') || chemin.contains(u'#') || chemin.contains(u'?'))
        return false;
    for (const QChar c : chemin)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    // Checked again after percent-decoding, so an encoded backslash or dot segment cannot pass the
    // plain-text tests.
    const QString decode = QUrl::fromPercentEncoding(chemin.toUtf8());
    if (decode.contains(u'\\'))
        return false;
    const QStringList segments = decode.split(u'/');
    return !segments.contains(QLatin1String("..")) && !segments.contains(QLatin1String("."));
}

QString statutInvalide() { return QStringLiteral("Informations invalides"); }

} // namespace

FenConnexion::FenConnexion(QWidget *parent) : QWidget(parent)
{
    QSettings reglages(organisationLogin, applicationLogin);

    auto *bienvenue = new QLabel(QStringLiteral("Bienvenue dans votre espace pédagogique\n"));
    bienvenue->setAlignment(Qt::AlignCenter);

    // The login name comes from settings and the password from the secret store, both kept only
    // when remembering was chosen.
    m_login = new QLineEdit(reglages.value(QStringLiteral("login/nickname")).toString());
    m_login->setMaxLength(20);
    m_login->setFixedWidth(100);
    m_mdp = new QLineEdit(Secrets::lireMotDePasse(reglages, QStringLiteral("login/password")));
    m_mdp->setMaxLength(20);
    m_mdp->setFixedWidth(100);
    m_mdp->setEchoMode(QLineEdit::Password);
    m_souvenir = new QCheckBox;
    m_souvenir->setChecked(reglages.value(QStringLiteral("login/remember")).toBool());
    m_statut = new QLabel;
    m_valider = new QPushButton(QStringLiteral("Valider"));
    m_valider->setFixedWidth(50);

    auto *groupe = new QGroupBox(QStringLiteral("Connexion"));
    groupe->setAlignment(Qt::AlignHCenter);
    auto *form = new QFormLayout(groupe);
    form->addRow(QStringLiteral("Identifiant:"), m_login);
    form->addRow(QStringLiteral("Mot de passe:"), m_mdp);
    form->addRow(QStringLiteral("Se souvenir:"), m_souvenir);
    form->addRow(m_statut);
    form->addRow(m_valider);
    // 200 x 150, wider when the desktop's font would clip the labels.
    groupe->setFixedSize(qMax(200, form->sizeHint().width()), 150);

    auto *ligneGroupe = new QHBoxLayout;
    ligneGroupe->addStretch();
    ligneGroupe->addWidget(groupe);
    ligneGroupe->addStretch();

    auto *logo = new QLabel;
    logo->setPixmap(QPixmap(QStringLiteral(":res/logo_new.png"))
                        .scaled(140, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    auto *ligneLogo = new QHBoxLayout;
    ligneLogo->addStretch();
    ligneLogo->addWidget(logo);
    ligneLogo->addStretch();

    auto *principal = new QVBoxLayout(this);
    principal->addWidget(bienvenue);
    principal->addLayout(ligneGroupe);
    principal->addLayout(ligneLogo);

    connect(m_valider, &QPushButton::clicked, this, &FenConnexion::checkForUpdate);
    // The parent is only known as a QWidget, so its majConnecte slot is looked up at run time.
    // Without a parent, nothing receives the signal.
    if (parent)
        connect(this, SIGNAL(notifierConnecte()), parent, SLOT(majConnecte()));
    // Deferred until control returns to the event loop.
    QTimer::singleShot(0, m_login, qOverload<>(&QWidget::setFocus));
}

FenConnexion::~FenConnexion()
{
    // The dialog's parent is window(), not this widget, so it is deleted here if it still exists.
    if (m_progression)
        delete m_progression.data();
}

// Always http, with the authority taken from the installation's hoteWeb. "/a/b.php?v=2" gives path
// "/a/b.php" and query "v=2".
QUrl FenConnexion::urlWeb(const QString &cheminEtRequete) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setAuthority(installation().hoteWeb);
    const int q = cheminEtRequete.indexOf(u'?');
    url.setPath(q < 0 ? cheminEtRequete : cheminEtRequete.left(q));
    if (q >= 0)
        url.setQuery(cheminEtRequete.mid(q + 1));
    return url;
}

void FenConnexion::finTentative()
{
    m_enCours = false;
}

void FenConnexion::checkForUpdate()
{
    // Ignored while an exchange is pending, for example on a second Return.
    if (m_enCours)
        return;
    // Checked before any network traffic. A query failure also stops here.
    if (compteBloque())
        return;

    // With no web host, the attempt goes straight to the credentials without setting m_enCours.
    if (installation().hoteWeb.isEmpty()) {
        Ihm::avertir(this, QStringLiteral("Erreur !"),
                     installation().messageManquants({QStringLiteral("hoteWeb")}));
        verifierIdentifiants();
        return;
    }

    m_enCours = true;
    // Deleting the previous manager also deletes the replies it created.
    delete m_http;
    m_http = new QNetworkAccessManager(this);
    // The running version is sent as the query text.
    QNetworkRequest requete(urlWeb(cheminMiseAJour + u'?' + versionLogiciel));
    requete.setTransferTimeout(delaiVerification);
    QNetworkReply *reponse = m_http->get(requete);
    connect(reponse, &QNetworkReply::finished, this, [this, reponse] { updateRequestFinished(reponse); });
}

bool FenConnexion::compteBloque()
{
    QSqlQuery q;
    const bool ok = executer(q, sqlCompteBloque,
                             {{QStringLiteral(":login_stg"), m_login->text()}, {QStringLiteral(":mdp_stg"), m_mdp->text()},
                              {QStringLiteral(":login_ent"), m_login->text()}, {QStringLiteral(":mdp_ent"), m_mdp->text()},
                              {QStringLiteral(":login_frm"), m_login->text()}, {QStringLiteral(":mdp_frm"), m_mdp->text()}});
    // A SUM over counts always returns one row, so no row means the query failed. The attempt
    // stops as if the account were blocked.
    if (!ok || !q.next()) {
        Ihm::avertir(this, QStringLiteral("Erreur !"), requeteEchouee);
        return true;
    }
    if (q.value(0).toInt() >= 1) {
        Ihm::avertir(this, QStringLiteral("Compte bloqué !"),
                     QStringLiteral("L'accès vous a été refusé, merci de contacter l'administration."));
        return true;
    }
    return false;
}

void FenConnexion::updateRequestFinished(QNetworkReply *reponse)
{
    // Deleted later because this runs from the reply's own finished signal.
    reponse->deleteLater();
    const QVariant statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool erreur = reponse->error() != QNetworkReply::NoError;

    // The body is read up to its first NUL byte, as Latin-1, and empty means no update.
    // "3.0|/maj/setup.exe" gives version "3.0" and path "/maj/setup.exe". With no '|', the path is
    // empty and fails validation after confirmation.
    if (statut.isValid() && statut.toInt() == 200) {
        QByteArray corps = reponse->readAll();
        const int zero = corps.indexOf('\0');
        if (zero >= 0)
            corps.truncate(zero);
        const QString texte = QString::fromLatin1(corps);
        if (texte.isEmpty()) {
            finTentative();
            verifierIdentifiants();
            return;
        }
        const QStringList parties = texte.split(u'|', Qt::KeepEmptyParts);
        const QString version = parties.at(0);
        const QString chemin = parties.value(1);
        if (!Ihm::confirmer(this, QStringLiteral("Confirmation"),
                            QStringLiteral("Une nouvelle version de Korvane! est disponible (") + version
                                + QStringLiteral(").\nVoulez-vous la télécharger ?"))) {
            finTentative();
            verifierIdentifiants();
            return;
        }
        if (!cheminServeurValide(chemin)) {
            Ihm::avertir(this, QStringLiteral("Erreur !"),
                         QStringLiteral("La mise à jour annoncée par le serveur n'est pas valide : "
                                        "elle n'a pas été téléchargée."));
            finTentative();
            verifierIdentifiants();
            return;
        }
        telecharger(chemin);
        return;
    }

    // Any other HTTP status ends the attempt without checking the credentials. Only a reply with
    // no status and an error goes on to them.
    finTentative();
    if (!statut.isValid() && erreur)
        verifierIdentifiants();  // the web server is out of reach: the program stays usable
}

void FenConnexion::telecharger(const QString &chemin)
{
    m_cheminInstallateur = chemin;
    delete m_httpTelechargement;
    m_httpTelechargement = new QNetworkAccessManager(this);

    // Modal to the window, with no cancel button and shown at once. It stays open at its maximum
    // until closed explicitly.
    m_progression = new QProgressDialog(QStringLiteral("Téléchargement de la mise à jour..."), QString(), 0, 100,
                                        window());
    m_progression->setWindowTitle(QStringLiteral("Veuillez patienter"));
    m_progression->setWindowModality(Qt::WindowModal);
    m_progression->setCancelButton(nullptr);
    m_progression->setMinimumDuration(0);
    m_progression->setAutoClose(false);
    m_progression->setAutoReset(false);
    m_progression->setValue(0);

    QNetworkRequest requete(urlWeb(chemin));
    requete.setTransferTimeout(delaiTelechargement);
    QNetworkReply *reponse = m_httpTelechargement->get(requete);
    connect(reponse, &QNetworkReply::downloadProgress, this, &FenConnexion::downloadEnCours);
    connect(reponse, &QNetworkReply::finished, this, [this, reponse] { downloadTermine(reponse); });
}

void FenConnexion::downloadEnCours(qint64 recus, qint64 total)
{
    if (!m_progression)
        return;
    // QProgressDialog takes int, so sizes above INT_MAX are clamped to it.
    if (total > 0) {
        m_progression->setMaximum(int(qMin<qint64>(total, INT_MAX)));
        m_progression->setValue(int(qMin<qint64>(recus, INT_MAX)));
    } else {
        m_progression->setMaximum(0);  // length unknown: a busy bar
    }
}

void FenConnexion::downloadTermine(QNetworkReply *reponse)
{
    reponse->deleteLater();
    const QVariant statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A missing status converts to 0 and counts as failure. The dialog closes with no message and
    // no credential check.
    if (reponse->error() != QNetworkReply::NoError || statut.toInt() != 200) {
        if (m_progression)
            m_progression->close();
        finTentative();
        return;
    }
    // The installer is kept in memory, captured by value, until its signature arrives.
    const QByteArray installateur = reponse->readAll();

    // The signature sits at the installer path plus ".sig" and is fetched through the same
    // manager.
    QNetworkRequest requete(urlWeb(m_cheminInstallateur + QStringLiteral(".sig")));
    requete.setTransferTimeout(delaiTelechargement);
    QNetworkReply *signature = m_httpTelechargement->get(requete);
    connect(signature, &QNetworkReply::finished, this,
            [this, installateur, signature] { terminerTelechargement(installateur, signature); });
}

void FenConnexion::terminerTelechargement(const QByteArray &installateur, QNetworkReply *reponseSignature)
{
    reponseSignature->deleteLater();
    if (m_progression)
        m_progression->close();

    QString raison;
    QString fichier;
    const bool signatureRecue = reponseSignature->error() == QNetworkReply::NoError
        && reponseSignature->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    // The body is read only from a 200 reply.
    const QByteArray signature = signatureRecue ? reponseSignature->readAll() : QByteArray();

    // QTemporaryDir replaces XXXXXX with a unique suffix.
    QTemporaryDir dossier(QDir::tempPath() + QStringLiteral("/korvane-maj-XXXXXX"));
    dossier.setAutoRemove(false);  // the installer still runs after the program ends
    if (!dossier.isValid()) {
        raison = QStringLiteral("Dossier temporaire impossible à créer.");
    } else {
        fichier = dossier.filePath(nomInstallateur);
        // QSaveFile writes beside the target and renames on commit, so a failed write leaves no
        // file under that name.
        QSaveFile sortie(fichier);
        if (!sortie.open(QIODevice::WriteOnly) || sortie.write(installateur) != installateur.size()
            || !sortie.commit())
            raison = QStringLiteral("Fichier impossible à écrire.");
    }
    // verifie stays false after any earlier failure. The signature is checked against the written
    // file, not the bytes in memory.
    bool verifie = false;
    if (raison.isEmpty()) {
        if (!signatureRecue)
            raison = QStringLiteral("Signature absente du serveur.");
        else
            verifie = verifierSignatureFichier(fichier, signature, installation().clePublique, &raison);
    }

    if (!verifie) {
        // Only the unverified file is removed. The folder stays because auto-removal is off.
        if (!fichier.isEmpty())
            QFile::remove(fichier);
        Ihm::avertir(this, QStringLiteral("Erreur !"),
                     QStringLiteral("La mise à jour téléchargée n'a pas pu être vérifiée : elle n'a pas été "
                                    "lancée.\n") + raison);
    } else if (!Ihm::lancer(fichier)) {
        Ihm::avertir(this, QStringLiteral("Erreur !"),
                     QStringLiteral("Impossible de lancer la mise à jour. Veuillez vous rendre dans votre "
                                    "répertoire d'installation de Korvane, et exécuter la mise à jour nommée "
                                    "'Korvane!_Update.exe'."));
    }
    // Whatever the outcome, the program quits with code 0 once the signature reply is handled.
    finTentative();
    QCoreApplication::exit(0);
}

void FenConnexion::verifierIdentifiants()
{
    // Empty fields are reported as invalid without querying.
    if (m_login->text().isEmpty() || m_mdp->text().isEmpty()) {
        m_statut->setText(statutInvalide());
        return;
    }

    QSqlQuery q;
    const bool ok = executer(q, sqlIdentifiants,
                             {{QStringLiteral(":login"), m_login->text()}, {QStringLiteral(":mdp"), m_mdp->text()},
                              {QStringLiteral(":login2"), m_login->text()}, {QStringLiteral(":mdp2"), m_mdp->text()},
                              {QStringLiteral(":login3"), m_login->text()}, {QStringLiteral(":mdp3"), m_mdp->text()}});

    // Asked whenever remembering is ticked, before the result is known. If refused, the status
    // text, the settings and the globals are left unchanged.
    bool enregistrer = true;
    if (m_souvenir->isChecked())
        enregistrer = Ihm::confirmer(this, QStringLiteral("Confirmation"),
                                     QStringLiteral("Etes-vous sûr de vouloir enregistrer votre mot de passe sur "
                                                    "cet ordinateur ?"));

    if (!ok || !q.next()) {
        m_statut->setText(statutInvalide());
        return;
    }
    if (!enregistrer)
        return;

    m_statut->setText(QStringLiteral("Informations valides"));
    QSettings reglages(organisationLogin, applicationLogin);
    // When ticked, the name, the password in the secret store and the tick are kept. A store
    // failure warns, but the login goes on. When not ticked, all three are cleared.
    if (m_souvenir->isChecked()) {
        reglages.setValue(QStringLiteral("login/nickname"), m_login->text());
        if (!Secrets::ecrireMotDePasse(reglages, QStringLiteral("login/password"), m_mdp->text()))
            Ihm::avertir(this, QStringLiteral("Erreur !"),
                         QStringLiteral("Le mot de passe n'a pas pu être enregistré dans le trousseau du système."));
        reglages.setValue(QStringLiteral("login/remember"), true);
    } else {
        reglages.setValue(QStringLiteral("login/nickname"), QString());
        Secrets::effacerMotDePasse(reglages, QStringLiteral("login/password"));
        reglages.setValue(QStringLiteral("login/remember"), false);
    }
    reglages.sync();

    // The first row wins, ordered by rang. Credentials valid both as a trainee and as a trainer
    // log in as "stg".
    idConnecte = q.value(0).toInt();
    typeConnecte = q.value(1).toString();
    accesConnecte = q.value(2).toInt();
    emit notifierConnecte();
}

void FenConnexion::keyPressEvent(QKeyEvent *event)
{
    // Return only, not the keypad Enter key. Every key is accepted here, so none reaches the
    // parent.
    if (event->key() == Qt::Key_Return)
        checkForUpdate();
    event->accept();
}
