/*
 * Serves fixed HTTP replies on loopback. Each accepted socket sends its readyRead to servir, which
 * gathers bytes until the header ends. servir then logs the request line, looks the target up in
 * the table filled by definir, and writes one HTTP/1.0 reply before closing the socket.
 */
#include "support/ServeurHttp.h"

#include <QTcpSocket>

ServeurHttp::ServeurHttp(QObject *parent) : QObject(parent)
{
    connect(&m_serveur, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = m_serveur.nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, this, [this, s] { servir(s); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

bool ServeurHttp::demarrer()
{
    // Port 0 lets the system pick a free port, which port() then reads back.
    return m_serveur.listen(QHostAddress::LocalHost, 0);
}

void ServeurHttp::definir(const QString &cheminEtRequete, int statut, const QByteArray &corps)
{
    m_reponses.insert(cheminEtRequete, {statut, corps});
}

void ServeurHttp::servir(QTcpSocket *socket)
{
    // Bytes are kept in a dynamic property between readyRead calls. Only the first line is read,
    // and any body is ignored.
    QByteArray tampon = socket->property("tampon").toByteArray() + socket->readAll();
    socket->setProperty("tampon", tampon);
    if (!tampon.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> ligne = tampon.left(tampon.indexOf("\r\n")).split(' ');
    const QString chemin = ligne.size() > 1 ? QString::fromLatin1(ligne.at(1)) : QString();
    requetes << QString::fromLatin1(ligne.value(0)) + QLatin1Char(' ') + chemin;
    // The key is the target exactly as sent, query included. An unknown target gets 404
    // "introuvable". Every status except 200 gets the reason "Erreur".
    const Reponse r = m_reponses.value(chemin, {404, QByteArrayLiteral("introuvable")});
    QByteArray sortie = "HTTP/1.0 " + QByteArray::number(r.statut) + (r.statut == 200 ? " OK" : " Erreur")
        + "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(r.corps.size())
        + "\r\nConnection: close\r\n\r\n" + r.corps;
    socket->write(sortie);
    socket->disconnectFromHost();
}
