#ifndef FENCONNEXION_H
#define FENCONNEXION_H

#include <QWidget>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressDialog;
class QPushButton;
class QTemporaryDir;

// Organisation and application of the login settings store.
extern const QString organisationLogin;
extern const QString applicationLogin;

// Login form: blocked-account test, update check, then the login itself.
class FenConnexion : public QWidget
{
    Q_OBJECT

public:
    explicit FenConnexion(QWidget *parent);
    ~FenConnexion() override;

    // True while an update check or a download is pending.
    bool tentativeEnCours() const { return m_enCours; }

    // Time limit of the update check; a check that runs longer counts as failed.
    static int delaiVerification;

signals:
    void notifierConnecte();

public slots:
    void checkForUpdate();

private slots:
    void updateRequestFinished(QNetworkReply *reponse);
    void downloadEnCours(qint64 recus, qint64 total);
    void downloadTermine(QNetworkReply *reponse);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool compteBloque();
    void verifierIdentifiants();
    void telecharger(const QString &chemin);
    void terminerTelechargement(const QByteArray &installateur, QNetworkReply *reponseSignature);
    QUrl urlWeb(const QString &cheminEtRequete) const;
    void finTentative();

    QLineEdit *m_login;
    QLineEdit *m_mdp;
    QCheckBox *m_souvenir;
    QLabel *m_statut;
    QPushButton *m_valider;
    QNetworkAccessManager *m_http = nullptr;
    QNetworkAccessManager *m_httpTelechargement = nullptr;
    QPointer<QProgressDialog> m_progression;
    QString m_cheminInstallateur;
    bool m_enCours = false;
};

#endif
