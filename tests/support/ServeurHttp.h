#ifndef SERVEURHTTP_H
#define SERVEURHTTP_H

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>

// A small HTTP/1.0 server on 127.0.0.1 for tests: answers GET requests from a table
// of paths (with their query) and records every request line it receives.
class ServeurHttp : public QObject
{
    Q_OBJECT

public:
    struct Reponse
    {
        int statut = 200;
        QByteArray corps;
    };

    explicit ServeurHttp(QObject *parent = nullptr);
    bool demarrer();
    quint16 port() const { return m_serveur.serverPort(); }
    QString hote() const { return QStringLiteral("127.0.0.1:") + QString::number(port()); }

    // A path not in the table answers 404.
    void definir(const QString &cheminEtRequete, int statut, const QByteArray &corps = QByteArray());
    void effacer() { m_reponses.clear(); requetes.clear(); }

    QStringList requetes;  // "GET /path?query"

private:
    void servir(QTcpSocket *socket);
    QTcpServer m_serveur;
    QHash<QString, Reponse> m_reponses;
};

#endif
