/*
 * Simulates a peer connection in memory, with no network behind it. The program's side calls
 * Listen, Accept, Connect, SendData and GetData, while a test plays the other end through Call,
 * AnswerConnect, Receive and PeerCloses. Those test calls change the state first and then run the
 * matching handler directly, before they return.
 */
#include "platform/Sockets.h"

#include <algorithm>

namespace gv {

FakePeerSocket::FakePeerSocket(std::shared_ptr<std::vector<FakePeerSocket*>> registry)
    : registry_(std::move(registry)) {
  // The registry holds plain pointers, so the destructor has to take this one out again.
  if (registry_) registry_->push_back(this);
}

FakePeerSocket::~FakePeerSocket() {
  if (registry_) std::erase(*registry_, this);
}

bool FakePeerSocket::Listen(int port, const std::string&) {
  if (listenFails) return false;
  // Port 0 leaves the port set earlier in place.
  if (port != 0) listenPort = port;
  listening_ = true;
  return true;
}

bool FakePeerSocket::Accept() {
  if (!callWaiting_) return false;
  callWaiting_ = false;
  // PeerCloses keeps unread bytes, so those of an earlier connection are dropped before the new
  // one starts.
  waiting_.clear();
  state_ = PeerSocketState::Connected;
  return true;
}

void FakePeerSocket::Refuse(const std::string& answer) {
  if (!callWaiting_) return;
  callWaiting_ = false;
  ++refused;
  refusedWith.push_back(answer);
}

bool FakePeerSocket::Connect(const std::string& address, int port) {
  if (connectFails) return false;
  connectedTo = address + ":" + std::to_string(port);
  state_ = PeerSocketState::Connecting;
  return true;
}

bool FakePeerSocket::SendData(const std::string& bytes) {
  if (state_ != PeerSocketState::Connected) return false;
  sent.push_back(bytes);
  // Runs inside SendData, so the handler already finds these bytes in sent.
  if (SendComplete) SendComplete();
  return true;
}

std::string FakePeerSocket::PeekData() {
  ++peeks;
  return waiting_;
}

std::string FakePeerSocket::GetData(std::size_t count) {
  // Asking for 8 bytes when 5 wait takes the 5.
  const std::size_t n = std::min(count, waiting_.size());
  std::string taken = waiting_.substr(0, n);
  waiting_.erase(0, n);
  return taken;
}

void FakePeerSocket::Close() {
  deadlineMs = 0;
  // Closing twice counts once, and unlike PeerCloses this does not run the Closed handler.
  if (state_ != PeerSocketState::Closed) ++closes;
  state_ = PeerSocketState::Closed;
  waiting_.clear();
}

PeerSocketState FakePeerSocket::State() const {
  // An open connection hides the listening state; once it closes, the socket reports Listening
  // again.
  if (state_ == PeerSocketState::Closed && listening_) return PeerSocketState::Listening;
  return state_;
}

void FakePeerSocket::Receive(const std::string& chunk) {
  waiting_ += chunk;
  if (DataArrival) DataArrival();
}

void FakePeerSocket::Call() {
  // Nobody listens: the system refuses the call before the program hears of it.
  if (!listening_) return;
  callWaiting_ = true;
  // The handler must call Accept or Refuse before it returns, since the call does not outlive the
  // event.
  if (ConnectionRequest) ConnectionRequest();
  // A call nobody took is dropped when the event has run, as a real listener drops it.
  if (callWaiting_) Refuse("");
}

void FakePeerSocket::AnswerConnect(bool ok) {
  if (state_ != PeerSocketState::Connecting) return;
  if (ok) {
    state_ = PeerSocketState::Connected;
    if (Connected) Connected();
  } else {
    state_ = PeerSocketState::Closed;
    if (Closed) Closed();
  }
}

void FakePeerSocket::PeerCloses() {
  if (state_ == PeerSocketState::Closed) return;
  state_ = PeerSocketState::Closed;
  if (Closed) Closed();
}

void FakePeerSocket::DeadlinePasses() {
  if (deadlineMs == 0) return;
  // Cleared before the handler runs, so a deadline fires once and the handler can set a new one.
  deadlineMs = 0;
  if (state_ == PeerSocketState::Closed) return;
  if (Closed) Closed();
}

std::string FakePeerSocket::SentBytes() const {
  std::string all;
  for (const std::string& s : sent) all += s;
  return all;
}

std::unique_ptr<PeerSocket> FakePeerService::NewSocket() { return std::make_unique<FakePeerSocket>(alive_); }

}  // namespace gv
