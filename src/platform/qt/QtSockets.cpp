#include "platform/qt/QtSockets.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTimer>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace gv {

namespace {
// A silent peer is probed after a minute of quiet, six times ten seconds apart.
constexpr int KeepIdleSeconds = 60;
constexpr int KeepIntervalSeconds = 10;
constexpr int KeepProbes = 6;

void KeepAlive(QTcpSocket* socket) {
  socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  const auto fd = static_cast<int>(socket->socketDescriptor());
  if (fd < 0) return;
  const int idle = KeepIdleSeconds, interval = KeepIntervalSeconds, probes = KeepProbes;
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
}
// A dropped connection goes once what was queued on it has been sent (at most 5 s later).
void Retire(QTcpSocket* socket) {
  if (socket->state() == QAbstractSocket::UnconnectedState) {
    socket->deleteLater();
  } else {
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(5000, socket, [socket] { socket->abort(); socket->deleteLater(); });
  }
}
}  // namespace

QtPeerSocket::QtPeerSocket() {
  server_.setMaxPendingConnections(4);
  connect(&server_, &QTcpServer::newConnection, this, &QtPeerSocket::OnPendingConnection);
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, [this] {
    // The connection is given up as if its peer had closed it.
    if (connection_) Post(&PeerSocket::Closed, connection_);
  });
}

QtPeerSocket::~QtPeerSocket() {
  // No event may reach the program while the socket goes away.
  ConnectionRequest = nullptr;
  DataArrival = nullptr;
  Connected = nullptr;
  Closed = nullptr;
  SendComplete = nullptr;
  if (connection_) {
    connection_->disconnect(this);
    connection_->abort();
    delete connection_;
  }
  if (caller_) delete caller_;
  server_.close();
}

bool QtPeerSocket::Listen(int port, const std::string& address) {
  if (server_.isListening()) return true;
  const QHostAddress at = address.empty() ? QHostAddress(QHostAddress::Any) : QHostAddress(QString::fromStdString(address));
  return server_.listen(at, static_cast<quint16>(port));
}

int QtPeerSocket::LocalPort() const {
  if (server_.isListening()) return server_.serverPort();
  return connection_ ? connection_->localPort() : 0;
}

std::string QtPeerSocket::LocalIP() const {
  if (connection_ && connection_->state() == QAbstractSocket::ConnectedState)
    return connection_->localAddress().toString().toStdString();
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString().toStdString();
  return "127.0.0.1";
}

void QtPeerSocket::OnPendingConnection() {
  while (QTcpSocket* incoming = server_.nextPendingConnection()) {
    if (caller_) delete caller_;
    caller_ = incoming;
    if (ConnectionRequest) {
      ++handlerDepth_;
      ConnectionRequest();
      --handlerDepth_;
      FinishDropped();
    }
    // A call the handler did not take is turned away.
    if (caller_) Refuse("");
  }
}

bool QtPeerSocket::Accept() {
  if (!caller_ || caller_->state() != QAbstractSocket::ConnectedState) return false;
  QTcpSocket* socket = caller_;
  caller_ = nullptr;
  DropConnection();
  buffer_.clear();
  Adopt(socket);
  return true;
}

void QtPeerSocket::Refuse(const std::string& answer) {
  if (!caller_) return;
  QTcpSocket* socket = caller_;
  caller_ = nullptr;
  if (answer.empty() || socket->state() != QAbstractSocket::ConnectedState) {
    socket->abort();
    socket->deleteLater();
    return;
  }
  // The answer goes out before the call is closed; nothing the caller sends is read.
  socket->write(answer.data(), static_cast<qint64>(answer.size()));
  socket->disconnectFromHost();
  Retire(socket);
}

void QtPeerSocket::SetDeadline(int ms) {
  if (ms <= 0) {
    deadline_.stop();
    return;
  }
  deadline_.start(ms);
}

void QtPeerSocket::Adopt(QTcpSocket* socket) {
  connection_ = socket;
  KeepAlive(socket);
  connect(socket, &QTcpSocket::readyRead, this, &QtPeerSocket::OnReadyRead);
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
    if (socket != connection_) return;
    connecting_ = false;
    PullWaiting();
    Post(&PeerSocket::Closed, socket);
  });
  connect(socket, &QTcpSocket::bytesWritten, this, [this, socket](qint64) {
    if (socket == connection_ && socket->bytesToWrite() == 0 && SendComplete) SendComplete();
  });
}

void QtPeerSocket::Post(std::function<void()> PeerSocket::*event, QPointer<QTcpSocket> from) {
  QMetaObject::invokeMethod(
      this,
      [this, event, from] {
        // An event of a connection dropped meanwhile belongs to nobody any more.
        if (from.isNull() || from != connection_) return;
        const std::function<void()> handler = this->*event;
        if (!handler) return;
        ++handlerDepth_;
        handler();
        --handlerDepth_;
        FinishDropped();
      },
      Qt::QueuedConnection);
}

bool QtPeerSocket::Connect(const std::string& address, int port) {
  QHostAddress host;
  const QString name = QString::fromStdString(address);
  DropConnection();
  buffer_.clear();
  auto* socket = new QTcpSocket(this);
  Adopt(socket);
  connecting_ = true;
  connect(socket, &QTcpSocket::connected, this, [this, socket] {
    if (socket != connection_) return;
    connecting_ = false;
    KeepAlive(socket);
    Post(&PeerSocket::Connected, socket);
  });
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) {
    if (socket != connection_ || !connecting_) return;
    // The call was not answered: the connection never came about.
    connecting_ = false;
    Post(&PeerSocket::Closed, socket);
  });
  if (name.trimmed().isEmpty()) return false;
  socket->connectToHost(name, static_cast<quint16>(port));
  return true;
}

bool QtPeerSocket::SendData(const std::string& bytes) {
  if (!connection_ || connection_->state() != QAbstractSocket::ConnectedState) return false;
  return connection_->write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

void QtPeerSocket::PullWaiting() {
  if (!connection_) return;
  const QByteArray more = connection_->readAll();
  buffer_.append(more.constData(), static_cast<std::size_t>(more.size()));
}

std::string QtPeerSocket::PeekData() {
  PullWaiting();
  return buffer_;
}

std::string QtPeerSocket::GetData(std::size_t count) {
  PullWaiting();
  const std::size_t n = std::min(count, buffer_.size());
  std::string taken = buffer_.substr(0, n);
  buffer_.erase(0, n);
  // The rest came with what was taken: while the pass handles that, its handler may open a
  // window and wait on the user, and no new arrival would ever tell the rest is there (the
  // message that closes that window, sent with the one that opened it). It is announced as
  // if it came now, so that a pass nested in the window's wait takes it.
  if (handlerDepth_ > 0 && !buffer_.empty()) OnReadyRead();
  return taken;
}

void QtPeerSocket::OnReadyRead() {
  // One arrival event waits at a time; it takes everything that has come by then.
  if (arrivalPosted_) return;
  arrivalPosted_ = true;
  QMetaObject::invokeMethod(this, [this] { RunArrival(); }, Qt::QueuedConnection);
}

void QtPeerSocket::RunArrival() {
  arrivalPosted_ = false;
  if (!DataArrival || !connection_) return;
  const QPointer<QTcpSocket> socket = connection_;
  ++handlerDepth_;
  // A copy: the handler may replace the adapter's events.
  const std::function<void()> handler = DataArrival;
  handler();
  --handlerDepth_;
  FinishDropped();
  // Bytes that came while the handler ran and that no nested pass took: run it again.
  if (socket == connection_ && connection_ && connection_->bytesAvailable() > 0) OnReadyRead();
}

void QtPeerSocket::FinishDropped() {
  if (handlerDepth_ > 0) return;
  std::vector<QPointer<QTcpSocket>> dropped;
  dropped.swap(dropped_);
  for (const QPointer<QTcpSocket>& socket : dropped)
    if (!socket.isNull()) Retire(socket);
}

void QtPeerSocket::DropConnection() {
  deadline_.stop();
  if (!connection_) return;
  QTcpSocket* socket = connection_;
  connection_ = nullptr;
  socket->disconnect(this);
  // What was queued is still sent before the connection ends.
  socket->disconnectFromHost();
  if (handlerDepth_ > 0) {
    // A handler still runs: the socket goes once it has returned.
    dropped_.emplace_back(socket);
    return;
  }
  Retire(socket);
}

void QtPeerSocket::Close() {
  connecting_ = false;
  DropConnection();
  buffer_.clear();
}

void QtPeerSocket::StopListening() { server_.close(); }

PeerSocketState QtPeerSocket::State() const {
  if (connection_) {
    if (connection_->state() == QAbstractSocket::ConnectedState) return PeerSocketState::Connected;
    if (connecting_) return PeerSocketState::Connecting;
  }
  return server_.isListening() ? PeerSocketState::Listening : PeerSocketState::Closed;
}

bool QtPeerSocket::Listening() const { return server_.isListening(); }

std::vector<std::string> QtPeerService::LocalAddresses() {
  std::vector<std::string> v4, v6;
  for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
    const auto flags = face.flags();
    if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
        flags.testFlag(QNetworkInterface::IsLoopBack))
      continue;
    for (const QNetworkAddressEntry& entry : face.addressEntries()) {
      const QHostAddress& a = entry.ip();
      // Loopback and link-local addresses reach nobody outside this computer or its cable.
      if (a.isNull() || a.isLoopback() || a.isLinkLocal()) continue;
      if (a.protocol() == QAbstractSocket::IPv4Protocol) v4.push_back(a.toString().toStdString());
      else if (a.protocol() == QAbstractSocket::IPv6Protocol) v6.push_back(a.toString().toStdString());
    }
  }
  v4.insert(v4.end(), v6.begin(), v6.end());
  return v4;
}

}  // namespace gv
