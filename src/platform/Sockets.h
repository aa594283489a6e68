#pragma once
// The TCP connection of internet play, shaped as the program uses it: one socket that listens
// for calls, accepts one, or connects to a host; that peeks at everything waiting without
// taking it, takes a given number of characters, sends a text, and reports connection
// requests, data arrival, a successful connect, close and send completion as events on the
// program's one thread. The Qt implementation lives in platform/qt; the headless default
// makes FakePeerSockets that tests feed by hand.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gv {

// The port internet play listens on and calls.
inline constexpr int InternetPort = 32019;

enum class PeerSocketState { Closed, Listening, Connecting, Connected };

class PeerSocket {
 public:
  virtual ~PeerSocket() = default;

  // Starts listening on `port` (0: a port the system chooses) at `address` ("" every address
  // of this computer). False when the port cannot be taken.
  virtual bool Listen(int port, const std::string& address) = 0;
  // The port listened on or connected from (0 when none).
  virtual int LocalPort() const = 0;
  // This computer's own address as the socket sees it.
  virtual std::string LocalIP() const = 0;
  // Takes the call that raised the last connection request as the connection (an earlier
  // connection is closed first). False when the caller has gone meanwhile.
  virtual bool Accept() = 0;
  // Turns the call that raised the last connection request away: `answer` (when not empty) is
  // sent to it first, then the call is closed. The connection taken before is not touched.
  virtual void Refuse(const std::string& answer) = 0;
  // The connection is given up, as if the peer had closed it (the Closed event runs), unless
  // `ms` milliseconds from now this deadline has been set again or cancelled (0 cancels).
  // What the connection receives meanwhile does not move it.
  virtual void SetDeadline(int ms) = 0;
  // Starts connecting to `address`:`port`; false when that cannot even start (a malformed
  // address). Success comes later as the Connected event, failure as the Closed event.
  virtual bool Connect(const std::string& address, int port) = 0;
  // Queues the bytes behind what is still being sent; false when there is no connection.
  virtual bool SendData(const std::string& bytes) = 0;
  // Everything received and not taken yet, left where it is.
  virtual std::string PeekData() = 0;
  // Takes up to `count` received characters (fewer when fewer wait).
  virtual std::string GetData(std::size_t count) = 0;
  // Ends the connection (what was queued is still sent first). Listening goes on.
  virtual void Close() = 0;
  // Stops listening; a connection stays.
  virtual void StopListening() = 0;
  virtual PeerSocketState State() const = 0;
  virtual bool Listening() const = 0;

  // ---- Events (run on the program's thread) ----
  std::function<void()> ConnectionRequest;  // a call waits: Accept or Refuse it
  std::function<void()> DataArrival;        // bytes are waiting
  std::function<void()> Connected;          // a Connect succeeded
  std::function<void()> Closed;             // the peer closed, the connection broke or a connect failed
  std::function<void()> SendComplete;       // everything queued has been sent
};

// The scripted socket of the tests and the headless program: received bytes are pushed in
// chunks, sends are recorded, and a close, a call or a connect answer come on demand.
class FakePeerSocket final : public PeerSocket {
 public:
  FakePeerSocket() = default;
  ~FakePeerSocket() override;
  // Kept in `registry` while it lives.
  explicit FakePeerSocket(std::shared_ptr<std::vector<FakePeerSocket*>> registry);
  bool Listen(int port, const std::string& address) override;
  int LocalPort() const override { return listening_ ? listenPort : 0; }
  std::string LocalIP() const override { return "127.0.0.1"; }
  bool Accept() override;
  void Refuse(const std::string& answer) override;
  void SetDeadline(int ms) override { deadlineMs = ms; }
  bool Connect(const std::string& address, int port) override;
  bool SendData(const std::string& bytes) override;
  std::string PeekData() override;
  std::string GetData(std::size_t count) override;
  void Close() override;
  void StopListening() override { listening_ = false; }
  PeerSocketState State() const override;
  bool Listening() const override { return listening_; }

  // ---- What a test does ----
  // Bytes arrive: they join the waiting data and the arrival event runs.
  void Receive(const std::string& chunk);
  // A call comes in (the connection request event runs).
  void Call();
  // The connect under way succeeds (Connected) or fails (Closed).
  void AnswerConnect(bool ok);
  // The peer closes: the connection ends and the Closed event runs.
  void PeerCloses();
  // The deadline set passes (nothing happens when none is set).
  void DeadlinePasses();

  // ---- What a test reads ----
  std::vector<std::string> sent;       // every send, in order
  std::string SentBytes() const;       // all sends joined
  std::string connectedTo;             // "address:port" of the last Connect
  int closes = 0;                      // Close calls that ended a connection
  int refused = 0;                     // calls turned away
  std::vector<std::string> refusedWith;  // the answer each call turned away was sent
  int deadlineMs = 0;                  // the deadline set (0: none)
  int peeks = 0;                       // PeekData calls
  bool listenFails = false;            // Listen answers false
  bool connectFails = false;           // Connect answers false
  int listenPort = InternetPort;

 private:
  bool listening_ = false;
  bool callWaiting_ = false;
  PeerSocketState state_ = PeerSocketState::Closed;
  std::string waiting_;
  std::shared_ptr<std::vector<FakePeerSocket*>> registry_;
};

// Makes the sockets of internet play.
class PeerService {
 public:
  virtual ~PeerService() = default;
  virtual std::unique_ptr<PeerSocket> NewSocket() = 0;
  // This computer's own addresses that a caller could call: those of its network interfaces
  // that are up, IPv4 first, without the loopback and link-local ones. Empty when it has none.
  virtual std::vector<std::string> LocalAddresses() = 0;
};

// The headless service: FakePeerSockets, each reachable here while it lives.
class FakePeerService final : public PeerService {
 public:
  std::unique_ptr<PeerSocket> NewSocket() override;
  std::vector<std::string> LocalAddresses() override { return addresses; }
  // The addresses LocalAddresses answers (a test sets them).
  std::vector<std::string> addresses;
  // The sockets alive now, oldest first.
  const std::vector<FakePeerSocket*>& Alive() const { return *alive_; }
  // The newest socket still alive (nullptr when none).
  FakePeerSocket* Last() const { return alive_->empty() ? nullptr : alive_->back(); }

 private:
  std::shared_ptr<std::vector<FakePeerSocket*>> alive_ = std::make_shared<std::vector<FakePeerSocket*>>();
};

// Opening the internet port in the system's firewall. Answers FirewallDone, FirewallNotNeeded
// (a system whose firewall has nothing to open for the program) or an error number.
inline constexpr int FirewallDone = 0;
inline constexpr int FirewallNotNeeded = -1;
class FirewallService {
 public:
  virtual ~FirewallService() = default;
  // The rule: its name, TCP, the port, every address, enabled.
  virtual int OpenPort(const std::string& ruleName, int port) = 0;
};

// The answer of this platform: nothing to open (the program does not manage a firewall on
// Linux), unless a test sets `answer`.
class PlainFirewall final : public FirewallService {
 public:
  int OpenPort(const std::string& ruleName, int port) override {
    lastRule = ruleName;
    lastPort = port;
    return answer;
  }
  int answer = FirewallNotNeeded;
  std::string lastRule;
  int lastPort = 0;
};

}  // namespace gv
