#pragma once
// The sockets of internet play on Qt Network: a QTcpServer that listens, apart from the one
// connected QTcpSocket. Everything received is pulled into the adapter's own buffer when the
// program peeks, so a receive pass sees all that has come even inside another pass. Keep-alive
// probes turn a peer that vanished without a word into a close.
//
// The program's events never run inside a Qt socket's own signal: each is posted to the event
// loop and runs from there. A handler may so open a modal window (a nested event loop) and the
// socket goes on reading under it: a later arrival runs a nested receive pass, and a close
// that comes meanwhile is seen. A connection dropped while a handler runs is finished (its
// QTcpSocket deleted) only once every running handler has returned.
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "platform/Sockets.h"

namespace gv {

class QtPeerSocket final : public QObject, public PeerSocket {
  Q_OBJECT
 public:
  QtPeerSocket();
  ~QtPeerSocket() override;

  bool Listen(int port, const std::string& address) override;
  int LocalPort() const override;
  std::string LocalIP() const override;
  bool Accept() override;
  void Refuse(const std::string& answer) override;
  void SetDeadline(int ms) override;
  bool Connect(const std::string& address, int port) override;
  bool SendData(const std::string& bytes) override;
  std::string PeekData() override;
  std::string GetData(std::size_t count) override;
  void Close() override;
  void StopListening() override;
  PeerSocketState State() const override;
  bool Listening() const override;

 private:
  void Adopt(QTcpSocket* socket);
  void DropConnection();
  void PullWaiting();
  void OnReadyRead();
  void OnPendingConnection();
  // Posts `event` to run from the event loop, with the handler count kept around it.
  void Post(std::function<void()> PeerSocket::*event, QPointer<QTcpSocket> from);
  void RunArrival();
  void FinishDropped();

  QTcpServer server_;
  QTimer deadline_;
  QPointer<QTcpSocket> connection_;
  QPointer<QTcpSocket> caller_;  // the call that raised the last connection request
  std::string buffer_;
  int handlerDepth_ = 0;      // program events running now, nested ones included
  bool arrivalPosted_ = false;
  bool connecting_ = false;
  // Connections dropped while a handler ran: deleted once none runs.
  std::vector<QPointer<QTcpSocket>> dropped_;
};

class QtPeerService final : public PeerService {
 public:
  std::unique_ptr<PeerSocket> NewSocket() override { return std::make_unique<QtPeerSocket>(); }
  std::vector<std::string> LocalAddresses() override;
};

}  // namespace gv
