#pragma once
// The sockets of internet play on Qt Network: a QTcpServer that listens, apart from the one
// connected QTcpSocket. Everything received is pulled into the adapter's own buffer when the
// program peeks, so a receive pass sees all that has come even inside another pass (Qt does
// not raise readyRead again while one is being handled); bytes that came in during a pass run
// the arrival event again once it has returned. Keep-alive probes turn a peer that vanished
// without a word into a close.
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <string>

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
  void Refuse() override;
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

  QTcpServer server_;
  QPointer<QTcpSocket> connection_;
  QPointer<QTcpSocket> caller_;  // the call that raised the last connection request
  std::string buffer_;
  int arrivalDepth_ = 0;
  bool connecting_ = false;
};

class QtPeerService final : public PeerService {
 public:
  std::unique_ptr<PeerSocket> NewSocket() override { return std::make_unique<QtPeerSocket>(); }
};

}  // namespace gv
